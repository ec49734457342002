#!/usr/bin/env bash
# Takes a screenshot of every state of the learning pages in a throw-away desktop.
#   tools/learning_preview/take-screenshots.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=${1:-build/dev}
out=${2:-$build/learning-shots}
mkdir -p "$out"
here=$(cd "$(dirname "$0")/../.." && pwd)
script=""
for state in home-loading home-error home-empty home-list home-delete-dialog home-deleting create \
             create-blank create-submitting detail-refreshing detail detail-completed; do
  script+="$build/tools/learning_preview/learning_preview $state --shot $out/$state.png; "
done
"$here/scripts/lib/desktop-session.sh" bash -c "$script"
ls "$out"
