#!/usr/bin/env bash
# Makes the Debian packages of a build tree with CPack and unpacks them into a temporary root as
# dpkg would install them. Checks what a desktop reads there (desktop entry, AppStream metadata,
# icons) and what the packages ask of the system, then runs the installed programs: the client
# answers --version without a display, starts with arguments a launcher might add and shows its
# window under the class its desktop entry names; the development server starts on its own data.
#   tst_debian_packages.sh BUILD_DIR APP_ID VERSION
set -euo pipefail

build_dir=$1
app_id=$2
version=$3

work=$(mktemp -d "${TMPDIR:-/tmp}/quelm-packages.XXXXXX")
# Stops the programs this script started in the background, then removes what it made.
cleanup() {
  local running
  running=$(jobs -p)
  if [[ -n "$running" ]]; then
    kill $running 2>/dev/null || true
    wait 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
step() { echo "--- [${SECONDS}s] $*"; }

# Runs CHECK every 0.1 s until it succeeds or SECONDS_ seconds pass.
wait_until() {
  local seconds=$1
  shift
  for _ in $(seq $((seconds * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

step "making the packages"
# gzip instead of the release's xz: a third of the time, and the contents are the same.
if ! cpack --config "$build_dir/CPackConfig.cmake" -B "$work/packages" \
  -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  fail "cpack could not make the packages"
fi
app_deb=$(echo "$work/packages/quelm_${version}_"*.deb)
server_deb=$(echo "$work/packages/quelm-devserver_${version}_"*.deb)
[[ -f "$app_deb" && -f "$server_deb" ]] || fail "missing packages: $(ls "$work/packages")"
ls -l "$app_deb" "$server_deb"

step "dependencies"
# Each dependency group must be met by a package installed here, each recommendation must be a
# package Debian knows: a misspelt name fails here instead of on a user's machine.
installed() { [[ $(dpkg-query -W -f='${Status}' "$1" 2>/dev/null) == "install ok installed" ]]; }
known() { installed "$1" || apt-cache show --no-all-versions "$1" >/dev/null 2>&1; }
check_relation() {
  local deb=$1 field=$2 test=$3 group choice met
  local value
  value=$(dpkg-deb -f "$deb" "$field")
  echo "$(basename "$deb") $field: $value"
  IFS=',' read -ra groups <<<"$value"
  for group in "${groups[@]}"; do
    met=""
    IFS='|' read -ra choices <<<"$group"
    for choice in "${choices[@]}"; do
      read -r choice _ <<<"$choice"
      "$test" "${choice%%:*}" && met=1
    done
    [[ -n "$met" ]] || fail "$(basename "$deb") $field: '$group' is not $test on this machine"
  done
}
check_relation "$app_deb" Depends installed
check_relation "$app_deb" Recommends known
check_relation "$server_deb" Depends installed
# Found by dpkg-shlibdeps (the linked libraries) and listed by hand (what is loaded at run time).
names() { dpkg-deb -f "$1" "$2" | tr ',|' '\n\n' | awk '{print $1}'; }
for needed in libqt6widgets6 libqt6sql6-sqlite libqt6svg6 fonts-noto-cjk; do
  names "$app_deb" Depends | grep -qx "$needed" || fail "the client does not depend on $needed"
done
names "$server_deb" Depends | grep -q '^libtesseract' ||
  fail "the server does not depend on the OCR library"
overlap=$(comm -12 <(dpkg-deb -c "$app_deb" | awk '$1 !~ /^d/ {print $6}' | sort) \
                   <(dpkg-deb -c "$server_deb" | awk '$1 !~ /^d/ {print $6}' | sort))
[[ -z "$overlap" ]] || fail "both packages install $overlap"

step "unpacking"
root="$work/root"
dpkg -x "$app_deb" "$root"
dpkg -x "$server_deb" "$root"

step "desktop entry"
desktop="$root/usr/share/applications/$app_id.desktop"
[[ -f "$desktop" ]] || fail "no desktop entry at ${desktop#"$root"}"
if ! remarks=$(desktop-file-validate "$desktop" 2>&1); then
  echo "$remarks" >&2
  fail "desktop-file-validate refused the desktop entry"
fi
echo "desktop-file-validate: ${remarks:-no remarks}"
grep -qiE 'error|warning' <<<"$remarks" && fail "desktop-file-validate: $remarks"
entry() { sed -n "s/^$1=//p" "$desktop" | head -n 1; }
program=$(entry Exec)
program=${program%% *}
[[ -x "$root/usr/bin/$program" ]] || fail "Exec names $program, which is not in /usr/bin"
[[ "$(entry Icon)" == "$app_id" ]] || fail "Icon is '$(entry Icon)', not $app_id"
wm_class=$(entry StartupWMClass)
[[ -n "$wm_class" ]] || fail "the desktop entry names no StartupWMClass"

step "icons"
icons="$root/usr/share/icons/hicolor"
[[ -s "$icons/scalable/apps/$app_id.svg" ]] || fail "no scalable icon"
bitmaps=0
for png in "$icons"/*x*/apps/"$app_id".png; do
  [[ -f "$png" ]] || continue
  folder_size=$(basename "$(dirname "$(dirname "$png")")")
  drawn_size=$(file -b "$png" | grep -o '[0-9]* x [0-9]*' | tr -d ' ')
  [[ "$drawn_size" == "$folder_size" ]] || fail "${png#"$root"} is $drawn_size pixels"
  bitmaps=$((bitmaps + 1))
done
((bitmaps >= 5)) || fail "only $bitmaps bitmap icon sizes"
echo "scalable icon and $bitmaps bitmap sizes"

step "AppStream metadata"
metainfo="$root/usr/share/metainfo/$app_id.metainfo.xml"
[[ -f "$metainfo" ]] || fail "no metadata at ${metainfo#"$root"}"
if ! remarks=$(appstreamcli validate --no-net "$metainfo" 2>&1); then
  echo "$remarks" >&2
  fail "appstreamcli refused the metadata"
fi
echo "appstreamcli validate: $remarks"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metadata does not launch $app_id.desktop"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metadata names no release $version"

# The installed programs run in a home of their own, like a fresh user's.
home="$work/home"
mkdir -p "$home/config" "$home/data" "$home/cache" "$home/tmp"
mkdir -m 700 "$home/runtime"
isolated=(env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data"
          XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime" TMPDIR="$home/tmp")

step "client without a display"
app="$root/usr/bin/$program"
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY "${isolated[@]}" "$app" --version) ||
  fail "--version failed"
[[ "$answer" == "quelm $version" ]] || fail "--version says '$answer'"
env -u DISPLAY -u WAYLAND_DISPLAY "${isolated[@]}" "$app" --help | grep -q -- '--app-config' ||
  fail "--help does not list --app-config"

step "client on the desktop, started with a file and an option it does not take"
[[ -n "${DISPLAY:-}" ]] || fail "no DISPLAY: run inside scripts/lib/desktop-session.sh"
# Nobody answers on this address: the client must still show its window.
printf '{"apiBaseUrl":"http://127.0.0.1:9/api","appcastUrl":"http://127.0.0.1:9/appcast.xml"}' \
  >"$work/app_config.json"
launched_file="$home/Notes from the launcher.txt"
"${isolated[@]}" "$app" --app-config "$work/app_config.json" "$launched_file" --launcher-flag \
  2>"$work/app.err" &
app_pid=$!
main_window() {
  kill -0 "$app_pid" 2>/dev/null || return 0 # ended: reported below
  local id width
  for id in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
    width=$(xdotool getwindowgeometry --shell "$id" | sed -n 's/^WIDTH=//p')
    if ((width > 200)); then
      window=$id
      return 0
    fi
  done
  return 1
}
window=""
wait_until 20 main_window || fail "no window within 20 s"
kill -0 "$app_pid" 2>/dev/null || {
  cat "$work/app.err" >&2
  fail "the client ended at start"
}
[[ -n "$window" ]] || fail "the client showed no window"
class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= "[^"]*", "\([^"]*\)"$/\1/p')
[[ "$class" == "$wm_class" ]] ||
  fail "the window's class is '$class'; the desktop entry's StartupWMClass is '$wm_class'"
echo "window $window, class $class"
grep -qF "Ignoring argument \"$launched_file\"" "$work/app.err" ||
  fail "no message about the file argument: $(cat "$work/app.err")"
grep -qF 'Ignoring unknown option "launcher-flag"' "$work/app.err" ||
  fail "no message about the unknown option: $(cat "$work/app.err")"
sleep 1
kill -0 "$app_pid" 2>/dev/null || fail "the client ended after showing its window"
kill "$app_pid"

step "development server on its installed data"
# The served configuration must be the installed file: change it and look for the change.
sed -i '0,/"register_gift": [0-9]*/s//"register_gift": 4321/' \
  "$root/usr/share/quelm-devserver/system_config.json"
"${isolated[@]}" "$root/usr/bin/quelm-devserver" --port 0 --data-dir "$work/server-data" \
  >"$work/server.log" 2>&1 &
listening() { grep -q 'listening on http://' "$work/server.log"; }
wait_until 30 listening || {
  cat "$work/server.log" >&2
  fail "the development server did not start"
}
port=$(sed -n 's|.*listening on http://127.0.0.1:\([0-9]*\)/api .*|\1|p' "$work/server.log")
config=$(curl -fsS "http://127.0.0.1:$port/api/system/config") || fail "no system configuration"
grep -q '"register_gift":4321' <<<"$config" ||
  fail "the server does not serve its installed configuration: $config"

step "passed"
