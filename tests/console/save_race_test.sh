#!/usr/bin/env bash
# Two writers of one till's setup file started at the same moment, many
# times: two console saet runs with different keys, then the window's save
# (WINDOW_SAVE, its commands in a program of its own) beside a saet.
# Afterwards every change that a run reported written is in the file, a run
# that lost says so and exits 2, and the folder holds nothing but the setup
# file, its backup, the lock file and the history, which holds one
# generation for each run written, each with its info. Under Wine for the Windows programs
# (names ending in .exe). Prints how the races went.
#   save_race_test.sh PROGRAM WINDOW_SAVE SAMPLE_SETUP_FILE [SECONDS]
set -euo pipefail
program=$1 window_save=$2 sample=$3 seconds=${4:-60}
trials=30

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

source "$(dirname "$0")/../../scripts/lib/program-runner.sh"
use_program_runner "$program" "$scratch"
if [[ $program == *.exe ]]; then
  # One server for all the runs, so that two starts race each other and
  # not the server's start.
  wineserver -p || true
  trap 'wineserver -k 2>/dev/null || true; rm -rf "$scratch"' EXIT
fi

fail() {
  echo "$*" >&2
  exit 1
}

# The value of KEY in the setup file at FILE, as its line holds it.
value_in() {
  python3 - "$1" "$2" <<'PY'
import re, sys
for line in open(sys.argv[1], encoding="utf-8", newline=""):
    m = re.match(r'"' + re.escape(sys.argv[2]) + r'"\s*: ("?)(.*?)\1,\r\n$', line)
    if m:
        print(m.group(2))
PY
}

# Runs a console saet of KEY=VALUE with --json; NAME.code and NAME.out.
start_saet() {
  local name=$1
  shift
  ( set +e; "${run[@]}" "$program" saet "$@" --mappe "$(native_path "$folder")" --json \
      >"$scratch/$name.out" 2>"$scratch/$name.err"; echo $? >"$scratch/$name.code" ) &
}

start_window_save() {
  local name=$1
  ( set +e; "${run[@]}" "$window_save" "$(native_path "$folder")" "$2" \
      >"$scratch/$name.out" 2>"$scratch/$name.err"; echo $? >"$scratch/$name.code" ) &
}

# Checks one run NAME that set KEY to VALUE; counts it as written or lost.
check_run() {
  local name=$1 key=$2 value=$3 kind=$4 code
  code=$(cat "$scratch/$name.code")
  case $code in
    0)
      if [[ $kind == saet ]]; then
        python3 -c 'import json,sys; r=json.load(open(sys.argv[1],encoding="utf-8")); sys.exit(0 if r["skrevet"] and r["aendret"] else 1)' \
          "$scratch/$name.out" || fail "trial $trial: $name exit 0 but not written: $(cat "$scratch/$name.out")"
      fi
      [[ $(value_in "$setup" "$key") == "$value" ]] ||
        fail "trial $trial: $name said written, but $key is $(value_in "$setup" "$key"): lost without a word"
      written=$((written + 1))
      ;;
    2)
      if [[ $kind == saet ]]; then
        python3 - "$scratch/$name.out" <<'PY' || fail "trial $trial: $name exit 2 without the reason: $(cat "$scratch/$name.out")"
import json, sys
r = json.load(open(sys.argv[1], encoding="utf-8"))
reasons = ("blev ændret af et andet program", "Et andet PELRAX_JSON gemmer")
sys.exit(0 if not r["skrevet"] and any(t in r["fejl"][-1] for t in reasons) else 1)
PY
      else
        grep -q '^ikke skrevet' "$scratch/$name.out" || fail "trial $trial: $name exit 2: $(cat "$scratch/$name.out")"
      fi
      lost=$((lost + 1))
      ;;
    *) fail "trial $trial: $name exit $code: $(cat "$scratch/$name.out") $(cat "$scratch/$name.err")" ;;
  esac
}

check_folder() {
  local extra kept=0 name
  extra=$(cd "$folder" && ls -A | grep -vxF -e PELRAX_INTG.json -e PELRAX_INTG.json.bak -e PELRAX_INTG.json.lock -e PELRAX_INTG.historik || true)
  # Wine's own ReplaceFileW leaves rfXXXX.tmp files that are not ours.
  extra=$(grep -v '^rf.*\.tmp$' <<<"$extra" || true)
  [[ -z $extra ]] || fail "trial $trial: left in the folder: $extra"
  if [[ -d $folder/PELRAX_INTG.historik ]]; then
    for name in "$folder"/PELRAX_INTG.historik/*; do
      [[ $name =~ /[0-9]{6}_[0-9]{4}-[0-9]{2}-[0-9]{2}_[0-9]{2}-[0-9]{2}-[0-9]{2}\.(json|txt)$ ]] ||
        fail "trial $trial: left in the history: $name"
      [[ $name == *.json ]] || continue
      [[ -f ${name%.json}.txt ]] || fail "trial $trial: $name without its info"
      kept=$((kept + 1))
    done
  fi
  ((kept == written - written_before)) ||
    fail "trial $trial: $((written - written_before)) runs written, $kept setups in the history"
}

race() {
  local pairing=$1 started=$SECONDS
  written=0 lost=0 trial=0
  while ((trial < trials && SECONDS - started < seconds)); do
    trial=$((trial + 1))
    written_before=$written
    folder="$scratch/Kasse $trial $pairing"
    mkdir -p "$folder"
    cp "$sample" "$folder/PELRAX_INTG.json"
    setup="$folder/PELRAX_INTG.json"
    if [[ $pairing == saet ]]; then
      start_saet a delay_msek=310
      start_saet b top=210
    else
      start_window_save a delay_msek=310
      start_saet b top=210
    fi
    wait
    check_run a delay_msek 310 "$pairing"
    check_run b top 210 saet
    check_folder
  done
  echo "$pairing + saet: $trial trials, $written runs written, $lost runs lost the race and said so"
}

race saet
race window
echo "save races: every change reported written is in the file"
