#!/usr/bin/env bash
# Builds the release preset's translate benchmark and runs it: p50/p95 latency of a 20-word
# sentence and answers per second of POST /translate/text, all on 127.0.0.1.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/lib/install-deps.sh build devserver
scripts/lib/prepare-data.sh
cmake --preset release >/dev/null
cmake --build --preset release --target devserver_translate_bench
build/release/bench/devserver_translate_bench
