#!/usr/bin/env bash
# Makes the technician's zip.
#
# Builds the Windows program from the commit checked out and leaves
# dist/PELRAX_JSON-<version>-windows.zip for a technician: PELRAX_JSON.exe,
# the console program PELRAX_JSON_KONSOL.exe, their SHA256SUMS and
# "LÆS MIG.txt". The same commit gives the same bytes.
#   scripts/release.sh
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build/setup-debian.sh release

commit=$(git rev-parse HEAD)
if [[ -n $(git status --porcelain) ]]; then
  echo "Uncommitted changes stay out: the release is built from ${commit:0:12}." >&2
fi

# The commit's files alone, in a folder of their own, so that nothing else in
# the working tree can reach the program. The build there is kept only for
# the same commit: git archive gives every file the commit's time, which
# says nothing about which build is newer.
tree=build-release/$commit
find build-release -mindepth 1 -maxdepth 1 ! -name "$commit" -exec rm -rf {} + 2>/dev/null || true
mkdir -p "$tree"
git archive --format=tar "$commit" | tar -x -C "$tree"
# The commit's time stands for "now" wherever a tool would write the time:
# strip puts it in the program file's header.
export SOURCE_DATE_EPOCH
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct "$commit")
# The programs alone, which is all the zip holds; the tests build elsewhere.
"$tree/scripts/build/build-windows.sh" programs

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$tree/build-windows/CMakeCache.txt")
zip=dist/PELRAX_JSON-$version-windows.zip
mkdir -p dist
python3 "$tree/scripts/build/release-zip.py" "$tree/dist/PELRAX_JSON.exe" \
  "$tree/dist/PELRAX_JSON_KONSOL.exe" "$version" \
  "$SOURCE_DATE_EPOCH" "$zip"
echo "wrote $zip"
sha256sum "$zip"
