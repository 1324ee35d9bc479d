#!/usr/bin/env python3
"""Runs test modules with the JUnit file and the premature-exit marker
pointed at every kind of path a runner may give (nothing, an old regular
file, a directory, a device node, a FIFO, a symbolic link), kills one run,
and checks that the library replaces or removes regular files only, that
every JUnit file it leaves is whole and valid against the project's schema,
and that its times are wall-clock seconds.

Everything happens in a temporary directory; the device node is one this
script makes there (the null device's numbers), never a system path."""
import argparse
import os
import signal
import stat
import subprocess
import sys
import tempfile
import threading
import time
import xml.dom.minidom

FAILURES = []


def check(condition, what):
    if not condition:
        FAILURES.append(what)
        sys.stdout.write("FAILED: %s\n" % what)


def environment(extra):
    env = {k: v for k, v in os.environ.items()
           if not k.startswith(("RAVIX_", "TEST_", "XML_OUTPUT", "TESTBRIDGE"))}
    env.update(extra)
    return env


def run(exe, workdir, args, extra_env=None, timeout=120):
    return subprocess.run([exe, "--log_level=nothing", "--report_level=no"] + args, cwd=workdir,
                          env=environment(extra_env or {}), stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, timeout=timeout)


def validate(schema, path, what):
    proc = subprocess.run(["xmllint", "--noout", "--schema", schema, path],
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    check(proc.returncode == 0, "%s is valid against the schema: %s" % (what, proc.stdout.decode()))


def cases_of(path):
    document = xml.dom.minidom.parse(path)
    return {(c.getAttribute("classname"), c.getAttribute("name")): c
            for c in document.getElementsByTagName("testcase")}


def make_device(path):
    os.mknod(path, 0o666 | stat.S_IFCHR, os.makedev(1, 3))


def junit_targets(opts, work):
    exe, schema = opts.exe, opts.schema

    # Nothing there: the file appears, valid, with wall-clock times.
    fresh = os.path.join(work, "fresh.xml")
    run(exe, work, ["--junit_file=" + fresh, "--run_test=quick,slow"])
    validate(schema, fresh, "a finished run's file")
    cases = cases_of(fresh)
    sleeps = float(cases[("ci_runner.slow", "sleeps")].getAttribute("time"))
    check(0.29 <= sleeps < 5, "a test case sleeping 300 ms takes its wall-clock time, not %s" % sleeps)
    timed_out = float(cases[("ci_runner.slow", "runs_out_of_time")].getAttribute("time"))
    check(0.9 <= timed_out < 5, "a time limit of 1 s shows as about 1 s, not %s" % timed_out)
    check(not [n for n in os.listdir(work) if ".tmp." in n], "no temporary file is left behind")
    mask = os.umask(0)
    os.umask(mask)
    check(stat.S_IMODE(os.stat(fresh).st_mode) == 0o666 & ~mask,
          "the file is as readable as any the process creates")

    # An old result is removed at start: a run that ends before any test
    # case (a filter that chooses nothing) leaves no file at all.
    old = os.path.join(work, "old.xml")
    with open(old, "w") as f:
        f.write("<testsuites/>\n")
    proc = run(exe, work, ["--junit_file=" + old, "--run_test=no_such_test"])
    check(proc.returncode == 200, "a filter that chooses nothing ends with 200")
    check(not os.path.exists(old), "an old JUnit file is removed although nothing ran")

    # A directory is refused before anything runs and is left as it is.
    directory = os.path.join(work, "a_directory")
    os.mkdir(directory)
    proc = run(exe, work, ["--junit_file=" + directory, "--run_test=quick"])
    check(proc.returncode == 200 and b"cannot open the JUnit file" in proc.stderr,
          "a directory as the JUnit file is refused: %r" % proc.stderr)
    check(os.path.isdir(directory) and not os.listdir(directory), "the directory is untouched")

    # A device node is written in place, never replaced.
    device = os.path.join(work, "null_device")
    make_device(device)
    proc = run(exe, work, ["--junit_file=" + device, "--run_test=quick"])
    check(proc.returncode == 201, "a run writing to a device node ends as usual")
    check(stat.S_ISCHR(os.lstat(device).st_mode), "the device node is still a device node")

    # A FIFO gets the whole document, in place.
    fifo = os.path.join(work, "a_fifo")
    os.mkfifo(fifo)
    received = []
    reader = threading.Thread(target=lambda: received.append(open(fifo, "rb").read()))
    reader.start()
    run(exe, work, ["--junit_file=" + fifo, "--run_test=quick"])
    reader.join(30)
    check(stat.S_ISFIFO(os.lstat(fifo).st_mode), "the FIFO is still a FIFO")
    check(received and b"</testsuites>" in received[0], "the FIFO's reader got the document")
    proc = run(exe, work, ["--junit_file=" + fifo, "--run_test=quick"], timeout=30)
    check(b"Ravix.Test: warning: cannot write the JUnit file" in proc.stderr,
          "a FIFO nobody reads gets a warning, not a hang: %r" % proc.stderr)

    # A symbolic link is written through, and stays a link.
    target = os.path.join(work, "link_target.xml")
    link = os.path.join(work, "a_link.xml")
    open(target, "w").close()
    os.symlink(target, link)
    run(exe, work, ["--junit_file=" + link, "--run_test=quick"])
    check(os.path.islink(link), "the symbolic link is still a link")
    validate(schema, target, "the file written through a symbolic link")

    # exit() in a test case: the file names it and lists what never ran.
    exited = os.path.join(work, "exited.xml")
    proc = run(exe, work, ["--junit_file=" + exited, "--run_test=quick,stops/exits"])
    check(proc.returncode == 200, "exit() in a test case ends with 200, not the code it chose")
    validate(schema, exited, "the file of a run that called exit")
    cases = cases_of(exited)
    check(cases[("ci_runner.stops", "exits")].getElementsByTagName("error"),
          "the test case that called exit shows as an error")

    # Killed while a test case hangs: everything that ended is in the file.
    killed = os.path.join(work, "killed.xml")
    module = subprocess.Popen([exe, "--junit_file=" + killed, "--run_test=quick,stops/hangs",
                               "--log_level=nothing", "--report_level=no"], cwd=work,
                              env=environment({}), stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL)
    started = False
    for line in module.stdout:
        if line == b"hanging\n":
            started = True
            break
    check(started, "the hanging test case started")
    module.send_signal(signal.SIGTERM)
    module.wait(30)
    check(module.returncode == -signal.SIGTERM, "the killed run ends by SIGTERM")
    validate(schema, killed, "the file of a killed run")
    cases = cases_of(killed)
    check(("ci_runner.quick", "passes") in cases and ("ci_runner.quick", "fails") in cases,
          "a killed run's file holds the test cases that ended: %s" % sorted(cases))
    check(cases[("ci_runner.quick", "fails")].getElementsByTagName("failure"),
          "and their outcomes")


def premature_exit_marker(opts, work):
    exe = opts.exe

    # The runner's own regular file is taken over and removed at the end.
    marker = os.path.join(work, "marker")
    open(marker, "w").close()
    run(exe, work, ["--run_test=quick"], {"TEST_PREMATURE_EXIT_FILE": marker})
    check(not os.path.exists(marker), "an existing regular marker is removed at a normal end")

    # A directory, a device node, a FIFO and a symbolic link stay as they were.
    directory = os.path.join(work, "marker_directory")
    os.mkdir(directory)
    device = os.path.join(work, "marker_device")
    make_device(device)
    fifo = os.path.join(work, "marker_fifo")
    os.mkfifo(fifo)
    target = os.path.join(work, "marker_target")
    open(target, "w").close()
    link = os.path.join(work, "marker_link")
    os.symlink(target, link)
    for path, still in ((directory, os.path.isdir), (device, lambda p: stat.S_ISCHR(os.lstat(p).st_mode)),
                        (fifo, lambda p: stat.S_ISFIFO(os.lstat(p).st_mode)),
                        (link, os.path.islink)):
        proc = run(exe, work, ["--run_test=quick"], {"TEST_PREMATURE_EXIT_FILE": path})
        check(still(path), "the marker path %s is left as it was" % os.path.basename(path))
        check(b"Ravix.Test: warning: the premature exit file" in proc.stderr,
              "a warning names the marker that is not a regular file: %r" % proc.stderr)
    check(os.path.exists(target), "the link's target is left alone")

    # A marker the module created is gone after a normal end, and stays
    # after exit() as the runner's sign of a premature end.
    created = os.path.join(work, "created_marker")
    run(exe, work, ["--run_test=quick"], {"TEST_PREMATURE_EXIT_FILE": created})
    check(not os.path.exists(created), "the marker the module made is removed at the end")
    run(exe, work, ["--run_test=stops/exits"], {"TEST_PREMATURE_EXIT_FILE": created})
    check(os.path.isfile(created), "the marker stays when the module calls exit")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--exe", required=True)
    parser.add_argument("--schema", required=True)
    opts = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="ravix-paths-") as work:
        junit_targets(opts, work)
        premature_exit_marker(opts, work)
    if FAILURES:
        return 1
    sys.stdout.write("every output path behaves\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
