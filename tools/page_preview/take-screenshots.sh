#!/usr/bin/env bash
# Takes a screenshot of every page the page preview shows, in both markets, in a throw-away
# desktop. Scrolling pages are saved whole as well.
#   tools/page_preview/take-screenshots.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=${1:-build/dev}
out=${2:-$build/page-shots}
mkdir -p "$out"
here=$(cd "$(dirname "$0")/../.." && pwd)
script=""
for market in cn us; do
  tool=$build/tools/page_preview/page_preview
  [[ $market == us ]] && tool+=_us
  for page in email-login email-register password-reset profile credit-ledger plans about \
              settings settings-shortcut; do
    script+="$tool $page --shot=$out/$market-$page.png; "
  done
  for page in plans about settings; do
    script+="$tool $page --shot=$out/$market-$page-full.png --full; "
  done
done
"$here/scripts/lib/desktop-session.sh" bash -c "$script"
ls "$out"
