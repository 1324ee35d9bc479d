#!/usr/bin/env python3
"""Runs a test module whole and as four shards, each writing JUnit XML, and
checks that the shards together ran every test case of the whole run exactly
once and that each touched its shard status file."""
import argparse
import os
import subprocess
import sys
import tempfile
import xml.dom.minidom


def run(exe, workdir, name, extra_env):
    env = {k: v for k, v in os.environ.items() if not k.startswith(("RAVIX_", "TEST_"))}
    env.update(extra_env)
    path = os.path.join(workdir, name + ".xml")
    subprocess.run([exe, "--junit_file=" + path, "--log_level=nothing", "--report_level=no"],
                   cwd=workdir, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   timeout=120)
    document = xml.dom.minidom.parse(path)
    return [(c.getAttribute("classname"), c.getAttribute("name"))
            for c in document.getElementsByTagName("testcase")]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--exe", required=True)
    parser.add_argument("--shards", type=int, default=4)
    opts = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="ravix-shards-") as workdir:
        whole = run(opts.exe, workdir, "whole", {})
        together = []
        ok = True
        for index in range(opts.shards):
            status = os.path.join(workdir, "status%d" % index)
            together += run(opts.exe, workdir, "shard%d" % index, {
                "TEST_TOTAL_SHARDS": str(opts.shards),
                "TEST_SHARD_INDEX": str(index),
                "TEST_SHARD_STATUS_FILE": status,
            })
            if not os.path.exists(status):
                print("shard %d did not touch its status file" % index)
                ok = False
    if sorted(whole) != sorted(together):
        print("whole run:", sorted(whole))
        print("shards together:", sorted(together))
        ok = False
    if len(whole) < opts.shards:
        print("too few test cases to show a partition:", whole)
        ok = False
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
