#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset: clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) and, for each target, replays its kept crashers
# (tests/fuzz/regressions/<target>/) and then fuzzes it from its seed corpus for the given seconds:
#   scripts/fuzz.sh          10 s a target, as the test command runs it
#   scripts/fuzz.sh 600      a longer search
#   scripts/fuzz.sh 60 level_data data_in_game    only these targets
# New inputs go to build/<preset>/fuzz-corpus/<target>/, findings to
# build/<preset>/fuzz-artifacts/<target>/;
# copy a finding into tests/fuzz/regressions/<target>/ once it is fixed, so it stays fixed.
set -euo pipefail
cd "$(dirname "$0")/.."
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
seconds=${1:-10}
shift || true
jobs=${FUZZ_JOBS:-$(nproc)}
# Targets run side by side, one a core.
parallel=${FUZZ_PARALLEL:-$(( jobs < 2 ? 1 : 2 ))}

# The fuzz preset builds the fuzz programs alone; the asan preset builds them beside the tests, so
# the test command fuzzes with the build it has just tested (FUZZ_PRESET=asan).
preset=${FUZZ_PRESET:-fuzz}
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs" --target quadrille_fuzz_all

bin=build/$preset/tests/fuzz
if [ $# -gt 0 ]; then
  targets=("$@")
else
  mapfile -t targets < <(cd tests/fuzz/corpus && ls)
fi

# Each input gets 5 s and 256 MB at once (a hang or a huge allocation is a finding), 1 GB in all.
limits=(-timeout=5 -malloc_limit_mb=256 -rss_limit_mb=1024)

run_target() {
  local target=$1 log=build/$preset/fuzz-logs/$1.log
  local work=build/$preset/fuzz-corpus/$target artifacts=build/$preset/fuzz-artifacts/$target/
  mkdir -p "$work" "$artifacts" "build/$preset/fuzz-logs"
  {
    if [ -d "tests/fuzz/regressions/$target" ]; then
      "$bin/quadrille_fuzz_$target" "${limits[@]}" -runs=0 "tests/fuzz/regressions/$target"
    fi
    "$bin/quadrille_fuzz_$target" "${limits[@]}" -max_total_time="$seconds" \
      -dict=tests/fuzz/json.dict -artifact_prefix="$artifacts" -print_final_stats=1 \
      "$work" "tests/fuzz/corpus/$target"
  } >"$log" 2>&1 || {
    echo "fuzz target $target FAILED (log: $log; findings: $artifacts)" >&2
    # The finding: from the sanitizer's or the check's report on, else the end of the log.
    sed -n '/ERROR: \|runtime error\|fuzz check failed\|ALARM\|out-of-memory/,$p' "$log" | head -n 40 >&2
    grep -q 'ERROR: \|runtime error\|fuzz check failed\|ALARM\|out-of-memory' "$log" || tail -n 20 "$log" >&2
    return 1
  }
  echo "fuzz target $target: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$log" \
    | grep -o '[0-9]*$') inputs in ${seconds} s, no finding"
}

failed=0
running=0
for target in "${targets[@]}"; do
  run_target "$target" &
  running=$((running + 1))
  if [ "$running" -ge "$parallel" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
[ "$failed" -eq 0 ] || { echo "Fuzzing found faults." >&2; exit 1; }
echo "Fuzzing found nothing (${#targets[@]} targets, ${seconds} s each)."
