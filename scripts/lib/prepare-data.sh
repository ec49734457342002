#!/usr/bin/env bash
# Fetches data the development server reads at run time (nothing to do yet).
set -euo pipefail
