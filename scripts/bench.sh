#!/usr/bin/env bash
# One run of every benchmark, one after the other, with the options
# docs/PERFORMANCE.md names for each, and the peak memory of the autoplay
# game; this is what the "All goals side by side" table is read from.
#
# usage: scripts/bench.sh [OUT_DIR]   (build/bench-run by default)
# BENCH_BUILD_DIR: a build of the default preset (build/default by default);
# it is configured and built first. Each benchmark writes OUT_DIR/NAME.json
# (Google Benchmark's JSON) and NAME.txt; OUT_DIR/load.txt has the load
# average before and after each, since these figures move with the machine.
# Takes about ten minutes. Headless: DISPLAY is ignored.
set -uo pipefail
cd "$(dirname "$0")/.."
build=${BENCH_BUILD_DIR:-build/default}
out=${1:-build/bench-run}
jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset default -B "$build" >/dev/null || exit 1
cmake --build "$build" -j"$jobs" || exit 1
bench=$(realpath "$build/bench")
game=$(realpath "$build/app/fizzmug")

rm -rf "$out"
mkdir -p "$out"
out=$(realpath "$out")
failed=0
load() { cut -d' ' -f1-3 /proc/loadavg; }
run() {  # name, command...
  local name=$1 status=0
  shift
  echo "== $name $(date +%T) load $(load)" | tee -a "$out/load.txt"
  env -u DISPLAY "$@" --benchmark_out="$out/$name.json" --benchmark_out_format=json >"$out/$name.txt" 2>&1 ||
    status=$?
  echo "   exit $status $(date +%T) load $(load)" | tee -a "$out/load.txt"
  [ "$status" -eq 0 ] || failed=1
}
aggregates=(--benchmark_report_aggregates_only=true)

run core "$bench/core/core_bench" --benchmark_repetitions=10 "${aggregates[@]}"
run engine "$bench/engine/engine_bench" --benchmark_repetitions=10 "${aggregates[@]}"
# One rasteriser thread, as on a small CI machine; interleaved, so a slow
# moment of the machine does not fall on one benchmark only.
run render env LP_NUM_THREADS=1 "$bench/render/render_bench" --benchmark_min_time=0.5 \
  --benchmark_repetitions=4 --benchmark_enable_random_interleaving=true "${aggregates[@]}"
run physics "$bench/physics/physics_bench"
run liquid "$bench/liquid/liquid_bench"
run ui "$bench/ui/ui_bench"
run gameplay "$bench/gameplay/gameplay_bench" --benchmark_repetitions=5 "${aggregates[@]}"
run drink "$bench/drink/drink_bench" --benchmark_repetitions=5 "${aggregates[@]}"
run collection "$bench/collection/collection_bench"
run heaviest "$bench/game/heaviest_frame_bench"
run heaviest_1thread env LP_NUM_THREADS=1 "$bench/game/heaviest_frame_bench"
run cold_start "$bench/game/cold_start_bench"

echo "== autoplay $(date +%T) load $(load)" | tee -a "$out/load.txt"
status=0
timer=()
if [ -x /usr/bin/time ]; then timer=(/usr/bin/time -v); else echo "   (no /usr/bin/time: the peak memory is not measured)"; fi
env -u DISPLAY "${timer[@]}" "$game" --headless --autoplay --data-dir "$out/autoplay" >"$out/autoplay.txt" 2>&1 ||
  status=$?
echo "   exit $status $(date +%T) load $(load)" | tee -a "$out/load.txt"
[ "$status" -eq 0 ] || failed=1
grep -h "Maximum resident" "$out/autoplay.txt" || true
exit "$failed"
