#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
#   tools/fuzz.sh [seconds-per-target]   (default 60)
# JOBS limits the parallel build jobs (default: one per processor).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLAUNCHER_FUZZ=ON -DLAUNCHER_GTK=OFF -DLAUNCHER_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "${JOBS:-$(nproc)}" --target fuzzers
shopt -s nullglob
status=0
for fuzzer in build-fuzz/fuzz/*_fuzzer; do
  name="$(basename "$fuzzer")"
  corpus="build-fuzz/fuzz/corpus/$name"
  mkdir -p "$corpus"
  seeds="tests/fuzz/seeds/$name"
  echo "fuzz: $name for ${seconds}s"
  if [ -d "$seeds" ]; then
    "$fuzzer" -max_total_time="$seconds" -rss_limit_mb=2048 "$corpus" "$seeds" || status=1
  else
    "$fuzzer" -max_total_time="$seconds" -rss_limit_mb=2048 "$corpus" || status=1
  fi
done
exit $status
