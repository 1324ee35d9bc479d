#!/usr/bin/env python3
"""Ends runs of the torture module badly and checks that each still says what
happened: SIGTERM and SIGINT sent mid-run (the log names the running test
case, the report and the JUnit file are written, the process dies by the
same signal), a run killed outright (its log, in both formats, holds every
test case that ended), result files on a full device (result code 200), and
the detailed report written in a few large writes rather than line by line.

The test waits for the marker the module prints before it signals; nothing
depends on timing. Everything happens in a temporary directory; the full
device is a node this script makes there (the numbers of the system's full
device), never a system path."""
import argparse
import os
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import xml.dom.minidom

FAILURES = []


def check(condition, what, detail=""):
    sys.stdout.write("%s: %s\n" % ("ok" if condition else "FAILED", what))
    if not condition:
        sys.stdout.write("  %s\n" % detail)
        FAILURES.append(what)


def environment():
    return {k: v for k, v in os.environ.items()
            if not k.startswith(("RAVIX_", "TEST_", "XML_OUTPUT", "TESTBRIDGE"))}


def default_sigint():
    # A shell running this in the background may have left SIGINT ignored,
    # which the module rightly keeps.
    signal.signal(signal.SIGINT, signal.SIG_DFL)


def start_waiting(exe, work, args, stdout, tree="signalled"):
    """Starts one of the module's signalled trees; returns once its body waits."""
    module = subprocess.Popen([exe, tree] + args, cwd=work, env=environment(),
                              stdout=stdout, stderr=subprocess.PIPE, preexec_fn=default_sigint)
    waiting = False
    for line in module.stderr:
        if line == b"waiting\n":
            waiting = True
            break
    check(waiting, "the waiting test case started")
    return module


def signalled_run(exe, work, sig, text):
    name = signal.Signals(sig).name
    junit = os.path.join(work, "%s.xml" % name)
    with open(os.path.join(work, "%s.log" % name), "wb") as log:
        module = start_waiting(exe, work, ["--junit_file=" + junit, "--report_level=short"], log)
        module.send_signal(sig)
        rest = module.stderr.read()
        module.wait(60)
    with open(os.path.join(work, "%s.log" % name), "rb") as f:
        logged = f.read().decode()
    check(module.returncode == -sig, "%s ends the module by %s" % (name, name),
          "exit status %s" % module.returncode)
    check('fatal error in "waits_for_a_signal": signal: %s (%s)' % (name, text) in logged,
          "the log names the running test case and %s" % name, logged)
    check('error in "fails_a_check"' in logged, "the log keeps the earlier failure")
    check('ran after a fatal failure' not in logged, "nothing runs after %s" % name)
    check(b'Test suite "signalled" failed with:' in rest and b"1 test case out of 4 skipped" in rest,
          "the report is written", rest)
    cases = {c.getAttribute("name"): c
             for c in xml.dom.minidom.parse(junit).getElementsByTagName("testcase")}
    check(sorted(cases) == ["fails_a_check", "never_runs", "still_runs", "waits_for_a_signal"],
          "the JUnit file lists every test case", sorted(cases))
    errors = cases["waits_for_a_signal"].getElementsByTagName("error")
    check(errors and name in errors[0].getAttribute("message") + errors[0].toxml(),
          "the JUnit file holds the signal as the running test case's error")
    check(cases["never_runs"].getElementsByTagName("skipped"), "what never ran shows as skipped")


def signalled_thread(exe, work):
    log_path = os.path.join(work, "thread.log")
    with open(log_path, "wb") as log:
        module = start_waiting(exe, work, [], log, "signalled_in_a_thread")
        module.send_signal(signal.SIGTERM)
        rest = module.stderr.read()
        module.wait(60)
    with open(log_path, "rb") as f:
        logged = f.read().decode()
    check(module.returncode == -signal.SIGTERM, "SIGTERM landing in a body's thread ends the module by SIGTERM",
          "exit status %s" % module.returncode)
    check(rest.startswith(b"the worker's wait ended\n"),
          "the handler in the body's thread hands the signal on and returns", rest)
    check('fatal error in "waits_in_a_thread": signal: SIGTERM (termination requested)' in logged,
          "and the run's thread ends the test case with it", logged)


def killed_run(exe, work, log_format, ended_marks):
    log_path = os.path.join(work, "killed_%s.log" % log_format)
    with open(log_path, "wb") as log:
        module = start_waiting(exe, work, ["--log_level=all", "--log_format=" + log_format], log)
        module.kill()
        module.wait(60)
    with open(log_path, "rb") as f:
        logged = f.read().decode()
    for mark in ended_marks:
        check(mark in logged, "a killed run's %s log holds %r" % (log_format, mark), logged)


def full_device(exe, work):
    device = os.path.join(work, "full_device")
    os.mknod(device, 0o666 | stat.S_IFCHR, os.makedev(1, 7))
    proc = subprocess.run([exe, "fork_child", "--junit_file=" + device], cwd=work,
                          env=environment(), stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    check(proc.returncode == 200, "a JUnit file on a full device makes 200", proc.returncode)
    check(b"Ravix.Test: warning: cannot write the JUnit file" in proc.stderr,
          "with a warning", proc.stderr)
    with open(device, "wb") as full:
        proc = subprocess.run([exe, "fork_child"], cwd=work, env=environment(), stdout=full,
                              stderr=subprocess.PIPE)
    check(proc.returncode == 200, "a log on a full device makes 200", proc.returncode)
    check(b"Ravix.Test: warning: cannot write the log" in proc.stderr,
          "with a warning", proc.stderr)
    check(stat.S_ISCHR(os.lstat(device).st_mode), "the device node is still a device node")


def report_writes(exe, work):
    if not shutil.which("strace"):
        sys.stdout.write("skipped: the detailed report's writes (no strace)\n")
        return
    trace = os.path.join(work, "report.trace")
    env = environment()
    # The leak checker of a sanitizer build refuses to run under a tracer.
    env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"), "detect_leaks=0"]))
    proc = subprocess.run(["strace", "-f", "-e", "trace=write", "-o", trace, exe, "many",
                           "--report_level=detailed", "--log_level=nothing"], cwd=work,
                          env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    check(proc.returncode == 0, "the many test cases pass under strace", proc.stderr[-2000:])
    report_size = len(proc.stderr)
    with open(trace) as f:
        writes = sum(1 for line in f if "write(2," in line)
    # 500 test cases and 6 suites, about 40 kB: a write per 8 kB buffer.
    check(0 < writes <= report_size // 8192 + 2,
          "the detailed report of %d bytes takes %d writes" % (report_size, writes))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--exe", required=True)
    opts = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="ravix-endings-") as work:
        signalled_run(opts.exe, work, signal.SIGTERM, "termination requested")
        signalled_run(opts.exe, work, signal.SIGINT, "interrupted")
        signalled_thread(opts.exe, work)
        killed_run(opts.exe, work, "HRF", ['Running 4 test cases...', 'error in "fails_a_check"',
                                           'Leaving test case "fails_a_check"',
                                           'Entering test case "waits_for_a_signal"'])
        killed_run(opts.exe, work, "XML", ['<TestCase name="still_runs"',
                                           '<Error file=', '</TestCase><TestCase name="waits_for_a_signal"'])
        full_device(opts.exe, work)
        report_writes(opts.exe, work)
    if FAILURES:
        sys.stdout.write("%d failed\n" % len(FAILURES))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
