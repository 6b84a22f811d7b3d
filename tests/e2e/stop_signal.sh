#!/usr/bin/env bash
# SIGTERM and SIGINT end a run that would otherwise go on for days: a headless
# `--frames` run, a script's long wait, and the game in a window (under Xvfb,
# skipped where it is missing). Each run must be on its way (its log says so)
# before the signal; then it must exit, cleanly and soon, with 128 + the
# signal, and what it wrote to the store before must be there afterwards.
#
# usage: stop_signal.sh GAME WORK_FOLDER [window]
set -u
game="$(realpath "$1")"; work="$2"; mode="${3:-headless}"
rm -rf "$work" && mkdir -p "$work"

# Polls up to $2 tenths of a second for the command $1 to succeed.
poll() {
  local tries=0
  until eval "$1"; do
    tries=$((tries + 1))
    [ "$tries" -ge "$2" ] && return 1
    sleep 0.1
  done
}

fail() { echo "FAILED: $*"; [ -n "${log:-}" ] && tail -20 "$log"; exit 1; }

# stop NAME SIGNAL READY COMMAND...: starts the game, waits until the shell
# test READY holds, sends SIGNAL and expects the clean exit: 128 + the signal,
# or 0 with `expected=0` (free play in a window, which a signal ends as
# closing the window does).
stop() {
  local name="$1" signal="$2" ready="$3"; shift 3
  local expected="${expected:-$((128 + $(kill -l "$signal")))}"
  log="$work/$name.log"
  "$@" >"$log" 2>&1 &
  local pid=$!
  # Start-up under a sanitizer takes a while: a generous bound.
  poll "$ready || ! kill -0 $pid 2>/dev/null" 1200 || { kill -KILL $pid; fail "$name never started"; }
  kill -0 $pid 2>/dev/null || fail "$name ended before the signal"
  kill -"$signal" $pid
  # A frame is milliseconds; ten seconds is far past any clean exit.
  if ! poll "! kill -0 $pid 2>/dev/null" 100; then
    kill -KILL $pid
    fail "$name still running 10 s after SIG$signal"
  fi
  wait $pid
  local code=$?
  [ "$code" -eq "$expected" ] || fail "$name exited $code after SIG$signal, expected $expected"
  grep -q "stopp" "$log" || fail "$name did not say it was stopped"
  echo "$name: SIG$signal ended the run (exit $code)"
}

cat >"$work/long_wait.txt" <<'SCRIPT'
pref keptBeforeTheSignal int 7
dump ready.json
wait 86400
SCRIPT
cat >"$work/check.txt" <<'SCRIPT'
expect prefs.keptBeforeTheSignal == 7
SCRIPT

# The game's log file is written line by line (its standard output is not).
running() { grep -qs "headless: running" "$work/$1/fizzmug.log"; }

if [ "$mode" = window ]; then
  if ! command -v Xvfb >/dev/null 2>&1; then
    # The test command requires drawing (FIZZMUG_TESTS_NEED_GL=1): no skip there.
    if [ -n "${FIZZMUG_TESTS_NEED_GL:-}" ] && [ "${FIZZMUG_TESTS_NEED_GL}" != 0 ]; then
      echo "Xvfb is not installed, and FIZZMUG_TESTS_NEED_GL is set: the window test may not be skipped"
      exit 1
    fi
    echo "skipped: Xvfb is not installed (apt-get install xvfb)"
    exit 77
  fi
  # Our own X server, so the signal goes to the game itself.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  trap 'kill $xvfb 2>/dev/null' EXIT
  poll "[ -s '$work/display' ]" 300 || fail "Xvfb did not start"
  cd "$work/window" 2>/dev/null || { mkdir -p "$work/window" && cd "$work/window"; } || exit 1
  stop window TERM "[ -f ready.json ]" \
    env DISPLAY=":$(cat "$work/display")" "$game" --data-dir "$work/window/data" --script "$work/long_wait.txt"
  env -u DISPLAY "$game" --headless --data-dir "$work/window/data" --script "$work/check.txt" >"$work/check.log" 2>&1 ||
    { log="$work/check.log"; fail "the window's store lost what it held"; }
  echo "the window's store kept what the stopped script wrote"
  expected=0 stop window_play INT "grep -qs 'scene: Home_halo' '$work/window/free/fizzmug.log'" \
    env DISPLAY=":$(cat "$work/display")" "$game" --data-dir "$work/window/free"
  exit 0
fi

stop frames_term TERM "running a" env -u DISPLAY "$game" --headless --frames 100000000 --data-dir "$work/a"
stop frames_int INT "running b" env -u DISPLAY "$game" --headless --frames 100000000 --data-dir "$work/b"
cd "$work" || exit 1
stop script_term TERM "[ -f ready.json ]" env -u DISPLAY "$game" --headless --data-dir "$work/c" --script "$work/long_wait.txt"
env -u DISPLAY "$game" --headless --data-dir "$work/c" --script "$work/check.txt" >"$work/check.log" 2>&1 ||
  { log="$work/check.log"; fail "the store lost what it held before the signal"; }
echo "the store kept what the stopped script wrote"
