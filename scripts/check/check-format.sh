#!/usr/bin/env bash
# Checks the C++ files' layout with clang-format.
#
# Fails when a C++ file of the repository differs from what clang-format makes
# of it, and names the files.
set -euo pipefail
cd "$(dirname "$0")/../.."
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
