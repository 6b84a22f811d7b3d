#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it: in a window when a
# display is there, otherwise the autoplay game headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset default >/dev/null
cmake --build build/default -j"$jobs" --target fizzmug
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/default/app/fizzmug "$@"
else
  exec ./build/default/app/fizzmug --headless --autoplay "$@"
fi
