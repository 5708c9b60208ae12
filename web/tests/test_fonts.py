"""The site's fonts: the WOFF2 subsets draw every page pixel for pixel as the
whole Liberation fonts do, in every language and in the states that show
the most text (relcalc's help pages and every character of code page 866
in the screen's faces, vibrosel's results, termavik's nine lines); each
subset carries its licence's notices and none of the original's names."""

import io
import os
import re
import shutil
import tempfile

from selenium.webdriver.common.keys import Keys
from selenium.webdriver.common.action_chains import ActionChains

import webtest

FULL_FONTS = "/usr/share/fonts/truetype/liberation"
# Blinking cursors and carets would make two pictures of one page differ,
# and so do, now and then, the anti-aliased pixels of a rounded corner
# (by one level of one colour, whatever the fonts): square corners keep
# the comparison to what the fonts draw.
STILL = ("const s = document.createElement('style');"
         "s.textContent = '*, *::before, *::after { animation: none !important;"
         " caret-color: transparent !important; border-radius: 0 !important; }';"
         "document.head.append(s);")


def faces(site):
    """(subset, full font) file names, from the fonts' README."""
    with open(os.path.join(site, "fonts", "README"), encoding="utf-8") as file:
        return re.findall(r"^(\S+\.woff2): (\S+\.ttf), as ", file.read(), re.M)


def cp866_sheet(page):
    """Every character of code page 866 in the screen's face, regular and
    bold, below relcalc's screen."""
    text = (bytes(range(0x20, 0x7F)) + bytes(range(0x80, 0x100))).decode("cp866")
    rows = [text[i:i + 40] for i in range(0, len(text), 40)]
    page.script(
        "const sheet = document.createElement('div');"
        "sheet.id = 'cp866'; sheet.className = 'relcalc-screen';"
        "for (const weight of ['normal', 'bold']) for (const row of arguments[0]) {"
        "  const line = document.createElement('div');"
        "  line.style.fontWeight = weight; line.style.whiteSpace = 'pre';"
        "  line.textContent = row; sheet.append(line); }"
        "document.querySelector('main').prepend(sheet);", rows)


def relcalc_help(page):
    page.driver.find_element("id", "screen").click()
    ActionChains(page.driver).send_keys(Keys.ENTER).perform()
    page.wait_for_script("return window.relcalcIdle();", "the help page")


def vibrosel_results(page):
    ActionChains(page.driver).send_keys(Keys.F9).perform()
    page.wait_for_script("return [...document.querySelectorAll('#Form1Client output')]"
                         ".some(o => o.textContent);", "the results")


def termavik_lines(page):
    page.driver.find_element("id", "c1").send_keys(Keys.ENTER)
    page.wait_for_script("return document.querySelectorAll('#View .line').length === 9;",
                         "the nine lines")


READY = {
    "index.html": "return document.querySelectorAll('.suite-programs a').length;",
    "relcalc/index.html": "return document.getElementById('screen').dataset.ready;",
    "vibrosel/index.html": "return document.documentElement.dataset.ready;",
    "termavik/index.html": "return document.documentElement.dataset.ready;",
}

STATES = [(page, language, None) for page in READY for language in ("", "en", "qps")] + [
    ("relcalc/index.html", "", cp866_sheet),
    ("relcalc/index.html", "", relcalc_help),
    ("relcalc/index.html", "en", relcalc_help),
    ("vibrosel/index.html", "", vibrosel_results),
    ("vibrosel/index.html", "en", vibrosel_results),
    ("termavik/index.html", "", termavik_lines),
    ("termavik/index.html", "en", termavik_lines),
]


class SubsetFontsTest(webtest.PageTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        # The same site with the whole fonts in the place of the subsets.
        cls.folder = tempfile.mkdtemp(prefix="suite-full-fonts-")
        full = os.path.join(cls.folder, "site")
        shutil.copytree(webtest.site.folder, full)
        style = os.path.join(full, "style.css")
        with open(style, encoding="utf-8") as file:
            css = file.read()
        for subset, font in faces(full):
            shutil.copy(os.path.join(FULL_FONTS, font), os.path.join(full, "fonts", font))
            rule = 'url("fonts/%s") format("woff2")' % subset
            if rule not in css:
                raise AssertionError("style.css does not load %s as %s" % (subset, rule))
            css = css.replace(rule, 'url("fonts/%s")' % font)
        with open(style, "w", encoding="utf-8") as file:
            file.write(css)
        cls.full = webtest.Site(full)

    @classmethod
    def tearDownClass(cls):
        cls.full.close()
        shutil.rmtree(cls.folder, ignore_errors=True)
        super().tearDownClass()

    def picture(self, base, page, language, prepare):
        from PIL import Image
        self.driver.get(base + page + ("?lang=" + language if language else ""))
        self.wait_for_script(READY[page], "the first screen of " + page)
        self.script(STILL)
        if prepare:
            prepare(self)
        self.wait_for_script("return document.fonts.status === 'loaded';", "the fonts")
        self.assertEqual(self.script("return [...document.fonts].filter(f => f.status === 'error')"
                                     ".map(f => f.family);"), [])
        self.driver.set_script_timeout(webtest.WAIT_LIMIT_S)
        self.driver.execute_async_script(
            "const done = arguments[0];"
            "requestAnimationFrame(() => requestAnimationFrame(() => done()));")
        return Image.open(io.BytesIO(self.driver.get_screenshot_as_png())).convert("RGB")

    def test_subsets_draw_as_the_whole_fonts(self):
        from PIL import ImageChops
        for page, language, prepare in STATES:
            state = prepare.__name__ if prepare else "first screen"
            with self.subTest(page=page, language=language, state=state):
                subset = self.picture(webtest.site.url, page, language, prepare)
                whole = self.picture(self.full.url, page, language, prepare)
                self.assertEqual(ImageChops.difference(subset, whole).getbbox(), None)

    def test_the_pages_use_the_subsets(self):
        self.open("relcalc/index.html")
        self.wait_for_script(READY["relcalc/index.html"], "the first screen")
        self.wait_for_script("return document.fonts.status === 'loaded';", "the fonts")
        loaded = self.script("return performance.getEntriesByType('resource')"
                             ".map(e => e.name).filter(n => n.includes('/fonts/'));")
        self.assertTrue(loaded)
        self.assertTrue(all(name.endswith(".woff2") for name in loaded), loaded)

    def test_each_subset_keeps_the_notices_and_drops_the_trademark_from_its_names(self):
        from fontTools.ttLib import TTFont
        for subset, font in faces(webtest.site.folder):
            with self.subTest(subset=subset):
                self.assertNotIn("liberation", subset.lower())
                ours = TTFont(os.path.join(webtest.site.folder, "fonts", subset))
                original = TTFont(os.path.join(FULL_FONTS, font))
                self.assertEqual(ours.flavor, "woff2")
                for name_id in (1, 3, 4, 6):
                    self.assertNotIn("Liberation", ours["name"].getDebugName(name_id))
                for name_id in (0, 7, 13, 14):
                    self.assertEqual(ours["name"].getDebugName(name_id),
                                     original["name"].getDebugName(name_id))
        for name in ("COPYRIGHT", "GPL-2", "README"):
            self.assertTrue(os.path.isfile(os.path.join(webtest.site.folder, "fonts", name)))
