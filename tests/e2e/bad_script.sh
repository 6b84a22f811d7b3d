#!/usr/bin/env bash
# Plays a broken script and expects a script error: exit 2, and the line the
# script's first comment gives ("# error: TEXT") in what the game prints.
# A second comment line "# device: NAME" plants a device node of that name in
# the folder the script runs in, so a script can aim at a device without ever
# pointing at a real one of the machine (a regression would replace it).
# usage: bad_script.sh GAME SCRIPT DATA_FOLDER
set -u
game="$1"; script="$2"; data="$3"
expected="$(sed -n '1s/^# error: //p' "$script")"
[ -n "$expected" ] || { echo "$script has no '# error: ' first line"; exit 1; }
rm -rf "$data" && mkdir -p "$data"
device="$(sed -n '2s/^# device: //p' "$script")"
if [ -n "$device" ]; then
  mknod "$data/$device" c 1 3 2>/dev/null || { echo "skipped: making a device node needs root"; exit 77; }
fi
output="$(cd "$data" && env -u DISPLAY "$game" --headless --data-dir "$data/game" --script "$script" 2>&1)"
code=$?
[ "$code" -eq 2 ] || { echo "exit $code, expected 2"; echo "$output" | tail -5; exit 1; }
grep -qF -- "$expected" <<<"$output" || { echo "no '$expected' in:"; echo "$output" | tail -5; exit 1; }
if [ -n "$device" ] && [ ! -c "$data/$device" ]; then echo "the planted device was replaced"; exit 1; fi
echo "script error as expected: $expected"
