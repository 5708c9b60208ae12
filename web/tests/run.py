#!/usr/bin/python3
"""run.py --site FOLDER TEST.py... : serves the built site on 127.0.0.1 and
runs the unittest cases of each test file in headless Chromium. Exits 0 when
all pass, 1 on a failure, 77 (skipped, for CTest) when Chromium, its driver or
Selenium is missing."""

import argparse
import importlib.util
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import webtest  # noqa: E402

SKIPPED = 77


def load(path):
    name = os.path.splitext(os.path.basename(path))[0]
    spec = importlib.util.spec_from_file_location(name, path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return unittest.defaultTestLoader.loadTestsFromModule(module)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("tests", nargs="+")
    args = parser.parse_args()

    missing = webtest.missing_tools()
    if missing:
        print("browser tests skipped; missing: " + missing)
        return SKIPPED
    if not os.path.isfile(os.path.join(args.site, "index.html")):
        print("no site in %s: build it first (scripts/web.sh)" % args.site)
        return 1

    suite = unittest.TestSuite(load(path) for path in args.tests)
    webtest.site = webtest.Site(args.site)
    try:
        result = unittest.TextTestRunner(verbosity=2, stream=sys.stdout).run(suite)
    finally:
        webtest.site.close()
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
