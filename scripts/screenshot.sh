#!/usr/bin/env bash
# Makes docs/screenshot.png: the window under Xvfb after a load of the sample
# setup file, with one value left empty so that the grid marks it in red.
#   scripts/screenshot.sh [PROGRAM]     (default: build/ui/PELRAX_JSON)
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ "${1:-}" != --inside-x ]]; then
  program=${1:-build/ui/PELRAX_JSON}
  if [[ ! -x $program ]]; then
    echo "no program at $program; build it first (scripts/run-editor.sh builds build/)" >&2
    exit 1
  fi
  scripts/setup-debian.sh tests
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  cp "$program" "$scratch/PELRAX_JSON"
  sed 's/^\("cvr_nummer" *: \)"[^"]*"/\1""/' scripts/sample/PELRAX_INTG.json \
    >"$scratch/PELRAX_INTG.json"
  mkdir -p docs
  xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inside-x "$scratch" "$PWD/docs/screenshot.png"
  echo "wrote docs/screenshot.png"
  exit
fi

folder=$2 picture=$3
unset QT_QPA_PLATFORM
source tests/e2e/window_driver.sh
load_program_facts

start_program "$folder"
click_button "$window" load
answer_with_return "$confirm_caption"
# The mouse away from the buttons, so none is drawn raised.
xdotool mousemove --window "$window" 900 20
sleep 0.5
import -window "$window" "$picture"
click_button "$window" exit
wait "$program_pid"
