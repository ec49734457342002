#!/usr/bin/env bash
# Takes a screenshot of every state of the learning pages in a throw-away desktop.
#   tools/learning_preview/take-screenshots.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=${1:-build/dev}
out=${2:-$build/learning-shots}
mkdir -p "$out"
here=$(cd "$(dirname "$0")/../.." && pwd)
# The drills, the dictionary and the practice pages are taken in the US build as well.
practice="listening-loading listening-answering listening-results reading-loading reading-answering \
  reading-results writing-loading writing-error writing-editor writing-typed writing-marking-error \
  writing-result speaking-starting speaking-start-error speaking-conversation speaking-recording \
  speaking-result"
script=""
for state in home-loading home-error home-empty home-list home-delete-dialog home-deleting create \
             create-blank create-submitting detail-refreshing detail detail-completed vocab-front \
             vocab-back quiz-feedback dictionary-empty dictionary-results dictionary-error $practice; do
  script+="$build/tools/learning_preview/learning_preview $state --shot $out/$state.png; "
done
for state in vocab-front vocab-back quiz-feedback dictionary-empty dictionary-results dictionary-error \
             $practice; do
  script+="$build/tools/learning_preview/learning_preview_us $state --shot $out/us-$state.png; "
done
"$here/scripts/lib/desktop-session.sh" bash -c "$script"
ls "$out"
