#!/usr/bin/env bash
# Prints how many compile jobs this machine can run at once: one per core, but no more than
# the free memory holds, since an optimised or sanitized compile of a large file takes over a
# gigabyte and a machine that starts swapping builds slower than one that waits.
set -euo pipefail
per_job_kib=$((1536 * 1024))
cores=$(nproc)
available_kib=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo 2>/dev/null || true)
jobs=$cores
if [ -n "${available_kib:-}" ]; then
  by_memory=$((available_kib / per_job_kib))
  [ "$by_memory" -lt "$jobs" ] && jobs=$by_memory
fi
[ "$jobs" -lt 1 ] && jobs=1
echo "$jobs"
