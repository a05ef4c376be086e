#!/usr/bin/env bash
# Sets up the machine with everything (scripts/setup.sh), builds, and runs
# every test headless. Extra arguments go to the configure step.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/setup.sh"
# The tests and benchmarks are switched on again in a build folder that
# scripts/run.sh configured without them.
bash "$here/scripts/build.sh" -DBUILD_TESTING=ON -DBUILD_BENCHMARKS=ON "$@"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "${BUILD_DIR:-$here/build}" --output-on-failure --no-tests=error \
  -j"$(nproc)"
