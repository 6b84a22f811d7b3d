#!/usr/bin/env bash
# The random player's long run: MONKEY_PROCESSES runs side by side (10 by
# default), each playing seed after seed for MONKEY_MINUTES minutes (6 by
# default), the first run from seed MONKEY_SEED (default: drawn now), the
# next a million further on, and so on. Every seed's chain of lives gets a
# fresh data folder. Prints each run's figures and the sum; a finding prints
# its reproduction (see tests/monkey/README.md) and fails the run.
#
# MONKEY_BUILD_DIR: the build to use (build/ci by default; build/asan plays
# under the sanitizers, with their generous frame limit). MONKEY_KNOWN: kinds
# of finding to note and play past (default: the list in
# tests/monkey/CMakeLists.txt); MONKEY_ARGS: more options for every run.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${MONKEY_BUILD_DIR:-build/ci}
processes=${MONKEY_PROCESSES:-10}
minutes=${MONKEY_MINUTES:-6}
first=${MONKEY_SEED:-$(( (RANDOM << 15 | RANDOM) % 1000000 ))}
known=${MONKEY_KNOWN-$(sed -n 's/^set(monkey_known \(.*\))$/\1/p' tests/monkey/CMakeLists.txt)}
preset=$(basename "$build")
cmake --preset "$preset" >/dev/null
cmake --build "$build" -j"$(nproc 2>/dev/null || echo 2)" --target fizzmug fizzmug_monkey

flags=(--lives 6 --steps 120 --keep-going)
if [[ $preset == asan || $preset == tsan ]]; then flags+=(--frame-limit 15 --life-limit 1800); fi
for kind in $known; do flags+=(--known "$kind"); done
work="$build/monkey-long"
rm -rf "$work"
mkdir -p "$work"
pids=()
for ((p = 0; p < processes; ++p)); do
  seed=$((first + p * 1000000))
  "$build/tests/monkey/fizzmug_monkey" --game "$build/app/fizzmug" --work "$work/run$p" --seed "$seed" \
    --minutes "$minutes" "${flags[@]}" ${MONKEY_ARGS:-} >"$work/run$p.out" 2>&1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
grep -h "FINDING\|to reproduce" "$work"/run*.out || true
grep -h "^monkey: [0-9]* seeds" "$work"/run*.out
awk '/^monkey: [0-9]+ seeds/ {
       seeds += $2; lives += $4; gsub(/\(/, "", $6); relaunch += $6; kills += $8; steps += $10;
       for (i = 1; i <= NF; ++i) if ($i == "drunk") drinks += $(i - 2); else if ($i == "replayed") replays += $(i - 1);
     }
     END { printf "monkey: all runs: %d seeds, %d lives (%d relaunches, %d killed), %d steps, %d cups drunk and saved, %d replayed\n",
                  seeds, lives, relaunch, kills, steps, drinks, replays }' "$work"/run*.out
exit $status
