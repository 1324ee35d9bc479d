#!/usr/bin/env bash
# Builds a parent project that adds the source tree as a subdirectory, with
# GoogleTest and Python hidden from it, and checks that ctest runs the
# parent's test cases, and only those, the failing one failing.
set -euo pipefail
source_dir=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work" && mkdir -p "$work"

cmake -S "$here" -B "$work" -DRAVIX_SOURCE_DIR="$source_dir" \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_Python3=ON --no-warn-unused-cli \
  >/dev/null
cmake --build "$work" -j4 >/dev/null

names=$(ctest --test-dir "$work" -N | sed -n 's/^ *Test *#[0-9]*: //p' | sort)
expected=$(printf '%s\n' parent_module/passes parent_module/suite/also_passes \
  parent_module/suite/the_only_failure | sort)
if [ "$names" != "$expected" ]; then
  echo "the parent's discovered tests differ:"; diff <(echo "$expected") <(echo "$names") || true
  exit 1
fi
set +e
ctest --test-dir "$work" -j4 >"$work/ctest.out" 2>&1
rc=$?
set -e
failed=$(sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (Failed)$/\1/p' "$work/ctest.out")
if [ "$rc" -eq 0 ] || [ "$failed" != "parent_module/suite/the_only_failure" ]; then
  echo "expected parent_module/suite/the_only_failure as the only failure, got:"
  cat "$work/ctest.out"; exit 1
fi
echo "as a subproject: the library alone comes along and the parent's test cases are discovered"
