#!/usr/bin/env bash
# Fails when a parameterised GoogleTest test would print its parameter as a
# byte dump ("GetParam() = 96-byte object <0C-18 ...>"), which tells a reader
# of a failure nothing: every parameter struct needs a PrintTo that names
# the case.
#   readable_parameters.sh TEST_PROGRAM...
set -euo pipefail
[ $# -gt 0 ] || { echo "no test program named" >&2; exit 1; }
failures=0
for program in "$@"; do
  listing=$("$program" --gtest_list_tests)
  dumps=$(grep -- '-byte object' <<<"$listing" || true)
  if [ -n "$dumps" ]; then
    echo "$program: parameters printed as bytes (give their struct a PrintTo):" >&2
    echo "$dumps" >&2
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] || exit 1
echo "every parameter of $# test programs prints readably"
