#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: the optimised build with warnings as
# errors, and the AddressSanitizer + UndefinedBehaviorSanitizer build, then a short run of every
# fuzz target, then the WebAssembly build and its tests in headless Chromium. Also checks
# formatting, and that no include reaches a later folder of src/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(scripts/build-jobs.sh)

# ccache keeps compiled files between runs on the same machine; a launcher the caller chose is
# left alone. Depend mode hashes the compiler's own dependency list instead of running the
# preprocessor once more per file, so a run that finds nothing cached costs hardly more than one
# without ccache; precompiled headers are only cached with these sloppiness settings.
if command -v ccache >/dev/null && [ -z "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ]; then
  export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
  export CCACHE_DEPEND=${CCACHE_DEPEND:-1} CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
  export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
fi

scripts/check-format.sh
scripts/check-layers.sh

cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs"
scripts/unprivileged-tests.sh build/release

# The sanitized build copies the sprites and sounds the optimised build has just made, rather than
# building the drawing and sound tools a second time.
cmake --preset asan -DQUADRILLE_PREBUILT_ASSETS="$PWD/build/release/resources" >/dev/null
cmake --build --preset asan -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --preset asan -j "$jobs"
scripts/unprivileged-tests.sh build/asan
# The fuzz targets, built by the asan preset beside the tests: kept crashers replayed, then 10 s of
# fuzzing each.
FUZZ_PRESET=asan scripts/fuzz.sh 10

# The browser build, warnings as errors: it takes the optimised build's sprites, sounds and fonts,
# and building it keeps the game's code within what the browser's C++ library (libc++ 13) has.
# Then the game in Debian's headless Chromium, against the optimised desktop binary.
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"
if ! node --test tests/browser/; then
  echo "The browser tests failed: the WebAssembly build in build/web/dist does not play as it" \
       "should in headless Chromium (tests/browser/browser.test.js names the test above)." >&2
  exit 1
fi
echo "All tests passed (release, asan, fuzz and browser)."
