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
