#!/usr/bin/env bash
# Sets up the machine, builds the program and the command-line tool (the
# tests and benchmarks are built by scripts/test.sh) and starts the program.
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
# The command-line tool too, with its manual page.
BUILD_TARGET=vigenere_manpage bash "$here/scripts/build.sh"
echo "Das Kommandozeilenwerkzeug liegt in $build/cli/vigenere (Hilfe: $build/cli/vigenere --help, Handbuch: man -l $build/cli/vigenere.1.gz)."
exec "$build/app/vigenere-workbench"
