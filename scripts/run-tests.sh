#!/usr/bin/env bash
# Builds and runs every test.
#
# Installs what is missing, then runs the formatting check, the plain build,
# the same suite under AddressSanitizer and UndefinedBehaviorSanitizer, the
# reader's fuzzer, and the Windows build under Wine. The builds are the
# presets of CMakePresets.json, with warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."

# Each step's time, listed at the end, also after a failure, so that a slow
# step shows.
step_names=() step_times=() step_start=
step() {
  end_step
  echo "== $1"
  step_names+=("$1")
  step_start=$SECONDS
}
end_step() {
  [[ -n $step_start ]] && step_times+=($((SECONDS - step_start)))
  step_start=
}
list_step_times() {
  end_step
  echo "== time per step"
  local i
  for i in "${!step_times[@]}"; do
    printf '%5d:%02d  %s\n' $((step_times[i] / 60)) $((step_times[i] % 60)) "${step_names[i]}"
  done
}
trap list_step_times EXIT

step "set-up"
scripts/build/setup-debian.sh tests

jobs=$(nproc)

step "formatting"
scripts/check/check-format.sh

step "build and test"
cmake --preset ci >/dev/null
cmake --build build
ctest --test-dir build --output-on-failure -j "$jobs"

step "build and test with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --preset sanitize >/dev/null
cmake --build build-sanitize
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS="suppressions=$PWD/scripts/data/lsan.supp" \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

if [[ -f fuzz/CMakeLists.txt ]]; then
  step "fuzz the setup file reader for 60 seconds"
  cmake --preset fuzz >/dev/null
  cmake --build build-fuzz
  # The fuzzer adds to its corpus: it works on a copy, the seeds stay as they are.
  corpus=build-fuzz/corpus
  rm -rf "$corpus"
  mkdir -p "$corpus"
  cp fuzz/corpus/* "$corpus/"
  build-fuzz/fuzz/setup_file_reader_fuzzer -max_total_time=60 -print_final_stats=1 "$corpus"
fi
step "the Windows build (Qt for Windows too, when not cached)"
scripts/build/build-windows.sh
step "the Windows tests under Wine"
scripts/check/windows-tests.sh tests
step "the release zip, twice"
scripts/check/windows-tests.sh release
end_step

echo "== all tests passed"
