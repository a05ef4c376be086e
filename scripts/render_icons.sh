#!/usr/bin/env bash
# Renders the PNG icons in dist/icons/hicolor from their SVG sources. The
# PNGs are committed, so this only needs to run after an SVG changed; it
# needs rsvg-convert (Debian: librsvg2-bin, see scripts/setup.sh).
#   scripts/render_icons.sh
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
icons=$here/dist/icons
name=vigenere-workbench
large=$icons/hicolor/scalable/apps/$name.svg
# Below 32 pixels the ticks and the serifs of the large picture blur into
# each other; the small picture is drawn for those sizes.
small=$icons/src/$name-small.svg

for size in 16 24 32 48 64 128 256; do
  source=$large
  if [ "$size" -lt 32 ]; then source=$small; fi
  out=$icons/hicolor/${size}x${size}/apps
  mkdir -p "$out"
  rsvg-convert --width "$size" --height "$size" "$source" -o "$out/$name.png"
done
echo "rendered to $icons/hicolor"
