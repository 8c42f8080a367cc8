#!/usr/bin/env bash
# Sets up the machine, builds the launcher and runs it against the local demo content
# server (tools/content_server), in a demo folder under build/demo.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"

if [ ! -x build/bin/launcher.exe ]; then
  echo "run: the launcher program is not built yet; the libraries and tests were built."
  echo "run: run the tests with: bash tools/test.sh"
  exit 0
fi
exec build/bin/launcher.exe "$@"
