#!/usr/bin/env bash
# Fails when a build log holds a compiler or linker warning, and shows each.
# The build itself does not stop at a warning (no -Werror), so a warning
# never hides the test results; CI runs this after the builds.
#   scripts/check-warnings.sh build.log [more.log ...]
set -euo pipefail
pattern='^[^ :]+:[0-9]+(:[0-9]+)?: warning: |^[^ ]*(ld|cc1plus|clang[^ ]*): warning: '
if grep -hE "$pattern" "$@"; then
  echo "warning check: the build logs above hold warnings" >&2
  exit 1
fi
echo "warning check: no warnings in $*"
