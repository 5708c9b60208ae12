#!/usr/bin/env python3
"""The tree's one formatting, and its shell scripts free of the faults that
shellcheck finds.

  check_style.py format ROOT   every C and C++ file as clang-format writes it
  check_style.py shell ROOT    shellcheck on every shell script

The files are those git knows in ROOT (a checkout), or, outside a checkout,
every file under ROOT but the build and output folders. A file that differs,
or a finding, is printed with its name, and the check fails.
"""
import os
import shutil
import subprocess
import sys

CXX = (".c", ".h", ".cpp", ".hpp", ".cc")
# Folders that hold what a build made, never sources.
SKIPPED = ("build", "dist", ".git")
# The formatting is that of the tree's .clang-format read by this version;
# another version may break some lines differently.
CLANG_FORMAT = ("clang-format-14", "clang-format")


def tracked_files(root):
    try:
        out = subprocess.run(["git", "-C", root, "ls-files", "-z"], check=True,
                             capture_output=True).stdout
        return [os.path.join(root, p) for p in out.decode().split("\0") if p]
    except (OSError, subprocess.CalledProcessError):
        pass
    found = []
    for folder, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if not d.startswith(SKIPPED)]
        found += [os.path.join(folder, f) for f in files]
    return found


def is_shell_script(path):
    if path.endswith(".sh"):
        return True
    try:
        with open(path, "rb") as f:
            first = f.readline(200)
    except OSError:
        return False
    return first.startswith(b"#!") and (b"bash" in first or first.rstrip().endswith(b"/sh"))


def tool(names):
    for name in names:
        if shutil.which(name):
            return name
    sys.exit("none of %s is installed (scripts/packages/test.txt)" % ", ".join(names))


def check_format(files):
    clang_format = tool(CLANG_FORMAT)
    differing = []
    for path in files:
        with open(path, "rb") as f:
            original = f.read()
        formatted = subprocess.run([clang_format, "--style=file", path], check=True,
                                   capture_output=True).stdout
        if formatted != original:
            differing.append(path)
    for path in differing:
        print("not formatted: %s (run %s -i %s)" % (path, clang_format, path))
    return not differing


def check_shell(files):
    result = subprocess.run([tool(("shellcheck",)), "--format=gcc"] + files)
    return result.returncode == 0


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("format", "shell"):
        sys.exit(__doc__)
    what, root = sys.argv[1], os.path.abspath(sys.argv[2])
    files = sorted(p for p in tracked_files(root) if os.path.isfile(p))
    if what == "format":
        ok = check_format([p for p in files if p.endswith(CXX)])
    else:
        ok = check_shell([p for p in files if is_shell_script(p)])
    print("%s: %s" % (what, "clean" if ok else "FAILED"))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
