#!/usr/bin/env bash
# Takes the Windows program's boxes at each scale and checks their letters.
#
# Under Wine in Xvfb at 100, 125 and 150 % (the damaged-table error box at the
# start, the load question, the save's success message) and checks that each
# shows whole letters: OCR reads back the box's words at every scale, and a
# box at 125 or 150 % is about that much wider than at 100 %. With --docs,
# copies the 150 % pictures to docs/.
#   scripts/screenshots/windows-boxes.sh [--docs] [EXE [OUT_DIR]]
#     (dist/PELRAX_JSON.exe, build-windows/box-shots)
set -euo pipefail
source "$(dirname "$0")/../lib/wine-window-driver.sh"
cd "$(dirname "$0")/../.."

if ! inside_x "$@"; then
  docs=false
  if [[ "${1:-}" == --docs ]]; then
    docs=true
    shift
  fi
  exe=${1:-dist/PELRAX_JSON.exe}
  out=${2:-build-windows/box-shots}
  require_tools xvfb-run xdotool wine tesseract convert import identify
  if [[ ! -f $exe ]]; then
    echo "no program at $exe; scripts/build/build-windows.sh builds it" >&2
    exit 1
  fi
  mkdir -p "$out"
  out=$(cd "$out" && pwd)
  make_scratch_folder
  for pixels in 96 120 144; do
    folder="$scratch/$pixels"
    make_program_folder "$folder" "$exe" scripts/data/sample/PELRAX_INTG.json
    # A table of junk, so that the start shows the error box.
    head -c 4096 /dev/zero | tr '\0' 'x' >"$folder/PELRAX_JSON.sqlite"
    WINE_LOG_PIXELS=$pixels run_inside_x 1920x1200 "$folder" "$out" \
      "$PWD/build-windows/wineprefix-boxes-$pixels" "$pixels"
  done
  python3 tests/e2e/box_letters.py "$out"
  if $docs; then
    for box in error question saved; do cp "$out/$box-150.png" "docs/box-$box-windows-150.png"; done
    echo "wrote docs/box-*-windows-150.png"
  fi
  exit
fi

folder=$2 out=$3 prefix=$4 pixels=$5
prepare_wine "$prefix"
load_program_facts
percent=$(scale_percent)

# The picture of the box named NAME, with its OCR text beside it.
shoot_box() {
  local id
  id=$(wait_for_window "$1")
  sleep 0.7
  import -window "$id" "$out/$2-$percent.png"
  ocr_picture "$out/$2-$percent.png" >"$out/$2-$percent.txt"
}

(cd "$folder" && exec wine ./PELRAX_JSON.exe) &
program_pid=$!
shoot_box "$application_title" error
xdotool key Return
wait_until_gone "$application_title"
window=$(wait_for_window "$MAIN_WINDOW_NAME")
sleep 0.5
click_client_button "$window" load
shoot_box "$confirm_caption" question
xdotool key Return
wait_until_gone "$confirm_caption"
click_client_button "$window" save
answer_with_return "$confirm_caption"
shoot_box "$application_title" saved
xdotool key Return
wait_until_gone "$application_title"
click_client_button "$window" exit
wait_for_exit
wineserver -w
