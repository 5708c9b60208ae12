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
