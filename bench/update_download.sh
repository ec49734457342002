#!/usr/bin/env bash
# Resident memory and UI-thread time while a 200 MB update installer downloads over https from
# the development server, each figure beside its target.
#   bench/update_download.sh [PRESET]      default: release
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-release}

scripts/lib/install-deps.sh build devserver
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target update_download_bench quelm-devserver >/dev/null

home=$(mktemp -d)
trap 'kill "$server" 2>/dev/null; wait 2>/dev/null; rm -rf "$home"' EXIT
mkdir -p "$home/server/updates"
head -c $((200 * 1024 * 1024)) /dev/urandom >"$home/server/updates/Quelm-Setup-bench.exe"
echo '<rss/>' >"$home/server/updates/appcast.xml"
"build/$preset/devserver/quelm-devserver" --port 0 --tls-port 0 --data-dir "$home/server" \
  >"$home/server.log" 2>&1 &
server=$!
for _ in $(seq 100); do grep -q 'https://' "$home/server.log" 2>/dev/null && break; sleep 0.1; done
origin=$(sed -n 's/.*listening on \(https:\/\/[^/ ]*\).*/\1/p' "$home/server.log" | head -1)
SSL_CERT_FILE="$home/server/tls/cert.pem" "build/$preset/bench/update_download_bench" \
  "$origin/updates/Quelm-Setup-bench.exe" "$home/installer.exe"
