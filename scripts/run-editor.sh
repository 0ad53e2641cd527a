#!/usr/bin/env bash
# Builds and starts the editor.
#
# Installs what is missing, builds, and starts the editor from its program
# folder build/program/, which holds the program, its field table and the
# setup file.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build/setup-debian.sh editor
cmake --preset editor >/dev/null
cmake --build build --target PELRAX_JSON

program_folder=build/program
mkdir -p "$program_folder"
cp build/ui/PELRAX_JSON "$program_folder/PELRAX_JSON"
# A first start gets a sample setup file so that load and save work at once.
if [[ ! -e "$program_folder/PELRAX_INTG.json" ]]; then
  cp scripts/data/sample/PELRAX_INTG.json "$program_folder/PELRAX_INTG.json"
fi

if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display found; start $program_folder/PELRAX_JSON from a desktop session." >&2
  exit 1
fi
exec "$program_folder/PELRAX_JSON"
