#!/usr/bin/env bash
# Takes docs/window-icon-windows.png.
#
# The top of the Windows program's window under Wine, where the caption shows
# the program's icon, enlarged four times. Wine draws captions itself only on
# a desktop of its own, so the program runs on a Wine virtual desktop in Xvfb.
#   scripts/screenshots/windows-icon.sh [EXE]     (default: dist/PELRAX_JSON.exe)
set -euo pipefail
source "$(dirname "$0")/../lib/wine-window-driver.sh"
cd "$(dirname "$0")/../.."

if ! inside_x "$@"; then
  exe=${1:-dist/PELRAX_JSON.exe}
  open_picture_run "$exe" scripts/data/sample/PELRAX_INTG.json xvfb-run xdotool wine import convert
  run_inside_x 1280x1024 "$scratch" "$PWD/docs/window-icon-windows.png" "$PWD/build-windows/wineprefix-icon"
  echo "wrote docs/window-icon-windows.png"
  exit
fi

folder=$2 picture=$3 prefix=$4
prepare_wine "$prefix"

# The desktop is the one X window; the program's window lies inside it, on
# the plain background that -trim cuts away.
(cd "$folder" && exec wine explorer /desktop=pelrax,1200x900 PELRAX_JSON.exe) &
desktop=$(wait_for_window 'pelrax - Wine desktop')
sleep 5
import -window "$desktop" "$folder/desktop.png"
convert "$folder/desktop.png" -trim +repage -crop 320x40+0+0 +repage -scale 400% "$picture"
wineserver -k
