#!/usr/bin/env bash
# Drives the Windows program under Wine in a real X server as a person does,
# keyboard and mouse only, from a program folder with Danish letters in its
# name: a save before any load writes nothing; load, type two values, save,
# exit; a second start shows the rows again; a read-only and a missing setup
# file give their messages and the window stays usable. Compares the written
# file byte for byte, stamp line aside.
#   wine_load_edit_save.sh EXE SETUP_FILE WINE_PREFIX [SHOT_DIR]
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/wine-window-driver.sh"

if ! inside_x "$@"; then
  exe=$1 setup_file=$2 prefix=$3 shots=${4:-}
  require_tools xvfb-run xdotool wine
  make_scratch_folder
  folder="$scratch/Kasse Ærø"
  make_program_folder "$folder" "$exe" "$setup_file"
  # What the save must write: the setup file with the two values typed below.
  expected="$scratch/expected.json"
  sed -e 's/^\("firmanavn" *: \)"[^"]*"/\1"Ny Butik ApS"/' \
    -e 's/^\("cvr_nummer" *: \)"[^"]*"/\1"87654321"/' "$setup_file" >"$expected"
  if cmp -s "$setup_file" "$expected"; then
    echo "the setup file has no firmanavn line to change" >&2
    exit 1
  fi
  # High enough for the window at 150 %, so that it needs no fitting.
  run_inside_x 1920x1200 "$folder" "$setup_file" "$expected" "$prefix" "$shots"
  exit
fi

folder=$2 setup_file=$3 expected=$4 prefix=$5 shots=$6
prepare_wine "$prefix"
load_program_facts
written="$folder/PELRAX_INTG.json"

compare_with_expected() {
  compare_setup_file "$written" "$expected" "$1"
}

screenshot() {
  if [[ -n $shots ]]; then import -window root "$shots/$1.png"; fi
}

# Fails unless the setup file holds exactly the bytes of FILE.
require_unchanged() {
  if ! cmp -s "$1" "$written"; then
    echo "$2: the setup file was changed" >&2
    exit 1
  fi
}

echo "-- a save before any load: the notice, and the till's setup stays"
start_wine_program "$folder"
title=$(xdotool getwindowname "$window")
if [[ $title != "$caption" ]]; then
  echo "the window's caption reads '$title'" >&2
  exit 1
fi
click_client_button "$window" save
answer_with_return "$confirm_caption"
answer_box_with_return "$application_title"
require_unchanged "$setup_file" "save of the empty table"
if [[ -e "$written.bak" ]]; then
  echo "a save of the empty table made a backup" >&2
  exit 1
fi

echo "-- load, type two values, save, exit"
click_client_button "$window" load
answer_with_return "$confirm_caption"
sleep 0.3
# The grid stands on the first value and has the keyboard. Two values in a
# row, firmanavn and cvr_nummer below it, Enter after each.
go_to_key firmanavn
xdotool type --delay 30 'Ny Butik ApS'
xdotool key Return
xdotool type --delay 30 '87654321'
xdotool key Return
sleep 0.3
click_client_button "$window" save
answer_with_return "$confirm_caption"
answer_with_return "$application_title"
screenshot wine-saved
click_client_button "$window" exit
wait_for_exit
compare_with_expected "save"
if ! cmp -s "$setup_file" "$written.bak"; then
  echo "the save did not keep the file it replaced as PELRAX_INTG.json.bak" >&2
  exit 1
fi
if [[ ! -f "$folder/PELRAX_JSON.sqlite" ]]; then
  echo "no field table PELRAX_JSON.sqlite beside the program" >&2
  exit 1
fi

echo "-- a second start shows the rows the table kept"
rm "$written"
cp "$setup_file" "$written"
start_wine_program "$folder"
screenshot wine-second-start
# Saved without a load: only the table's rows can give the typed value back.
click_client_button "$window" save
answer_with_return "$confirm_caption"
answer_with_return "$application_title"
compare_with_expected "second start"

echo "-- a read-only setup file: the error box, the file kept"
before=$(mktemp)
cp "$written" "$before"
chmod a-w "$written"
# A changed value, so that a save that got through would show in the bytes.
go_to_key firmanavn
xdotool type --delay 30 'Skrivebeskyttet'
xdotool key Return
sleep 0.3
click_client_button "$window" save
answer_with_return "$confirm_caption"
wait_for_window "$application_title" >/dev/null
sleep 0.3
screenshot wine-read-only
xdotool key Return
wait_until_gone "$application_title"
chmod u+w "$written"
require_unchanged "$before" "read-only setup file"
click_client_button "$window" exit
wait_for_exit

echo "-- no setup file: the notice, then the error box, and the window goes on"
rm "$written"
start_wine_program "$folder"
click_client_button "$window" load
answer_with_return "$confirm_caption"
answer_box_with_return "$application_title"
answer_box_with_return "$application_title"
xdotool key Down
click_client_button "$window" exit
wait_for_exit
if [[ -e "$written" ]]; then
  echo "a setup file appeared although none was saved" >&2
  exit 1
fi
wineserver -w
echo "the Windows program loaded, saved, restarted and reported its faults as expected"
