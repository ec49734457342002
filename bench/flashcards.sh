#!/usr/bin/env bash
# A flashcard move from key press to paint, and the UI-thread stalls of the first sound cues,
# each figure beside its target.
#   bench/flashcards.sh [PRESET]      default: release
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-release}

if [[ -z "${QUELM_IN_BENCH_DESKTOP:-}" ]]; then
  scripts/lib/install-deps.sh build desktop
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" --target flashcard_move_bench quiz_cue_bench >/dev/null
  QUELM_IN_BENCH_DESKTOP=1 exec scripts/lib/desktop-session.sh "$0" "$@"
fi

status=0
"build/$preset/bench/flashcard_move_bench" || status=1
"build/$preset/bench/quiz_cue_bench" || status=1
exit $status
