#!/usr/bin/env bash
# Runs a test program as a native Wayland client of a headless Weston of its own.
#   run-on-weston.sh PROGRAM [ARGS...]
set -euo pipefail

runtime=$(mktemp -d)
chmod 700 "$runtime"
weston_pid=""
finish() {
  [[ -n "$weston_pid" ]] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
  rm -rf "$runtime"
}
trap finish EXIT

export XDG_RUNTIME_DIR=$runtime
weston --backend=headless-backend.so --socket=wayland-test --idle-time=0 --no-config \
  >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
  [[ -S "$runtime/wayland-test" ]] && break
  kill -0 "$weston_pid" 2>/dev/null || { cat "$runtime/weston.log" >&2; exit 1; }
  sleep 0.1
done
[[ -S "$runtime/wayland-test" ]] || { echo "Weston did not open its socket" >&2; exit 1; }

WAYLAND_DISPLAY=wayland-test QT_QPA_PLATFORM=wayland "$@"
