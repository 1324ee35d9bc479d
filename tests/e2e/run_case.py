#!/usr/bin/env python3
"""Runs one end-to-end case and compares what the module printed with the
case's expected files.

A case folder holds:
  module or module.cpp   which test module to run (see CMakeLists.txt)
  header_only            optional: module.cpp is a single-file module, built
                         without the library (it says why)
  args                   optional: the arguments, one per line
  env                    optional: NAME=VALUE lines added to the environment
  files/                 optional: copied into the empty working directory
  stdout, stderr, rc     the expected standard output, standard error and
                         exit code
  outputs                optional: names of files the module leaves in its
                         working directory, one per line, each compared with
                         the case's file of the same name ("(no such file)"
                         stands for one that is not there)
  exact_lines            optional: compare the modules' own line numbers
                         exactly (it says why); elsewhere they are <line>
  xml                    optional: names of the streams (stdout, stderr) or
                         output files, one per line, whose whole content must
                         parse as one well-formed XML document
  expected_from          optional: the name of another case whose expected
                         files this one shares (a second build of the same
                         tests must print the same); this case's own source
                         paths read as that case's

With --valgrind the module runs under valgrind's memcheck, which must find
no error and no leak at exit (the faults test bodies commit on purpose are
suppressed by memcheck.supp): an error changes the exit code to 99, and
memcheck's findings are shown when a comparison fails.

With RAVIX_E2E_UPDATE=1 the expected files are rewritten from the actual
output instead; read every rewritten file in the diff before committing.
"""
import argparse
import difflib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.dom.minidom

MODULE_LINE = (re.compile(r"(tests/e2e/[\w./-]+\.[ch]pp)\(\d+\)"), r"\1(<line>)")
MODULE_XML_LINE = (re.compile(r'(file="tests/e2e/[\w./-]+\.[ch]pp" line=")\d+"'), r'\1<line>"')
MODULE_JUNIT_LINE = (re.compile(r"(tests/e2e/[\w./-]+\.[ch]pp):\d+:"), r"\1:<line>:")
MODULE_LINES = (MODULE_LINE, MODULE_XML_LINE, MODULE_JUNIT_LINE)

# What truly varies from run to run, and nothing else.
NORMALISATIONS = [
    # processor time of a test case; a fast one may take 0, which writes no
    # time at all (a suite's time is always 0 and stays exact)
    (re.compile(r'^(Leaving test case ".*")(; testing time: \d+(ms|mks))?$', re.M),
     r"\1; testing time: <time>"),
    (re.compile(r"<TestingTime>\d+</TestingTime>"), "<TestingTime><time></TestingTime>"),
    # the seconds of JUnit XML
    (re.compile(r'( time=")\d+\.\d{6}"'), r'\1<time>"'),
    # the library's own source lines move with every edit of the library
    (re.compile(r"(include/ravix/test/impl/[\w./]+\.ipp)\((\d+)\)"), r"\1(<line>)"),
    (re.compile(r'(file="include/ravix/test/impl/[\w./]+\.ipp" line=")\d+"'), r'\1<line>"'),
    # the modules' own source lines move with every edit of a module; a case
    # whose subject is the location itself holds an `exact_lines` file
    MODULE_LINE,
    MODULE_XML_LINE,
    MODULE_JUNIT_LINE,
    # a random-order seed taken from the clock: ten digits from 2001 to 2286,
    # longer than any seed the cases give themselves
    (re.compile(r"(Test cases order is shuffled using seed: )\d{10}\b"), r"\1<clock>"),
    # the same seed in the note after the report and in the JUnit file
    (re.compile(r"(shuffled with the seed )\d{10}( taken from the clock; --random=)\d{10}\b"),
     r"\1<clock>\2<clock>"),
    (re.compile(r'(<property name="random_seed" value=")\d{10}"'), r'\1<clock>"'),
]


def normalise(text, exact_lines=False):
    for rule in NORMALISATIONS:
        if not (exact_lines and rule in MODULE_LINES):
            pattern, replacement = rule
            text = pattern.sub(replacement, text)
    return text


def read_lines(path):
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as f:
        return [line.rstrip("\n") for line in f]


def case_environment(case_dir):
    env = {k: v for k, v in os.environ.items() if not k.startswith("RAVIX_")}
    for line in read_lines(os.path.join(case_dir, "env")):
        if line:
            name, _, value = line.partition("=")
            env[name] = value
    return env


def compare(name, expected, actual):
    if expected == actual:
        return True
    sys.stdout.write("--- %s differs:\n" % name)
    sys.stdout.writelines(
        difflib.unified_diff(expected.splitlines(True), actual.splitlines(True),
                             "expected " + name, "actual " + name))
    sys.stdout.write("\n")
    return False


def check_well_formed(name, text):
    try:
        xml.dom.minidom.parseString(text.encode("utf-8", "surrogateescape"))
        return True
    except Exception as error:  # the parser raises several kinds
        sys.stdout.write("--- %s is not well-formed XML: %s\n" % (name, error))
        return False


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--exe", required=True)
    parser.add_argument("--case", required=True)
    parser.add_argument("--valgrind", action="store_true")
    opts = parser.parse_args()

    case_dir = opts.case
    args = read_lines(os.path.join(case_dir, "args"))
    workdir = tempfile.mkdtemp(prefix="ravix-e2e-")
    memcheck_log = workdir + ".memcheck"
    command = [opts.exe] + args
    if opts.valgrind:
        # Still-reachable blocks are the services' and streams' own, alive
        # by design until the process ends; every other kind is a leak.
        command = ["valgrind", "--quiet", "--error-exitcode=99", "--leak-check=full",
                   "--show-leak-kinds=definite,indirect,possible",
                   "--errors-for-leak-kinds=definite,indirect,possible",
                   "--suppressions=" + os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                    "memcheck.supp"),
                   "--log-file=" + memcheck_log] + command
    try:
        files = os.path.join(case_dir, "files")
        if os.path.isdir(files):
            shutil.copytree(files, workdir, dirs_exist_ok=True)
        proc = subprocess.run(command, cwd=workdir, env=case_environment(case_dir),
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=600)
        outputs = {}
        for name in read_lines(os.path.join(case_dir, "outputs")):
            if name:
                path = os.path.join(workdir, name)
                if os.path.exists(path):
                    with open(path, "rb") as f:
                        outputs[name] = f.read()
                else:
                    outputs[name] = b"(no such file)\n"
    finally:
        shutil.rmtree(workdir, ignore_errors=True)
    findings = ""
    if opts.valgrind:
        with open(memcheck_log, encoding="utf-8", errors="replace") as f:
            findings = f.read()
        os.remove(memcheck_log)

    exact_lines = os.path.exists(os.path.join(case_dir, "exact_lines"))
    expected_dir = case_dir
    shared = read_lines(os.path.join(case_dir, "expected_from"))
    if shared:
        expected_dir = os.path.join(os.path.dirname(os.path.abspath(case_dir)), shared[0])
        own_path = "tests/e2e/cases/%s/" % os.path.basename(os.path.abspath(case_dir))
        shared_path = "tests/e2e/cases/%s/" % shared[0]
        proc.stdout = proc.stdout.replace(own_path.encode(), shared_path.encode())
        proc.stderr = proc.stderr.replace(own_path.encode(), shared_path.encode())
    actual = {
        "stdout": normalise(proc.stdout.decode("utf-8", "backslashreplace"), exact_lines),
        "stderr": normalise(proc.stderr.decode("utf-8", "backslashreplace"), exact_lines),
        "rc": "%d\n" % proc.returncode,
    }
    for name, raw in outputs.items():
        actual[name] = normalise(raw.decode("utf-8", "backslashreplace"), exact_lines)

    if os.environ.get("RAVIX_E2E_UPDATE") == "1" and not shared:
        for name, text in actual.items():
            with open(os.path.join(case_dir, name), "w", encoding="utf-8") as f:
                f.write(text)
        return 0

    ok = True
    for name in read_lines(os.path.join(case_dir, "xml")):
        if name:
            raw = {"stdout": proc.stdout, "stderr": proc.stderr}.get(name, outputs.get(name, b""))
            ok = check_well_formed(name, raw.decode("utf-8", "surrogateescape")) and ok
    for name, text in actual.items():
        path = os.path.join(expected_dir, name)
        expected = open(path, encoding="utf-8").read() if os.path.exists(path) else ""
        ok = compare(name, expected, text) and ok
    if not ok and findings:
        sys.stdout.write("--- memcheck found:\n" + findings)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
