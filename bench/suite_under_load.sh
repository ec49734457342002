#!/usr/bin/env bash
# The whole suite, several times in a row, on a machine kept busy: one CPU hog per core runs
# beside it at the same priority. A test that fails here waits for time instead of for a
# condition. Prints each run's result and the failed tests.
#   bench/suite_under_load.sh [RUNS] [extra ctest arguments]   (dev build, built first)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}
shift || true

cmake --build --preset dev >/dev/null
hogs=()
stop_hogs() { ((${#hogs[@]})) && kill "${hogs[@]}" 2>/dev/null || true; }
trap stop_hogs EXIT
for _ in $(seq "$(nproc)"); do
  (while :; do :; done) &
  hogs+=($!)
done

failed_runs=0
for run in $(seq "$runs"); do
  log=$(mktemp "${TMPDIR:-/tmp}/quelm-loaded-run.XXXXXX")
  started=$SECONDS
  if scripts/lib/desktop-session.sh ctest --test-dir build/dev --no-tests=error -j "$(nproc)" "$@" >"$log" 2>&1; then
    echo "run $run: passed ($((SECONDS - started)) s, $(grep -o '[0-9]* tests passed' "$log" | head -1 || true))"
  else
    failed_runs=$((failed_runs + 1))
    echo "run $run: FAILED ($((SECONDS - started)) s); log in $log"
    sed -n '/The following tests FAILED/,$p' "$log"
    continue
  fi
  rm -f "$log"
done
echo "$((runs - failed_runs)) passed, $failed_runs failed"
