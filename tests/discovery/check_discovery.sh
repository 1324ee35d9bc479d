#!/usr/bin/env bash
# Builds the outside project against an installed library and checks what
# ctest makes of each module: every test case its own test (odd names kept
# whole), a banner ignored, a hanging listing cut short, a module that
# ignores --run_test as one test, a failed dependency counted once with its
# dependant skipped, properties, an emulator, one JUnit file per test under
# ctest -j8, a dataset's elements each a test with one failing, labels as
# LABELS, and the same with a multi-config generator.
set -euo pipefail
prefix=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
schema="$here/../junit/junit.xsd"
rm -rf "$work" && mkdir -p "$work"
work=$(cd "$work" && pwd)
export EMULATOR_LOG="$work/emulator.log"

fail() { echo "$*"; exit 1; }
listed() { ctest --test-dir "$1" -N "${@:2}" 2>/dev/null | sed -n 's/^ *Test *#[0-9]*: //p' | sort; }

expected=$(sort <<'LIST'
banner/passes
dependants/fails
dependants/needs_the_failure
dependants/needs_the_pass
dependants/passes
data_driven/Counter/counts_slowly
data_driven/Counter/starts at zero, always
data_driven/primes/_0
data_driven/primes/_1
data_driven/primes/_2
data_driven/primes/_3
data_driven/primes/_4
discovered/passes
discovered/suite/also_passes
discovered/suite/the_only_failure
emulated/passes
emulated/suite/also_passes
emulated/suite/the_only_failure
hangs_when_listed_NOT_LISTED
labelled/sees_first
labelled/sees_second
no_select_WHOLE_MODULE
odd: a suite, with [brackets]/
odd: a suite, with [brackets]/comma, space
odd: a suite, with [brackets]/semi;colon
odd: a suite, with [brackets]/[bracket] ]=] \ / * !
odd: line\nbreak
LIST
)

cmake -S "$here" -B "$work/single" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/single" -j4 >/dev/null

started=$SECONDS
names=$(listed "$work/single")
[ $((SECONDS - started)) -lt 20 ] || fail "listing waited for the hanging module"
[ "$names" = "$expected" ] || { diff <(echo "$expected") <(echo "$names"); fail "discovered tests differ"; }
labelled=$(listed "$work/single" -L fast)
[ "$labelled" = "$(printf 'labelled/sees_first\nlabelled/sees_second')" ] ||
  fail "the tests labelled fast are: $labelled"
slow=$(listed "$work/single" -L '^slow$')
[ "$slow" = "data_driven/Counter/counts_slowly" ] || fail "the tests labelled slow are: $slow"
unit=$(listed "$work/single" -L '^unit$')
[ "$unit" = "$(printf 'data_driven/Counter/counts_slowly\ndata_driven/Counter/starts at zero, always')" ] ||
  fail "the tests labelled unit are: $unit"

set +e
ctest --test-dir "$work/single" -j8 >"$work/ctest.out" 2>&1
rc=$?
set -e
[ "$rc" -ne 0 ] || fail "ctest passed although test cases fail"
failed=$(sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (Failed)$/\1/p' "$work/ctest.out" | sort)
expected_failed=$(printf '%s\n' dependants/fails data_driven/primes/_3 discovered/suite/the_only_failure \
  emulated/suite/the_only_failure hangs_when_listed_NOT_LISTED no_select_WHOLE_MODULE | sort)
[ "$failed" = "$expected_failed" ] || { cat "$work/ctest.out"; fail "failed tests: $failed"; }
grep -q 'hangs_when_listed: listing ended with "Process terminated due to timeout"' \
  "$work/single/Testing/Temporary/LastTest.log" || fail "the unlisted module's test does not say why"
grep -q 'dependants/needs_the_failure .*Skipped' "$work/ctest.out" ||
  { cat "$work/ctest.out"; fail "the dependant of a failure is not skipped"; }

grep -q -- "--list_content=ctest" "$EMULATOR_LOG" || fail "the emulator did not list the module"
grep -q -- "--run_test=passes" "$EMULATOR_LOG" || fail "the emulator did not run a test"

# One JUnit file per test, each valid, the failed dependency in its own only.
junit="$work/single/junit"
[ "$(find "$junit" -name '*.xml' | wc -l)" -eq 4 ] || fail "not one JUnit file per test: $(ls "$junit")"
xmllint --noout --schema "$schema" "$junit"/*.xml 2>"$work/xmllint.out" ||
  { cat "$work/xmllint.out"; fail "a per-test JUnit file is not valid"; }
cases=$(cat "$junit"/*.xml | sed -n 's/.*<testcase classname="[^"]*" name="\([^"]*\)".*/\1/p' | sort)
[ "$cases" = "$(printf '%s\n' fails needs_the_failure needs_the_pass passes | sort)" ] ||
  fail "the per-test JUnit files hold: $cases"

# A multi-config generator: one discovery file per configuration.
if command -v ninja >/dev/null; then
  cmake -S "$here" -B "$work/multi" -G "Ninja Multi-Config" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
  cmake --build "$work/multi" --config Debug >/dev/null
  cmake --build "$work/multi" --config Release >/dev/null
  for config in Debug Release; do
    names=$(listed "$work/multi" -C $config)
    [ "$names" = "$expected" ] || fail "tests discovered for $config differ"
  done
  ctest --test-dir "$work/multi" -C Release -R '^discovered/passes$' >/dev/null ||
    fail "a test of the Release configuration did not pass"
else
  fail "ninja is needed for the multi-config check (Debian: ninja-build)"
fi
echo "ctest runs each test case on its own, with every discovery option"
