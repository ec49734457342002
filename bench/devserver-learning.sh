#!/usr/bin/env bash
# Builds the release preset's learning benchmark and runs it: how long a topic's first 25 words,
# a listening passage, a reading article, a writing task and a speaking scenario take to make,
# on 127.0.0.1.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/lib/install-deps.sh build devserver
scripts/lib/prepare-data.sh
cmake --preset release >/dev/null
cmake --build --preset release --target devserver_learning_bench
build/release/bench/devserver_learning_bench
