#!/usr/bin/env bash
# The Windows icon file holds the same pictures as the window's icon files,
# in the same sizes: scripts/build/draw-icon.sh wrote both, and neither was
# changed alone since.
set -euo pipefail
cd "$(dirname "$0")/../.."

sizes=(16 24 32 48 256)
failures=0
frames=$(identify -format '%w ' ui/windows/PELRAX_JSON.ico)
if [[ "$frames" != "${sizes[*]} " ]]; then
  echo "FAIL the icon file's sizes are: $frames"
  failures=$((failures + 1))
fi
for index in "${!sizes[@]}"; do
  size=${sizes[index]}
  differing=$(compare -metric AE "ui/windows/PELRAX_JSON.ico[$index]" \
    "ui/icon/PELRAX_JSON-$size.png" null: 2>&1) || true
  if [[ "$differing" != 0 ]]; then
    echo "FAIL $size pixels: $differing pixels differ"
    failures=$((failures + 1))
  fi
done
((failures == 0))
