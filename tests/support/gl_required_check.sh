#!/bin/sh
# Drawing tests on a machine made to have no GL (SDL pointed at an EGL
# library that is not there): a plain run skips them, and a run that requires
# GL (FIZZMUG_TESTS_NEED_GL=1, as the test command sets) fails them.
#
# usage: gl_required_check.sh TEST_BINARY GTEST_FILTER
set -u
binary="$1"; filter="$2"
export SDL_VIDEO_EGL_DRIVER=/nonexistent/libEGL.so

out=$(env -u FIZZMUG_TESTS_NEED_GL "$binary" --gtest_filter="$filter" 2>&1); rc=$?
if [ "$rc" -ne 0 ] || ! printf '%s\n' "$out" | grep -q '^\[  SKIPPED \]'; then
  printf 'a plain run without GL did not skip (exit %s):\n%s\n' "$rc" "$out"
  exit 1
fi

out=$(FIZZMUG_TESTS_NEED_GL=1 "$binary" --gtest_filter="$filter" 2>&1); rc=$?
if [ "$rc" -eq 0 ] || ! printf '%s\n' "$out" | grep -q 'FIZZMUG_TESTS_NEED_GL is set'; then
  printf 'a run that requires GL did not fail without it (exit %s):\n%s\n' "$rc" "$out"
  exit 1
fi
echo "without GL: skipped by a plain run, failed by one that requires GL"
