#!/usr/bin/env bash
# Takes every preview tool's screenshots at each display scale, as high-density screens and
# larger system text show the app: OUT_DIR/x<scale>/<tool>/*.png.
#   tools/take-screenshots-at-scales.sh BUILD_DIR OUT_DIR [SCALE...]   (scales: 1 1.5 2)
set -euo pipefail
build=${1:-build/dev}
out=${2:-$build/scaled-shots}
shift $(( $# > 2 ? 2 : $# ))
scales=("$@")
(( ${#scales[@]} )) || scales=(1 1.5 2)
here=$(cd "$(dirname "$0")/.." && pwd)
for scale in "${scales[@]}"; do
  export QT_SCALE_FACTOR=$scale
  # Room for the tallest window at twice the size.
  export QUELM_SCREEN=2600x2200x24
  for tool in translate_preview learning_preview page_preview; do
    "$here/tools/$tool/take-screenshots.sh" "$build" "$out/x$scale/$tool" >/dev/null
  done
  for market in cn us; do
    "$here/scripts/lib/desktop-session.sh" \
      "$build/tools/history_preview/history_preview_$market" "$out/x$scale/history_preview_$market"
    "$here/scripts/lib/desktop-session.sh" \
      "$build/tools/update_preview/update_preview_$market" "$out/x$scale/update_preview_$market"
  done
done
find "$out" -name '*.png' | wc -l
