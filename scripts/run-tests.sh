#!/usr/bin/env bash
# Sets up, builds and runs every test: the plain build, the same suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the reader's fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-debian.sh

jobs=$(nproc)

echo "== build and test"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== build and test with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPELRAX_SANITIZE=ON \
  -DPELRAX_BUILD_BENCH=OFF >/dev/null
cmake --build build-sanitize
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp" \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

if [[ -f fuzz/CMakeLists.txt ]]; then
  echo "== fuzz the setup file reader for 60 seconds"
  CXX=clang++ CC=clang cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPELRAX_BUILD_FUZZ=ON -DPELRAX_BUILD_UI=OFF -DPELRAX_BUILD_TESTS=OFF \
    -DPELRAX_BUILD_BENCH=OFF >/dev/null
  cmake --build build-fuzz
  # The fuzzer adds to its corpus: it works on a copy, the seeds stay as they are.
  corpus=build-fuzz/corpus
  rm -rf "$corpus"
  mkdir -p "$corpus"
  cp fuzz/corpus/* "$corpus/"
  build-fuzz/fuzz/setup_file_reader_fuzzer -max_total_time=60 -print_final_stats=1 "$corpus"
fi
echo "== the core's tests as Windows programs under Wine"
scripts/windows-tests.sh

echo "== all tests passed"
