#!/usr/bin/env bash
# Runs the built console program as a technician's script does, its output
# redirected to a file, in a till's folder whose name holds a Danish letter:
# the exit codes, whole UTF-8 letters in the file, the setup file and its
# .bak after a change, a repeat that writes nothing, an argument that is not
# UTF-8 (Linux), no field table left anywhere, and a full disk that makes the
# change fail with exit 2 and a last line that says so (where a tmpfs can be
# mounted, as root can). Under Wine for the
# Windows program (PROGRAM ending in .exe), where HOLD_FILE, a second program
# that holds the setup file open, makes the check and the change fail with
# exit 2 and their reason.
#   console_program_test.sh PROGRAM SAMPLE_SETUP_FILE [HOLD_FILE.exe]
set -euo pipefail
program=$1 sample=$2 holder=${3:-}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
folder="$scratch/Kasse Ø 1"
mkdir -p "$folder"
cp "$program" "$folder/"
cp "$sample" "$folder/PELRAX_INTG.json"
name=$(basename "$program")

source "$(dirname "$0")/../../scripts/lib/program-runner.sh"
use_program_runner "$program" "$scratch"

fail() {
  echo "$*" >&2
  exit 1
}

# Runs the program with ARGS, standard output to out.txt and errors to
# err.txt; sets code.
console() {
  set +e
  "${run[@]}" "$folder/$name" "$@" >"$scratch/out.txt" 2>"$scratch/err.txt"
  code=$?
  set -e
}

expect_code() {
  if [[ $code -ne $1 ]]; then
    fail "$2: exit $code, not $1; out: $(cat "$scratch/out.txt"); err: $(cat "$scratch/err.txt")"
  fi
}

# An expression on r, the JSON object that the last run printed.
json() {
  python3 -c 'import json, sys; print(eval(sys.argv[1], {"r": json.load(open(sys.argv[2], encoding="utf-8"))}))' \
    "$1" "$scratch/out.txt"
}

require_utf8_with() {
  python3 - "$scratch/$1" "$2" <<'PY' || fail "$3: $(cat "$scratch/$1")"
import sys
text = open(sys.argv[1], "rb").read().decode("utf-8")
sys.exit(0 if sys.argv[2] in text else 1)
PY
}

setup="$folder/PELRAX_INTG.json"
table_files() { find "$folder" -iname 'PELRAX_JSON.*' ! -iname "$name" | wc -l; }

echo "-- kontroller in the program's own folder: every row valid"
console kontroller
expect_code 0 "a check of the sample"
require_utf8_with out.txt "Kasse Ø 1" "the path's Ø is not whole UTF-8 in the redirected output"

echo "-- kontroller --json"
console kontroller "$(native_path "$folder")" --json
expect_code 0 "a check with --json"
[[ $(json 'r["slutkode"]') == 0 && $(json 'r["fejlende_felter"]') == 0 ]] || fail "json: $(cat "$scratch/out.txt")"
[[ $(json 'r["fil"]') == *"Kasse Ø 1"*PELRAX_INTG.json ]] || fail "json names $(json 'r["fil"]')"
[[ $(json '[f["vaerdi"] for f in r["felter"] if f["felt"] == "password"][0]') =~ ^\*+$ ]] ||
  fail "the password is not masked"

echo "-- saet with Danish letters: written, the .bak kept"
console saet "firmanavn=Bøgely Æblehave" auto_login=n --mappe "$(native_path "$folder")"
expect_code 0 "a change"
require_utf8_with out.txt "Bøgely Æblehave" "the new value is not whole UTF-8 in the output"
grep -q '^"firmanavn" *: "Bøgely Æblehave",' "$setup" || fail "firmanavn not written: $(grep firmanavn "$setup")"
grep -q '^"auto_login" *: "N",' "$setup" || fail "auto_login not written"
cmp -s "$setup.bak" "$sample" || fail "the .bak is not the file replaced"
cp "$setup" "$scratch/after-change"

echo "-- the same saet again: nothing written, the file and its .bak byte for byte"
console saet "firmanavn=Bøgely Æblehave" auto_login=N --mappe "$(native_path "$folder")"
expect_code 0 "a change made already"
[[ $(wc -l <"$scratch/out.txt") -eq 1 ]] || fail "more than one line: $(cat "$scratch/out.txt")"
require_utf8_with out.txt "har allerede disse værdier" "the run does not say that nothing changed"
cmp -s "$setup" "$scratch/after-change" || fail "a run that changed nothing wrote the file"
cmp -s "$setup.bak" "$sample" || fail "a run that changed nothing replaced the .bak"

echo "-- saet that fails a rule, an unknown key: nothing written"
console saet firmanavn= --mappe "$(native_path "$folder")"
expect_code 1 "an empty firmanavn"
console saet fimranavn=x --mappe "$(native_path "$folder")"
expect_code 3 "an unknown key"
require_utf8_with err.txt '"firmanavn"' "the nearest key is not named"
cmp -s "$setup" "$scratch/after-change" || fail "a failed change wrote the file"

if [[ $name != *.exe ]]; then
  echo "-- an argument that is not UTF-8 (a script saved in Latin-1): exit 3, nothing written"
  console saet $'firmanavn=\xC6blehave' --mappe "$(native_path "$folder")"
  expect_code 3 "a Latin-1 argument"
  require_utf8_with out.txt "Argument nr. 2 er ikke UTF-8" "the argument is not named"
  cmp -s "$setup" "$scratch/after-change" || fail "a Latin-1 argument wrote the file"
fi

echo "-- many tills in one call, and a report that a spreadsheet opens"
mkdir -p "$scratch/Kasse 2"
cp "$sample" "$scratch/Kasse 2/PELRAX_INTG.json"
console kontroller "$(native_path "$folder")" "$(native_path "$scratch/Kasse 2")" \
  "$(native_path "$scratch/Ingen kasse")" delay_msek=1 --csv "$(native_path "$scratch/rapport.csv")"
expect_code 2 "three tills, one without a setup file"
[[ $(wc -l <"$scratch/out.txt") -eq 4 ]] || fail "not a line per till and a summary: $(cat "$scratch/out.txt")"
python3 - "$scratch/rapport.csv" <<'PY' || fail "the report: $(cat "$scratch/rapport.csv")"
import csv, sys
raw = open(sys.argv[1], "rb").read()
assert raw.startswith(b"\xef\xbb\xbf"), "no byte-order mark"
rows = list(csv.reader(open(sys.argv[1], encoding="utf-8-sig", newline=""), delimiter=";"))
assert rows[0] == ["Kasse", "Felt", "Værdi", "Ønsket værdi", "Årsag"], rows[0]
assert any("Ø 1" in row[0] and row[1] == "delay_msek" and row[3] == "1" for row in rows[1:]), rows
assert any("Ingen kasse" in row[0] and row[1] == "" for row in rows[1:]), rows
PY

echo "-- no setup file, no command"
console kontroller "$(native_path "$scratch")"
expect_code 2 "a folder without a setup file"
console
expect_code 3 "no command"
console --help
expect_code 0 "--help"
[[ $(table_files) -eq 0 ]] || fail "a field table file was made: $(ls "$folder")"

echo "-- a full disk: exit 2 and the reason, the setup file as it was"
full="$scratch/Fuld disk"
mkdir -p "$full"
if mount -t tmpfs -o size=64k tmpfs "$full" 2>/dev/null; then
  trap 'umount -l "$full" 2>/dev/null || true; rm -rf "$scratch"' EXIT
  cp "$sample" "$full/PELRAX_INTG.json"
  head -c 1M /dev/zero >"$full/fyld" 2>/dev/null || true
  console saet firmanavn=Fuld --mappe "$(native_path "$full")"
  expect_code 2 "a change on a full disk"
  require_utf8_with err.txt "Fuld disk" "the reason does not name the file"
  tail -n 1 "$scratch/out.txt" >"$scratch/last.txt"
  require_utf8_with last.txt "kunne ikke gemmes og er ikke ændret" "the last line does not say so"
  cmp -s "$full/PELRAX_INTG.json" "$sample" || fail "a change on a full disk changed the file"
  umount -l "$full"
else
  echo "(skipped: no tmpfs can be mounted here)"
fi

if [[ -n $holder ]]; then
  echo "-- the setup file held by another program: exit 2 and the reason"
  cp "$holder" "$scratch/hold_file.exe"
  # A program started while the Wine server of the last one is still ending
  # can fail to start at all: the server is waited out first.
  wineserver -w
  wine "$scratch/hold_file.exe" "$(native_path "$setup")" none 6000 - &
  holder_pid=$!
  sleep 3
  console kontroller --json
  expect_code 2 "a check of a held file"
  [[ $(json 'r["fejl"][0]') == *"Kasse Ø 1"* ]] || fail "the reason does not name the file: $(cat "$scratch/out.txt")"
  wait "$holder_pid"
  wineserver -w
  wine "$scratch/hold_file.exe" "$(native_path "$setup")" read 8000 - &
  holder_pid=$!
  sleep 3
  console saet firmanavn=Holdt
  expect_code 2 "a change of a held file"
  require_utf8_with err.txt "Kasse Ø 1" "the reason does not name the file"
  wait "$holder_pid"
  cmp -s "$setup" "$scratch/after-change" || fail "a change of a held file wrote it"

  echo "-- many tills, one held by another program: the others are checked all the same"
  wineserver -w
  wine "$scratch/hold_file.exe" "$(native_path "$setup")" none 6000 - &
  holder_pid=$!
  sleep 3
  console kontroller "$(native_path "$folder")" "$(native_path "$scratch/Kasse 2")" --json
  expect_code 2 "two tills, one held"
  [[ $(json 'r["fejlede"]') == 1 && $(json 'r["i_orden"]') == 1 ]] || fail "tills: $(cat "$scratch/out.txt")"
  wait "$holder_pid"
fi
echo "console program: all cases as expected"
