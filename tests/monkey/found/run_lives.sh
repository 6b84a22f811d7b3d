#!/usr/bin/env bash
# Plays each script as one launch of the game, one after the other, on one
# fresh data folder: a finding of the random player reduced to its lives.
#   run_lives.sh FIZZMUG FOLDER SCRIPT...
set -euo pipefail
game=$1 folder=$2
shift 2
rm -rf "$folder"
mkdir -p "$folder"
for script in "$@"; do
  env -u DISPLAY "$game" --headless --data-dir "$folder" --script "$script"
done
