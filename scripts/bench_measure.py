#!/usr/bin/env python3
# The measurements behind scripts/bench.sh: runs each workload for Ravix.Test
# and for GoogleTest in one run (and, for the compile workloads, for Catch2 and
# doctest when their headers are installed), and prints the table of figures,
# the ratio each target is about, and whether the target is met.
#   bench_measure.py <source root> <build directory> <scratch directory>
import json
import os
import subprocess
import sys
import time

root, build, work = sys.argv[1:4]
bench = os.path.join(build, "bench")
ravix = os.path.join(bench, "ravix_workload")
gtest = os.path.join(bench, "gtest_workload")
devnull = subprocess.DEVNULL
CXX = os.environ.get("CXX", "g++")


# ---- measuring tools --------------------------------------------------------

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


def wall(cmd, runs=5, env=None):
    best = None
    for _ in range(runs):
        start = time.perf_counter()
        subprocess.run(cmd, stdout=devnull, stderr=devnull, check=False, env=env)
        elapsed = time.perf_counter() - start
        best = elapsed if best is None else min(best, elapsed)
    return best


def per_unit_wall(cmd_of_size, size, env=None):
    return (wall(cmd_of_size(size), env=env) - wall(cmd_of_size(0), env=env)) / size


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


# ---- the compile workloads, written for each framework ----------------------

# How each framework spells the include, a test case and an equality check.
FRAMEWORKS = {
    "ravix_light": ("#include <ravix/test/light.hpp>", "RAVIX_AUTO_TEST_CASE(%s)",
                    "RAVIX_CHECK_EQUAL(%s, %s);"),
    "ravix": ("#include <ravix/test/unit_test.hpp>", "RAVIX_AUTO_TEST_CASE(%s)",
              "RAVIX_CHECK_EQUAL(%s, %s);"),
    "gtest": ("#include <gtest/gtest.h>", "TEST(bench, %s)", "EXPECT_EQ(%s, %s);"),
    "catch2": ("#include <catch2/catch.hpp>", 'TEST_CASE("%s")', "CHECK(%s == %s);"),
    "doctest": ("#include <doctest/doctest.h>", 'TEST_CASE("%s")', "CHECK_EQ(%s, %s);"),
}
PEER_HEADERS = {"catch2": "/usr/include/catch2/catch.hpp",
                "doctest": "/usr/include/doctest/doctest.h"}


def available(framework):
    header = PEER_HEADERS.get(framework)
    return header is None or os.path.exists(header)


def test_file(framework, cases, checks):
    include, case, check = FRAMEWORKS[framework]
    lines = [include, "int f(int x);"]
    for c in range(cases):
        lines.append((case % ("case_%d" % c)) + " {")
        for k in range(checks):
            lines.append("    " + check % ("f(%d)" % (c * checks + k), "%d" % (c + k)))
        lines.append("}")
    path = os.path.join(work, "%s_%dx%d.cpp" % (framework, cases, checks))
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")
    return path


def compile_time(path, runs=3):
    cmd = [CXX, "-std=c++17", "-O2", "-c", "-I", os.path.join(root, "include"), path, "-o",
           os.path.join(work, "out.o")]
    subprocess.run(cmd, check=True)
    return min(wall(cmd, 1) for _ in range(runs))


def compile_times(cases, checks):
    return {fw: compile_time(test_file(fw, cases, checks)) if available(fw) else None
            for fw in FRAMEWORKS}


# ---- checks in a loop, from the Google Benchmark program --------------------

def checks_in_loops():
    """Instructions and wall time per check of each loop of bench_checks."""
    exe = os.path.join(bench, "bench_checks")
    loops = {"ravix_passing_checks": "ravix_check_equal_pass",
             "gtest_passing_checks": "gtest_expect_eq_pass",
             "ravix_failing_checks": "ravix_check_equal_fail"}
    json_out = os.path.join(work, "checks.json")
    run = [exe, "--benchmark_format=json", "--benchmark_out=" + json_out]
    instructions = {}
    for loop in loops:
        # Exact names: a loop's out-of-line cold part must not toggle collection off.
        instructions[loop] = callgrind_total(
            run, ["--collect-atstart=no", "--toggle-collect=(anonymous namespace)::%s(long)" % loop])
    checks = {b["name"].split("/")[0]: b["checks"] for b in json.load(open(json_out))["benchmarks"]}
    subprocess.run(run, stdout=devnull, stderr=devnull, check=True)
    ns = {b["name"].split("/")[0]: b["real_time"] * b["iterations"] / b["checks"]
          for b in json.load(open(json_out))["benchmarks"]}
    return ({loop: instructions[loop] / checks[name] for loop, name in loops.items()},
            {loop: ns[name] for loop, name in loops.items()})


# ---- the table --------------------------------------------------------------

rows = []


def fmt(value, pattern):
    return "-" if value is None else pattern % value


def row(workload, ours, gtest_value=None, catch2=None, doctest=None, ratio=None, target="",
        met=None):
    verdict = "" if met is None else "met" if met else "NOT met"
    rows.append((workload, ours, gtest_value or "-", catch2 or "-", doctest or "-",
                 "" if ratio is None else "%.2fx" % ratio, target, verdict))
    print("  measured: %s" % workload.strip(), flush=True)


print("Measuring (callgrind runs take a few minutes)...", flush=True)

instr, ns = checks_in_loops()
# Judged as shown: the loop's own entry and exit, shared by a batch of checks,
# add a few hundredths.
row("passing RAVIX_CHECK_EQUAL of two ints, in a loop (instructions)",
    "%.1f" % instr["ravix_passing_checks"], "%.1f" % instr["gtest_passing_checks"],
    target="<= 16", met=round(instr["ravix_passing_checks"], 1) <= 16)
row("  wall time per passing check (ns)", "%.2f" % ns["ravix_passing_checks"],
    "%.2f" % ns["gtest_passing_checks"],
    ratio=ns["ravix_passing_checks"] / ns["gtest_passing_checks"])
row("failing RAVIX_CHECK_EQUAL, logged, in a loop (instructions)",
    "%.0f" % instr["ravix_failing_checks"], target="<= 8,000",
    met=instr["ravix_failing_checks"] <= 8000)

failing = 2000
r_fail = per_unit_instructions(ravix, "fail", failing)
g_fail = per_unit_instructions(gtest, "fail", failing)
r_fail_w = per_unit_syscalls(ravix, "fail", failing, "write")
g_fail_w = per_unit_syscalls(gtest, "fail", failing, "write")
r_fail_us = per_unit_wall(lambda n: [ravix, "fail", str(n)], 20 * failing) * 1e6
g_fail_us = per_unit_wall(lambda n: [gtest, "fail", str(n)], 20 * failing) * 1e6
row("  the same in a whole module, logged to a file (instructions)", "%.0f" % r_fail,
    "%.0f" % g_fail, ratio=r_fail / g_fail)
row("  writes per failing check", "%.2f" % r_fail_w, "%.2f" % g_fail_w, target="1",
    met=round(r_fail_w, 2) <= 1.0)
row("  wall time per failing check (us)", "%.2f" % r_fail_us, "%.2f" % g_fail_us,
    ratio=r_fail_us / g_fail_us)

throwing = 2000
r_throw = per_unit_instructions(ravix, "throw", throwing)
g_throw = per_unit_instructions(gtest, "throw", throwing)
r_throw_us = per_unit_wall(lambda n: [ravix, "throw", str(n)], 10 * throwing) * 1e6
g_throw_us = per_unit_wall(lambda n: [gtest, "throw", str(n)], 10 * throwing) * 1e6
row("a test case whose body throws std::runtime_error (instructions)", "%.0f" % r_throw,
    "%.0f" % g_throw, ratio=r_throw / g_throw, target="<= 35,000", met=r_throw <= 35000)
row("  wall time per throwing test case (us)", "%.2f" % r_throw_us, "%.2f" % g_throw_us,
    ratio=r_throw_us / g_throw_us)

trivial = 20000
r_case = per_unit_instructions(ravix, "trivial", trivial)
g_case = per_unit_instructions(gtest, "trivial", trivial)
row("one trivial test case among 20,000 (instructions)", "%.0f" % r_case, "%.0f" % g_case,
    ratio=r_case / g_case)
r_case_us = per_unit_wall(lambda n: [ravix, "trivial", str(n)], trivial) * 1e6
g_case_us = per_unit_wall(lambda n: [gtest, "trivial", str(n)], trivial) * 1e6
row("  wall time per test case, 20,000 test cases (us)", "%.2f" % r_case_us, "%.2f" % g_case_us,
    ratio=r_case_us / g_case_us, target="<= 1.5x", met=r_case_us <= 1.5 * g_case_us)
r_case_sys = per_unit_syscalls(ravix, "trivial", trivial)
g_case_sys = per_unit_syscalls(gtest, "trivial", trivial)
row("  system calls per test case (SIGILL monitored)", "%.1f" % r_case_sys, "%.1f" % g_case_sys,
    target="<= 12", met=r_case_sys <= 12)
junit = os.path.join(work, "junit.xml")
junit_env = dict(os.environ, RAVIX_TEST_JUNIT_FILE=junit)
r_junit_us = per_unit_wall(lambda n: [ravix, "trivial", str(n)], trivial, env=junit_env) * 1e6
g_junit_us = per_unit_wall(lambda n: [gtest, "--gtest_output=xml:" + junit, "trivial", str(n)],
                           trivial) * 1e6
row("  the same with a JUnit file (us)", "%.2f" % r_junit_us, "%.2f" % g_junit_us,
    ratio=r_junit_us / g_junit_us)
r_mem = peak_kib([ravix, "trivial", str(trivial)]) / 1024
g_mem = peak_kib([gtest, "trivial", str(trivial)]) / 1024
row("  peak memory, 20,000 test cases (MiB)", "%.1f" % r_mem, "%.1f" % g_mem,
    ratio=r_mem / g_mem, target="<= 15", met=r_mem <= 15)

million = 1000000
r_million = wall([ravix, "trivial", str(million)], runs=3)
g_million = wall([gtest, "trivial", str(million)], runs=3)
row("1,000,000 trivial test cases, whole run (s)", "%.2f" % r_million, "%.2f" % g_million,
    ratio=r_million / g_million, target="<= 1.5x", met=r_million <= 1.5 * g_million)
r_million_mb = peak_kib([ravix, "trivial", str(million)]) * 1024 / 1e6
g_million_mb = peak_kib([gtest, "trivial", str(million)]) * 1024 / 1e6
row("  peak memory (MB)", "%.0f" % r_million_mb, "%.0f" % g_million_mb,
    ratio=r_million_mb / g_million_mb, target="<= 232", met=r_million_mb <= 232)

peers_note = [fw for fw in PEER_HEADERS if not available(fw)]
# The light header must keep a one-case file near doctest's cost; the
# 100 x 10 file must stay below doctest's through either header.
for cases, checks, label, limit, umbrella_judged in (
        (1, 1, "the include and one test case", 1.5, False),
        (100, 10, "100 test cases x 10 equality checks", 1.0, True)):
    t = compile_times(cases, checks)
    target = "<= %sx doctest" % ("1.5" if limit == 1.5 else "1")
    for fw, workload, judged in (
            ("ravix_light", "compile g++ -O2 -c, %s, light.hpp (s)" % label, True),
            ("ravix", "  the same through unit_test.hpp (s)", umbrella_judged)):
        doctest = t["doctest"]
        ratio = None if doctest is None else t[fw] / doctest
        row(workload, "%.3f" % t[fw], "%.3f" % t["gtest"], fmt(t["catch2"], "%.3f"),
            fmt(doctest, "%.3f"), ratio=ratio, target=target if judged else "",
            met=None if ratio is None or not judged else ratio <= limit)

print()
head = ("Workload", "Ravix.Test", "GoogleTest", "Catch2", "doctest", "Ratio", "Target", "")
widths = [max(len(str(r[i])) for r in rows + [head]) for i in range(len(head))]
print("| " + " | ".join(h.ljust(w) for h, w in zip(head, widths)) + " |")
print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
for r in rows:
    print("| " + " | ".join(str(c).ljust(w) for c, w in zip(r, widths)) + " |")
print()
print("Ratio: Ravix.Test's figure over GoogleTest's, or over doctest's for the compile rows.")
if peers_note:
    print("Not installed, so not measured: %s (scripts/bench.sh installs them when run as root)."
          % ", ".join(peers_note))
if any(r[-1] == "NOT met" for r in rows):
    sys.exit(1)
