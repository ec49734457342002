#!/usr/bin/env bash
# What a new developer's first `scripts/test` costs: a fresh clone of the committed tree, built
# and tested with an empty compiler cache (packages already installed). Prints each phase's
# wall time and processor time (user + system, which a busy machine inflates far less), and the
# whole against the 30-minute target.
#   bench/fresh_test_run.sh [COMMIT]   (default HEAD)
set -euo pipefail
cd "$(dirname "$0")/.."
commit=${1:-HEAD}

work=$(mktemp -d "${TMPDIR:-/tmp}/quelm-fresh.XXXXXX")
trap 'rm -rf "$work"' EXIT
git clone --quiet --no-checkout . "$work/src"
git -C "$work/src" checkout --quiet "$commit"
export CCACHE_DIR="$work/ccache"

phase() {
  local name=$1 started=$SECONDS
  shift
  /usr/bin/time -f '%U %S' -o "$work/$name.cpu" "$@" >"$work/$name.log" 2>&1 \
    || { tail -40 "$work/$name.log"; echo "$name failed"; exit 1; }
  printf '%-10s %5d s wall %7.0f s processor\n' "$name" $((SECONDS - started)) \
    "$(awk '{ print $1 + $2 }' "$work/$name.cpu")"
}

cd "$work/src"
echo "fresh clone of $(git rev-parse --short HEAD) on $(nproc) cores, empty compiler cache"
phase configure cmake --preset dev
phase build cmake --build --preset dev
phase test scripts/test
tail -3 "$work/test.log"
minutes=$(awk "BEGIN { printf \"%.1f\", $SECONDS / 60 }")
echo "whole run: $minutes min (target: under 30 min)"
