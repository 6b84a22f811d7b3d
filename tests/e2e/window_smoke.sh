#!/usr/bin/env bash
# Opens the game in a real window under Xvfb, plays a short script and checks
# the picture it took. Exit 77 (skipped) where there is no Xvfb, unless the
# test command requires drawing (FIZZMUG_TESTS_NEED_GL=1): then it fails.
set -u
game="$1"; script="$2"; out="$3"
if ! command -v xvfb-run >/dev/null 2>&1; then
  if [ -n "${FIZZMUG_TESTS_NEED_GL:-}" ] && [ "${FIZZMUG_TESTS_NEED_GL}" != 0 ]; then
    echo "xvfb-run is not installed, and FIZZMUG_TESTS_NEED_GL is set: the window test may not be skipped"
    exit 1
  fi
  echo "skipped: xvfb-run is not installed (apt-get install xvfb)"
  exit 77
fi
rm -rf "$out" && mkdir -p "$out"
cd "$out" || exit 1
xvfb-run -a -s "-screen 0 1280x1024x24" "$game" --data-dir "$out/data" --script "$script" || exit 1
[ -s "$out/window_smoke.png" ] || { echo "no screenshot was written"; exit 1; }
echo "window screenshot: $out/window_smoke.png"
