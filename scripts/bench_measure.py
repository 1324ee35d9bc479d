#!/usr/bin/env python3
# The measurements behind scripts/bench.sh: runs each workload for Ravix.Test
# and for GoogleTest and prints the table of figures beside the targets.
#   bench_measure.py <source root> <build directory> <scratch directory>
import json
import os
import re
import subprocess
import sys
import time

root, build, work = sys.argv[1:4]
bench = os.path.join(build, "bench")
ravix = os.path.join(bench, "ravix_workload")
gtest = os.path.join(bench, "gtest_workload")
devnull = subprocess.DEVNULL


def callgrind_total(cmd, extra=()):
    """Instructions of a whole run (or of the toggled functions only)."""
    out = os.path.join(work, "callgrind.out")
    subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out, *extra, *cmd],
                   stdout=devnull, stderr=devnull, check=False)
    for line in open(out):
        if line.startswith("summary:") or line.startswith("totals:"):
            return int(line.split()[1])
    raise RuntimeError("no callgrind summary for %s" % cmd)


def per_unit_instructions(program, kind, size):
    # The difference from an empty run leaves start-up and the report out.
    return (callgrind_total([program, kind, str(size)]) -
            callgrind_total([program, kind, "0"])) / size


def wall(cmd, runs=5):
    best = None
    for _ in range(runs):
        start = time.perf_counter()
        subprocess.run(cmd, stdout=devnull, stderr=devnull, check=False)
        elapsed = time.perf_counter() - start
        best = elapsed if best is None else min(best, elapsed)
    return best


def per_unit_wall(program, kind, size):
    return (wall([program, kind, str(size)]) - wall([program, kind, "0"])) / size


def syscalls(cmd, only=None):
    out = os.path.join(work, "strace.txt")
    trace = ["-e", "trace=" + only] if only else []
    subprocess.run(["strace", "-f", "-c", *trace, "-o", out, *cmd],
                   stdout=devnull, stderr=devnull, check=False)
    for line in open(out):
        parts = line.split()
        if parts and parts[-1] == "total":
            return int(parts[3])
    return 0


def per_unit_syscalls(program, kind, size, only=None):
    return (syscalls([program, kind, str(size)], only) -
            syscalls([program, kind, "0"], only)) / size


def peak_kib(cmd):
    result = subprocess.run(["/usr/bin/time", "-f", "%M", *cmd], stdout=devnull,
                            stderr=subprocess.PIPE, text=True, check=False)
    return int(result.stderr.strip().splitlines()[-1])


# ---- compile workloads ------------------------------------------------------

def write(name, text):
    path = os.path.join(work, name)
    with open(path, "w") as f:
        f.write(text)
    return path


def checks_source(ravix_style):
    lines = []
    if ravix_style:
        lines.append("#include <ravix/test/unit_test.hpp>")
    else:
        lines.append("#include <gtest/gtest.h>")
    lines.append("int f(int x);")
    for c in range(100):
        if ravix_style:
            lines.append("void case_%d() {" % c)
        else:
            lines.append("TEST(bench, case_%d) {" % c)
        for k in range(10):
            macro = "RAVIX_CHECK_EQUAL" if ravix_style else "EXPECT_EQ"
            lines.append("    %s(f(%d), %d);" % (macro, c * 10 + k, c + k))
        lines.append("}")
    if ravix_style:
        lines.append("ravix::unit_test::test_suite* init_unit_test_suite(int, char*[]) {")
        lines.append("    ravix::unit_test::test_suite* master = RAVIX_TEST_SUITE(\"bench\");")
        for c in range(100):
            lines.append("    master->add(RAVIX_TEST_CASE(&case_%d));" % c)
        lines.append("    return master;")
        lines.append("}")
    return "\n".join(lines) + "\n"


def one_case_source(ravix_style):
    if ravix_style:
        return ("#include <ravix/test/unit_test.hpp>\n"
                "int f(int x);\n"
                "void one_case() { RAVIX_CHECK_EQUAL(f(1), 1); }\n"
                "ravix::unit_test::test_suite* init_unit_test_suite(int, char*[]) {\n"
                "    ravix::unit_test::test_suite* master = RAVIX_TEST_SUITE(\"bench\");\n"
                "    master->add(RAVIX_TEST_CASE(&one_case));\n"
                "    return master;\n"
                "}\n")
    return ("#include <gtest/gtest.h>\n"
            "int f(int x);\n"
            "TEST(bench, one_case) { EXPECT_EQ(f(1), 1); }\n")


def compile_time(path, runs=3):
    cmd = [os.environ.get("CXX", "g++"), "-std=c++17", "-O2", "-c", "-I",
           os.path.join(root, "include"), path, "-o", os.path.join(work, "out.o")]
    subprocess.run(cmd, check=True)
    return min(wall(cmd, 1) for _ in range(runs))


# ---- passing checks, from the Google Benchmark program ----------------------

def passing_checks():
    exe = os.path.join(bench, "bench_checks")
    loops = ["ravix_passing_checks", "gtest_passing_checks"]
    instr = {}
    json_out = os.path.join(work, "checks.json")
    for loop in loops:
        # Exact names: a loop's out-of-line cold part must not toggle collection off.
        instr[loop] = callgrind_total(
            [exe, "--benchmark_filter=_pass", "--benchmark_format=json",
             "--benchmark_out=" + json_out],
            ["--collect-atstart=no", "--toggle-collect=(anonymous namespace)::%s(long)" % loop])
    checks = {b["name"].split("/")[0]: b["checks"] for b in json.load(open(json_out))["benchmarks"]}
    subprocess.run([exe, "--benchmark_filter=_pass", "--benchmark_format=json",
                    "--benchmark_out=" + json_out], stdout=devnull, stderr=devnull, check=True)
    ns = {b["name"].split("/")[0]: b["real_time"] * b["iterations"] / b["checks"]
          for b in json.load(open(json_out))["benchmarks"]}
    return (instr["ravix_passing_checks"] / checks["ravix_check_equal_pass"],
            instr["gtest_passing_checks"] / checks["gtest_expect_eq_pass"],
            ns["ravix_check_equal_pass"] / ns["gtest_expect_eq_pass"])


rows = []


def row(workload, ours, theirs, target, met):
    verdict = "" if met is None else "met" if met else "NOT met"
    rows.append((workload, ours, theirs, target, verdict))
    print("  measured: %s" % workload, flush=True)


print("Measuring (callgrind runs take a few minutes)...", flush=True)

r_pass, g_pass, pass_ratio = passing_checks()
row("passing integer equality check, in a loop (instructions)", "%.1f" % r_pass,
    "%.1f" % g_pass, "<= 22", r_pass <= 22)
row("  wall time per passing check, ratio to GoogleTest", "%.2fx" % pass_ratio, "1x", "", None)

trivial = 20000
r_case = per_unit_instructions(ravix, "trivial", trivial)
g_case = per_unit_instructions(gtest, "trivial", trivial)
r_case_sys = per_unit_syscalls(ravix, "trivial", trivial)
g_case_sys = per_unit_syscalls(gtest, "trivial", trivial)
r_case_us = per_unit_wall(ravix, "trivial", trivial) * 1e6
g_case_us = per_unit_wall(gtest, "trivial", trivial) * 1e6
row("one trivial test case among 20,000 (instructions)", "%.0f" % r_case, "%.0f" % g_case,
    "<= 5,000 + monitor's syscalls", r_case <= 5000)
row("  system calls per test case", "%.1f" % r_case_sys, "%.1f" % g_case_sys, "", None)
row("  wall time per test case (us)", "%.2f" % r_case_us, "%.2f" % g_case_us,
    "<= GoogleTest's", r_case_us <= g_case_us)

failing = 2000
r_fail = per_unit_instructions(ravix, "fail", failing)
g_fail = per_unit_instructions(gtest, "fail", failing)
r_fail_w = per_unit_syscalls(ravix, "fail", failing, "write")
g_fail_w = per_unit_syscalls(gtest, "fail", failing, "write")
r_fail_us = per_unit_wall(ravix, "fail", 20 * failing) * 1e6
g_fail_us = per_unit_wall(gtest, "fail", 20 * failing) * 1e6
row("one failing check, logged (instructions)", "%.0f" % r_fail, "%.0f" % g_fail,
    "<= 10,000", r_fail <= 10000)
row("  writes per failing check", "%.2f" % r_fail_w, "%.2f" % g_fail_w, "1", round(r_fail_w, 2) <= 1.0)
row("  wall time per failing check (us)", "%.2f" % r_fail_us, "%.2f" % g_fail_us, "", None)

throwing = 2000
r_throw = per_unit_instructions(ravix, "throw", throwing)
g_throw = per_unit_instructions(gtest, "throw", throwing)
r_throw_us = per_unit_wall(ravix, "throw", 10 * throwing) * 1e6
g_throw_us = per_unit_wall(gtest, "throw", 10 * throwing) * 1e6
row("one test case whose body throws std::runtime_error (instructions)", "%.0f" % r_throw,
    "%.0f" % g_throw, "<= 40,000", r_throw <= 40000)
row("  wall time per throwing test case (us)", "%.2f" % r_throw_us, "%.2f" % g_throw_us, "",
    None)

r_cc = compile_time(write("ravix_checks.cpp", checks_source(True)))
g_cc = compile_time(write("gtest_checks.cpp", checks_source(False)))
row("compile g++ -O2 -c, 100 test cases x 10 CHECK_EQUAL (s)", "%.2f (%.2fx)" % (r_cc, r_cc / g_cc),
    "%.2f" % g_cc, "<= 0.5x", r_cc / g_cc <= 0.5)

r_one = compile_time(write("ravix_one.cpp", one_case_source(True)))
g_one = compile_time(write("gtest_one.cpp", one_case_source(False)))
row("compile the umbrella header and one test case (s)", "%.3f (%.2fx)" % (r_one, r_one / g_one),
    "%.3f" % g_one, "<= 0.2x", r_one / g_one <= 0.2)

r_mem = peak_kib([ravix, "trivial", str(trivial)]) / 1024
g_mem = peak_kib([gtest, "trivial", str(trivial)]) / 1024
row("peak memory, 20,000 test cases (MiB)", "%.1f" % r_mem, "%.1f" % g_mem, "<= 16",
    r_mem <= 16)

print()
head = ("Workload", "Ravix.Test", "GoogleTest", "Target", "")
widths = [max(len(str(r[i])) for r in rows + [head]) for i in range(5)]
print("| " + " | ".join(h.ljust(w) for h, w in zip(head, widths)) + " |")
print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
for r in rows:
    print("| " + " | ".join(str(c).ljust(w) for c, w in zip(r, widths)) + " |")
