#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test (the web
# game's in a browser too), then the fuzz targets for about two minutes
# (scripts/fuzz.sh; FUZZ_SECONDS per target).
set -euo pipefail
cd "$(dirname "$0")/.."
# clang-format for the layout check (tests/layers).
bash scripts/install-deps.sh clang-format
jobs=$(nproc 2>/dev/null || echo 2)
# The lean "ci" build (optimised, no debug info, no benchmarks) keeps a clean
# clone on two cores well inside half an hour.
cmake --preset ci >/dev/null
cmake --build build/ci -j"$jobs"
# Every test that draws runs here: where this machine cannot draw (no GL ES
# context, no Xvfb) such a test fails instead of being skipped, so a runner
# that lost its GL driver cannot pass by leaving them out. A plain `ctest`
# still skips them (tests/support/gl_required.h).
if ! FIZZMUG_TESTS_NEED_GL=1 ctest --preset ci -j"$jobs"; then
  cannot_draw=$(awk '/^[0-9]+\/[0-9]+ Test: /{name=$3} /FIZZMUG_TESTS_NEED_GL is set/{print "  " name}' \
    build/ci/Testing/Temporary/LastTest.log | sort -u)
  if [ -n "$cannot_draw" ]; then
    echo "These tests draw, and this machine cannot (no GL ES context or no Xvfb); the test command does not skip them:"
    echo "$cannot_draw"
  fi
  exit 1
fi
# The web game in headless Chromium (docs/WEB.md). Its libraries and the
# compiler's results are cached outside the tree (~/.cache/fizzmug-web), so
# only a machine without that cache builds it all.
bash scripts/web.sh --test
bash scripts/fuzz.sh
