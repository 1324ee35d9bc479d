#!/usr/bin/env bash
# Instructions per check, counted by callgrind (repeatable where wall time is
# not), the wall-time ratio of the passing checks, for bench_checks, and the
# passing checks per second of 1, 2 and 4 threads at once:
#   scripts/bench_checks.sh [build directory with RAVIX_BUILD_BENCH=ON]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
exe=$build/bench/bench_checks
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

loops=(ravix_passing_checks ravix_passing_ordering_checks gtest_passing_checks ravix_failing_checks)
toggles=()
# Exact names: a loop's out-of-line cold part must not toggle collection off.
for f in "${loops[@]}"; do toggles+=("--toggle-collect=(anonymous namespace)::${f}(long)"); done

echo "callgrind run (this takes a minute)..."
valgrind --tool=callgrind --collect-atstart=no "${toggles[@]}" \
  --callgrind-out-file="$work/callgrind.out" \
  "$exe" --benchmark_format=json --benchmark_out="$work/callgrind.json" >/dev/null 2>"$work/valgrind.log"
callgrind_annotate --inclusive=yes "$work/callgrind.out" >"$work/annotate.txt"

echo "wall-time run..."
"$exe" --benchmark_format=json --benchmark_out="$work/wall.json" >/dev/null 2>&1

# Every write of the failing checks, counted outside valgrind.
strace -f -c -e trace=write -o "$work/strace.txt" \
  "$exe" --benchmark_filter=ravix_check_equal_fail >/dev/null 2>&1

python3 - "$work" <<'PY'
import json, re, sys
work = sys.argv[1]
inclusive = {}
line_re = re.compile(r"^\s*([\d,]+)\s+\([\d.]+%\)\s+\S*\(anonymous namespace\)::(\w+)\(long\) \[")
for line in open(work + "/annotate.txt"):
    m = line_re.match(line)
    if m:
        inclusive[m.group(2)] = int(m.group(1).replace(",", ""))
checks = {b["name"].split("/")[0]: b["checks"] for b in json.load(open(work + "/callgrind.json"))["benchmarks"]}
# real_time is per iteration, in nanoseconds.
wall = {b["name"].split("/")[0]: b["real_time"] * b["iterations"] / b["checks"]
        for b in json.load(open(work + "/wall.json"))["benchmarks"]}
writes = 0
for line in open(work + "/strace.txt"):
    parts = line.split()
    if parts and parts[-1] == "write":
        writes = int(parts[3])
rows = [("RAVIX_CHECK_EQUAL, passing", "ravix_passing_checks", "ravix_check_equal_pass"),
        ("RAVIX_CHECK_LE, passing", "ravix_passing_ordering_checks", "ravix_check_le_pass"),
        ("EXPECT_EQ (GoogleTest), passing", "gtest_passing_checks", "gtest_expect_eq_pass"),
        ("RAVIX_CHECK_EQUAL, failing, logged", "ravix_failing_checks", "ravix_check_equal_fail")]
print("%-36s %14s %12s" % ("check", "instr./check", "ns/check"))
for label, loop, bench in rows:
    print("%-36s %14.1f %12.2f" % (label, inclusive[loop] / checks[bench], wall[bench]))
print("wall-time ratio RAVIX_CHECK_EQUAL / EXPECT_EQ, passing: %.2f"
      % (wall["ravix_check_equal_pass"] / wall["gtest_expect_eq_pass"]))
fails = checks["ravix_check_equal_fail"]
print("write calls during the failing run: %d for %d failing checks (%.2f per check)"
      % (writes, fails, writes / fails))
PY

"$build/bench/bench_thread_checks" --benchmark_format=json --benchmark_out="$work/threads.json" \
  >/dev/null 2>&1
python3 - "$work/threads.json" <<'PY'
import json, sys
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    threads = b["name"].split("/")[1]
    print("passing RAVIX_CHECK_EQUAL, %s thread(s) at once: %.0f million checks/s"
          % (threads, b["checks_per_second"] / 1e6))
PY
