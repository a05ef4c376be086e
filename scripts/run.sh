#!/usr/bin/env bash
# Sets up the machine with what building and running needs (no test tools:
# scripts/test.sh installs those), builds the program and the command-line
# tool (the tests and benchmarks are built by scripts/test.sh) and starts
# the program.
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
bash "$here/scripts/setup.sh" --run
# Without GoogleTest and Google Benchmark on the machine, the tests and
# benchmarks are not even configured.
configure=(-DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=OFF)
BUILD_TARGET=vigenere-workbench bash "$here/scripts/build.sh" "${configure[@]}"
# The command-line tool too, with its manual page.
BUILD_TARGET=vigenere_manpage bash "$here/scripts/build.sh" "${configure[@]}"
echo "Das Kommandozeilenwerkzeug liegt in $build/cli/vigenere (Hilfe: $build/cli/vigenere --help, Handbuch: man -l $build/cli/vigenere.1.gz, Tab-Vervollständigung in der bash: source $here/dist/completion/vigenere)."
exec "$build/app/vigenere-workbench"
