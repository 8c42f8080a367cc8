#!/usr/bin/env bash
# Sets up the machine where packages are missing, builds the project and runs the whole test
# suite through CTest.
#   tools/test.sh              normal build in build/
#   tools/test.sh --sanitize   AddressSanitizer + UndefinedBehaviorSanitizer build in build-asan/
# JOBS limits the parallel build and test jobs (default: one per processor).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh

build_dir=build
cmake_args=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--sanitize" ]; then
  build_dir=build-asan
  cmake_args+=(-DLAUNCHER_SANITIZE=ON -DLAUNCHER_BENCH=OFF)
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi
jobs="${JOBS:-$(nproc)}"

cmake -S . -B "$build_dir" "${cmake_args[@]}" >/dev/null
cmake --build "$build_dir" -j "$jobs"
cd "$build_dir"
ctest --output-on-failure --no-tests=error -j "$jobs" --timeout 600
