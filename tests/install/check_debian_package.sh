#!/usr/bin/env bash
# Builds the Debian package of a build folder as the README's `cpack -G DEB`
# does, into a scratch folder, and checks what apt will read of it:
#   check_debian_package.sh BUILD_DIR SCRATCH_DIR
# - cpack succeeds (it needs dpkg-shlibdeps and file);
# - the package depends on what the program loads without linking it and on
#   the Qt libraries dpkg-shlibdeps finds, and recommends bash-completion,
#   without which the installed completion is never read;
# - it holds the programs and the completion.
set -euo pipefail
build=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

if ! output=$(cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" 2>&1); then
  echo "cpack -G DEB failed:" >&2
  echo "$output" >&2
  exit 1
fi
deb=$(ls "$scratch"/*.deb)
# One field a line, each item of a list on its own.
items() { dpkg-deb -f "$deb" "$1" | tr ',' '\n' | sed 's/^ *//; s/ (.*//'; }
depends=$(items Depends)
for package in qt6-qpa-plugins fonts-liberation2 qt6-translations-l10n \
  libqt6widgets6 libc6; do
  grep -qx "$package" <<<"$depends" || fail "Depends lacks $package: $depends"
done
recommends=$(items Recommends)
for package in bash-completion hicolor-icon-theme; do
  grep -qx "$package" <<<"$recommends" || fail "Recommends lacks $package: $recommends"
done
[ "$(dpkg-deb -f "$deb" Section)" = education ] || fail "not in the section education"
files=$(dpkg-deb -c "$deb" | awk '{ print $NF }')
for file in ./usr/bin/vigenere-workbench ./usr/bin/vigenere \
  ./usr/share/bash-completion/completions/vigenere \
  ./usr/share/applications/vigenere-workbench.desktop; do
  grep -qx -- "$file" <<<"$files" || fail "the package lacks $file"
done

rm -rf "$scratch"
[ "$failures" -eq 0 ] || exit 1
echo "$(basename "$deb"): dependencies, recommendations and files as expected"
