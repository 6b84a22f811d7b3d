#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, then the
# fuzz targets for about two minutes (scripts/fuzz.sh; FUZZ_SECONDS per target).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
# The lean "ci" build (optimised, no debug info, no benchmarks) keeps a clean
# clone on two cores well inside half an hour.
cmake --preset ci >/dev/null
cmake --build build/ci -j"$jobs"
ctest --preset ci -j"$jobs"
bash scripts/fuzz.sh
