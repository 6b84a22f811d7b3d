#!/bin/sh
# Two launches of the game on one data folder: the first script, then the
# second in a new process. Usage: two_launches.sh GAME DATA FIRST SECOND
set -e
game=$1 data=$2 first=$3 second=$4
rm -rf "$data"
"$game" --headless --data-dir "$data" --script "$first"
exec "$game" --headless --data-dir "$data" --script "$second"
