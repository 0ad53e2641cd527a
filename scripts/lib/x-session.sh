# Runs a script again inside an Xvfb of its own, with a scratch folder.
#
# What every script that drives a window in an X server shares: the re-run
# inside Xvfb, a scratch folder that goes when the script ends, and a program
# folder in it as a technician makes one. Source it before the script changes
# folder: it keeps the script's path.

x_session_script=$(realpath "$0")

# Whether this is the run inside the X server: run_inside_x passes
# --inside-x first.
inside_x() {
  [[ ${1:-} == --inside-x ]]
}

# Sets scratch to a new, empty folder that is removed when the script ends,
# after the commands in scratch_cleanup, if any (a folder's immutable mark
# must go before the folder can).
make_scratch_folder() {
  scratch=$(mktemp -d)
  trap 'eval "${scratch_cleanup:-}"; rm -rf "$scratch"' EXIT
}

# Makes FOLDER a program folder: PROGRAM under the program's own name
# (PELRAX_JSON.exe for the Windows program, else PELRAX_JSON) and, where
# SETUP_FILE is given, that file beside it as PELRAX_INTG.json.
make_program_folder() {
  local folder=$1 program=$2 setup_file=${3:-} name=PELRAX_JSON
  if [[ $program == *.exe ]]; then name+=.exe; fi
  mkdir -p "$folder"
  cp "$program" "$folder/$name"
  if [[ -n $setup_file ]]; then cp "$setup_file" "$folder/PELRAX_INTG.json"; fi
}

# The opening of a script that takes pictures of PROGRAM, the Linux build or
# the Windows one: PROGRAM must be built, the TOOLS there; then $scratch
# holds a program folder with PROGRAM and, where SETUP_FILE is not empty,
# that file, and docs/ is there for the pictures.
#   open_picture_run PROGRAM SETUP_FILE TOOL...
open_picture_run() {
  local program=$1 setup_file=$2
  shift 2
  if [[ ! -f $program ]]; then
    if [[ $program == *.exe ]]; then
      echo "no program at $program; scripts/build/build-windows.sh builds it" >&2
    else
      echo "no program at $program; build it first (scripts/run-editor.sh builds build/)" >&2
    fi
    exit 1
  fi
  require_tools "$@"
  make_scratch_folder
  make_program_folder "$scratch" "$program" "$setup_file"
  mkdir -p docs
}

# Runs this script again, with --inside-x and ARGS, in a new Xvfb whose
# screen is SIZE (WIDTHxHEIGHT); inside a D-Bus session of its own where
# x_session_dbus is true, for the accessibility bus. Returns the run's exit
# status; the X server ends with it.
run_inside_x() {
  local size=$1 wrapper=() ready display xvfb status=0
  shift
  if [[ ${x_session_dbus:-false} == true ]]; then wrapper=(dbus-run-session --); fi
  # Xvfb picks a free display itself and writes its number once it takes
  # connections: a number that is really its own, where xvfb-run -a guesses
  # one from the lock files and can lose it to another X server starting.
  ready=$(mktemp -u)
  mkfifo "$ready"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$ready" 2>/dev/null &
  xvfb=$!
  if ! read -r display <"$ready"; then
    rm -f "$ready"
    echo "Xvfb did not start" >&2
    return 1
  fi
  rm -f "$ready"
  DISPLAY=":$display" "${wrapper[@]}" "$x_session_script" --inside-x "$@" || status=$?
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  return "$status"
}
