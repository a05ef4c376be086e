#!/usr/bin/env bash
# Installs every Debian package needed to build, test, benchmark, fuzz and
# take screenshots of the workbench (with --bench also what
# scripts/bench.sh needs besides). Safe to run again: apt-get skips what is
# already there, and nothing is fetched when all packages are present.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  # Qt's own German texts: context menus and the standard dialogs
  qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  fonts-liberation2 fontconfig
  xvfb xauth x11-utils xdotool xclip imagemagick
  # the icons are rendered from their SVGs; the menu entry is validated
  librsvg2-bin desktop-file-utils
  # the manual page is shown with man -l, the AppStream metadata validated
  man-db groff-base bsdextrautils appstream
)

# scripts/bench.sh also times the npm package caesar-salad as a measuring
# stick; it needs node and npm (kept if the machine has them some other way).
if [ "${1:-}" = "--bench" ] && ! command -v npm >/dev/null 2>&1; then
  PACKAGES+=(nodejs npm)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
