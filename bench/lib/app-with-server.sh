# Sourced by the benchmarks that drive the app against the development server, with the
# script's arguments: `source bench/lib/app-with-server.sh "$@"`. First it installs what they
# need, builds the release app and server, and reruns the calling script inside a throw-away
# desktop. There, start_app_with_server PORT starts, in a fresh home:
#  - the dev server with the demo account, topped up with credits;
#  - the app, signed in as that account, once the server answers.
# It sets `home`, `server_log` and `app` (the app's process id); everything stops on exit.
# QUELM_APP_ENV (KEY=VALUE ...) adds to the app's environment; the app's stderr goes to
# "$home/app.log".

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
server_log=$home/server.log
bench_pids=()
trap 'kill "${bench_pids[@]}" 2>/dev/null; wait 2>/dev/null; rm -rf "$home"' EXIT

start_app_with_server() {
  local port=$1
  build/release/devserver/quelm-devserver --port "$port" --data-dir "$home/server" \
    --dict-dir "$dict" --seed-demo --dev-faults >"$server_log" 2>&1 &
  bench_pids+=($!)
  local api="http://127.0.0.1:$port/api"
  for _ in $(seq 120); do curl -s -o /dev/null "$api/system/config" && break; sleep 0.5; done
  curl -s -X POST "http://127.0.0.1:$port/__dev/credits" -H 'Content-Type: application/json' \
    -d '{"email":"demo@quelm.example","balance":100000}' >/dev/null
  local login
  login=$(curl -s -X POST "$api/auth/email/login" -H 'Content-Type: application/json' \
    -d '{"email":"demo@quelm.example","password":"quelm-demo"}')
  token() { sed -n "s/.*\"$1\":\"\([^\"]*\)\".*/\1/p" <<<"$login"; }
  # Tokens are kept per server ("jwt_token@http://127.0.0.1:<port>"); in the preferences file
  # that key is a section "jwt_token@http:" holding "127.0.0.1:<port>", escaped the INI way.
  printf '[General]\nonboarding_seen_v1=true\n\n[jwt_token%%40http%%3A]\n127.0.0.1%%3A%s=%s\n\n[refresh_token%%40http%%3A]\n127.0.0.1%%3A%s=%s\n' \
    "$port" "$(token token)" "$port" "$(token refresh_token)" > "$XDG_CONFIG_HOME/Quelm/quelm.conf"
  printf '{"apiBaseUrl":"%s","appcastUrl":"%s"}' "$api" "$api/appcast.xml" > "$home/app_config.json"

  # shellcheck disable=SC2086 # QUELM_APP_ENV is a list of assignments
  env ${QUELM_APP_ENV:-} build/release/src/quelm --app-config "$home/app_config.json" \
    >/dev/null 2>"$home/app.log" &
  app=$!
  bench_pids+=($app)
}

# Presses the clipboard hotkey, then waits up to 10 s for `counter` (a command that prints a
# count) to reach `target`; fails when it does not.
press_clipboard_hotkey_until() {
  local counter=$1 target=$2
  xdotool key ctrl+alt+shift+c
  for _ in $(seq 500); do
    [[ $($counter) -ge $target ]] && return 0
    sleep 0.02
  done
  echo "press $target got no answer within 10 s" >&2
  return 1
}
