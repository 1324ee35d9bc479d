#!/usr/bin/env python3
"""Reads the JUnit file of a module run with junitparser, the reader many CI
scripts use, and checks that it sees every test case with its outcome: a
pass, a failure, an error, a skip, and the test case a fatal failure kept
from running."""
import argparse
import os
import subprocess
import sys
import tempfile

import junitparser


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--exe", required=True, help="the junit_results e2e module")
    opts = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="ravix-junitparser-") as work:
        path = os.path.join(work, "results.xml")
        env = {k: v for k, v in os.environ.items() if not k.startswith(("RAVIX_", "TEST_"))}
        subprocess.run([opts.exe, "--junit_file=" + path, "--log_level=nothing",
                        "--report_level=no"], env=env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=120)
        outcomes = {}
        for suite in junitparser.JUnitXml.fromfile(path):
            for case in suite:
                kinds = sorted(type(r).__name__ for r in case.result)
                outcomes[(case.classname, case.name)] = ",".join(kinds) or "passed"
    by_hand = 'junit & <results>.by "hand"'
    outcomes_suite = "junit & <results>.outcomes"
    expected = {
        (outcomes_suite, "passes"): "passed",
        (outcomes_suite, "fails_twice"): "Failure",
        (outcomes_suite, "aborts"): "Error",
        (outcomes_suite, "after_failure"): "Skipped",
        (by_hand, "crashes"): "Error",
        (by_hand, "never_runs"): "Skipped",
    }
    ok = len(outcomes) == 12
    for key, kind in expected.items():
        if outcomes.get(key) != kind:
            ok = False
            sys.stdout.write("%s: expected %s, junitparser read %s\n" % (key, kind, outcomes.get(key)))
    if not ok:
        sys.stdout.write("junitparser read: %r\n" % outcomes)
        return 1
    sys.stdout.write("junitparser reads every test case and its outcome\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
