# How a test script runs a program of this project: as it is, or under Wine
# for the Windows program (a name ending in .exe), quiet, with no offer to
# fetch Mono or Gecko, in the caller's WINEPREFIX or else a fresh one in
# SCRATCH. Sets run, the command's start, and native_path, which gives a
# path in the program's own form.
#   use_program_runner PROGRAM SCRATCH
use_program_runner() {
  run=()
  native_path() { printf '%s' "$1"; }
  [[ $1 == *.exe ]] || return 0
  export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  if [[ -z ${WINEPREFIX:-} ]]; then
    export WINEPREFIX="$2/wineprefix"
    wine wineboot --init >/dev/null 2>&1 || true
  fi
  wineserver -w
  run=(wine)
  native_path() { winepath -w "$1" 2>/dev/null; }
}
