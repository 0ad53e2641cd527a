#!/usr/bin/env bash
# Runs the Windows program's tests under Wine.
#
# Builds them (scripts/build/build-windows.sh) and runs them under Wine: the
# core's tests, the window's tests on Qt's offscreen platform, the program end
# to end in Xvfb and its resources; then builds the release zip twice
# (scripts/release.sh) and checks it.
#   scripts/check/windows-tests.sh [tests|release]   (both when not named)
set -euo pipefail
cd "$(dirname "$0")/../.."

part=${1:-all}
build=build-windows

if [[ $part == all || $part == tests ]]; then
  scripts/build/build-windows.sh
  # A fresh prefix in the build folder for every run, quiet, with no offer to
  # fetch Mono or Gecko. The end-to-end runs copy one booted prefix with the
  # fonts instead of booting Wine once each.
  export WINEPREFIX="$PWD/$build/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  export PELRAX_WINE_TEMPLATE="$PWD/$build/wineprefix-template"
  rm -rf "$WINEPREFIX" "$PWD/$build"/wineprefix-*
  wine wineboot --init >/dev/null 2>&1 || true
  wineserver -w
  ctest --test-dir "$build" --output-on-failure
  wineserver -w
fi

if [[ $part == all || $part == release ]]; then
  # The technician's zip, twice from this commit: the same bytes, and the
  # two programs, their checksums and "LÆS MIG.txt" inside.
  first=$(scripts/release.sh | tail -n 1)
  second=$(scripts/release.sh | tail -n 1)
  if [[ "$first" != "$second" ]]; then
    printf 'two releases of one commit differ:\n%s\n%s\n' "$first" "$second" >&2
    exit 1
  fi
  zip=${first#*  }
  version=${zip#dist/PELRAX_JSON-}
  version=${version%-windows.zip}
  release_dist="build-release/$(git rev-parse HEAD)/dist"
  python3 tests/scripts/release_zip_test.py "$zip" "$release_dist/PELRAX_JSON.exe" \
    "$release_dist/PELRAX_JSON_KONSOL.exe" "$version"
fi
