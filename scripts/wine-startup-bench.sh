#!/usr/bin/env bash
# Measures, under Wine in Xvfb, the time from process start to the window on
# screen: the program with a 47-row table against a bare Qt window built with
# the same Qt, alternating, and prints the medians and their ratio.
#   scripts/wine-startup-bench.sh [RUNS]   (after scripts/build-windows.sh)
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ "${1:-}" != --inside-x ]]; then
  runs=${1:-7}
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  mkdir -p "$scratch/program" "$scratch/bare"
  cp build-windows/ui/PELRAX_JSON.exe "$scratch/program/"
  cp scripts/sample/PELRAX_INTG.json "$scratch/program/"
  cp build-windows/bench/bare_window.exe "$scratch/bare/"
  xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inside-x "$scratch" "$runs" \
    "$PWD/build-windows/wineprefix-bench"
  exit
fi

scratch=$2 runs=$3 prefix=$4
source tests/e2e/window_driver.sh
source tests/e2e/wine_window_driver.sh
prepare_wine "$prefix"
load_program_facts
# One wineserver for the whole run, so that every start is a warm start.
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
