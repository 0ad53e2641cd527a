#!/usr/bin/env bash
# The console program's saet in a till's folder while the window is open on
# it, under Wine in a real X server: the change is written, with its .bak,
# and the window's field table PELRAX_JSON.sqlite (and its log) keep every
# byte, since the console keeps a table of its own in memory.
#   wine_console_beside_window.sh EXE CONSOLE_EXE SETUP_FILE WINE_PREFIX
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/wine-window-driver.sh"

if ! inside_x "$@"; then
  exe=$1 console=$2 setup_file=$3 prefix=$4
  require_tools xvfb-run xdotool wine
  make_scratch_folder
  folder="$scratch/Kasse"
  make_program_folder "$folder" "$exe" "$setup_file"
  cp "$console" "$folder/PELRAX_JSON_KONSOL.exe"
  run_inside_x 1600x1000 "$folder" "$setup_file" "$prefix" "$scratch"
  exit
fi

folder=$2 setup_file=$3 prefix=$4 scratch=$5
prepare_wine "$prefix"
load_program_facts

fail() {
  echo "$*" >&2
  exit 1
}

# The bytes of the window's table files, one checksum line each.
table_sums() {
  (cd "$folder" && sha256sum PELRAX_JSON.sqlite* 2>/dev/null)
}

echo "-- the window open on the folder, its rows loaded"
start_wine_program "$folder"
click_client_button "$window" load
answer_with_return "$confirm_caption"
sleep 1
[[ -f "$folder/PELRAX_JSON.sqlite" ]] || fail "the window made no PELRAX_JSON.sqlite"
before=$(table_sums)

echo "-- saet from the console beside it"
set +e
(cd "$folder" && wine ./PELRAX_JSON_KONSOL.exe saet "firmanavn=Bøgely" >"$scratch/out.txt" \
  2>"$scratch/err.txt")
code=$?
set -e
[[ $code -eq 0 ]] || fail "saet beside the window: exit $code: $(cat "$scratch/out.txt" "$scratch/err.txt")"
grep -q '^"firmanavn" *: "Bøgely",' "$folder/PELRAX_INTG.json" || fail "firmanavn was not written"
cmp -s "$folder/PELRAX_INTG.json.bak" "$setup_file" || fail "the .bak is not the file replaced"
after=$(table_sums)
[[ "$before" == "$after" ]] || fail "the window's table changed: before $before, after $after"

click_client_button "$window" exit
wait_for_exit
wineserver -w
echo "the console's saet left the window's table alone"
