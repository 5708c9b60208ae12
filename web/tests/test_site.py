"""The site as a whole: the index page leads to every program, no page loads
anything from outside the site (the fonts included), and the pages also open
from file://."""

import os
import pathlib

import webtest


class IndexPageTest(webtest.PageTest):
    def test_lists_the_three_programs(self):
        self.open("index.html")
        ids = self.script(
            "return [...document.querySelectorAll('.suite-programs > li')].map(e => e.id);")
        self.assertEqual(ids, ["relcalc", "vibrosel", "termavik"])

    def test_links_lead_to_pages_of_the_site(self):
        self.open("index.html")
        links = self.script(
            "return [...document.querySelectorAll('.suite-programs a')].map(a => a.href);")
        self.assertTrue(links)
        for link in links:
            with self.subTest(link=link):
                self.assertTrue(link.startswith(webtest.site.url), link)
                self.driver.get(link)
                self.assertNotIn("404", self.driver.title)
                self.assertEqual(self.resources_outside_site(), [])

    def test_fonts_come_from_the_site(self):
        self.open("index.html")
        self.wait_for_script("return document.fonts.status === 'loaded';", "the fonts")
        loaded = self.script(
            "return [...document.fonts].filter(f => f.status === 'loaded')"
            ".map(f => f.family.replace(/\"/g, ''));")
        self.assertIn("Liberation Sans", loaded)
        self.assertEqual(self.resources_outside_site(), [])

    def test_pages_open_from_files(self):
        index = pathlib.Path(webtest.site.folder, "index.html").as_uri()
        self.driver.get(index)
        links = self.script(
            "return [...document.querySelectorAll('.suite-programs a')].map(a => a.href);")
        for link in links:
            with self.subTest(link=link):
                self.assertTrue(link.startswith("file://"), link)
                self.assertTrue(os.path.isfile(link[len("file://"):]), link)
                self.driver.get(link)
                # Every page marks its first screen once it has drawn it.
                self.wait_for_script(
                    "return performance.getEntriesByName('suite-first-screen').length;",
                    "the first screen of " + link)


CYRILLIC = "[\u0400-\u04FF]"


class LanguageTest(webtest.PageTest):
    """The index page in the browser's language, by the address and by the
    switch, and the choice remembered for the site."""

    language = "en-US"

    def setUp(self):
        self.open("index.html")
        self.script("localStorage.clear();")

    def visible_cyrillic(self):
        return self.script(
            "const re = new RegExp(arguments[0]);"
            "const bad = [...document.querySelectorAll('body *')]"
            "  .filter(e => e.children.length === 0 && e.offsetParent !== null && re.test(e.textContent))"
            "  .map(e => e.textContent);"
            "if (re.test(document.title)) bad.push(document.title);"
            "return bad;", CYRILLIC)

    def test_an_english_browser_gets_english_but_for_the_switch(self):
        self.open("index.html")
        self.assertEqual(self.script("return document.documentElement.lang;"), "en")
        self.assertEqual(self.visible_cyrillic(), ["Русский"])
        self.assertIn("reliability", self.script("return document.body.innerText;"))
        self.assertEqual(
            self.script("return [...document.querySelectorAll('.suite-language a')]"
                        ".map(a => [a.textContent, a.lang, a.getAttribute('aria-current')]);"),
            [["Русский", "ru", None], ["English", "en", "true"]])

    def test_the_address_chooses_and_the_choice_is_remembered(self):
        self.open("index.html?lang=ru")
        self.assertEqual(self.script("return document.documentElement.lang;"), "ru")
        self.assertIn("надежность", self.script("return document.body.innerText;"))
        self.open("index.html")
        self.assertEqual(self.script("return document.documentElement.lang;"), "ru")

    def test_the_switch_chooses_for_the_whole_site(self):
        self.open("index.html")
        self.driver.find_element("link text", "Русский").click()
        self.wait_for_script("return document.documentElement.lang === 'ru';", "Russian")
        self.open("relcalc/index.html")
        self.assertEqual(self.script("return localStorage.getItem('suite-language');"), "ru")
        self.open("index.html")
        self.driver.find_element("link text", "English").click()
        self.wait_for_script("return document.documentElement.lang === 'en';", "English")
        self.open("index.html")
        self.assertEqual(self.visible_cyrillic(), ["Русский"])

    def test_a_hostile_address_changes_nothing(self):
        self.open("index.html?lang=%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E")
        self.assertEqual(self.script("return document.documentElement.lang;"), "en")
        self.assertEqual(self.script("return document.querySelectorAll('img').length;"), 0)

    def test_the_pseudo_language_marks_every_text_of_the_index(self):
        self.open("index.html?lang=qps")
        if self.script("return suiteLanguage.current;") != "qps":
            self.skipTest("built without the pseudo-language")
        texts = self.script(
            "return [...document.querySelectorAll('[data-i18n]')].map(e => e.textContent);")
        self.assertTrue(texts)
        for text in texts:
            self.assertRegex(text, r"^\[.*~*\]$")
        # The switch offers the real languages only.
        self.assertEqual(
            self.script("return [...document.querySelectorAll('.suite-language a')]"
                        ".map(a => a.lang);"), ["ru", "en"])


class IndexForEveryoneTest(webtest.PageTest):
    """The index page on a phone's screen, with the keyboard alone and
    through the accessibility checker, in Russian and in English."""

    viewport = webtest.PHONE
    pages = ["index.html?lang=ru", "index.html?lang=en"]

    def test_no_sideways_scrolling_from_360_to_430_pixels(self):
        for width in (360, webtest.PHONE[0], 430):
            for page in self.pages:
                with self.subTest(width=width, page=page):
                    self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                        "width": width, "height": webtest.PHONE[1],
                        "deviceScaleFactor": webtest.PHONE[2], "mobile": True})
                    self.open(page)
                    self.wait_for_script("return document.querySelector('.suite-language');",
                                         "the language switch")
                    self.assertFalse(self.scrolls_sideways())
        self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def test_the_audit_finds_nothing_at_levels_a_and_aa(self):
        for page in self.pages:
            with self.subTest(page=page):
                self.open(page)
                self.wait_for_script("return document.querySelector('.suite-language');",
                                     "the language switch")
                self.assertEqual(self.audit(), [])

    def focus_picture(self, element):
        """The page's pixels around an element (its focus ring included)."""
        from PIL import Image
        import io
        box = self.script(
            "const r = arguments[0].getBoundingClientRect();"
            "return [r.left - 6, r.top - 6, r.right + 6, r.bottom + 6];", element)
        scale = webtest.PHONE[2]
        picture = Image.open(io.BytesIO(self.driver.get_screenshot_as_png())).convert("RGB")
        return picture.crop(tuple(round(v * scale) for v in box))

    def test_the_keyboard_reaches_every_control_with_a_visible_focus(self):
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys
        from PIL import ImageChops
        for page in self.pages:
            with self.subTest(page=page):
                self.open(page)
                controls = self.script(
                    "return [...document.querySelectorAll('a[href], button, input, select,"
                    " textarea, [tabindex]')].filter(e => e.tabIndex >= 0);")
                self.assertGreaterEqual(len(controls), 6)  # the switch, 3 programs, the licence
                # Each control as it looks with nothing focused, then as the
                # Tab key reaches it, in the same place on the screen.
                self.script("document.activeElement.blur();")
                unfocused = []
                for control in controls:
                    self.script("arguments[0].scrollIntoView({block: 'center'});", control)
                    unfocused.append(self.focus_picture(control))
                self.script("window.scrollTo(0, 0);")
                for control, before in zip(controls, unfocused):
                    ActionChains(self.driver).send_keys(Keys.TAB).perform()
                    self.assertEqual(self.script("return document.activeElement;"), control)
                    self.assertTrue(self.script("return arguments[0].matches(':focus-visible');",
                                                control))
                    self.script("arguments[0].scrollIntoView({block: 'center'});", control)
                    self.assertIsNotNone(
                        ImageChops.difference(before, self.focus_picture(control)).getbbox(),
                        control.text)
