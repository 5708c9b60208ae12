#!/usr/bin/python3
"""Runs scripts/screenshots.py once into a folder of its own and checks that
it made every picture of the part, each a valid PNG of the size of the
picture kept in docs/images: a change that breaks the script, or that changes
a window's size without new pictures, fails here. The folder is removed
afterwards; the script ends every process it starts.

    screenshots_test.py desktop --work FOLDER --build BUILD
    screenshots_test.py pages --work FOLDER --site SITE

Exit status 0 when the pictures are right, 1 otherwise, 77 (skipped) for the
pages where Chromium, its driver or Selenium is missing or the site is not
built.
"""
import argparse
import importlib.util
import os
import shutil
import subprocess
import sys
import tempfile

from PIL import Image

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCRIPT = os.path.join(ROOT, "scripts", "screenshots.py")
KEPT = os.path.join(ROOT, "docs", "images")
LANGUAGE = "ru"
SKIPPED = 77


def load_script():
    spec = importlib.util.spec_from_file_location("screenshots", SCRIPT)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def size_of(path):
    """The size of a PNG file, after checking that it is one through and
    through (its chunks and their checksums, then every pixel)."""
    with Image.open(path) as image:
        if image.format != "PNG":
            raise ValueError("not a PNG but " + str(image.format))
        image.verify()
    with Image.open(path) as image:
        image.load()
        return image.size


def problems(script, part, folder):
    found = []
    for picture in script.PICTURES[part]:
        name = script.file_name(picture, LANGUAGE)
        made, kept = os.path.join(folder, name), os.path.join(KEPT, name)
        try:
            want = size_of(kept)
        except (OSError, ValueError) as error:
            found.append("docs/images/%s: %s" % (name, error))
            continue
        try:
            got = size_of(made)
        except (OSError, ValueError) as error:
            found.append("%s was not made as a PNG: %s" % (name, error))
            continue
        if got != want:
            found.append("%s is %d x %d, the kept picture %d x %d: make the pictures again "
                         "(scripts/screenshots.py) and look at them" % ((name,) + got + want))
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("part", choices=["desktop", "pages"])
    parser.add_argument("--work", required=True, help="folder to make the temporary folder in")
    parser.add_argument("--build")
    parser.add_argument("--site")
    args = parser.parse_args()

    script = load_script()
    command = [sys.executable, SCRIPT, "--part", args.part, "--language", LANGUAGE]
    if args.part == "pages":
        sys.path.insert(0, os.path.join(ROOT, "web", "tests"))
        import webtest

        missing = webtest.missing_tools()
        if missing:
            print("skipped: the page pictures need " + missing)
            return SKIPPED
        if not os.path.isfile(os.path.join(args.site, "index.html")):
            print("skipped: no browser edition in %s (build it with ./scripts/web.sh)" % args.site)
            return SKIPPED
        command += ["--site", args.site]
    else:
        command += ["--build", args.build]

    os.makedirs(args.work, exist_ok=True)
    folder = tempfile.mkdtemp(prefix="screenshots-", dir=args.work)
    try:
        status = subprocess.run(command + ["--out", folder]).returncode
        if status != 0:
            print("screenshots.py ended with status %d" % status)
            return 1
        found = problems(script, args.part, folder)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    for problem in found:
        print(problem)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
