#!/usr/bin/env bash
# Plays DRINKS whole drinks in one headless game process and checks that it
# ends well: the script passes, no sanitizer reported anything (when the game
# is built with them), and its memory stopped growing: between the drink
# half-way through and the last, each figure named in SOAK_WATCH ("rss heap"
# by default: the resident size and the bytes held allocated, see the state
# dump's `process` section) may grow by at most SOAK_GROWTH_KB (4096 by
# default). Prints both figures after drinks 10, 50, 100, 150 and 200 (those
# played) and the last; every drink's figures are kept in WORK_DIR/memory.csv,
# the game's output in WORK_DIR/game.log.
#
# usage: run_soak.sh FIZZMUG DRINKS WORK_DIR
set -euo pipefail
if [ $# -ne 3 ]; then
  echo "usage: run_soak.sh FIZZMUG DRINKS WORK_DIR" >&2
  exit 2
fi
game=$(realpath "$1")
drinks=$2
work=$3
limit=${SOAK_GROWTH_KB:-4096}
here=$(cd "$(dirname "$0")" && pwd)

rm -rf "$work"
mkdir -p "$work"
work=$(realpath "$work")
bash "$here/soak_script.sh" "$drinks" >"$work/soak.txt"

cd "$work"
started=$(date +%s)
status=0
env -u DISPLAY "$game" --headless --data-dir "$work/data" --script "$work/soak.txt" >game.log 2>&1 || status=$?
seconds=$(($(date +%s) - started))
echo "soak: $drinks drinks in ${seconds} s, the game exited $status"

failed=0
if [ "$status" -ne 0 ]; then
  echo "soak: FAILED: the script did not pass; the last lines of $work/game.log:"
  grep -v '^\[info\]' game.log | tail -n 15
  failed=1
fi
# AddressSanitizer and LeakSanitizer print an ERROR line, UndefinedBehaviorSanitizer
# a "runtime error" (it goes on afterwards, so the exit code does not tell).
if grep -qE '^==[0-9]+==ERROR: |: runtime error: |^SUMMARY: [A-Za-z]+Sanitizer' game.log; then
  echo "soak: FAILED: sanitizer reports in $work/game.log:"
  grep -E '^==[0-9]+==ERROR: |: runtime error: |^SUMMARY: ' game.log | head -n 20
  failed=1
fi

figure() {  # name, drink number -> that figure in KiB after the drink, or nothing
  local file
  file=$(printf 'soak_%03d.json' "$2")
  [ -f "$file" ] && sed -n "s/^ *\"$1\": \([0-9][0-9]*\).*/\1/p" "$file" | head -n 1
}

echo "drink,rss_kb,heap_kb" >memory.csv
last=-1
for ((n = 0; n <= drinks; ++n)); do
  rss=$(figure rss_kb "$n")
  [ -n "$rss" ] || break
  echo "$n,$rss,$(figure heap_kb "$n")" >>memory.csv
  last=$n
done
if [ "$last" -lt 1 ]; then
  echo "soak: FAILED: no memory figures in the state dumps (no process section?)"
  exit 1
fi

marks=()
for n in 10 50 100 150 200; do [ "$n" -le "$last" ] && marks+=("$n"); done
[[ " ${marks[*]} " == *" $last "* ]] || marks+=("$last")
for n in "${marks[@]}"; do
  printf 'soak: after drink %3d: resident %7s KiB, held %7s KiB\n' "$n" "$(figure rss_kb "$n")" \
    "$(figure heap_kb "$n")"
done
echo "soak: peak resident $(figure peak_rss_kb "$last") KiB"

half=$((last / 2))
[ "$half" -ge 1 ] || half=1
watch=${SOAK_WATCH:-rss heap}
for name in rss heap; do
  from=$(figure "${name}_kb" "$half")
  to=$(figure "${name}_kb" "$last")
  label=$([ "$name" = rss ] && echo "resident" || echo "held")
  if [ -z "$from" ] || [ -z "$to" ]; then
    echo "soak: no $label figures to compare"
    [[ " $watch " == *" $name "* ]] && failed=1
    continue
  fi
  growth=$((to - from))
  if [[ " $watch " != *" $name "* ]]; then
    echo "soak: from drink $half to $last the $label memory grew by $growth KiB (not checked)"
  elif [ "$growth" -le "$limit" ]; then
    echo "soak: from drink $half to $last the $label memory grew by $growth KiB (at most $limit): it stopped growing"
  else
    echo "soak: FAILED: from drink $half to $last the $label memory grew by $growth KiB (more than $limit)"
    failed=1
  fi
done
if [ "$last" -ne "$drinks" ]; then
  echo "soak: FAILED: only $last of $drinks drinks were played"
  failed=1
fi
exit "$failed"
