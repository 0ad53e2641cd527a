#!/usr/bin/env bash
# Builds and runs every test.
#
# Installs what is missing, then runs the formatting check, the plain build,
# the same suite under AddressSanitizer and UndefinedBehaviorSanitizer, the
# reader's fuzzer, and the Windows build under Wine. The builds are the
# presets of CMakePresets.json, with warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build/setup-debian.sh tests

jobs=$(nproc)

echo "== formatting"
scripts/check/check-format.sh

echo "== build and test"
cmake --preset ci >/dev/null
cmake --build build
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== build and test with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --preset sanitize >/dev/null
cmake --build build-sanitize
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS="suppressions=$PWD/scripts/data/lsan.supp" \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

if [[ -f fuzz/CMakeLists.txt ]]; then
  echo "== fuzz the setup file reader for 60 seconds"
  cmake --preset fuzz >/dev/null
  cmake --build build-fuzz
  # The fuzzer adds to its corpus: it works on a copy, the seeds stay as they are.
  corpus=build-fuzz/corpus
  rm -rf "$corpus"
  mkdir -p "$corpus"
  cp fuzz/corpus/* "$corpus/"
  build-fuzz/fuzz/setup_file_reader_fuzzer -max_total_time=60 -print_final_stats=1 "$corpus"
fi
echo "== the Windows program and its tests under Wine"
scripts/check/windows-tests.sh

echo "== all tests passed"
