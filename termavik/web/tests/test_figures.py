"""What termavik's page shows below the view after "Расчет": the picture of
the unit's temperatures (the program's own SVG through WebAssembly) with the
view's figures, in the page's language, at a phone's width too, and "Скачать
CSV", read back with Python's csv module: the inputs, the nine figures as
the view shows them and the same in full. Both go with a first "Отмена"
and stay with a later one, as the results do; neither is printed, and the
section passes the accessibility checker."""

import csv
import io
import os

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import webtest

SVG = "http://www.w3.org/2000/svg"
INPUTS = ["b", "Lx", "Ly", "Lz", "nBoards", "P", "lx", "ly", "boardThickness", "caseThickness",
          "caseType", "Vg1", "Vg2", "Vgn", "layout", "b0", "holesArea", "g", "tc", "tdop"]
RESULTS = ["Sks", "lz", "Sz", "Skv", "sigma_ks", "tz", "tm1", "tm2", "beta"]
CYRILLIC = "[\u0400-\u04FF]"


class Figures:
    """Drives the page's dialog and reads what is below the view."""

    def start(self, query=""):
        self.open("termavik/index.html" + query)
        self.wait_for_script("return document.documentElement.dataset.ready;", "the page")

    def element(self, name):
        return self.driver.find_element(By.ID, name)

    def type_into(self, field, text):
        edit = self.element("c" + field)
        edit.click()
        edit.send_keys(Keys.CONTROL, "a")
        edit.send_keys(Keys.DELETE)
        edit.send_keys(text)

    def calculate(self):
        self.element("c1").send_keys(Keys.ENTER)
        self.assertFalse(self.script("return document.getElementById('Box').open;"))

    def shown(self):
        return not self.script("return document.getElementById('Figures').hidden;")

    def view_figures(self):
        return self.script(
            "return [...document.querySelectorAll('#View .line')].map(l =>"
            "  l.textContent.split(' = ')[1]);")

    def picture_texts(self, cls):
        return self.script(
            "return [...document.querySelectorAll('#Plot svg text.' + arguments[0])]"
            "  .map(t => t.textContent);", cls)

    def download(self):
        self.browser.clear_downloads()
        self.element("DownloadCsv").click()
        data = self.browser.downloaded("termavik.csv")
        return list(csv.reader(io.StringIO(data.decode("utf-8"), newline="")))

    def setUp(self):
        self.open("termavik/index.html")
        self.script("localStorage.clear();")


class FiguresPage(Figures, webtest.PageTest):
    language = "ru"

    def test_the_picture_after_calculate_holds_the_views_figures(self):
        self.start()
        self.assertFalse(self.shown())
        self.type_into("1023", "35.5")
        self.type_into("1024", "80")
        self.calculate()
        self.assertTrue(self.shown())
        view = self.view_figures()
        self.assertEqual(self.picture_texts("value"),
                         ["tдоп = 80.000000", "tз = " + view[5], "tm1 = " + view[6],
                          "tm2 = " + view[7], "tc = 35.500000"])
        self.assertEqual(self.picture_texts("note"), ["Запас: tдоп − tз = 44.500000 °C"])
        self.assertEqual(self.picture_texts("heading"), ["Температуры прибора"])
        self.assertEqual(self.picture_texts("axis-title"), ["Температура, °C"])
        # SVG elements of the SVG namespace, with nothing but the picture's own.
        tags = self.script(
            "return [...new Set([...document.querySelectorAll('#Plot *')].map(e =>"
            "  e.namespaceURI + ' ' + e.localName))];")
        self.assertEqual(sorted(tags), sorted(
            "%s %s" % (SVG, t) for t in ("svg", "title", "desc", "style", "rect", "text",
                                         "line", "circle")))
        self.assertEqual(self.element("FiguresHeading").text, "Рисунок и данные")

    def test_entered_again_the_picture_follows_and_cancel_keeps_it(self):
        self.start()
        self.calculate()
        self.assertEqual(self.picture_texts("value")[1], "tз = 20.000000")
        self.element("AgainButton").click()
        self.type_into("1023", "-40")
        self.calculate()
        self.assertEqual(self.picture_texts("value")[1], "tз = -40.000000")
        self.assertEqual(self.script("return document.querySelectorAll('#Plot svg').length;"), 1)
        # A refused text leaves the dialog open and the picture as it was.
        self.element("AgainButton").click()
        self.type_into("1023", "<b>20</b>")
        self.element("c1").send_keys(Keys.ENTER)
        self.assertTrue(self.script("return document.getElementById('Box').open;"))
        self.element("BoxOk").send_keys(Keys.ENTER)
        self.assertEqual(self.picture_texts("value")[1], "tз = -40.000000")
        # "Отмена" keeps the results last accepted, and their picture with them.
        self.element("c2").click()
        self.assertTrue(self.shown())
        self.assertEqual(self.picture_texts("value")[1], "tз = -40.000000")

    def test_csv_holds_the_inputs_and_the_views_figures_with_the_full_doubles(self):
        self.start()
        self.element("c1006").click()  # perforated
        self.type_into("1010", "0.3")
        self.type_into("1023", "1e-1")
        self.calculate()
        view = self.view_figures()
        header, row = self.download()
        self.assertEqual(header, INPUTS + RESULTS + [r + "_full" for r in RESULTS])
        record = dict(zip(header, row))
        self.assertEqual(record["lx"], "0.3")
        self.assertEqual(record["tc"], "0.1")
        self.assertEqual(record["caseType"], "1")
        self.assertEqual(record["b"], "0.2")
        self.assertEqual([record[r] for r in RESULTS], view)
        for name in RESULTS:
            full = float(record[name + "_full"])
            self.assertEqual("%.6f" % full, record[name])
        # Six places lose the digits of beta; the full column keeps them.
        self.assertEqual(float(record["beta_full"]), 1 / (0.1 + 273))

    def test_not_on_paper(self):
        """The page's style for paper, which its print takes, leaves the
        section out and the view's lines in."""
        self.start()
        self.calculate()
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
        try:
            shown = self.script(
                "const shown = e => e.getClientRects().length > 0;"
                "return [shown(document.getElementById('Figures')),"
                "        shown(document.querySelector('#View .line'))];")
        finally:
            self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})
        self.assertEqual(shown, [False, True])

    def test_the_section_passes_the_accessibility_checker(self):
        self.start()
        self.calculate()
        if not os.path.isfile(webtest.AXE):
            self.fail("no accessibility checker at %r: scripts/web.sh --test installs it"
                      % webtest.AXE)
        with open(webtest.AXE, encoding="utf-8") as f:
            self.script(f.read())
        self.driver.set_script_timeout(webtest.WAIT_LIMIT_S)
        violations = self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "axe.run({include: [['#Figures']]}, {runOnly: {type: 'tag', values: arguments[0]}})"
            "  .then(r => done(r.violations.map(v => [v.id, v.impact,"
            "                  v.nodes.map(n => n.target.join(' '))])))"
            "  .catch(e => done([['checker failed', String(e), []]]));", webtest.AUDIT_TAGS)
        self.assertEqual(violations, [])
        # The picture's name for screen readers is its title.
        self.assertEqual(self.script(
            "const svg = document.querySelector('#Plot svg');"
            "return svg.getAttribute('role') + ' ' +"
            "  document.getElementById(svg.getAttribute('aria-labelledby').split(' ')[0])"
            "  .textContent;"), "img Температуры прибора")


class EnglishFigures(Figures, webtest.PageTest):
    language = "en-US"

    def test_picture_and_csv_in_english(self):
        self.start()
        self.calculate()
        self.assertEqual(self.element("FiguresHeading").text, "Picture and data")
        self.assertEqual(self.element("DownloadCsv").text, "Download CSV")
        self.assertEqual(self.picture_texts("heading"), ["The unit's temperatures"])
        self.assertEqual(self.picture_texts("word"),
                         ["permitted", "heated zone", "mean 1", "mean 2", "environment"])
        self.assertEqual(self.picture_texts("value")[1], "tz = 20.000000")
        self.assertEqual(self.picture_texts("note"), ["Margin: tdop − tz = 30.000000 °C"])
        cyrillic = self.script(
            "const re = new RegExp(arguments[0]);"
            "return [...document.querySelectorAll('#Figures *')].flatMap(e =>"
            "  [...e.childNodes].filter(n => n.nodeType === 3 && re.test(n.textContent))"
            "  .map(n => n.textContent));", CYRILLIC)
        self.assertEqual(cyrillic, [])
        header, row = self.download()
        self.assertEqual(header[:2], ["b", "Lx"])
        self.assertEqual(dict(zip(header, row))["tz"], "20.000000")

    def test_the_pseudo_language_marks_every_word_of_the_picture(self):
        self.start("?lang=qps")
        if self.script("return suiteLanguage.current;") != "qps":
            self.skipTest("built without the pseudo-language")
        self.calculate()
        for cls in ("heading", "word", "axis-title"):
            for text in self.picture_texts(cls):
                self.assertRegex(text, r"^\[[^\[\]]+~*\]$")


class PhoneFigures(Figures, webtest.PageTest):
    """At a phone's width the picture is as wide as the page's column and
    its smallest text stays readable."""

    language = "en-US"
    viewport = webtest.PHONE

    def test_the_picture_fits_the_column_and_reads(self):
        self.start()
        self.calculate()
        sizes = self.script(
            "const svg = document.querySelector('#Plot svg').getBoundingClientRect();"
            "const section = document.getElementById('Figures').getBoundingClientRect();"
            "const ticks = [...document.querySelectorAll('#Plot text.tick')]"
            "  .map(t => t.getBoundingClientRect().height);"
            "return {svg: [svg.left, svg.right], section: [section.left, section.right],"
            "        width: document.documentElement.clientWidth, tick: Math.min(...ticks)};")
        self.assertLessEqual(sizes["section"][1], sizes["width"])
        self.assertGreaterEqual(sizes["svg"][0], sizes["section"][0])
        self.assertLessEqual(sizes["svg"][1], sizes["section"][1])
        # The tick figures, the smallest text, at least 9 CSS pixels high.
        self.assertGreaterEqual(sizes["tick"], 9)
        self.assertTrue(self.element("DownloadCsv").is_displayed())
