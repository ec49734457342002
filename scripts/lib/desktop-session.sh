#!/usr/bin/env bash
# Runs a command inside a throw-away desktop: a virtual X display with a window manager, a
# private D-Bus session with an unlocked keyring, and a PulseAudio server with null devices.
#   scripts/lib/desktop-session.sh COMMAND [ARG...]
# With KEEP_DISPLAY=1 and a $DISPLAY already set, the existing display is used instead.
# QUELM_SCREEN sets the virtual screen's size and depth (1280x1024x24 by default).
set -euo pipefail

if [[ -z "${QUELM_IN_DBUS_SESSION:-}" ]]; then
  export QUELM_IN_DBUS_SESSION=1
  exec dbus-run-session -- "$0" "$@"
fi

session_dir=$(mktemp -d /tmp/quelm-desktop.XXXXXX)
chmod 700 "$session_dir"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$session_dir"
}
trap cleanup EXIT

if [[ "${KEEP_DISPLAY:-0}" != 1 || -z "${DISPLAY:-}" ]]; then
  # Pick a free display number; Xvfb writes the one it took to the given descriptor.
  exec 3> "$session_dir/display"
  Xvfb -displayfd 3 -screen 0 "${QUELM_SCREEN:-1280x1024x24}" -nolisten tcp >"$session_dir/xvfb.log" 2>&1 &
  pids+=($!)
  exec 3>&-
  for _ in $(seq 100); do
    [[ -s "$session_dir/display" ]] && break
    sleep 0.05
  done
  export DISPLAY=":$(tr -d '\n' < "$session_dir/display")"
  # An X11 desktop, also when this runs from a terminal of a Wayland session.
  export XDG_SESSION_TYPE=x11
fi

openbox >"$session_dir/openbox.log" 2>&1 &
pids+=($!)

# A tray host, so the tray icon has somewhere to live.
if command -v trayer >/dev/null; then
  trayer --edge bottom --align right --widthtype pixel --width 200 --height 24 \
    >"$session_dir/trayer.log" 2>&1 &
  pids+=($!)
fi

# An unlocked Secret Service on this private bus; wait until it owns its name.
printf '\n' | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1 || true
for _ in $(seq 100); do
  if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
       org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null \
       | grep -q 'boolean true'; then
    break
  fi
  sleep 0.05
done

# Sound goes to a null sink. The microphone hears a second null sink, "microphone_feed":
# what a test plays there (paplay --device=microphone_feed) is what a recording hears. Its
# monitor is remapped into a source of its own, since Qt lists no monitor as an input. Programs
# started with a runtime folder of their own (the tests' temporary homes) still find this
# server through PULSE_SERVER.
export XDG_RUNTIME_DIR="$session_dir/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
pulseaudio -n --daemonize=no --exit-idle-time=-1 \
  --load="module-native-protocol-unix auth-anonymous=1" \
  --load="module-null-sink sink_name=nullsink" \
  --load="module-null-sink sink_name=microphone_feed" \
  --load="module-remap-source master=microphone_feed.monitor source_name=microphone" \
  >"$session_dir/pulse.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  [[ -S "$XDG_RUNTIME_DIR/pulse/native" ]] && break
  sleep 0.05
done
export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native"
pactl set-default-sink nullsink
pactl set-default-source microphone

"$@"
