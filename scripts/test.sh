#!/usr/bin/env bash
# Sets up the machine, builds, and runs every test headless. Extra arguments
# go to the configure step.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/setup.sh"
bash "$here/scripts/build.sh" "$@"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "${BUILD_DIR:-$here/build}" --output-on-failure -j"$(nproc)"
