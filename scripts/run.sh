#!/usr/bin/env bash
# Sets up the machine, builds the program alone (the tests and benchmarks
# are built by scripts/test.sh) and starts it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
# Said before anything is installed or built: without a display the window
# could not open at the end anyway.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] &&
   [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Keine grafische Anzeige gefunden (DISPLAY und WAYLAND_DISPLAY sind leer): das Fenster kann nicht öffnen; die Tests laufen ohne Anzeige: bash scripts/test.sh" >&2
  exit 1
fi
build=${BUILD_DIR:-$here/build}
bash "$here/scripts/setup.sh"
BUILD_TARGET=vigenere-workbench bash "$here/scripts/build.sh"
exec "$build/app/vigenere-workbench"
