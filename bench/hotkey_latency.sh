#!/usr/bin/env bash
# Clipboard hotkey press to result painted, for a 50-word text, against the development server
# (release build, inside a throw-away desktop). Per press, the app's own marks ("hotkey
# pressed", "result painted") and the server's time for that request from its log, in the same
# run; the figure is the 95th percentile of press-to-paint minus the server's time
# (target <= 30 ms).
#   bench/hotkey_latency.sh [PRESSES]     default 40
set -euo pipefail
cd "$(dirname "$0")/.."
presses=${1:-40}

source bench/lib/app-with-server.sh "$@"
QUELM_APP_ENV="QT_LOGGING_RULES=quelm.timing.debug=true" start_app_with_server 8798
for _ in $(seq 100); do
  grep -q 'Translate page first painted' "$home/app.log" && break
  sleep 0.1
done
sleep 2 # hotkeys, tray and the first account fetches settle

words="Every morning the small team meets in the bright kitchen to plan the day, share fresh
coffee and talk about the new features they will build, test and ship before the long
weekend, while the friendly old cat sleeps quietly near the warm window and dreams of
sunny green gardens."
printf '%s' "$words" | xclip -selection clipboard
echo "text: $(wc -w <<<"$words") words"

results() { grep -c 'quelm.timing: result painted' "$home/app.log" || true; }
for i in $(seq "$presses"); do
  press_clipboard_hotkey_until results "$i"
  sleep 0.3
done

# One line per press: press-to-paint, server time, and the difference, in milliseconds.
awk '
  FNR == NR { if ($0 ~ /POST \/api\/translate\/text 200/) server[++s] = $(NF - 1); next }
  /quelm.timing: hotkey pressed/ { pressed[++p] = $NF }
  /quelm.timing: result painted/ { painted[++r] = $NF }
  END {
    for (i = 1; i <= r; i++) {
      total = (painted[i] - pressed[i]) / 1000
      printf "%.2f %.2f %.2f\n", total, server[i], total - server[i]
    }
  }' "$server_log" "$home/app.log" > "$home/latency.txt"

# The 50th and 95th percentiles of one column.
percentiles() {
  sort -n -k "$1" "$home/latency.txt" | awk -v c="$1" '
    { v[NR] = $c }
    END { i50 = int((NR + 1) / 2); i95 = int(NR * 0.95 + 0.999); printf "p50 %.1f ms, p95 %.1f ms", v[i50], v[i95] }'
}
echo "presses measured: $(wc -l < "$home/latency.txt")"
echo "press to result painted: $(percentiles 1)"
echo "server's own time: $(percentiles 2)"
echo "press to painted minus server time: $(percentiles 3) (target p95 <= 30 ms)"
