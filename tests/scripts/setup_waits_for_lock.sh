#!/usr/bin/env bash
# scripts/setup against a stand-in package manager: while another
# installation holds the lock it waits and says so, then installs; any other
# failure ends it at once. dpkg-query, apt-get, sudo and sleep are stand-ins
# on PATH, so nothing is installed and nothing waits.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
stubs="$(mktemp -d)"
trap 'rm -rf "$stubs"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

write_stub() {
  printf '#!/bin/sh\n%s\n' "$2" >"$stubs/$1"
  chmod +x "$stubs/$1"
}

write_stub dpkg-query 'exit 1'
write_stub sudo 'exec "$@"'
write_stub sleep "echo \"\$*\" >>'$stubs/sleeps'"

# $1: how many tries find the lock taken; $2: the error of a failing try.
apt_get_stub() {
  rm -f "$stubs/tries" "$stubs/calls" "$stubs/sleeps"
  write_stub apt-get "
n=\$(cat '$stubs/tries' 2>/dev/null || echo 0)
n=\$((n + 1))
echo \$n >'$stubs/tries'
echo \"\$*\" >>'$stubs/calls'
if [ \$n -le $1 ]; then
  echo '$2' >&2
  exit 100
fi
exit 0"
}

# The lock is taken for the first two tries.
apt_get_stub 2 "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)"
out="$(PATH="$stubs:$PATH" "$root/scripts/setup" 2>&1)" || fail "setup failed: $out"
[ "$(grep -c "waiting for the package manager" <<<"$out")" -eq 2 ] ||
  fail "expected two waiting messages: $out"
[ "$(wc -l <"$stubs/sleeps")" -eq 2 ] || fail "expected two waits"
grep -q "^update" "$stubs/calls" || fail "no apt-get update"
grep -q "^install .*qt6-base-dev" "$stubs/calls" || fail "no apt-get install"

# Another failure: reported at once, no waiting.
apt_get_stub 1 "E: Unable to locate package qt6-base-dev"
if out="$(PATH="$stubs:$PATH" "$root/scripts/setup" 2>&1)"; then
  fail "setup succeeded after a failed apt-get"
fi
grep -q "Unable to locate package" <<<"$out" || fail "the error was not shown: $out"
! grep -q "waiting" <<<"$out" || fail "waited on an error that is no lock: $out"
[ ! -e "$stubs/sleeps" ] || fail "slept on an error that is no lock"
echo "ok"
