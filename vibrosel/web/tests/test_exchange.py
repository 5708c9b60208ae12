"""vibrosel's page below the window, in headless Chromium: after "Расчет"
the picture of n and Э against f for the computed texts, in the page's
language, readable at a phone's width, and the CSV of the inputs and
results, parsed back with Python's csv module, with the figures the window
shows; after a failure, no picture and the failure in the CSV."""

import csv
import io
import os
import sys

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import webtest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from test_vibrosel import FormPage  # noqa: E402  (the page's start, edit boxes and labels)

INPUTS = ["m", "Y1", "Y3", "Kz", "f", "a"]
RESULTS = ["Pa", "P1", "P3", "v", "n", "E", "Za", "Zv", "nv", "f0"]
LABELS = {"Label9": "Pa", "Label14": "P1", "Label17": "P3", "Label29": "v", "Label33": "n",
          "Label32": "E", "Label36": "Za", "Label39": "Zv", "Label42": "nv"}
SVG = "http://www.w3.org/2000/svg"


class ExchangeChecks:
    """The checks of the page in one browser language, for a FormPage."""

    separator = ","
    title = "Коэффициент передачи и эффективность виброизоляции"
    notice = "Поля не дложны быть пустыми"

    def start(self):
        self.browser.clear_downloads()
        super().start()

    def calculate_now(self):
        """"Расчет" by its key, the box that comes up closed."""
        self.calculate("F9")
        self.wait_for_script("return !document.getElementById('Exchange').hidden;",
                             "the picture and the CSV")
        self.box()

    def downloaded_rows(self):
        self.browser.clear_downloads()
        self.driver.find_element(By.ID, "DownloadCsv").click()
        data = self.browser.downloaded("vibrosel.csv")
        rows = list(csv.DictReader(io.StringIO(data.decode("utf-8"), newline="")))
        self.assertEqual(len(rows), 1)
        self.assertEqual(list(rows[0]), INPUTS + RESULTS + ["error"])
        return rows[0]

    def picture(self):
        return self.script(
            "const svg = document.querySelector('#Plot > svg');"
            "if (!svg || document.getElementById('Plot').hidden) return null;"
            "return {ns: svg.namespaceURI, title: svg.querySelector('title').textContent,"
            "        lines: svg.querySelectorAll('polyline').length,"
            "        texts: [...svg.querySelectorAll('text')].map(t => t.textContent),"
            "        scripts: svg.querySelectorAll('script, foreignObject').length};")

    def test_after_calculate_the_picture_and_the_csv_of_the_windows_figures(self):
        self.start()
        self.assertTrue(self.script("return document.getElementById('Exchange').hidden;"))
        self.type_into("Edit1", "100")
        self.calculate_now()
        picture = self.picture()
        self.assertEqual((picture["ns"], picture["title"]), (SVG, self.title))
        self.assertEqual((picture["lines"], picture["scripts"]), (2, 0))
        self.assertTrue(any("5.7207" in t for t in picture["texts"]), picture["texts"])
        row = self.downloaded_rows()
        self.assertEqual([row[c] for c in INPUTS], ["100", "150", "120", "32.3", "30", "10"])
        for label, text in self.labels().items():
            self.assertEqual(row[LABELS[label]], text.split(" ")[0].replace(self.separator, "."))
        self.assertEqual((row["f0"], row["error"]), ("5.7207", ""))

    def test_a_failure_takes_the_picture_away_and_the_csv_says_it(self):
        self.start()
        self.calculate_now()
        self.type_into("Edit6", "0")
        self.calculate_now()
        self.assertIsNone(self.picture())
        self.assertTrue(self.driver.find_element(By.ID, "NoPlot").is_displayed())
        row = self.downloaded_rows()
        self.assertEqual(row["Kz"], "0")
        # f0 is stored (0), then the division by it fails.
        self.assertEqual([row[c] for c in RESULTS], ["61.25", "55.5556", "69.4445"] + [""] * 6 + ["0"])
        self.assertEqual(row["error"], "Floating point division by zero.")
        # The empty mass: the window's notice only, in the page's language.
        self.type_into("Edit1", "")
        self.calculate_now()
        row = self.downloaded_rows()
        self.assertEqual((row["m"], row["error"]), ("", self.notice))
        self.assertEqual([row[c] for c in RESULTS], [""] * 10)

    def test_typed_markup_stays_out_of_the_picture_and_is_text_in_the_csv(self):
        self.start()
        self.type_into("Edit9", "<svg onload=alert(1)>")
        self.calculate_now()
        self.assertIsNone(self.picture())
        self.assertEqual(self.script("return document.querySelectorAll('svg').length;"), 0)
        row = self.downloaded_rows()
        self.assertEqual(row["f"], "<svg onload=alert(1)>")

    def test_the_section_passes_the_accessibility_checker(self):
        self.start()
        self.calculate_now()
        with open(webtest.AXE, encoding="utf-8") as f:
            self.script(f.read())
        self.driver.set_script_timeout(webtest.WAIT_LIMIT_S)
        violations = self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "axe.run({include: ['#Exchange']}, {runOnly: {type: 'tag', values: arguments[0]}})"
            "  .then(r => done(r.violations.map(v => [v.id, v.nodes.length])))"
            "  .catch(e => done([['checker failed', String(e)]]));", webtest.AUDIT_TAGS)
        self.assertEqual(violations, [])


class RussianExchange(ExchangeChecks, FormPage):
    language = "ru"


class EnglishExchange(ExchangeChecks, FormPage):
    language = "en-US"
    separator = "."
    title = "Transmissibility and isolation efficiency"
    notice = "The fields must not be empty"


class PhoneExchange(webtest.PageTest):
    """At a phone's width, in each language (the pseudo-language's texts are
    the longest): the picture fits the page's column, its texts stay inside
    it and are at least 11 CSS pixels high."""

    language = "ru"
    viewport = webtest.PHONE

    def test_the_picture_is_readable_at_a_phones_width(self):
        for query in ("", "?lang=en", "?lang=qps"):
            with self.subTest(query=query):
                self.open("vibrosel/index.html" + query)
                self.wait_for_script("return document.documentElement.dataset.ready;", "the page")
                ActionChains(self.driver).send_keys(Keys.F9).perform()
                self.wait_for_script("return document.querySelector('#Plot > svg');",
                                     "the picture")
                seen = self.script(
                    "const svg = document.querySelector('#Plot > svg');"
                    "const box = svg.getBoundingClientRect();"
                    "const texts = [...svg.querySelectorAll('text')].map(t => {"
                    "  const r = t.getBoundingClientRect();"
                    "  return [t.textContent, r.left - box.left, r.right - box.right,"
                    "          r.top - box.top, r.bottom - box.bottom,"
                    "          parseFloat(getComputedStyle(t).fontSize) * box.width /"
                    "            svg.viewBox.baseVal.width];"
                    "});"
                    "const main = document.querySelector('.suite-main').getBoundingClientRect();"
                    "return {width: box.width, left: box.left - main.left,"
                    "        right: box.right - main.right, texts};")
                # Within the page's column, which a phone's width sets.
                self.assertGreaterEqual(seen["left"], 0)
                self.assertLessEqual(seen["right"], 0)
                self.assertGreaterEqual(seen["width"], 300)
                for text, left, right, top, bottom, size in seen["texts"]:
                    self.assertGreaterEqual(left, 0, text)
                    self.assertLessEqual(right, 0, text)
                    self.assertGreaterEqual(top, 0, text)
                    self.assertLessEqual(bottom, 0, text)
                    self.assertGreaterEqual(size, 11, text)
