#!/usr/bin/env bash
# Sets up, builds and runs every test; then builds every target (the library, the
# game, the tests and the benchmarks) in the Release configuration too (build-release/),
# so that no configuration can break or warn unseen.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh -DVOREK_BUILD_TESTS=ON -DVOREK_BUILD_BENCHMARKS=ON
(cd build && ctest --output-on-failure -j "$(nproc 2>/dev/null || echo 4)")
BUILD_TYPE=Release BUILD_DIR=build-release scripts/build.sh -DVOREK_BUILD_TESTS=ON -DVOREK_BUILD_BENCHMARKS=ON
