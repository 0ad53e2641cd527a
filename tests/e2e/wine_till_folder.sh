#!/usr/bin/env bash
# Drives the Windows program under Wine in a real X server, keyboard and
# mouse only, in a till's folder as it really is: another store's
# PELRAX_JSON.DB and a PELRAX_JSON.* file of junk beside the setup file (the
# program starts with no box, loads, saves, and leaves both files as they
# were); a second start while the first window is open (the second shows the
# Danish box, and the first still saves); our own table made junk before a
# start (moved aside, and load and save work); a folder that cannot be
# written (the Danish box that names it).
#   wine_till_folder.sh EXE SETUP_FILE WINE_PREFIX
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/wine-window-driver.sh"

if ! inside_x "$@"; then
  exe=$1 setup_file=$2 prefix=$3
  require_tools xvfb-run xdotool wine tesseract convert import
  make_scratch_folder
  folder="$scratch/Kasse"
  scratch_cleanup='chattr -i "$folder" 2>/dev/null || true'
  make_program_folder "$folder" "$exe" "$setup_file"
  run_inside_x 1600x1000 "$folder" "$setup_file" "$prefix" "$scratch"
  exit
fi

folder=$2 setup_file=$3 prefix=$4 scratch=$5
prepare_wine "$prefix"
load_program_facts
written="$folder/PELRAX_INTG.json"
readonly BOX="$application_title"

fail() {
  echo "$*" >&2
  exit 1
}

# Fails when a box of the program shows within a second and a half.
require_no_box() {
  for _ in $(seq 15); do
    if xdotool search --onlyvisible --name "^${BOX}\$" >/dev/null 2>&1; then
      fail "$1: a box showed: $(box_text "$BOX")"
    fi
    sleep 0.1
  done
}

# Fails unless the box on screen reads TEXT (letter case and line breaks
# aside), as OCR reads it back.
require_box_saying() {
  local text
  wait_for_window "$BOX" >/dev/null
  sleep 0.5
  text=$(box_text "$BOX" | tr '\n' ' ' | tr -s ' ')
  if ! grep -qiF "$1" <<<"$text"; then
    fail "the box does not say '$1'; it reads: $text"
  fi
}

# Loads, types a company name into firmanavn, saves: the file as expected.
load_edit_save() {
  local label=$1 name=$2
  click_client_button "$window" load
  answer_with_return "$confirm_caption"
  sleep 0.3
  go_to_key firmanavn
  xdotool type --delay 30 "$name"
  xdotool key Return
  sleep 0.3
  click_client_button "$window" save
  answer_with_return "$confirm_caption"
  answer_box_with_return "$BOX"
  sed -e "s/^\(\"firmanavn\" *: \)\"[^\"]*\"/\1\"$name\"/" "$setup_file" >"$scratch/expected.json"
  compare_setup_file "$written" "$scratch/expected.json" "$label"
}

echo "-- another store's table files beside ours: never opened, never changed"
head -c 4096 /dev/urandom >"$folder/PELRAX_JSON.DB"
printf 'another program\x00\x01\x02' >"$folder/PELRAX_JSON.MB"
cp "$folder/PELRAX_JSON.DB" "$scratch/db.before"
cp "$folder/PELRAX_JSON.MB" "$scratch/mb.before"
start_wine_program "$folder"
require_no_box "start beside another store's files"
load_edit_save "beside another store's files" "Kiosken ApS"
cmp -s "$folder/PELRAX_JSON.DB" "$scratch/db.before" || fail "PELRAX_JSON.DB was changed"
cmp -s "$folder/PELRAX_JSON.MB" "$scratch/mb.before" || fail "PELRAX_JSON.MB was changed"
[[ -f "$folder/PELRAX_JSON.sqlite" ]] || fail "no field table PELRAX_JSON.sqlite beside the program"
first_window=$window first_pid=$program_pid

echo "-- a second start: the Danish box, and the first window still saves"
(cd "$folder" && exec wine ./PELRAX_JSON.exe) &
second_pid=$!
require_box_saying "bruges af et andet program"
xdotool key Return
wait_until_gone "$BOX"
second_window=
for _ in $(seq 100); do
  second_window=$(xdotool search --onlyvisible --name "^${MAIN_WINDOW_NAME}\$" |
    grep -vx "$first_window" | head -n 1) && [[ -n $second_window ]] && break
  sleep 0.1
done
[[ -n $second_window ]] || fail "the second start opened no window"
sleep 0.5
click_client_button "$second_window" exit
program_pid=$second_pid wait_for_exit
window=$first_window program_pid=$first_pid
load_edit_save "first window after a second start" "Anden Butik"
click_client_button "$window" exit
wait_for_exit

echo "-- our own table made junk: moved aside, a new table, load and save work"
head -c 8192 /dev/urandom >"$folder/PELRAX_JSON.sqlite"
cp "$folder/PELRAX_JSON.sqlite" "$scratch/junk"
start_wine_program "$folder"
require_box_saying "beskadiget"
xdotool key Return
wait_until_gone "$BOX"
cmp -s "$folder/PELRAX_JSON.sqlite.beskadiget" "$scratch/junk" ||
  fail "the damaged table was not moved aside to PELRAX_JSON.sqlite.beskadiget"
load_edit_save "after the damaged table" "Tredje Butik"
click_client_button "$window" exit
wait_for_exit

echo "-- a folder that cannot be written: the box names the folder"
if chattr +i "$folder" 2>/dev/null; then
  start_wine_program "$folder"
  require_box_saying "kan ikke skrives i mappen"
  xdotool key Return
  wait_until_gone "$BOX"
  click_client_button "$window" exit
  wait_for_exit
  chattr -i "$folder"
else
  echo "(skipped: this file system has no immutable flag)"
fi
wineserver -w
echo "the Windows program coped with the till's folder as expected"
