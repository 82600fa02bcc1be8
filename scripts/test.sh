#!/usr/bin/env bash
# Sets up, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh -DVOREK_BUILD_TESTS=ON -DVOREK_BUILD_BENCHMARKS=ON
cd build
ctest --output-on-failure -j "$(nproc 2>/dev/null || echo 4)"
