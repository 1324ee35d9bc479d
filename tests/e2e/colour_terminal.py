#!/usr/bin/env python3
"""Runs the "colours" tree of the run_control module with standard output, or
standard error, or neither on a pseudo-terminal, and checks that colour
appears exactly where the stream is a terminal (log lines on standard
output, the report's verdict on standard error), that pipes get the plain
bytes, and how --color_output and NO_COLOR decide."""
import argparse
import os
import pty
import subprocess
import sys

RED, BOLD_RED, YELLOW, RESET = "\033[31m", "\033[1;31m", "\033[33m", "\033[0m"


def run(exe, terminal, args=(), env_extra=None):
    """Returns (stdout, stderr) as text; `terminal` names the stream that is
    a pseudo-terminal ("stdout", "stderr" or None)."""
    env = {k: v for k, v in os.environ.items()
           if not k.startswith("RAVIX_") and k != "NO_COLOR"}
    env.update(env_extra or {})
    master = slave = None
    streams = {"stdout": subprocess.PIPE, "stderr": subprocess.PIPE}
    if terminal:
        master, slave = pty.openpty()
        streams[terminal] = slave
    proc = subprocess.Popen([exe, "colours"] + list(args), env=env, **streams)
    if slave is not None:
        os.close(slave)
    captured = b""
    if master is not None:
        while True:
            try:
                chunk = os.read(master, 4096)
            except OSError:  # the terminal closes with the process
                break
            if not chunk:
                break
            captured += chunk
        os.close(master)
    out, err = proc.communicate(timeout=60)
    text = {"stdout": (out or b"").decode(), "stderr": (err or b"").decode()}
    if terminal:
        # A terminal turns "\n" into "\r\n".
        text[terminal] = captured.decode().replace("\r\n", "\n")
    return text["stdout"], text["stderr"]


def coloured_log(stdout):
    return ((YELLOW + "warning" + RESET + " in ") in stdout and
            (RED + "error" + RESET + " in ") in stdout and
            (BOLD_RED + "fatal error" + RESET + " in ") in stdout)


def coloured_verdict(stderr):
    return (RED + '*** 2 failures detected in test suite "colours"' + RESET + "\n") in stderr


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--exe", required=True)
    exe = parser.parse_args().exe

    plain_out, plain_err = run(exe, None, ["--log_level=warning"])
    checks = []
    checks.append(("pipes get no colour", "\033" not in plain_out + plain_err))

    out, err = run(exe, "stdout", ["--log_level=warning"])
    checks.append(("a terminal on standard output colours the log", coloured_log(out)))
    checks.append(("... and leaves the piped report plain", err == plain_err))
    checks.append(("... with the same text", out.replace(RED, "").replace(BOLD_RED, "")
                   .replace(YELLOW, "").replace(RESET, "") == plain_out))

    out, err = run(exe, "stderr", ["--log_level=warning"])
    checks.append(("a terminal on standard error colours the verdict", coloured_verdict(err)))
    checks.append(("... and leaves the piped log plain", out == plain_out))

    out, err = run(exe, "stdout", ["--log_level=warning"], {"NO_COLOR": "1"})
    checks.append(("NO_COLOR alone means no", out == plain_out))
    out, err = run(exe, "stdout", ["--log_level=warning", "--color_output=auto"],
                   {"NO_COLOR": "1"})
    checks.append(("--color_output wins over NO_COLOR", coloured_log(out)))
    out, err = run(exe, None, ["--log_level=warning", "--color_output=yes"])
    checks.append(("--color_output=yes colours a pipe", coloured_log(out) and
                   coloured_verdict(err)))
    out, err = run(exe, "stdout", ["--log_level=warning", "--color_output=no"])
    checks.append(("--color_output=no keeps a terminal plain", out == plain_out))

    ok = True
    for name, passed in checks:
        print("%s: %s" % ("ok" if passed else "FAILED", name))
        ok = ok and passed
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
