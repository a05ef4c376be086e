#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into ./build-fuzz (or $BUILD_DIR)
# and runs each for the given number of seconds (default 300), starting from
# the committed seed corpus. New inputs go to build-fuzz/corpus/<target>, so
# the committed corpus stays small; a finding is saved as
# build-fuzz/crash-<target>-... and stops the script.
#   scripts/fuzz.sh [seconds] [target ...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$here/build-fuzz}
seconds=${1:-300}
shift || true
bash "$here/scripts/setup.sh"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_COMPILER=clang++ -DBUILD_FUZZERS=ON -DBUILD_UI=OFF \
  -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for dir in "$here"/fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi
for target in "${targets[@]}"; do
  mkdir -p "$build/corpus/$target"
  log="$build/$target.log"
  "$build/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$build/crash-$target-" \
    "$build/corpus/$target" "$here/fuzz/corpus/$target" >"$log" 2>&1 || {
    tail -n 30 "$log" >&2
    echo "$target: FINDING, see $log" >&2
    exit 1
  }
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "$target: ${runs} executions in ${seconds} s, no finding"
done
