#!/usr/bin/env bash
# Checks that every C++ source of the project is laid out as the repository's
# .clang-format says, and names each file that is not. Tables that read
# better laid out by hand stand between "// clang-format off" and
# "// clang-format on". The generated tables in data/ stay as their script
# writes them.
#   scripts/check-format.sh          check (CI runs this first)
#   scripts/check-format.sh --fix    format every file in place
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
command -v clang-format >/dev/null || bash scripts/setup.sh
folders=()
for folder in core ui app cli tests bench fuzz; do
  if [ -d "$folder" ]; then folders+=("$folder"); fi
done
mapfile -t files < <(find "${folders[@]}" -type f \
  \( -name '*.cpp' -o -name '*.h' \) | sort)
if [ ${#files[@]} -eq 0 ]; then exit 0; fi
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
if ! clang-format --dry-run -Werror "${files[@]}"; then
  echo "format check failed: run bash scripts/check-format.sh --fix" >&2
  exit 1
fi
echo "format check: ${#files[@]} files as .clang-format lays them out"
