#!/usr/bin/env bash
# Builds the outside project against an installed library and checks that
# ctest runs every test case as its own test, the failing one alone failing.
set -euo pipefail
prefix=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work" && mkdir -p "$work"

cmake -S "$here" -B "$work" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work" -j4 >/dev/null

set +e
ctest --test-dir "$work" -j4 >"$work/ctest.out" 2>&1
rc=$?
set -e
names=$(ctest --test-dir "$work" -N | sed -n 's/^ *Test *#[0-9]*: //p' | sort)
expected=$(sort <<'LIST'
discovered/passes
discovered/suite/also_passes
discovered/suite/the_only_failure
odd: a suite\, with [brackets]/comma\, space
odd: a suite\, with [brackets]/semi;colon
odd: a suite\, with [brackets]/[bracket] ]=] \\ \/ \* \!
LIST
)
if [ "$names" != "$expected" ]; then
  echo "discovered tests differ:"; diff <(echo "$expected") <(echo "$names") || true; exit 1
fi
failed=$(sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (Failed)$/\1/p' "$work/ctest.out")
if [ "$rc" -eq 0 ] || [ "$failed" != "discovered/suite/the_only_failure" ]; then
  echo "expected discovered/suite/the_only_failure as the only failure, got:"; cat "$work/ctest.out"; exit 1
fi
echo "ctest runs each test case on its own; the one failing test case is the only failure"
