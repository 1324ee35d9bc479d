#!/usr/bin/env bash
# Builds a parent project that adds the source tree as a subdirectory, and
# again one that takes it with FetchContent from the path, with GoogleTest
# and Python hidden from it, and checks that ctest runs the parent's test
# cases, and only those, the failing one failing.
set -euo pipefail
source_dir=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work" && mkdir -p "$work"

check() {
  local via=$1 build=$work/$1
  cmake -S "$here" -B "$build" -DRAVIX_SOURCE_DIR="$source_dir" -DRAVIX_VIA="$via" \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_Python3=ON --no-warn-unused-cli \
    >/dev/null
  cmake --build "$build" -j4 >/dev/null

  names=$(ctest --test-dir "$build" -N | sed -n 's/^ *Test *#[0-9]*: //p' | sort)
  expected=$(printf '%s\n' parent_module/passes parent_module/suite/also_passes \
    parent_module/suite/the_only_failure | sort)
  if [ "$names" != "$expected" ]; then
    echo "$via: the parent's discovered tests differ:"; diff <(echo "$expected") <(echo "$names") || true
    exit 1
  fi
  set +e
  ctest --test-dir "$build" -j4 >"$build/ctest.out" 2>&1
  rc=$?
  set -e
  failed=$(sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (Failed)$/\1/p' "$build/ctest.out")
  if [ "$rc" -eq 0 ] || [ "$failed" != "parent_module/suite/the_only_failure" ]; then
    echo "$via: expected parent_module/suite/the_only_failure as the only failure, got:"
    cat "$build/ctest.out"; exit 1
  fi
}
check add_subdirectory
check FetchContent
echo "as a subproject (add_subdirectory, FetchContent from a path): the library alone comes along" \
  "and the parent's test cases are discovered"
