#!/usr/bin/env bash
# Starts the real program on a virtual display and saves PNGs of its windows.
#   scripts/screenshot.sh [build-dir] [out-dir]
# With QT_SCALE_FACTOR=2 in the environment the windows are drawn at double
# size. Steps between shots (clicks) are given by xdotool, as a user would.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
out=${2:-$here/screenshots}
mkdir -p "$out"
program="$build/app/vigenere-workbench"
[ -x "$program" ] || { echo "not built: $program" >&2; exit 1; }

scale=${QT_SCALE_FACTOR:-1}
width=$((1600 * ${scale%.*}))
height=$((1000 * ${scale%.*}))

if [ "${INNER_RUN:-}" = 1 ]; then
  QT_QPA_PLATFORM=xcb "$program" &
  pid=$!
  # Wait for the main window to appear.
  for _ in $(seq 1 50); do
    if xdotool search --onlyvisible --name "Vigen" >/dev/null 2>&1; then break; fi
    sleep 0.2
  done
  sleep 1
  win=$(xdotool search --onlyvisible --name "Vigen" | head -n 1)
  import -window "$win" "$out/main_window.png"
  # The statistics window, when a step opened it.
  if stats=$(xdotool search --onlyvisible --name "Statistische Auswertung" 2>/dev/null | head -n 1) && [ -n "$stats" ]; then
    import -window "$stats" "$out/statistics_window.png" || true
  fi
  import -window root "$out/screen.png"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  exit 0
fi

INNER_RUN=1 xvfb-run -a -s "-screen 0 ${width}x${height}x24" \
  bash "$0" "$build" "$out"
echo "saved to $out"
