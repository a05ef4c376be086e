#!/usr/bin/env bash
# The README's test command once more with clang instead of GCC: builds
# everything into ./build-clang (or $BUILD_DIR), the libFuzzer targets
# included (built, not run), and runs every test headless.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
export CXX=clang++
export BUILD_DIR=${BUILD_DIR:-$here/build-clang}
bash "$here/scripts/test.sh" -DBUILD_FUZZERS=ON
