#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: the optimised build with warnings as
# errors, and the AddressSanitizer + UndefinedBehaviorSanitizer build, then a short run of every
# fuzz target. Also checks formatting.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)

scripts/check-format.sh

cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs"

cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --preset asan -j "$jobs"
# The fuzz targets (clang and libFuzzer): kept crashers replayed, then 10 s of fuzzing each.
scripts/fuzz.sh 10
echo "All tests passed (release, asan and fuzz)."
