#!/usr/bin/env bash
# Takes screenshots of the translate page preview in a throw-away desktop.
#   tools/translate_preview/take-screenshots.sh BUILD_DIR OUT_DIR
# Each line below is one shot: its name, then the preview's options.
set -euo pipefail
build=${1:-build/dev}
out=${2:-$build/preview-shots}
mkdir -p "$out"
shots=$(cat <<'LIST'
cn-idle --market cn --state idle
cn-busy --market cn --state busy --signed-in
cn-result --market cn --state result --signed-in
cn-result-scrolled --market cn --state result --signed-in --scroll 420
cn-error --market cn --state error
cn-drawer --market cn --state idle --drawer
cn-onboarding --market cn --state idle --dialog onboarding
us-onboarding --market us --state idle --dialog onboarding
cn-credits --market cn --state error --dialog credits
us-idle --market us --state idle --signed-in
us-result --market us --state result --signed-in
us-signin --market us --state idle --dialog signin
us-confirm --market us --state idle --dialog confirm
cn-update --market cn --state idle --dialog update
cn-update-downloading --market cn --state idle --dialog update-downloading
us-update --market us --state idle --signed-in --dialog update
us-update-downloading --market us --state idle --signed-in --dialog update-downloading
LIST
)
here=$(cd "$(dirname "$0")/../.." && pwd)
script=""
while read -r name options; do
  script+="$build/tools/translate_preview/translate_preview $options --shot $out/$name.png; "
done <<< "$shots"
"$here/scripts/lib/desktop-session.sh" bash -c "$script"
ls "$out"
