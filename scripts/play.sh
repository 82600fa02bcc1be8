#!/usr/bin/env bash
# Sets up, builds and runs the game on its bundled sample story.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
BUILD_TYPE=Release BUILD_DIR=build-release scripts/build.sh -DVOREK_BUILD_TESTS=OFF -DVOREK_BUILD_BENCHMARKS=OFF
exec build-release/vorek "$@"
