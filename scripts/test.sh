#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, then the
# fuzz targets for about two minutes (scripts/fuzz.sh; FUZZ_SECONDS per target).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset default >/dev/null
cmake --build build/default -j"$jobs"
ctest --preset default -j"$jobs"
bash scripts/fuzz.sh
