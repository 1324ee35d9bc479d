#!/usr/bin/env python3
"""Lists the dynamic symbols a shared build of the library exports, grouped
by namespace, and compares them with the reviewed list kept in the repository
(by namespace and name, never by address), so that an export added or
removed is a visible change:

    check_exports.py --library libravix_test.so --expected exported_symbols.txt
                     --probe-source reach_probe.cpp --probe-object reach_probe.o
                     [--nm nm] [--update]

It also checks that every exported symbol of the detail namespaces
(ravix::unit_test::ut_detail, ravix::test_tools::tt_detail) is reached by the
public headers: the probe is a module written with public names only, which
uses every macro and inline function of the public headers, and whatever of
the detail namespaces its object file refers to is what those headers reach.

Symbols of the standard library's namespaces are listed but not compared:
its templates have default visibility whatever the library is built with,
and which of their instantiations are emitted out of line depends on the
compiler and the optimisation level. --update rewrites the expected list
from the library, for review in the diff."""

import argparse
import re
import shlex
import subprocess
import sys

# The library's namespaces. A symbol belongs to the longest of them that
# holds it; a symbol of any other namespace to that namespace's outermost name.
NAMESPACES = {
    "ravix",
    "ravix::detail",
    "ravix::test_tools",
    "ravix::test_tools::tt_detail",
    "ravix::unit_test",
    "ravix::unit_test::framework",
    "ravix::unit_test::log",
    "ravix::unit_test::output",
    "ravix::unit_test::results_reporter",
    "ravix::unit_test::runtime_config",
    "ravix::unit_test::ut_detail",
}
DETAIL_NAMESPACES = ("ravix::unit_test::ut_detail", "ravix::test_tools::tt_detail")
GLOBAL = "(global)"
# Namespaces whose symbols are listed only.
FOREIGN = ("std", "__gnu_cxx", "__cxxabiv1")
# Symbols that sanitizers and coverage add to every instrumented library.
INSTRUMENTATION = re.compile(r"^(__odr_asan|__asan|__ubsan|__sancov|__llvm_|__gcov|__tsan)")


def read_symbols(nm, path, undefined=False):
    """(mangled, demangled) names of a file's symbols: the defined dynamic
    ones of a library, or all that an object file refers to or defines. nm
    runs twice in symbol-table order, so the two lists pair up."""
    def names(demangle):
        args = [nm, "-p"] + (["-C"] if demangle else [])
        args += [path] if undefined else ["-D", "--defined-only", path]
        out = subprocess.run(args, check=True, stdout=subprocess.PIPE,
                             universal_newlines=True).stdout
        result = []
        for line in out.splitlines():
            # "address type name" for a defined symbol, "type name" for an
            # undefined one; a symbol version, when there is one, dropped.
            m = re.match(r"^(?:[0-9a-fA-F]+)?\s+([A-Za-z])\s+(.*)$", line)
            if m:
                result.append(re.sub(r"@@?[A-Za-z0-9_.]+$", "", m.group(2).strip()))
        return result
    mangled, demangled = names(False), names(True)
    if len(mangled) != len(demangled):
        sys.exit("nm listed %s differently with and without -C" % path)
    return [(m, d) for m, d in zip(mangled, demangled) if m and not INSTRUMENTATION.match(m)]


THUNK_OFFSETS = re.compile(r"""^T(?: h n?\d+_
                                 | v n?\d+_n?\d+_
                                 | c (?: h n?\d+_ | v n?\d+_n?\d+_ ){2} )""", re.X)


def leading_components(mangled):
    """The source names a mangled symbol's qualified name starts with, for
    functions, data, local statics, vtables, typeinfo, guards and thunks:
    _ZN5ravix9unit_test10test_suite3addE... gives ravix, unit_test,
    test_suite, add. Namespaces and classes are mangled alike."""
    if not mangled.startswith("_Z"):
        return []
    s = mangled[2:]
    if s[:2] in ("TV", "TI", "TS", "TT", "TC", "GV"):
        s = s[2:]
    elif s[:2] in ("Th", "Tv", "Tc"):
        # Thunks: call offsets, each ending with "_", then the target.
        s = THUNK_OFFSETS.sub("", s)
    if s.startswith("Z"):  # a local entity: named by its enclosing function
        s = s[1:]
    if s.startswith("L"):
        s = s[1:]
    if s.startswith("N"):
        s = re.sub(r"^N[rVK]*[RO]?", "", s)
    components = []
    while s:
        if s.startswith("St"):
            components.append("std")
            s = s[2:]
        elif s[:2] in ("Sa", "Sb", "Ss", "Si", "So", "Sd"):
            components.append("std")
            break
        else:
            m = re.match(r"^(\d+)", s)
            if not m:
                break
            n = int(m.group(1))
            start = len(m.group(1))
            components.append(s[start:start + n])
            s = s[start + n:]
    return components


def namespace_of(mangled):
    components = leading_components(mangled)
    for n in range(len(components), 0, -1):
        candidate = "::".join(components[:n])
        if candidate in NAMESPACES:
            return candidate
    if len(components) > 1 or components[:1] == ["std"]:
        return components[0]
    return GLOBAL


def group(symbols):
    groups = {}
    for mangled, demangled in symbols:
        groups.setdefault(namespace_of(mangled), set()).add(demangled)
    return groups


def format_groups(groups, namespaces):
    lines = []
    for ns in sorted(namespaces, key=lambda n: (n != GLOBAL, n)):
        lines.append("[%s]" % ns)
        lines.extend(sorted(groups.get(ns, ())))
        lines.append("")
    return lines


HEADER = """\
# The dynamic symbols the shared library exports, by namespace and name: the
# reviewed list that tests/exports/check_exports.py compares an optimised
# build with (GCC, libstdc++, 64-bit Linux: the names hold its types). A
# change here is a change of what test modules can link to. Symbols of the
# standard library's namespaces are not listed (see the script). Rewrite it
# with check_exports.py --update (a failing check prints the command) and
# review the difference.
"""


def read_expected(path):
    groups = {}
    ns = None
    for raw in open(path, encoding="utf-8"):
        line = raw.rstrip("\n")
        if not line or line.startswith("#"):
            continue
        m = re.match(r"^\[(.*)\]$", line)
        if m:
            ns = m.group(1)
            groups.setdefault(ns, set())
        elif ns is None:
            sys.exit("%s: a symbol before any [namespace] line: %s" % (path, line))
        else:
            groups[ns].add(line)
    return groups


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--library", required=True)
    ap.add_argument("--expected", required=True,
                    help="the reviewed list; empty: list the exports and check the reach only")
    ap.add_argument("--probe-source", required=True)
    ap.add_argument("--probe-object", required=True, nargs="+")
    ap.add_argument("--nm", default="nm")
    ap.add_argument("--update", action="store_true")
    args = ap.parse_args()

    exported = group(read_symbols(args.nm, args.library))
    ours = {ns: names for ns, names in exported.items() if ns not in FOREIGN}
    foreign = {ns: names for ns, names in exported.items() if ns in FOREIGN}

    total = sum(len(v) for v in exported.values())
    print("%s exports %d symbols (constructor and destructor variants counted once):"
          % (args.library, total))
    for ns in sorted(exported, key=lambda n: (n in FOREIGN, n != GLOBAL, n)):
        note = "  (not compared: the standard library's)" if ns in FOREIGN else ""
        print("  %-36s %4d%s" % (ns, len(exported[ns]), note))
    print()
    for line in format_groups(ours, ours.keys()):
        print("  " + line if line else "")
    for line in format_groups(foreign, foreign.keys()):
        print("  " + line if line else "")

    if args.update:
        if not args.expected:
            sys.exit("--update needs the expected list, which an optimised build compares with")
        with open(args.expected, "w", encoding="utf-8") as f:
            f.write(HEADER + "\n" + "\n".join(format_groups(ours, ours.keys())))
        print("rewrote %s: review the difference" % args.expected)
        return 0

    failures = []

    # The probe may name nothing of the detail namespaces itself: what it
    # reaches there, it reaches through the public headers.
    source = open(args.probe_source, encoding="utf-8").read()
    for ns in DETAIL_NAMESPACES:
        leaf = ns.rsplit("::", 1)[1]
        if re.search(r"\b%s\b" % leaf, source):
            failures.append("%s names %s itself; the probe must use public names only"
                            % (args.probe_source, leaf))
    reached = set()
    for obj in args.probe_object:
        for _, demangled in read_symbols(args.nm, obj, undefined=True):
            reached.add(demangled)
    for ns in DETAIL_NAMESPACES:
        for name in sorted(exported.get(ns, set()) - reached):
            failures.append("exported, but no macro or inline function of the public headers"
                            " reaches it (drop its RAVIX_TEST_API): %s" % name)

    listed = []
    if args.expected:
        expected = read_expected(args.expected)
        for ns in sorted(set(expected) | set(ours)):
            for name in sorted(ours.get(ns, set()) - expected.get(ns, set())):
                listed.append("exported, not in the expected list: [%s] %s" % (ns, name))
            for name in sorted(expected.get(ns, set()) - ours.get(ns, set())):
                listed.append("in the expected list, not exported: [%s] %s" % (ns, name))
    else:
        print("not compared with the expected list, which is that of an optimised GCC build"
              " without sanitizers")

    if failures or listed:
        print("FAILED:")
        for f in failures + listed:
            print("  " + f)
        if listed:
            command = [sys.executable, sys.argv[0], "--update"] + \
                [a for a in sys.argv[1:] if a != "--update"]
            print("\nIf the change is meant, rewrite the list and review its difference:\n  %s"
                  % " ".join(shlex.quote(a) for a in command))
        return 1
    if args.expected:
        print("the exports match %s" % args.expected)
    print("every exported symbol of the detail namespaces is reached by the public headers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
