#!/usr/bin/env bash
# Installs the Debian packages the workbench needs, in sets:
#   setup.sh --run      building and running the program and the command-line
#                       tool with its manual page (scripts/run.sh)
#   setup.sh --package  that, and what `cpack -G DEB` needs
#   setup.sh            everything: that, and what the tests, the clang and
#                       sanitizer builds, the fuzzers and the screenshots
#                       need (scripts/test.sh, .ci/run)
#   setup.sh --bench    everything, and node and npm for scripts/bench.sh
#   setup.sh --list [--run|--package|--bench]   prints the set, installs nothing
# Safe to run again: nothing is fetched when all packages are present. As
# root it installs with apt-get, otherwise through sudo; without either it
# says in one line what an administrator has to run, and fails.
set -euo pipefail

RUN_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  # Qt's own German texts: context menus and the standard dialogs
  qt6-translations-l10n
  # the stand-ins for Courier New, Times New Roman and Arial
  fonts-liberation2 fontconfig
)
# The manual page is made at build time with bash, awk and gzip, which
# every Debian system has.

# dpkg-shlibdeps finds the package's dependencies; CPack looks at each
# installed file with `file` first.
PACKAGE_PACKAGES=(dpkg-dev file)

TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  xvfb xauth x11-utils xdotool xclip imagemagick
  # the icons are rendered from their SVGs; the menu entry is validated
  librsvg2-bin desktop-file-utils
  # the manual page is shown with man -l, the AppStream metadata validated
  man-db groff-base bsdextrautils appstream
  # the include rules (scripts/check-includes.py)
  python3
)

list=0
if [ "${1:-}" = "--list" ]; then
  list=1
  shift
fi
set_name=${1:-}
case $set_name in
  --run) PACKAGES=("${RUN_PACKAGES[@]}") ;;
  --package) PACKAGES=("${RUN_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}") ;;
  "" | --bench)
    PACKAGES=("${RUN_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}" "${TEST_PACKAGES[@]}")
    # scripts/bench.sh also times the npm package caesar-salad as a
    # measuring stick; it needs node and npm (kept if the machine has them
    # some other way).
    if [ "$set_name" = --bench ] && ! command -v npm >/dev/null 2>&1; then
      PACKAGES+=(nodejs npm)
    fi
    ;;
  *)
    echo "setup.sh: unknown set '$set_name' (--run, --package, --bench or none)" >&2
    exit 2
    ;;
esac
if [ "$list" = 1 ]; then
  printf '%s\n' "${PACKAGES[@]}"
  exit 0
fi

missing=()
for p in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  if [[ $status != *"ok installed"* ]]; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    case $set_name in
      --run) again="bash scripts/run.sh" ;;
      --package) again="bash scripts/setup.sh --package" ;;
      *) again="bash scripts/test.sh" ;;
    esac
    echo "Zum Einrichten fehlen Pakete: ${missing[*]}. Bitte als Administrator (root) ausführen: apt-get update && apt-get install --no-install-recommends ${missing[*]} – danach erneut: $again" >&2
    exit 1
  fi
  SUDO=(sudo)
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
