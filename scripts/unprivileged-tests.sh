#!/usr/bin/env bash
# Runs the tests that need file permissions to hold as an ordinary user. Root reads and writes
# through any permission, so those tests skip themselves when run as root (as in CI); this runs
# them again as "nobody" so they are really exercised there.
# Usage: scripts/unprivileged-tests.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: $0 BUILD_DIR}
[ "$(id -u)" -eq 0 ] || exit 0  # as an ordinary user ctest has run them already

# Test binary (relative to the build folder) and the GoogleTest filter of its permission tests.
suites=(
  "tests/quadrille_store_tests:SqlitePreferencesStoreTest.ReadOnlyPlace*"
)

# The binaries are copied to a folder the user can reach: the checkout may sit under a folder
# only root may enter.
place=$(mktemp -d)
trap 'rm -rf "$place"' EXIT
chmod 755 "$place"
status=0
for suite in "${suites[@]}"; do
  binary=$build/${suite%%:*}
  filter=${suite#*:}
  cp "$binary" "$place/"
  out=$place/$(basename "$binary").out
  # A fresh, empty environment: no root's HOME or XDG folders leak into the run.
  if ! (cd "$place" && setpriv --reuid=nobody --regid=nogroup --clear-groups \
          env -i PATH=/usr/bin:/bin HOME="$place" TMPDIR=/tmp \
          ASAN_OPTIONS="${ASAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" \
          "./$(basename "$binary")" --gtest_filter="$filter" >"$out" 2>&1); then
    cat "$out"
    status=1
    continue
  fi
  # A test that skipped, or a filter that matched nothing, has shown nothing.
  ran=$(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\{0,1\}\..*/\1/p' "$out")
  if grep -q '^\[  SKIPPED \]' "$out" || [ "${ran:-0}" -eq 0 ]; then
    cat "$out"
    echo "unprivileged tests: $filter did not run as user nobody" >&2
    status=1
    continue
  fi
  echo "unprivileged tests: $filter: $ran passed as user nobody"
done
exit $status
