#!/usr/bin/python3
"""pages_bench.py [--site dist/web] [--loads N] [--files] [PAGE...] : the
budgets of the browser edition, run on demand after ./scripts/web.sh (the
method and the figures: README.md beside it).

The site is served from 127.0.0.1 as a compressing static server sends it
(each file gzipped), together with a bare one-line page from the same
server; headless Chromium loads each of them N times in turn, every load
with a cold cache (no HTTP cache, no service worker, no stored data). For
each page:

- the time from the start of the navigation to its first screen: when the
  page has drawn it (performance.mark("suite-first-screen"); the bare page
  marks it in its one line), every load within 200 ms; and when the browser
  has shown it (the first frame after that mark, as a user sees it), the
  median within 1.5 times the bare page's median;
- the bytes transferred for the page as loaded (the document and every
  resource, as sent gzipped): at most 250 KB for relcalc, 150 KB for the
  others;
- the size of its WebAssembly, gzipped: at most 200 KB.

With --files, each page's line is followed by the bytes sent per file of
its largest load, the largest first.
"""

import argparse
import gzip
import http.server
import mimetypes
import os
import statistics
import sys
import urllib.parse

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests"))
sys.path.insert(0, os.path.join(HERE, "..", "tools"))
import webtest  # noqa: E402
import wasm_pack  # noqa: E402

PAGES = ["relcalc", "vibrosel", "termavik"]
BARE = "bare"
BARE_PATH = "/bench-bare.html"
BARE_PAGE = (b'<!DOCTYPE html><meta charset="utf-8"><title>bare</title><p>A bare page.'
             b'<script>performance.mark("suite-first-screen")</script>\n')

KB = 1024
WASM_BUDGET = 200 * KB
FIRST_SCREEN_BUDGET_MS = 200.0
FIRST_SCREEN_RATIO = 1.5
TRANSFER_BUDGET = {"relcalc": 250 * KB}
TRANSFER_BUDGET_DEFAULT = 150 * KB


def gzipped(data):
    return gzip.compress(data, compresslevel=9, mtime=0)


class CompressingHandler(http.server.SimpleHTTPRequestHandler):
    """The site's files, each sent gzipped to a client that accepts it (as
    a compressing static server does), and the bare page from memory."""

    compressed = {}  # path -> gzipped bytes, made once per run

    def do_GET(self):  # noqa: N802 - the base class's name
        path = urllib.parse.urlsplit(self.path).path
        if path == BARE_PATH:
            name, body, kind = BARE_PATH, BARE_PAGE, "text/html; charset=utf-8"
        else:
            name = self.translate_path(self.path)
            if os.path.isdir(name):
                name = os.path.join(name, "index.html")
            if not os.path.isfile(name):
                self.send_error(404)
                return
            with open(name, "rb") as file:
                body = file.read()
            kind = mimetypes.guess_type(name)[0] or "application/octet-stream"
            if name.endswith(".js"):
                kind = "text/javascript"
        self.send_response(200)
        self.send_header("Content-Type", kind)
        self.send_header("Cache-Control", "no-cache")
        if "gzip" in self.headers.get("Accept-Encoding", ""):
            if name not in self.compressed:
                self.compressed[name] = gzipped(body)
            body = self.compressed[name]
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, format, *args):  # noqa: A002 - the base class's name
        pass


# In every page the bench loads: the first frame the browser shows after the
# first screen is drawn, marked when that frame is done.
SHOWN = """
new PerformanceObserver((list) => {
  if (list.getEntries().some((e) => e.name === "suite-first-screen"))
    requestAnimationFrame(() => setTimeout(() => performance.mark("bench-shown")));
}).observe({ type: "mark", buffered: true });
"""


def cold_load(driver, url):
    """Loads url with nothing of the site kept from before; returns the time
    to its first screen drawn and shown (ms) and what it transferred: the
    address and the bytes sent of the document and of each resource."""
    driver.get("about:blank")
    driver.execute_cdp_cmd("Network.clearBrowserCache", {})
    driver.execute_cdp_cmd("Storage.clearDataForOrigin",
                           {"origin": webtest.site.url.rstrip("/"), "storageTypes": "all"})
    driver.get(url)
    drawn, shown = webtest.wait_until(lambda: driver.execute_script(
        "const drawn = performance.getEntriesByName('suite-first-screen');"
        "const shown = performance.getEntriesByName('bench-shown');"
        "return shown.length ? [drawn[0].startTime, shown[0].startTime] : null;"),
        "the first screen of " + url)
    # What the page has loaded by then and until its fonts and load event.
    webtest.wait_until(lambda: driver.execute_script(
        "return document.readyState === 'complete' && document.fonts.status === 'loaded';"),
        "the whole of " + url)
    transferred = driver.execute_script(
        "return performance.getEntriesByType('navigation')"
        "  .concat(performance.getEntriesByType('resource'))"
        "  .map((e) => [e.name, e.encodedBodySize]);")
    return drawn, shown, transferred


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", default=os.path.join(HERE, "..", "..", "dist", "web"))
    parser.add_argument("--loads", type=int, default=20)
    parser.add_argument("--files", action="store_true",
                        help="also list the bytes sent per file of each page")
    parser.add_argument("pages", nargs="*", default=PAGES)
    args = parser.parse_args()
    if webtest.missing_tools():
        raise SystemExit("missing: " + webtest.missing_tools())
    site = os.path.abspath(args.site)

    webtest.site = webtest.Site(site, handler=CompressingHandler)
    browser = webtest.Browser()
    browser.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": SHOWN})
    drawn = {name: [] for name in [BARE] + args.pages}
    shown = {name: [] for name in [BARE] + args.pages}
    transfers = {name: [] for name in args.pages}
    try:
        urls = {BARE: webtest.site.url + BARE_PATH.lstrip("/")}
        urls.update({page: webtest.site.url + page + "/index.html" for page in args.pages})
        for url in urls.values():
            cold_load(browser.driver, url)  # warm the browser's own start
        # Side by side: every round loads the bare page and each page once.
        for _ in range(args.loads):
            for name, url in urls.items():
                drawn_ms, shown_ms, transferred = cold_load(browser.driver, url)
                drawn[name].append(drawn_ms)
                shown[name].append(shown_ms)
                if name in transfers:
                    transfers[name].append(transferred)
    finally:
        browser.close()
        webtest.site.close()

    bare = statistics.median(shown[BARE])
    print("%-10s %8s %8s %8s %10s %9s %10s %7s" % (
        "page", "wasm KB", "wasm gz", "sent KB", "drawn ms", "max ms", "shown ms", "x bare"))
    print("%-10s %8s %8s %8s %10.1f %9.1f %10.1f %7.2f" % (
        BARE, "", "", "", statistics.median(drawn[BARE]), max(drawn[BARE]), bare, 1.0))
    ok = True
    for page in args.pages:
        wasm = wasm_pack.wasm_of(os.path.join(site, page, page + ".js"))
        median = statistics.median(shown[page])
        loads = [(sum(size for _, size in files), files) for files in transfers[page]]
        sent, files = max(loads, key=lambda load: load[0])
        print("%-10s %8.1f %8.1f %8.1f %10.1f %9.1f %10.1f %7.2f" % (
            page, len(wasm) / KB, len(gzipped(wasm)) / KB, sent / KB,
            statistics.median(drawn[page]), max(drawn[page]), median, median / bare))
        over = [what for what, within in (
            ("WebAssembly", len(gzipped(wasm)) <= WASM_BUDGET),
            ("drawn", max(drawn[page]) <= FIRST_SCREEN_BUDGET_MS),
            ("shown", median <= FIRST_SCREEN_RATIO * bare),
            ("sent", sent <= TRANSFER_BUDGET.get(page, TRANSFER_BUDGET_DEFAULT))) if not within]
        if over:
            print("%-10s over: %s" % ("", ", ".join(over)))
        ok = ok and not over
        if args.files:
            prefix = webtest.site.url
            for url, size in sorted(files, key=lambda file: -file[1]):
                path = url[len(prefix):] if url.startswith(prefix) else url
                print("%-10s %8s %8s %8.1f  %s" % ("", "", "", size / KB, path))
    print("within the budgets" if ok else "OVER BUDGET")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
