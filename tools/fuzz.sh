#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
#   tools/fuzz.sh [seconds-per-target]   (default 60)
# All targets together run at most FUZZ_BUDGET seconds (default 480): with many targets each
# gets its share of the budget instead of the full time asked for.
# JOBS limits the parallel build jobs (default: one per processor, as in CI; use JOBS=3 on a
# shared machine).
# A target's extra libFuzzer flags are in tests/fuzz/<target>.flags; its seeds in
# tests/fuzz/seeds/<target>/. An input that crashes a target or shows undefined behaviour is
# kept as build-fuzz/fuzz/artifacts/<target>-crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
budget="${FUZZ_BUDGET:-480}"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLAUNCHER_FUZZ=ON -DLAUNCHER_GTK=OFF -DLAUNCHER_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "${JOBS:-$(nproc)}" --target fuzzers
shopt -s nullglob
fuzzers=(build-fuzz/fuzz/*_fuzzer)
if [ "${#fuzzers[@]}" -eq 0 ]; then
  echo "fuzz: no fuzzers were built" >&2
  exit 1
fi
share=$((budget / ${#fuzzers[@]}))
if [ "$share" -lt 1 ]; then share=1; fi
if [ "$seconds" -gt "$share" ]; then seconds="$share"; fi
# The system's jsoncpp has no frame pointers: the stack traces kept for every allocation would
# be junk that grows until the memory limit over a long run.
export ASAN_OPTIONS="malloc_context_size=0:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
mkdir -p build-fuzz/fuzz/artifacts
status=0
for fuzzer in "${fuzzers[@]}"; do
  name="$(basename "$fuzzer")"
  corpus="build-fuzz/fuzz/corpus/$name"
  mkdir -p "$corpus"
  inputs=("$corpus")
  if [ -d "tests/fuzz/seeds/$name" ]; then inputs+=("tests/fuzz/seeds/$name"); fi
  flags=()
  if [ -f "tests/fuzz/$name.flags" ]; then read -r -a flags <"tests/fuzz/$name.flags"; fi
  echo "fuzz: $name for ${seconds}s"
  "$fuzzer" -max_total_time="$seconds" -rss_limit_mb=2048 \
    -artifact_prefix="build-fuzz/fuzz/artifacts/$name-" "${flags[@]}" "${inputs[@]}" || status=1
done
exit $status
