#!/usr/bin/env bash
# Sets up the machine, builds, and starts the program.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/setup.sh"
bash "$here/scripts/build.sh"
exec "${BUILD_DIR:-$here/build}/app/vigenere-workbench"
