#!/usr/bin/env bash
# Memory of the app over many clipboard translations (release build, real development server,
# inside a throw-away desktop): resident memory after the first 50 and after all N
# translations; the growth between them is the figure (target <= 5 MB).
#   bench/clipboard_memory.sh [N]
set -euo pipefail
cd "$(dirname "$0")/.."
count=${1:-500}

source bench/lib/app-with-server.sh "$@"
start_app_with_server 8797
sleep 3
printf 'The weather is nice today and we take off early' | xclip -selection clipboard

translations() { grep -c 'POST /api/translate/text 200' "$server_log" || true; }
rss_mb() { awk '/^VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$app/status"; }

for i in $(seq "$count"); do
  press_clipboard_hotkey_until translations "$i"
  if [[ $i -eq 50 ]]; then
    sleep 1
    after50=$(rss_mb)
  fi
done
sleep 2
after_all=$(rss_mb)
echo "translations answered: $(translations) of $count"
echo "resident memory after 50: ${after50} MB, after $count: ${after_all} MB"
awk -v a="$after50" -v b="$after_all" 'BEGIN { printf "growth: %.1f MB (target <= 5 MB)\n", b - a }'
