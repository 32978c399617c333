#!/usr/bin/env bash
# scripts/test-busy against a stand-in ctest (and nproc saying 3 cores): the
# tests run with one busy process per core beside them, the arguments reach
# ctest, ctest's verdict is the script's, and the busy processes are gone
# when the script ends, whether ctest passed, failed or the script was
# stopped or killed.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/build"
touch "$work/build/CTestTestfile.cmake"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

printf '#!/bin/sh\necho 3\n' >"$work/bin/nproc"
# The stand-in ctest notes its arguments and the busy processes beside it
# (its parent's other children, each still running), then does what
# $work/ctest-does says: exit with a status, or wait to be stopped.
cat >"$work/bin/ctest" <<EOF
#!/usr/bin/env bash
echo "\$*" >'$work/args'
echo "\$\$" >'$work/ctest-pid'
ps -o pid= --ppid "\$PPID" | while read -r pid; do
  [ "\$pid" = "\$\$" ] || echo "\$pid"
done >'$work/busy'
read -r action <'$work/ctest-does'
if [ "\$action" = wait ]; then
  touch '$work/waiting'
  while :; do sleep 1; done
fi
exit "\$action"
EOF
chmod +x "$work/bin/nproc" "$work/bin/ctest"

run_busy() {
  PATH="$work/bin:$PATH" VELK_TEST_BUILD="$work/build" "$root/scripts/test-busy" "$@" \
    2>"$work/stderr"
}

# The busy processes noted by the stand-in are all gone (they end at once
# when stopped; a loaded machine gets a generous while to show it).
expect_busy_gone() {
  local pid left
  for _ in $(seq 300); do
    left=0
    while read -r pid; do
      if kill -0 "$pid" 2>/dev/null; then left=$((left + 1)); fi
    done <"$work/busy"
    [ "$left" -eq 0 ] && return 0
    sleep 0.1
  done
  fail "$1: $left busy processes outlived the script"
}

# A passing run: three busy processes, the arguments passed on.
echo 0 >"$work/ctest-does"
run_busy -R Transfer || fail "a passing run failed"
[ "$(wc -l <"$work/busy")" -eq 3 ] || fail "not one busy process per core: $(cat "$work/busy")"
grep -q -- "--test-dir $work/build" "$work/args" || fail "not the given build: $(cat "$work/args")"
grep -q -- "-j 6 -R Transfer" "$work/args" || fail "arguments lost: $(cat "$work/args")"
expect_busy_gone "a passing run"

# A failing run fails with ctest's status.
echo 8 >"$work/ctest-does"
status=0
run_busy || status=$?
[ "$status" -eq 8 ] || fail "a failing run ended with $status, not ctest's 8"
expect_busy_gone "a failing run"

# Stopped (TERM) or killed (KILL) while the tests run.
for signal in TERM KILL; do
  rm -f "$work/waiting"
  echo wait >"$work/ctest-does"
  PATH="$work/bin:$PATH" VELK_TEST_BUILD="$work/build" "$root/scripts/test-busy" \
    2>"$work/stderr" &
  script=$!
  for _ in $(seq 300); do
    [ -f "$work/waiting" ] && break
    sleep 0.1
  done
  [ -f "$work/waiting" ] || fail "the stand-in ctest never started"
  kill -"$signal" "$script"
  wait "$script" 2>/dev/null || true
  expect_busy_gone "a run ended by $signal"
  # A stopped script ends the tests with it; a killed one cannot.
  ctest_pid="$(cat "$work/ctest-pid")"
  if [ "$signal" = TERM ]; then
    for _ in $(seq 300); do
      kill -0 "$ctest_pid" 2>/dev/null || break
      sleep 0.1
    done
    ! kill -0 "$ctest_pid" 2>/dev/null || fail "the tests outlived a stopped script"
  else
    kill "$ctest_pid" 2>/dev/null || true
  fi
done

# Without a test build it says so and runs nothing.
rm -f "$work/build/CTestTestfile.cmake" "$work/busy"
status=0
run_busy || status=$?
[ "$status" -eq 2 ] || fail "no build: ended with $status"
grep -q "build it first with scripts/test" "$work/stderr" || fail "no build: $(cat "$work/stderr")"
[ ! -f "$work/busy" ] || fail "no build: ctest ran"
echo "test-busy: ok"
