#!/usr/bin/env bash
# A keystroke in the writing page's essay field holding a 2,000-word essay, beside its target.
#   bench/writing_keystroke.sh [PRESET]      default: release
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-release}

if [[ -z "${QUELM_IN_BENCH_DESKTOP:-}" ]]; then
  scripts/lib/install-deps.sh build desktop
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" --target writing_keystroke_bench >/dev/null
  QUELM_IN_BENCH_DESKTOP=1 exec scripts/lib/desktop-session.sh "$0" "$@"
fi

"build/$preset/bench/writing_keystroke_bench"
