#!/usr/bin/env bash
# Measures the Windows program's start under Wine.
#
# The time from process start to the window on screen, in Xvfb: the program
# with a row for every key against a bare Qt window built with the same Qt,
# alternating, and prints the medians and their ratio.
#   scripts/check/wine-startup-bench.sh [RUNS]   (after scripts/build/build-windows.sh)
set -euo pipefail
source "$(dirname "$0")/../lib/wine-window-driver.sh"
cd "$(dirname "$0")/../.."

if ! inside_x "$@"; then
  runs=${1:-7}
  require_tools xvfb-run xdotool wine
  make_scratch_folder
  make_program_folder "$scratch/program" build-windows/ui/PELRAX_JSON.exe \
    scripts/data/sample/PELRAX_INTG.json
  mkdir -p "$scratch/bare"
  cp build-windows/bench/bare_window.exe "$scratch/bare/"
  run_inside_x 1280x1024 "$scratch" "$runs" "$PWD/build-windows/wineprefix-bench"
  exit
fi

scratch=$2 runs=$3 prefix=$4
prepare_wine "$prefix"
load_program_facts
# One wineserver for the whole run, so that every start is a warm start: the
# facts tool's own server goes first, since -p refuses to start beside it.
wineserver -w
wineserver -p

now_ms() { date +%s%3N; }

# Prints the milliseconds from start to a visible window named NAME.
time_start() {
  local folder=$1 exe=$2 name=$3 start end
  start=$(now_ms)
  (cd "$folder" && exec wine "./$exe") &
  program_pid=$!
  until xdotool search --onlyvisible --name "^${name}\$" >/dev/null 2>&1; do sleep 0.01; done
  end=$(now_ms)
  sleep 0.5
  xdotool key alt+F4
  wait_for_exit
  echo $((end - start))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# The table gets the catalogue's rows from one load.
start_wine_program "$scratch/program"
click_client_button "$window" load
answer_with_return "$confirm_caption"
xdotool key alt+F4
wait_for_exit

program=() bare=()
for _ in $(seq "$runs"); do
  bare+=("$(time_start "$scratch/bare" bare_window.exe 'Bare Qt window')")
  program+=("$(time_start "$scratch/program" PELRAX_JSON.exe "$MAIN_WINDOW_NAME")")
done
program_median=$(printf '%s\n' "${program[@]}" | median)
bare_median=$(printf '%s\n' "${bare[@]}" | median)
echo "bare Qt window: ${bare[*]} ms, median $bare_median ms"
echo "PELRAX_JSON:    ${program[*]} ms, median $program_median ms"
echo "ratio: $(awk -v p="$program_median" -v b="$bare_median" 'BEGIN { printf "%.2f", p / b }')"
wineserver -k
