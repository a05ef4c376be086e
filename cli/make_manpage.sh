#!/usr/bin/env bash
# Makes the manual page vigenere(1) from the program's --help:
#   make_manpage.sh PROGRAM VERSION OUTPUT.1.gz
set -euo pipefail
program=$1
version=$2
output=$3
here=$(cd "$(dirname "$0")" && pwd)
LC_ALL=C.UTF-8 "$program" --help |
  LC_ALL=C awk -v version="$version" -f "$here/manpage.awk" |
  gzip -9n >"$output.tmp"
mv "$output.tmp" "$output"
