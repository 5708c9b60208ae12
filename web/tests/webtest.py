"""What every browser test of the suite uses: the built site served on
127.0.0.1, and Debian's headless Chromium driven through WebDriver
(chromium-driver and python3-selenium: both Debian packages, nothing from
npm, and WebDriver gives real key events, downloads and printing to PDF).

A test module holds unittest cases derived from PageTest; web/tests/run.py
serves the site and runs them. Each test class gets one browser with a
private profile, home and download folder, all removed afterwards.
"""

import functools
import http.server
import os
import shutil
import tempfile
import threading
import time
import unittest

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"

# The longest any wait for the page may take before a test fails; a wait ends
# as soon as its condition holds, so this only matters on a failure.
WAIT_LIMIT_S = 30


def missing_tools():
    """What the browser tests need and this machine lacks, as a text."""
    missing = [path for path in (CHROMIUM, CHROMEDRIVER) if not os.access(path, os.X_OK)]
    try:
        import selenium  # noqa: F401
    except ImportError:
        missing.append("python3-selenium")
    return ", ".join(missing)


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".js": "text/javascript",
        ".wasm": "application/wasm",
    }

    def log_message(self, format, *args):  # noqa: A002 - the base class's name
        pass


class Site:
    """The site folder served over HTTP on 127.0.0.1 at a free port, or at
    `port` (to serve again where a stopped Site served), by a handler
    derived from SimpleHTTPRequestHandler (the tests' own by default)."""

    def __init__(self, folder, handler=None, port=0):
        self.folder = os.path.abspath(folder)
        handler = functools.partial(handler or _QuietHandler, directory=folder)
        self._server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
        self.port = self._server.server_address[1]
        self.url = "http://127.0.0.1:%d/" % self._server.server_address[1]
        self._thread = threading.Thread(target=self._server.serve_forever, daemon=True)
        self._thread.start()

    def close(self):
        self._server.shutdown()
        self._server.server_close()
        self._thread.join()


# Set by run.py before the tests run.
site = None


# The accessibility checker the tests inject into a page (axe-core from npm,
# installed by scripts/web.sh --test into the build folder; never part of the
# site), and the levels it checks.
AXE = os.environ.get("SUITE_AXE", "")
AUDIT_TAGS = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa"]

# A phone's screen, as the pages must serve it: CSS pixels and device scale.
PHONE = (390, 844, 3)


class Browser:
    """Headless Chromium with a private profile and download folder; with a
    language (such as "ru"), that is the browser's preferred language, which
    a page reads as navigator.language. With a viewport (width, height,
    scale), it emulates a device of that screen, touch included. With
    page_load "none", loading a page returns at once instead of when the
    page has loaded (for a page held back on purpose)."""

    def __init__(self, language=None, viewport=None, page_load=None):
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service

        self.folder = tempfile.mkdtemp(prefix="suite-browser-")
        self.downloads = os.path.join(self.folder, "downloads")
        os.mkdir(self.downloads)
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for argument in ("--headless=new", "--no-sandbox", "--disable-gpu",
                         "--disable-dev-shm-usage", "--window-size=1280,1024",
                         "--no-first-run", "--disable-background-networking",
                         "--disable-component-update", "--disable-sync",
                         "--user-data-dir=" + os.path.join(self.folder, "profile")):
            options.add_argument(argument)
        prefs = {
            "download.default_directory": self.downloads,
            "download.prompt_for_download": False,
            "profile.default_content_setting_values.automatic_downloads": 1,
        }
        if language:
            options.add_argument("--lang=" + language)
            prefs["intl.accept_languages"] = language
        if viewport:
            width, height, scale = viewport
            options.add_experimental_option("mobileEmulation", {
                "deviceMetrics": {"width": width, "height": height, "pixelRatio": scale,
                                  "touch": True}})
        options.add_experimental_option("prefs", prefs)
        if page_load:
            options.page_load_strategy = page_load
        # Chromium and its driver keep their caches under a home of their own.
        env = dict(os.environ, HOME=self.folder, XDG_CONFIG_HOME=self.folder,
                   XDG_CACHE_HOME=self.folder)
        service = Service(executable_path=CHROMEDRIVER, env=env)
        try:
            self.driver = webdriver.Chrome(service=service, options=options)
        except Exception:
            shutil.rmtree(self.folder, ignore_errors=True)
            raise

    def close(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.folder, ignore_errors=True)

    def downloaded(self, name):
        """The bytes of a finished download, waiting until it is there."""
        path = os.path.join(self.downloads, name)
        wait_until(lambda: os.path.exists(path) and
                   not os.path.exists(path + ".crdownload"), "download of " + name)
        with open(path, "rb") as file:
            return file.read()

    def clear_downloads(self):
        for name in os.listdir(self.downloads):
            os.remove(os.path.join(self.downloads, name))


def wait_until(condition, what):
    """Returns condition()'s first true value; fails after WAIT_LIMIT_S."""
    end = time.monotonic() + WAIT_LIMIT_S
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(0.02)


class PageTest(unittest.TestCase):
    """A test class with one browser for all its cases; a class may set
    `language` to the browser's preferred language, `viewport` to a
    device's screen (PHONE) and `page_load` to Browser's."""

    language = None
    viewport = None
    page_load = None

    @classmethod
    def setUpClass(cls):
        cls.browser = Browser(cls.language, cls.viewport, cls.page_load)
        cls.driver = cls.browser.driver

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()

    def open(self, path):
        """Loads a page of the site (path relative to the site's root)."""
        self.driver.get(site.url + path)

    def script(self, source, *args):
        return self.driver.execute_script(source, *args)

    def wait_for_script(self, source, what, *args):
        """Waits until the script returns a true value, and returns it."""
        return wait_until(lambda: self.script(source, *args), what)

    def audit(self):
        """The accessibility checker's violations of levels A and AA on the
        page as it stands: a list of (rule, impact, elements)."""
        if not os.path.isfile(AXE):
            self.fail("no accessibility checker at %r: scripts/web.sh --test installs it" % AXE)
        with open(AXE, encoding="utf-8") as f:
            self.script(f.read())
        self.driver.set_script_timeout(WAIT_LIMIT_S)
        return self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "axe.run(document, {runOnly: {type: 'tag', values: arguments[0]}})"
            "  .then(r => done(r.violations.map(v => [v.id, v.impact,"
            "                  v.nodes.map(n => n.target.join(' '))])))"
            "  .catch(e => done([['checker failed', String(e), []]]));", AUDIT_TAGS)

    def prepared_answers(self, program):
        """The answers the build had of the page's module (<program>-tables.js)
        and those a module started now gives to the same calls, as two
        dictionaries by call."""
        self.driver.set_script_timeout(WAIT_LIMIT_S)
        return self.driver.execute_async_script(
            "const [program, done] = arguments;"
            "const prepared = window.suiteModuleTables[program];"
            "window[program + 'Module']({}).then((m) => done([prepared, Object.fromEntries("
            "  Object.keys(prepared).map((call) => {"
            "    const [, name, list] = /^(\\w+)\\((.*)\\)$/.exec(call);"
            "    const args = JSON.parse(`[${list}]`);"
            "    return [call, m.ccall(name, 'string', args.map((a) => typeof a), args)];"
            "  }))]));", program)

    def scrolls_sideways(self):
        """Whether the page is wider than its window."""
        return self.script("return document.documentElement.scrollWidth >"
                           " document.documentElement.clientWidth;")

    def resources_outside_site(self):
        """URLs the page loaded from anywhere but the site."""
        urls = self.script(
            "return [location.href].concat(performance.getEntriesByType('resource')"
            ".map(e => e.name));")
        return [url for url in urls
                if not url.startswith(site.url) and not url.startswith("data:")]
