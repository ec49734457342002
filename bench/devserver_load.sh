#!/usr/bin/env bash
# Builds the release preset's load benchmark and runs it: p95 of 500 normal requests to the
# development server, quiet and then with 200 silent and 20 one-byte-per-second connections
# open, against the target of twice the quiet figure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/lib/install-deps.sh build devserver
scripts/lib/prepare-data.sh
cmake --preset release >/dev/null
cmake --build --preset release --target devserver_load_bench
build/release/bench/devserver_load_bench
