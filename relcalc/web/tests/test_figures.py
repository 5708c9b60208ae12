"""relcalc's page below the screen: once a run has written its report, the
picture of its results and "Скачать CSV" of the report's tables, made by
the program itself; the CSV read back with Python's csv module holds the
downloaded report's figures; both languages, a phone's width, the
accessibility checker; markup typed as the user's name reaches neither; a
new run puts them away.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "e2e"))
import report_tables  # noqa: E402
import test_relcalc as page  # noqa: E402
import webtest  # noqa: E402

SVG = "http://www.w3.org/2000/svg"


class FiguresPage(page.RelcalcPage):
    def figures_hidden(self):
        return self.script("return document.getElementById('relcalc-figures').hidden;")

    def picture_texts(self):
        return self.script(
            "return [...document.querySelectorAll('#relcalc-plot text')].map(t => t.textContent);")

    def run_to_the_report(self, performer):
        """The worked example; the report the page downloaded, as text."""
        self.assertTrue(self.figures_hidden())
        self.worked_example(performer)
        self.wait_for_script("return !document.getElementById('relcalc-figures').hidden;",
                             "the picture and the CSV")
        return self.browser.downloaded("report.txt").decode("cp866")

    def downloaded_csv(self):
        self.driver.find_element("id", "relcalc-download-csv").click()
        return self.browser.downloaded("relcalc.csv").decode("utf-8")

    def check_picture_and_csv(self, report, legend, first_type):
        # The program's markup, parsed as SVG and put in as nodes.
        self.assertEqual(self.script(
            "return document.querySelector('#relcalc-plot > svg').namespaceURI;"), SVG)
        self.assertEqual(self.script(
            "return document.querySelectorAll('#relcalc-plot circle.point').length;"), 15)
        texts = self.picture_texts()
        self.assertIn(legend, texts)
        tables = report_tables.csv_tables(self.downloaded_csv())
        report_tables.check_against_report(self, tables, report)
        self.assertEqual(tables["entry"][0]["type"], first_type)
        self.assertEqual(self.audit(), [])


class FiguresTest(FiguresPage):
    def test_the_picture_and_the_csv_once_the_report_is_written(self):
        report = self.run_to_the_report(page.PERFORMER)
        self.check_picture_and_csv(report, "MIN  To = 72807 час", "ИНТЕГРАЛЬНЫЕ МИКРОСХЕМЫ")
        self.assertIn("Вероятность безотказной работы P(t)", self.picture_texts())
        self.assertEqual(self.driver.find_element("id", "relcalc-download-csv").text,
                         "Скачать CSV")
        # A new run puts them away until its own report.
        self.driver.find_element("id", "restart").click()
        self.wait_for_script("return document.getElementById('ended').hidden;", "a new run")
        self.assertTrue(self.figures_hidden())
        self.assertEqual(self.picture_texts(), [])

    def test_markup_typed_as_the_name_reaches_neither(self):
        self.script("window.hacked = 0;")
        name = "<img src=x onerror=hacked=1><script>hacked=2</script>"
        self.run_to_the_report(name)
        self.assertEqual(self.script("return window.hacked;"), 0)
        self.assertEqual(self.script(
            "return document.querySelectorAll('#relcalc-figures img, #relcalc-figures script,"
            " #relcalc-plot foreignObject').length;"), 0)
        markup = self.script("return document.getElementById('relcalc-plot').innerHTML;")
        csv = self.downloaded_csv()
        for piece in ("hacked", "onerror", "<script", "<img"):
            self.assertNotIn(piece, markup)
            self.assertNotIn(piece, csv)


class EnglishFiguresTest(FiguresPage):
    language = "en-US"

    def test_the_picture_and_the_csv_in_english(self):
        report = self.run_to_the_report("Ivanov I.I. gr. 123")
        self.check_picture_and_csv(report, "MIN  To = 72807 h", "INTEGRATED CIRCUITS")
        self.assertIn("Probability of failure-free operation P(t)", self.picture_texts())
        self.assertEqual(self.driver.find_element("id", "relcalc-download-csv").text,
                         "Download CSV")
        cyrillic = self.script(
            "return [...document.querySelectorAll('#relcalc-figures *')]"
            ".filter(e => e.children.length === 0 && /[\u0400-\u04ff]/.test(e.textContent))"
            ".map(e => e.textContent);")
        self.assertEqual(cyrillic, [])


class PhoneFiguresTest(FiguresPage):
    viewport = webtest.PHONE

    def test_the_picture_fits_a_phone_and_stays_readable(self):
        report = self.run_to_the_report(page.PERFORMER)
        self.assertFalse(self.scrolls_sideways())
        sizes = self.script(
            "const svg = document.querySelector('#relcalc-plot > svg');"
            "const box = svg.getBoundingClientRect();"
            "const tick = svg.querySelector('text.tick');"
            "return {left: box.left, right: box.right, window: innerWidth,"
            "        tick: parseFloat(getComputedStyle(tick).fontSize) * box.width / 440};")
        self.assertGreaterEqual(sizes["left"], 0)
        self.assertLessEqual(sizes["right"], sizes["window"])
        # Its smallest text, the ticks' 12 units, at least 9 CSS pixels.
        self.assertGreaterEqual(sizes["tick"], 9)
        tables = report_tables.csv_tables(self.downloaded_csv())
        report_tables.check_against_report(self, tables, report)
