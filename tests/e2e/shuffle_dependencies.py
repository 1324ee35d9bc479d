#!/usr/bin/env python3
"""Runs the "shuffle" tree of the dependency_order module with many seeds and
checks that no shuffled order skips a test case that declared order runs:
every dependant runs after what it depends on, and only "i", which depends
on a test case declared after it, is skipped, as in declared order. Also
checks that the seed of a clock-seeded run can be given back."""
import argparse
import os
import re
import subprocess
import sys

# Each test case and the test cases it must follow (directly or through the
# suites involved).
MUST_FOLLOW = {
    "b": "a", "d": "c", "e": "b", "f": "cde", "g": "a", "h": "ac",
}
EVERY_CASE = set("abcdefghj")


def run(exe, seed):
    env = {k: v for k, v in os.environ.items() if not k.startswith("RAVIX_")}
    proc = subprocess.run([exe, "shuffle", "--random=%d" % seed, "--log_level=test_suite",
                           "--report_level=no"],
                          env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)
    out = proc.stdout.decode()
    ran = [line for line in out.splitlines() if re.fullmatch(r"[a-j]", line)]
    skipped = re.findall(r'^Test (?:case|suite) "(\w+)"\s*is skipped$', out, re.M)
    return proc.returncode, ran, skipped


def seed_is_recoverable(exe):
    """A clock-seeded run names its seed after the report; that seed given
    back repeats the order."""
    env = {k: v for k, v in os.environ.items() if not k.startswith("RAVIX_")}
    first = subprocess.run([exe, "shuffle", "--random=1"], env=env, stdout=subprocess.PIPE,
                           stderr=subprocess.PIPE, timeout=60)
    found = re.search(r"^Ravix\.Test: note: .* --random=(\d+) repeats the order$",
                      first.stderr.decode(), re.M)
    if not found:
        print("no seed note after a clock-seeded run")
        return False
    again = subprocess.run([exe, "shuffle", "--random=" + found.group(1)], env=env,
                           stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)
    if again.stdout != first.stdout:
        print("seed %s does not repeat the order" % found.group(1))
        return False
    return True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--exe", required=True)
    parser.add_argument("--seeds", type=int, default=300)
    opts = parser.parse_args()

    orders = set()
    ok = True
    for seed in range(2, opts.seeds + 2):
        rc, ran, skipped = run(opts.exe, seed)
        orders.add("".join(ran))
        problems = []
        if rc != 0:
            problems.append("exit code %d" % rc)
        if set(ran) != EVERY_CASE or len(ran) != len(EVERY_CASE):
            problems.append("ran %s" % "".join(ran))
        if skipped != ["i"]:
            problems.append("skipped %s" % skipped)
        for case, before in MUST_FOLLOW.items():
            for b in before:
                if case in ran and b in ran and ran.index(b) > ran.index(case):
                    problems.append("%s ran before %s" % (case, b))
        if problems:
            ok = False
            print("seed %d: %s" % (seed, "; ".join(problems)))
    # The shuffle must still shuffle.
    if len(orders) < 2:
        ok = False
        print("only %d different orders over %d seeds" % (len(orders), opts.seeds))
    print("%d seeds, %d different orders" % (opts.seeds, len(orders)))
    ok = seed_is_recoverable(opts.exe) and ok
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
