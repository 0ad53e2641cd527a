#!/usr/bin/env bash
# Makes docs/window-icon-windows.png: the top of the Windows program's window
# under Wine, where the caption shows the program's icon, enlarged four
# times. Wine draws captions itself only on a desktop of its own, so the
# program runs on a Wine virtual desktop in Xvfb.
#   scripts/screenshot-windows-icon.sh [EXE]     (default: dist/PELRAX_JSON.exe)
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
  cp scripts/sample/PELRAX_INTG.json "$scratch/"
  mkdir -p docs
  xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inside-x "$scratch" \
    "$PWD/docs/window-icon-windows.png" "$PWD/build-windows/wineprefix-icon"
  echo "wrote docs/window-icon-windows.png"
  exit
fi

folder=$2 picture=$3 prefix=$4
source tests/e2e/window_driver.sh
source tests/e2e/wine_window_driver.sh
prepare_wine "$prefix"

# The desktop is the one X window; the program's window lies inside it, on
# the plain background that -trim cuts away.
(cd "$folder" && exec wine explorer /desktop=pelrax,1200x900 PELRAX_JSON.exe) &
desktop=$(wait_for_window 'pelrax - Wine desktop')
sleep 5
import -window "$desktop" "$folder/desktop.png"
convert "$folder/desktop.png" -trim +repage -crop 320x40+0+0 +repage -scale 400% "$picture"
wineserver -k
