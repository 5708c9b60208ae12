#!/usr/bin/env python3
"""The layers of the three programs, as their folders show them: one folder
is one library is one layer, and a folder includes headers only from the
folders that tests/tree/layers.txt allows it (its own and the suite's shared
headers always). Also: the browser edition's build enters no folder of a
desktop layer, and no two units of a folder include each other round a
circle (but the pairs the table allows).

  check_layers.py ROOT [--only PROGRAM] [--edges]

ROOT is the project's root. --only checks one program's folders alone;
--edges prints every include between folders.
"""
import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCES = (".h", ".hpp", ".cpp", ".cc", ".c")
PROGRAMS = ("relcalc", "vibrosel", "termavik")
# Always allowed: the headers the three programs share.
SHARED = ("suite",)


def read_table(path):
    """{folder: set of folders it may include}, and the allowed circles."""
    allowed, circles, desktop_only = {}, [], set()
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            key, _, rest = line.partition(":")
            key, words = key.strip(), rest.split()
            if key == "circle":
                circles.append(set(words))
            elif key == "desktop-only":
                desktop_only.update(words)
            elif key in allowed:
                sys.exit("%s:%d: %s stands twice" % (path, number, key))
            else:
                allowed[key] = set(words)
    return allowed, circles, desktop_only


def layer_of(path, layers):
    """The folder of the table that holds `path` (relative to the root)."""
    best = None
    for layer in layers:
        if path == layer or path.startswith(layer + "/"):
            if best is None or len(layer) > len(best):
                best = layer
    return best


def resolve(root, program, source_dir, name):
    """Where an include points, relative to the root: the program's folder,
    the root, the including file's folder and those above it within the
    program, or the shared headers, the first that has the file; None for
    a header that the build makes."""
    candidates = [os.path.join(program, name), name, os.path.join(source_dir, name),
                  os.path.join("suite", "include", name)]
    folder = source_dir
    while folder.startswith(program + "/"):
        folder = os.path.dirname(folder)
        candidates.append(os.path.join(folder, name))
    for c in candidates:
        if os.path.isfile(os.path.join(root, c)):
            return os.path.normpath(c)
    return None


def includes(root, layers, programs=PROGRAMS):
    """(file, line, from-layer, to-layer, target) for every include."""
    found = []
    for program in programs:
        for folder, dirs, files in os.walk(os.path.join(root, program)):
            dirs.sort()
            for name in sorted(files):
                if not name.endswith(SOURCES):
                    continue
                path = os.path.relpath(os.path.join(folder, name), root)
                here = layer_of(path, layers)
                with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        target = resolve(root, program, os.path.dirname(path), m.group(1))
                        if target is None:
                            # Made by the build: placed by the folder it names.
                            target = os.path.normpath(os.path.join(program, m.group(1)))
                            if layer_of(target, layers) is None:
                                continue
                        found.append((path, number, here, layer_of(target, layers), target))
    return found


def unit(path):
    return os.path.splitext(path)[0]


def circles(edges):
    """The strongly connected components of more than one unit (Tarjan)."""
    index, low, stack, on_stack, found, counter = {}, {}, [], set(), [], [0]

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

    sys.setrecursionlimit(10000)
    for v in sorted(edges):
        if v not in index:
            visit(v)
    return found


def web_folders(root):
    """The folders the browser edition's build adds (the SUITE_WEB branch of
    the root CMakeLists.txt)."""
    with open(os.path.join(root, "CMakeLists.txt"), encoding="utf-8") as f:
        text = f.read()
    m = re.search(r"^if\(SUITE_WEB\)(.*?)^\s*return\(\)", text, re.S | re.M)
    if not m:
        return None
    return re.findall(r"add_subdirectory\(\s*([^\s)]+)", m.group(1))


def main():
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("root")
    parser.add_argument("--only", choices=PROGRAMS)
    parser.add_argument("--edges", action="store_true")
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    allowed, allowed_circles, desktop_only = read_table(
        os.path.join(os.path.dirname(os.path.abspath(__file__)), "layers.txt"))
    failures = []
    edges = {}
    programs = (args.only,) if args.only else PROGRAMS
    for path, number, here, there, target in includes(root, allowed, programs):
        if here is None:
            failures.append("%s: in no folder of layers.txt" % path)
            continue
        if there is None or there == here:
            if there == here:
                edges.setdefault(unit(path), set()).add(unit(target))
            elif not target.startswith(SHARED):
                failures.append("%s:%d: includes %s, in no folder of layers.txt" %
                                (path, number, target))
            continue
        if args.edges:
            print("%s -> %s (%s:%d)" % (here, there, path, number))
        if there not in allowed[here] and "*" not in allowed[here]:
            failures.append("%s:%d: %s includes %s from %s, which it may not" %
                            (path, number, here, target, there))
        if "*" in allowed[here] and there.split("/")[0] != here.split("/")[0]:
            failures.append("%s:%d: includes %s from another program" % (path, number, target))
    for component in circles(edges):
        if component not in allowed_circles:
            failures.append("a circle of includes: %s" % " <-> ".join(sorted(component)))
    web = [] if args.only else web_folders(root)
    if web is None:
        failures.append("CMakeLists.txt: no browser-edition branch found")
    else:
        for folder in web:
            if folder in desktop_only or os.path.basename(folder) in ("app", "framework",
                                                                       "console"):
                failures.append("CMakeLists.txt: the browser edition enters %s" % folder)
    for f in failures:
        print("FORBIDDEN " + f)
    if not failures:
        print("every include goes the way the layers allow")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
