#!/usr/bin/env bash
# Builds everything (engine, windows, tests) with AddressSanitizer and
# UndefinedBehaviorSanitizer into ./build-sanitize (or $SANITIZE_BUILD_DIR)
# and runs every test headless. Any invalid memory access or undefined
# behaviour stops the test that caused it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${SANITIZE_BUILD_DIR:-$here/build-sanitize}
bash "$here/scripts/setup.sh"
# -O1 keeps the build and the instrumented tests quick; -g1 gives the
# reports file and line.
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DSANITIZE=ON \
  -DBUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
# Qt and fontconfig keep caches until the process ends; those are not ours.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure --no-tests=error -j"$(nproc)"
