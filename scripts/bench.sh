#!/usr/bin/env bash
# Builds the benchmarks (Release, into ./build-bench or $BUILD_DIR) and runs
# all three: the engine's operations against memcpy at 1 KiB..64 MiB (medians
# of 5 repetitions), the journey through the real windows, offscreen, with
# 1 MiB and 8 MiB of pasted text, and the cryptanalysis (the period tests at
# 1 MiB, breaking 1,000 letters). Extra arguments go to core_bench, e.g.
#   bash scripts/bench.sh --benchmark_filter='Memcpy|RunBranch'
# Run it on a quiet machine: the figures are throughput and wall times.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$here/build-bench}
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DBUILD_BENCHMARKS=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j2 --target core_bench window_bench analysis_bench
"$build/bench/core_bench" --benchmark_repetitions=5 --benchmark_min_time=0.2 \
  --benchmark_report_aggregates_only=true "$@"
QT_QPA_PLATFORM=offscreen "$build/bench/window_bench" --sizes=1,8 \
  --repetitions=3
"$build/bench/analysis_bench" --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true
