#!/usr/bin/env bash
# First frame of the account, billing and support pages after the click that opens them, in
# both markets, each figure beside its target.
#   bench/account_pages.sh [OPENS] [PRESET]      defaults: 15 opens per page, release
set -euo pipefail
cd "$(dirname "$0")/.."
opens=${1:-15}
preset=${2:-release}

if [[ -z "${QUELM_IN_BENCH_DESKTOP:-}" ]]; then
  scripts/lib/install-deps.sh build desktop
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" --target account_pages_bench_us account_pages_bench_cn \
    >/dev/null
  QUELM_IN_BENCH_DESKTOP=1 exec scripts/lib/desktop-session.sh "$0" "$@"
fi

status=0
for market in us cn; do
  echo "${market^^} market"
  "build/$preset/bench/account_pages_bench_$market" "$opens" || status=1
done
exit $status
