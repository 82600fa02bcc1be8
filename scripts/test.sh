#!/usr/bin/env bash
# Sets up, builds and runs every test; then builds the library, the game and the
# benchmarks in the Release configuration too (build-release/), so that no
# configuration can break or warn unseen. Each source is built at least once:
# the tests in build/ (Debug, where they run: unoptimized code compiles cheapest
# and the suite still runs in about a minute), the benchmarks in build-release/
# (where their figures mean something), the library and the game in both. Both
# configurations compile the library's and the tests' sources in batches
# (VOREK_UNITY_BUILD): about half the compiler's time of the files one by one.
# The Debug half precompiles the headers nearly every file includes as well
# (VOREK_PRECOMPILED_HEADERS), a third less again; the Release half does not, since
# GCC warns falsely under them at -O2.
# The two halves use two compilers: the Debug half Clang, which keeps in a precompiled
# header the templates its inline functions instantiate (GCC compiles them again in
# every file: Clang takes about half the time and two fifths less memory a file), the
# Release half GCC, whose code the benchmarks' figures measure. Each compiler's
# warnings are errors, so the code stays clean under both.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# A build/ configured with another compiler is configured afresh: told of a new
# compiler, CMake empties its cache and would drop the options given with it.
if [ -f build/CMakeCache.txt ] && ! grep -q '^CMAKE_CXX_COMPILER:.*clang++$' build/CMakeCache.txt; then
  rm -rf build/CMakeCache.txt build/CMakeFiles
fi
BUILD_TYPE=Debug scripts/build.sh -DCMAKE_CXX_COMPILER=clang++ -DVOREK_UNITY_BUILD=ON -DVOREK_PRECOMPILED_HEADERS=ON -DVOREK_BUILD_TESTS=ON -DVOREK_BUILD_BENCHMARKS=OFF
(cd build && ctest --output-on-failure -j "$(nproc 2>/dev/null || echo 4)")
BUILD_TYPE=Release BUILD_DIR=build-release scripts/build.sh -DVOREK_UNITY_BUILD=ON -DVOREK_BUILD_TESTS=OFF -DVOREK_BUILD_BENCHMARKS=ON
