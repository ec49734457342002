#!/usr/bin/env bash
# Start-up and idle memory of the app (release build) inside a throw-away desktop:
#  - cold start to the first painted frame of the translate page, against a bare Qt Widgets
#    window drawing a line of text, measured in the same run (median of RUNS starts each; the
#    ratio is the figure: a translation window must draw text), and for reference the same
#    window without text;
#  - resident memory 10 s after start, with the tray, the hotkeys and the providers up;
#  - the app's first frame again with a history of 100 000 entries, which start-up must not read.
#   bench/startup.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}

if [[ -z "${QUELM_IN_BENCH_DESKTOP:-}" ]]; then
  scripts/lib/install-deps.sh build desktop devserver
  cmake --preset release >/dev/null
  cmake --build --preset release --target quelm bare_window_bench >/dev/null
  QUELM_IN_BENCH_DESKTOP=1 exec scripts/lib/desktop-session.sh "$0" "$@"
fi

app=build/release/src/quelm
bare=build/release/bench/bare_window_bench
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data TMPDIR=$home/tmp
mkdir -p "$XDG_CONFIG_HOME/Quelm" "$XDG_DATA_HOME" "$TMPDIR"
printf '[General]\nonboarding_seen_v1=true\n' > "$XDG_CONFIG_HOME/Quelm/quelm.conf"

# Milliseconds from spawning the program to its line `marker` on stderr.
time_to_line() {
  local marker=$1; shift
  local start end pid
  start=$(date +%s%N)
  coproc RUN { exec "$@" 2>&1; }
  pid=$RUN_PID
  while IFS= read -r line <&"${RUN[0]}"; do
    if [[ "$line" == *"$marker"* ]]; then
      end=$(date +%s%N)
      break
    fi
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo $(( (end - start) / 1000000 ))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

app_times=() bare_times=() text_times=()
for _ in $(seq "$runs"); do
  bare_times+=("$(time_to_line "Bare window first painted" "$bare")")
  text_times+=("$(time_to_line "Bare window first painted" "$bare" --text)")
  app_times+=("$(time_to_line "Translate page first painted" "$app")")
done
bare_ms=$(printf '%s\n' "${bare_times[@]}" | median)
text_ms=$(printf '%s\n' "${text_times[@]}" | median)
app_ms=$(printf '%s\n' "${app_times[@]}" | median)
echo "bare window with a line of text: ${text_ms} ms (runs: ${text_times[*]})"
echo "bare window without text, for reference: ${bare_ms} ms (runs: ${bare_times[*]})"
echo "translate page first frame: ${app_ms} ms (runs: ${app_times[*]})"
awk -v a="$app_ms" -v b="$text_ms" 'BEGIN { printf "start-up ratio: %.2f (target <= 2.0)\n", a / b }'
awk -v a="$app_ms" -v b="$bare_ms" 'BEGIN { printf "against the window without text: %.2f\n", a / b }'

"$app" >/dev/null 2>&1 &
pid=$!
sleep 10
rss_kb=$(awk '/^VmRSS/ { print $2 }' "/proc/$pid/status")
kill "$pid"; wait "$pid" 2>/dev/null || true
awk -v k="$rss_kb" 'BEGIN { printf "resident memory 10 s after start: %.1f MB (target <= 60 MB)\n", k / 1024 }'

# A history as years of use leave it, in the app's own file format (schema version 2).
mkdir -p "$XDG_DATA_HOME/Quelm/quelm"
sqlite3 "$XDG_DATA_HOME/Quelm/quelm/translation_history.db" <<'SQL'
CREATE TABLE IF NOT EXISTS history(id INTEGER PRIMARY KEY AUTOINCREMENT, imagePath TEXT,
                                   translationJson TEXT, createTime TEXT);
CREATE TABLE IF NOT EXISTS vocabulary(id INTEGER PRIMARY KEY AUTOINCREMENT, word TEXT,
                                      translation TEXT, phonetic TEXT, createTime TEXT);
PRAGMA user_version = 2;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000)
INSERT INTO history(imagePath, translationJson, createTime)
SELECT '', '{"original":"The weather is nice today, entry ' || i || '","translation":"今天天气很好","words":[{"word":"weather","translation":"天气","phonetic":"/ˈweðə/"}]}',
       strftime('%Y-%m-%dT%H:%M:%f', 'now', '-' || i || ' minutes')
FROM n;
SQL
full_times=()
for _ in $(seq "$runs"); do
  full_times+=("$(time_to_line "Translate page first painted" "$app")")
done
full_ms=$(printf '%s\n' "${full_times[@]}" | median)
echo "translate page first frame with 100 000 history entries: ${full_ms} ms (runs: ${full_times[*]})"
awk -v f="$full_ms" -v a="$app_ms" 'BEGIN { printf "with a full history / empty: %.2f (target: as fast, <= 1.1)\n", f / a }'
