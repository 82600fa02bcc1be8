#!/usr/bin/env bash
# Configures and builds into build/ (warnings are errors here, so none slip in).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 4)
cmake -S . -B build -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" -DVOREK_WERROR=ON "$@"
cmake --build build -j "$jobs"
