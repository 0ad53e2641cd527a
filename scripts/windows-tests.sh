#!/usr/bin/env bash
# Builds the Windows program and the tests with mingw-w64 (scripts/build-windows.sh)
# and runs them under Wine: the core's tests, the window's tests on Qt's
# offscreen platform, and the program end to end in Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build-windows.sh
build=build-windows

# A fresh prefix in the build folder for every run, quiet, with no offer to
# fetch Mono or Gecko.
export WINEPREFIX="$PWD/$build/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$WINEPREFIX" "$PWD/$build"/wineprefix-*
wine wineboot --init >/dev/null 2>&1 || true
wineserver -w
ctest --test-dir "$build" --output-on-failure
wineserver -w
