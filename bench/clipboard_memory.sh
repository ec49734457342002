#!/usr/bin/env bash
# Memory of the app over many clipboard translations (release build, real development server,
# inside a throw-away desktop): resident memory after the first 50 and after all N
# translations; the growth between them is the figure (target <= 5 MB).
#   bench/clipboard_memory.sh [N]
set -euo pipefail
cd "$(dirname "$0")/.."
count=${1:-500}

if [[ -z "${QUELM_IN_BENCH_DESKTOP:-}" ]]; then
  scripts/lib/install-deps.sh build desktop devserver
  scripts/lib/prepare-data.sh
  cmake --preset release >/dev/null
  cmake --build --preset release --target quelm quelm-devserver >/dev/null
  QUELM_IN_BENCH_DESKTOP=1 exec scripts/lib/desktop-session.sh "$0" "$@"
fi

dict=${QUELM_DICT_DIR:-"${XDG_CACHE_HOME:-$HOME/.cache}/quelm/dict"}
home=$(mktemp -d)
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data TMPDIR=$home/tmp
mkdir -p "$XDG_CONFIG_HOME/Quelm" "$XDG_DATA_HOME" "$TMPDIR"
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; wait 2>/dev/null; rm -rf "$home"' EXIT

port=8797
build/release/devserver/quelm-devserver --port "$port" --data-dir "$home/server" \
  --dict-dir "$dict" --seed-demo --dev-faults >"$home/server.log" 2>&1 &
pids+=($!)
api="http://127.0.0.1:$port/api"
for _ in $(seq 120); do curl -s -o /dev/null "$api/system/config" && break; sleep 0.5; done
curl -s -X POST "http://127.0.0.1:$port/__dev/credits" -H 'Content-Type: application/json' \
  -d '{"email":"demo@quelm.example","balance":100000}' >/dev/null
login=$(curl -s -X POST "$api/auth/email/login" -H 'Content-Type: application/json' \
  -d '{"email":"demo@quelm.example","password":"quelm-demo"}')
token() { sed -n "s/.*\"$1\":\"\([^\"]*\)\".*/\1/p" <<<"$login"; }
printf '[General]\njwt_token=%s\nrefresh_token=%s\nonboarding_seen_v1=true\n' \
  "$(token token)" "$(token refresh_token)" > "$XDG_CONFIG_HOME/Quelm/quelm.conf"
printf '{"apiBaseUrl":"%s","appcastUrl":"%s"}' "$api" "$api/appcast.xml" > "$home/app_config.json"

build/release/src/quelm --app-config "$home/app_config.json" >/dev/null 2>&1 &
app=$!
pids+=($app)
sleep 3
printf 'The weather is nice today and we take off early' | xclip -selection clipboard

translations() { grep -c 'POST /api/translate/text 200' "$home/server.log" || true; }
rss_mb() { awk '/^VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$app/status"; }

for i in $(seq "$count"); do
  xdotool key ctrl+alt+shift+c
  for _ in $(seq 200); do
    [[ $(translations) -ge $i ]] && break
    sleep 0.02
  done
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
