"""The site installed and offline: every page served over HTTP links the
web app manifest,
which Chromium finds valid and installable; the service worker keeps every
file of the site, so that each page opens with the server stopped; a site
built again with one file changed is served new on the next visit, and the
worker's new copy replaces the old; from file:// nothing is asked for (no
manifest, no worker) and the pages work as before."""

import json
import os
import pathlib
import shutil
import struct
import subprocess
import sys
import tempfile

import webtest

ROOT = pathlib.Path(__file__).resolve().parents[2]
STAMP = ROOT / "web" / "tools" / "stamp_worker.py"
TEMPLATE = ROOT / "web" / "site" / "service-worker.js"


def site_pages(folder):
    """Every page of a site folder (its index.html files), relative to it."""
    return sorted(str(path.relative_to(folder)).replace(os.sep, "/")
                  for path in pathlib.Path(folder).rglob("index.html"))


def site_files(folder):
    return sorted(str(path.relative_to(folder)).replace(os.sep, "/")
                  for path in pathlib.Path(folder).rglob("*") if path.is_file())


def png_size(path):
    with open(path, "rb") as file:
        head = file.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])


class ManifestTest(webtest.PageTest):
    def test_every_page_links_the_one_manifest(self):
        pages = site_pages(webtest.site.folder)
        self.assertGreaterEqual(len(pages), 4)
        for page in pages:
            with self.subTest(page=page):
                self.open(page)
                self.assertEqual(
                    self.script("return [...document.querySelectorAll('link[rel=manifest]')]"
                                ".map(l => l.href);"),
                    [webtest.site.url + "manifest.webmanifest"])

    def test_chromium_finds_the_site_installable(self):
        self.open("index.html")
        manifest = self.driver.execute_cdp_cmd("Page.getAppManifest", {})
        self.assertEqual(manifest["errors"], [])
        parsed = manifest["manifest"]
        self.assertEqual(parsed["startUrl"], webtest.site.url + "index.html")
        self.assertEqual(parsed["scope"], webtest.site.url)
        self.assertEqual(parsed["display"], "kStandalone")
        self.assertEqual(
            self.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})["installabilityErrors"],
            [])
        # The same question of the page without its manifest finds it wanting.
        self.script("document.querySelector('link[rel=manifest]').remove();")
        self.assertIn(
            "no-manifest",
            [e["errorId"] for e in self.driver.execute_cdp_cmd(
                "Page.getInstallabilityErrors", {})["installabilityErrors"]])

    def test_icons_and_shortcuts_are_files_of_the_site(self):
        folder = pathlib.Path(webtest.site.folder)
        with open(folder / "manifest.webmanifest", encoding="utf-8") as file:
            manifest = json.load(file)
        icons = manifest["icons"] + [i for s in manifest["shortcuts"] for i in s["icons"]]
        self.assertTrue(any(i["sizes"] == "512x512" and i.get("purpose") == "maskable"
                            for i in icons))
        for icon in icons:
            with self.subTest(icon=icon["src"]):
                path = folder / icon["src"]
                self.assertTrue(path.is_file())
                if icon["type"] == "image/png":
                    size = [int(n) for n in icon["sizes"].split("x")]
                    self.assertEqual(png_size(path), tuple(size))
        for shortcut in manifest["shortcuts"]:
            self.assertIn(shortcut["url"], site_pages(folder))

    def test_the_drawn_icon_is_the_svg_as_chromium_draws_it(self):
        from PIL import Image, ImageChops, ImageStat
        self.open("icons/site.svg")
        self.driver.set_window_size(800, 800)
        try:
            self.script("document.documentElement.setAttribute('width', 192);"
                        "document.documentElement.setAttribute('height', 192);"
                        "document.documentElement.style.display = 'block';")
            shot = os.path.join(self.browser.folder, "icon.png")
            self.driver.find_element("css selector", "svg").screenshot(shot)
            drawn = Image.open(shot).convert("RGB")
            ours = Image.open(os.path.join(webtest.site.folder, "icons", "site-192.png")).convert("RGB")
            self.assertEqual(drawn.size, ours.size)
            difference = ImageStat.Stat(ImageChops.difference(drawn, ours))
            # Anti-aliasing differs at the edges only.
            self.assertLess(max(difference.mean), 2.0)
        finally:
            self.driver.set_window_size(1280, 1024)


class SiteCopyTest(webtest.PageTest):
    """A test on a copy of the built site, served by a server of its own that
    the test may stop and start again at the same address (the worker
    belongs to that origin)."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.folder = tempfile.mkdtemp(prefix="suite-site-copy-")
        cls.copy = os.path.join(cls.folder, "site")
        shutil.copytree(webtest.site.folder, cls.copy)
        cls.server = webtest.Site(cls.copy)
        cls.port = cls.server.port

    @classmethod
    def tearDownClass(cls):
        if cls.server:
            cls.server.close()
        shutil.rmtree(cls.folder, ignore_errors=True)
        super().tearDownClass()

    def stop_server(self):
        self.server.close()
        type(self).server = None

    def start_server(self):
        type(self).server = webtest.Site(self.copy, port=self.port)

    def url(self, path):
        return "http://127.0.0.1:%d/%s" % (self.port, path)

    def wait_for_the_worker(self):
        """Waits until the page is controlled by an active worker whose copy
        is the only one kept; returns that copy's name."""
        self.driver.set_script_timeout(webtest.WAIT_LIMIT_S)
        self.driver.execute_async_script(
            "const done = arguments[0];"
            "navigator.serviceWorker.ready.then(r => done(r.active.state));")
        return self.wait_for_script(
            "if (!navigator.serviceWorker.controller) return null;"
            "return caches.keys().then(k => k.length === 1 ? k[0] : null);", "the worker's copy")

    def kept_files(self, cache):
        self.driver.set_script_timeout(webtest.WAIT_LIMIT_S)
        urls = self.driver.execute_async_script(
            "const done = arguments[1];"
            "caches.open(arguments[0]).then(c => c.keys()).then(r => done(r.map(q => q.url)));",
            cache)
        return sorted(url[len(self.url("")):] for url in urls)

    def wait_for_page(self, page):
        """Waits until a page has drawn: a program's first screen, the
        index's list; and its fonts have loaded."""
        if page.startswith("index.html"):
            self.wait_for_script("return document.querySelectorAll('.suite-programs a').length;",
                                 "the index of " + page)
        else:
            self.wait_for_script(
                "return performance.getEntriesByName('suite-first-screen').length;",
                "the first screen of " + page)
        self.wait_for_script("return document.fonts.status === 'loaded';", "the fonts of " + page)
        return self.script("return [...document.fonts].filter(f => f.status === 'error')"
                           ".map(f => f.family);")


class OfflineTest(SiteCopyTest):
    def test_every_page_opens_with_the_server_stopped(self):
        self.driver.get(self.url("index.html"))
        cache = self.wait_for_the_worker()
        self.assertEqual(self.kept_files(cache),
                         [f for f in site_files(self.copy) if f != "service-worker.js"])
        self.stop_server()
        pages = site_pages(self.copy) + ["index.html?lang=en", "relcalc/"]
        for page in pages:
            with self.subTest(page=page):
                self.driver.get(self.url(page))
                self.assertEqual(self.wait_for_page(page.replace("relcalc/", "relcalc/index.html")),
                                 [])
                self.assertNotIn("127.0.0.1", self.driver.title)  # no error page
        self.driver.get(self.url("index.html?lang=en"))
        self.assertIn("reliability", self.script("return document.body.innerText;"))


class UpdateTest(SiteCopyTest):
    def rebuild_with(self, path, old, new):
        """The site as a new build with one file changed: its text, and the
        worker stamped for it (the build's last step)."""
        file = pathlib.Path(self.copy, path)
        text = file.read_text(encoding="utf-8")
        self.assertIn(old, text)
        file.write_text(text.replace(old, new, 1), encoding="utf-8")
        subprocess.run([sys.executable, str(STAMP), "--site", self.copy, "--template",
                        str(TEMPLATE)], check=True)

    def test_a_new_build_is_served_on_the_next_visit_and_kept(self):
        self.driver.get(self.url("vibrosel/index.html"))
        self.wait_for_page("vibrosel/index.html")
        first = self.wait_for_the_worker()
        self.rebuild_with("vibrosel/index.html", "<title>", '<meta name="suite-build" content="2">'
                          "<title>")
        marker = "return document.querySelector('meta[name=suite-build]') !== null;"
        # Online, the next visit shows the new build.
        self.driver.get(self.url("vibrosel/index.html"))
        self.wait_for_page("vibrosel/index.html")
        self.assertTrue(self.script(marker))
        # The new worker takes over and keeps the new build; the old copy is gone.
        second = self.wait_for_script(
            "return caches.keys().then(k => k.length === 1 && k[0] !== arguments[0] ? k[0] : null);",
            "the new worker's copy", first)
        self.assertNotEqual(first, second)
        self.stop_server()
        self.driver.get(self.url("vibrosel/index.html"))
        self.wait_for_page("vibrosel/index.html")
        self.assertTrue(self.script(marker))
        self.start_server()


class FilesTest(webtest.PageTest):
    def test_from_files_nothing_is_asked_for_and_nothing_complains(self):
        self.driver.get_log("browser")  # what earlier tests left
        for page in site_pages(webtest.site.folder):
            with self.subTest(page=page):
                self.driver.get(pathlib.Path(webtest.site.folder, page).as_uri())
                if page != "index.html":
                    self.wait_for_script(
                        "return performance.getEntriesByName('suite-first-screen').length;",
                        "the first screen of " + page)
                self.wait_for_script("return document.readyState === 'complete';", page)
                self.assertEqual(self.driver.get_log("browser"), [])
