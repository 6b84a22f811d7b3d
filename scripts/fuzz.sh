#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, ASan + UBSan) and runs each one
# for a bounded time: FUZZ_SECONDS each, 20 by default. Fails when any target
# finds a crash, a sanitizer report, a hang, an allocation over 64 MiB or a
# wrong result; the input that did it is kept in build/fuzz/work/<target>/
# and belongs, once the reader is fixed, in fuzz/regressions/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh clang libclang-rt-14-dev
seconds=${FUZZ_SECONDS:-20}
jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset fuzz >/dev/null
cmake --build build/fuzz -j"$jobs"

targets=(info_cup lock_time_list settings remote_values script png data_file)
declare -A dictionary=(
  [info_cup]=json [lock_time_list]=json [settings]=json [remote_values]=json [script]=script [png]=png [data_file]=json
)
# No reader needs more for inputs of at most 16 KiB; one that takes more was
# talked into it by the input.
limits=(-timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=64)

report() {  # target, log
  echo "fuzz $1: FAILED (log: $2)"
  grep -E "^(==[0-9]+==ERROR|wrong result|SUMMARY|Running: |artifact_prefix)" "$2" | head -20 || true
}

failed=()
for target in "${targets[@]}"; do
  fuzzer=./build/fuzz/fuzz/${target}_fuzz
  work=build/fuzz/work/$target
  mkdir -p "$work/corpus"
  # The kept inputs first, each one whole: fuzzing cuts inputs to -max_len.
  if ! "$fuzzer" "${limits[@]}" fuzz/regressions/"$target"/* >"$work/replay.log" 2>&1; then
    report "$target" "$work/replay.log"
    failed+=("$target")
    continue
  fi
  # New inputs go to the first folder only: the committed seeds are read,
  # never written. The kept inputs stay out: cut to -max_len, the big ones
  # would only slow the run down.
  if "$fuzzer" "$work/corpus" fuzz/corpus/"$target" "${limits[@]}" \
      -dict=fuzz/dictionaries/"${dictionary[$target]}".dict -max_len=16384 -max_total_time="$seconds" \
      -artifact_prefix="$work/" -print_final_stats=1 >"$work/log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log")
    echo "fuzz $target: ${runs:-?} runs in ${seconds} s, nothing found"
  else
    report "$target" "$work/log"
    failed+=("$target")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found problems in: ${failed[*]}"
  exit 1
fi
