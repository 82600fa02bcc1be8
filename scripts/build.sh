#!/usr/bin/env bash
# Configures and builds (warnings are errors here, so none slip in). BUILD_TYPE picks
# the configuration (RelWithDebInfo by default), BUILD_DIR the folder (build/), JOBS
# the parallel jobs (one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${JOBS:-$(nproc 2>/dev/null || echo 4)}"
build_dir="${BUILD_DIR:-build}"
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" -DVOREK_WERROR=ON "$@"
cmake --build "$build_dir" -j "$jobs"
