#!/usr/bin/env bash
# Takes every picture in docs/.
#
# Takes every picture in docs/ from this checkout: the window on Linux, the
# Windows program under Wine at 100, 125 and 150 %, the history dialog on
# each at 100 and 150 %, its caption with the icon, and its boxes at 150 %
# (after OCR has read them whole at each scale). Builds the Linux program and
# the Windows one first. Each picture has its own script
# in scripts/screenshots/.
#   scripts/screenshots.sh
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build/setup-debian.sh tests
cmake --preset ci >/dev/null
cmake --build build --target PELRAX_JSON pelrax_facts
scripts/build/build-windows.sh

scripts/screenshots/linux.sh
for percent in 100 150; do
  scripts/screenshots/linux-file-marks.sh "$percent"
  scripts/screenshots/linux-history.sh "$percent"
done
for log_pixels in 96 120 144; do
  scripts/screenshots/windows.sh dist/PELRAX_JSON.exe "$log_pixels"
done
for log_pixels in 96 144; do
  scripts/screenshots/windows-file-marks.sh dist/PELRAX_JSON.exe "$log_pixels"
  scripts/screenshots/windows-history.sh dist/PELRAX_JSON.exe "$log_pixels"
done
scripts/screenshots/windows-icon.sh
scripts/screenshots/windows-boxes.sh --docs
