#!/usr/bin/env bash
# Fails when a C++ file of the repository is not formatted with its .clang-format, and shows
# the change clang-format would make to each such file.
set -euo pipefail
cd "$(dirname "$0")/.."
files=()
while IFS= read -r f; do
  [ -f "$f" ] && files+=("$f")
done < <(git ls-files -co --exclude-standard -- '*.cpp' '*.h')
# No file found means the check looked in the wrong place (not a git checkout, a broken
# pattern), which must not pass as clean.
if [ ${#files[@]} -eq 0 ]; then
  echo "check-format: no C++ files found to check" >&2
  exit 1
fi
# One clang-format run over everything is quick; only when it objects is each file compared.
if clang-format --style=file --dry-run -Werror "${files[@]}" >/dev/null 2>&1; then
  echo "check-format: ${#files[@]} files formatted"
  exit 0
fi
formatted=$(mktemp)
trap 'rm -f "$formatted"' EXIT
bad=()
for f in "${files[@]}"; do
  if ! clang-format --style=file "$f" >"$formatted"; then
    echo "check-format: clang-format failed on $f" >&2
    bad+=("$f")
  elif ! diff -u --label "$f" --label "$f (formatted)" "$f" "$formatted" >&2; then
    bad+=("$f")
  fi
done
if [ ${#bad[@]} -eq 0 ]; then
  # clang-format objected without naming a file's change: show what it said.
  clang-format --style=file --dry-run -Werror "${files[@]}" >&2 || true
  echo "check-format: clang-format failed" >&2
  exit 1
fi
echo "Not formatted (run clang-format -i on them):" "${bad[@]}" >&2
exit 1
