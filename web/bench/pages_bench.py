#!/usr/bin/python3
"""pages_bench.py [--site dist/web] [--loads N] [PAGE...] : the budgets of the
browser edition, run on demand after ./scripts/web.sh. For each page: the
size of its WebAssembly (gzipped, at most 200 KB) and of its whole script,
and the time from the start of the navigation to the first screen
(performance.mark("suite-first-screen"), at most 200 ms) in headless Chromium,
served from 127.0.0.1, over N fresh loads."""

import argparse
import base64
import gzip
import os
import re
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests"))
import webtest  # noqa: E402

PAGES = ["relcalc", "vibrosel", "termavik"]
WASM_BUDGET = 200 * 1024
FIRST_SCREEN_BUDGET_MS = 200.0


def wasm_of(script_path):
    """The WebAssembly embedded in a page's script (built as one file)."""
    with open(script_path, "rb") as file:
        script = file.read()
    match = re.search(rb"data:application/octet-stream;base64,([A-Za-z0-9+/=]+)", script)
    if not match:
        raise SystemExit(script_path + ": no embedded WebAssembly found")
    return script, base64.b64decode(match.group(1))


def gzipped(data):
    return len(gzip.compress(data, compresslevel=9))


def first_screen_ms(driver, url):
    driver.get("about:blank")
    driver.get(url)
    return webtest.wait_until(lambda: driver.execute_script(
        "const m = performance.getEntriesByName('suite-first-screen');"
        "return m.length ? m[0].startTime : null;"), "the first screen of " + url)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", default=os.path.join(os.path.dirname(__file__), "..", "..",
                                                       "dist", "web"))
    parser.add_argument("--loads", type=int, default=20)
    parser.add_argument("pages", nargs="*", default=PAGES)
    args = parser.parse_args()
    if webtest.missing_tools():
        raise SystemExit("missing: " + webtest.missing_tools())

    webtest.site = webtest.Site(os.path.abspath(args.site))
    browser = webtest.Browser()
    ok = True
    try:
        print("%-10s %12s %12s %12s %10s %10s" % ("page", "wasm", "wasm gz", "script gz",
                                                  "median ms", "max ms"))
        for page in args.pages:
            script, wasm = wasm_of(os.path.join(args.site, page, page + ".js"))
            url = webtest.site.url + page + "/index.html"
            first_screen_ms(browser.driver, url)  # warm the browser's own start
            times = [first_screen_ms(browser.driver, url) for _ in range(args.loads)]
            print("%-10s %12d %12d %12d %10.1f %10.1f" % (
                page, len(wasm), gzipped(wasm), gzipped(script), statistics.median(times),
                max(times)))
            ok = ok and gzipped(wasm) <= WASM_BUDGET and max(times) <= FIRST_SCREEN_BUDGET_MS
    finally:
        browser.close()
        webtest.site.close()
    print("within the budgets" if ok else "OVER BUDGET")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
