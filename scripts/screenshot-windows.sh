#!/usr/bin/env bash
# Makes docs/screenshot-windows.png: the Windows program under Wine in Xvfb
# after a load of the sample setup file, with one value left empty so that
# the grid marks it in red.
#   scripts/screenshot-windows.sh [EXE]     (default: dist/PELRAX_JSON.exe)
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ "${1:-}" != --inside-x ]]; then
  exe=${1:-dist/PELRAX_JSON.exe}
  if [[ ! -f $exe ]]; then
    echo "no program at $exe; scripts/build-windows.sh builds it" >&2
    exit 1
  fi
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  cp "$exe" "$scratch/PELRAX_JSON.exe"
  sed 's/^\("cvr_nummer" *: \)"[^"]*"/\1""/' scripts/sample/PELRAX_INTG.json \
    >"$scratch/PELRAX_INTG.json"
  mkdir -p docs
  xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inside-x "$scratch" \
    "$PWD/docs/screenshot-windows.png" "$PWD/build-windows/wineprefix-screenshot"
  echo "wrote docs/screenshot-windows.png"
  exit
fi

folder=$2 picture=$3 prefix=$4
source tests/e2e/window_driver.sh
source tests/e2e/wine_window_driver.sh
prepare_wine "$prefix"

start_wine_program "$folder"
click_client_button "$window" Indlæs
answer_with_return 'Bekræft'
# The mouse away from the buttons, so none is drawn raised.
client_offset "$window"
xdotool mousemove --window "$window" $((client_left + 900)) $((client_top + 20))
sleep 0.5
import -window "$window" "$picture"
click_client_button "$window" Afslut
wait_for_exit
wineserver -w
