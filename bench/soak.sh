#!/usr/bin/env bash
# A long session (release build, real development server, inside a throw-away desktop): N
# clipboard translations, with the history page opened from the drawer and closed again every
# 100. Resident memory after the first 100 is the level; the figure is how far above it the
# app ends, and the highest it reached at any hundred (target <= 10 MB).
#   bench/soak.sh [N]      default: 2000
set -euo pipefail
cd "$(dirname "$0")/.."
count=${1:-2000}

source bench/lib/app-with-server.sh "$@"
start_app_with_server 8798
sleep 3
printf 'The weather is nice today and we take off early' | xclip -selection clipboard

translations() { grep -c 'POST /api/translate/text 200' "$server_log" || true; }
rss_mb() { awk '/^VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$app/status"; }
window=$(xdotool search --sync --onlyvisible --pid "$app" --name '.+' | head -1)

# The drawer opens from the app bar's menu button with the focus on its first entry; its third
# entry is the history. The history page's back arrow sits where the menu button was.
toggle_history_page() {
  xdotool mousemove --window "$window" 28 28 click 1
  sleep 0.6
  xdotool key Tab Tab space
  sleep 1.5
  xdotool mousemove --window "$window" 28 28 click 1
  sleep 0.6
}

level='' highest=0
for i in $(seq "$count"); do
  press_clipboard_hotkey_until translations "$i"
  if (( i % 100 == 0 )); then
    toggle_history_page
    now=$(rss_mb)
    [[ -z $level ]] && level=$now
    highest=$(awk -v a="$highest" -v b="$now" 'BEGIN { print (b > a) ? b : a }')
    echo "after $i translations: ${now} MB"
  fi
done
sleep 2
final=$(rss_mb)
echo "translations answered: $(translations) of $count"
awk -v l="$level" -v f="$final" -v h="$highest" 'BEGIN {
  printf "level after 100: %.1f MB, at the end: %.1f MB, highest: %.1f MB\n", l, f, h
  printf "end above the level: %.1f MB (target <= 10 MB)\n", f - l
  printf "highest above the level: %.1f MB (target <= 10 MB)\n", h - l }'
