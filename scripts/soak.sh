#!/usr/bin/env bash
# The long soak: SOAK_DRINKS whole drinks (200 by default) in one headless
# game process built with AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer (the asan preset). Fails on a failed script, on
# any sanitizer report (leaks included, less the GL driver's own, see
# tests/support/gl_leaks.supp) and when the memory the game holds
# still grows in the second half (more than SOAK_GROWTH_KB, 4096 by default).
# Prints the resident and the held memory after drinks 10, 50, 100, 150 and
# 200. Under the sanitizers the resident size is mostly their own (shadow
# memory, a 256 MiB quarantine of freed blocks, a record of every allocating
# call stack) and creeps up as those fill, so the check is on the bytes held
# allocated (SOAK_WATCH=heap); its growth is printed, and tests/soak's short
# soak checks the resident size of an unsanitized build.
#
# SOAK_BUILD_DIR: where the asan preset builds (build/asan by default). The
# soak's files go to $SOAK_BUILD_DIR/soak. Under the sanitizers a drink takes
# about 15 s, so 200 take the best part of an hour.
set -euo pipefail
cd "$(dirname "$0")/.."
drinks=${SOAK_DRINKS:-200}
build=${SOAK_BUILD_DIR:-build/asan}
jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset asan -B "$build" >/dev/null
cmake --build "$build" -j"$jobs" --target fizzmug

export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/support/gl_leaks.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1"
export SOAK_WATCH=${SOAK_WATCH:-heap}
bash tests/soak/run_soak.sh "$build/app/fizzmug" "$drinks" "$build/soak"
