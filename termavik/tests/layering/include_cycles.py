#!/usr/bin/env python3
"""The include graph of a program's layers, taken from its #include lines.

A header and its source file are one unit (framework/frame.h and
framework/frame.cpp are "framework/frame"); an edge A -> B means that a file
of A includes a header of B. Units that reach each other through includes
form a circle; the script lists every circle and fails when one is not among
those allowed with --allow (a comma-separated set of units, as a frame and
its view that call each other).

  include_cycles.py ROOT DIR... [--allow a,b]... [--edges]

ROOT is the folder that include paths start from; DIR are the folders whose
files are read (relative to ROOT). --edges prints every edge as well.
"""

import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCES = (".h", ".hpp", ".cpp", ".cc")


def unit_of(path):
    return os.path.splitext(path)[0]


def read_graph(root, dirs):
    edges = {}
    for d in dirs:
        for name in sorted(os.listdir(os.path.join(root, d))):
            if not name.endswith(SOURCES):
                continue
            rel = os.path.join(d, name)
            unit = unit_of(rel)
            targets = edges.setdefault(unit, set())
            with open(os.path.join(root, rel), encoding="utf-8") as f:
                for line in f:
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = unit_of(os.path.normpath(m.group(1)))
                    if target != unit and os.path.dirname(target) in dirs:
                        targets.add(target)
    return edges


def circles(edges):
    """The strongly connected components of more than one unit (Tarjan)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on_stack.add(v)
        for w in sorted(edges.get(v, ())):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            component = set()
            while True:
                w = stack.pop()
                on_stack.discard(w)
                component.add(w)
                if w == v:
                    break
            if len(component) > 1:
                found.append(component)

    for v in sorted(edges):
        if v not in index:
            visit(v)
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("root")
    parser.add_argument("dirs", nargs="+")
    parser.add_argument("--allow", action="append", default=[])
    parser.add_argument("--edges", action="store_true")
    args = parser.parse_args()

    edges = read_graph(args.root, args.dirs)
    if args.edges:
        for unit in sorted(edges):
            for target in sorted(edges[unit]):
                print("%s -> %s" % (unit, target))
    allowed = [set(a.split(",")) for a in args.allow]
    failed = False
    for component in circles(edges):
        ok = component in allowed
        failed |= not ok
        print("%s circle: %s" % ("allowed" if ok else "FORBIDDEN", " <-> ".join(sorted(component))))
    if not failed:
        print("no circle beyond the allowed ones")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
