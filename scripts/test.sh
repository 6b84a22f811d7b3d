#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test (the web
# game's in a browser too), then the fuzz targets for about two minutes
# (scripts/fuzz.sh; FUZZ_SECONDS per target).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
# The lean "ci" build (optimised, no debug info, no benchmarks) keeps a clean
# clone on two cores well inside half an hour.
cmake --preset ci >/dev/null
cmake --build build/ci -j"$jobs"
ctest --preset ci -j"$jobs"
# The web game in headless Chromium (docs/WEB.md). Its libraries and the
# compiler's results are cached outside the tree (~/.cache/fizzmug-web), so
# only a machine without that cache builds it all.
bash scripts/web.sh --test
bash scripts/fuzz.sh
