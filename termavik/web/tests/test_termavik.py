"""termavik's page in headless Chromium, compared case by case with what the
desktop's input dialog does with the same texts (desktop_answers.json,
written by the desktop program and checked against it by CTest): the
messages in order with their title, the field that then has the focus and
its selected text, and the nine lines of an accepted dialog; the dialog's
geometry; "Отмена"; the printed page; About; entering the figures again."""

import base64
import json
import os
import subprocess
import tempfile

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import webtest

HERE = os.path.dirname(os.path.abspath(__file__))


def load(name):
    with open(os.path.join(HERE, name), encoding="utf-8") as file:
        return json.load(file)


CASES = load("cases.json")["cases"]
ANSWERS = load("desktop_answers.json")


def pdf_words(pdf):
    """The words of a PDF with their boxes, through poppler's pdftotext."""
    with tempfile.TemporaryDirectory(prefix="termavik-print-") as folder:
        path = os.path.join(folder, "page.pdf")
        with open(path, "wb") as file:
            file.write(pdf)
        text = subprocess.run(["pdftotext", "-layout", path, "-"], check=True,
                              capture_output=True, text=True).stdout
        boxes = subprocess.run(["pdftotext", "-bbox", path, "-"], check=True,
                               capture_output=True, text=True).stdout
    return text, boxes


class TermavikPage(webtest.PageTest):
    language = "ru"

    def start(self):
        self.open("termavik/index.html")
        self.wait_for_script("return document.documentElement.dataset.ready;", "the page")
        self.assertTrue(self.script("return document.getElementById('SourceData').open;"))

    def element(self, name):
        return self.driver.find_element(By.ID, name)

    def active(self):
        return self.script("return document.activeElement.id;")

    def type_into(self, field, text):
        edit = self.element("c" + field)
        edit.click()
        edit.send_keys(Keys.CONTROL, "a")
        edit.send_keys(Keys.DELETE)
        if "\t" in text:  # the Tab key would move on: a tab is pasted in
            self.script("arguments[0].value = arguments[1];", edit, text)
        elif text:
            edit.send_keys(text)

    def press_calculate(self):
        """Enter on "Расчет"; the message, focus and selection if refused."""
        self.element("c1").send_keys(Keys.ENTER)
        if not self.script("return document.getElementById('Box').open;"):
            return None
        seen = {"title": self.element("BoxTitle").text, "message": self.element("BoxText").text}
        self.element("BoxOk").send_keys(Keys.ENTER)
        self.wait_for_script("return !document.getElementById('Box').open &&"
                             " document.activeElement.classList.contains('edit');",
                             "the refused field to take the focus")
        seen["focus"] = self.active()[1:]
        seen["selected"] = self.script(
            "const e = document.activeElement;"
            "return e.value.substring(e.selectionStart, e.selectionEnd);")
        return seen

    def lines(self):
        return self.script(
            "return [...document.querySelectorAll('#View .line')].map(l =>"
            "  ({x: l.offsetLeft, y: l.offsetTop, text: l.textContent}));")

    def run_case(self, case):
        self.start()
        for field, text in case["texts"].items():
            self.type_into(field, text)
        for group, position in case["radios"].items():
            self.driver.find_element(By.ID, "c%d" % (int(group) + position)).click()
        presses = []
        result = 2
        for _ in range(30):
            seen = self.press_calculate()
            if seen is None:
                result = 1
                break
            presses.append(seen)
            if not case.get("fix"):
                self.element("c2").click()
                break
            self.type_into(seen["focus"], self.default_texts[seen["focus"]])
        self.assertFalse(self.script("return document.getElementById('SourceData').open;"))
        return {"name": case["name"], "presses": presses, "result": result,
                "lines": self.lines()}

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.default_texts = None

    def setUp(self):
        if TermavikPage.default_texts is None:
            self.start()
            TermavikPage.default_texts = self.script(
                "const out = {};"
                "for (const e of document.querySelectorAll('#SourceDataClient input.edit'))"
                "  out[e.id.slice(1)] = e.value;"
                "return out;")

    def test_cases_as_the_desktop_dialog_answers_them(self):
        self.assertEqual(len(CASES), len(ANSWERS["cases"]))
        for case, expected in zip(CASES, ANSWERS["cases"]):
            with self.subTest(case=case["name"]):
                self.assertEqual(self.run_case(case), expected)

    def test_defaults_nine_lines_twenty_pixels_apart(self):
        self.start()
        self.assertEqual(self.active(), "c1")  # Enter accepts at once
        self.assertIsNone(self.press_calculate())
        lines = self.lines()
        self.assertEqual(lines, ANSWERS["cases"][0]["lines"])
        self.assertEqual(len(lines), 9)
        tops = self.script(
            "const view = document.getElementById('View');"
            "const top = view.getBoundingClientRect().top + view.clientTop;"
            "return [...document.querySelectorAll('#View .line')].map(l =>"
            "  l.getBoundingClientRect().top - top);")
        self.assertEqual(round(tops[0]), 10)
        self.assertEqual([round(t - tops[0]) for t in tops], [20 * k for k in range(9)])

    def test_dialog_laid_out_where_the_desktop_lays_it_out(self):
        self.start()
        placed = self.script(
            "const client = document.getElementById('SourceDataClient');"
            "const c = client.getBoundingClientRect();"
            "const out = {size: [c.width, c.height]};"
            "for (const e of client.querySelectorAll('[id]')) {"
            "  const box = e.type === 'radio' ? e.closest('label') : e;"
            "  const r = box.getBoundingClientRect();"
            "  out[e.id.slice(1)] = [r.left - c.left, r.top - c.top, r.width, r.height];"
            "}"
            "return out;")
        expected = dict(ANSWERS["geometry"])
        del expected["tabOrder"]
        self.assertEqual(sorted(placed), sorted(expected))
        for name, rect in expected.items():
            with self.subTest(control=name):
                self.assertEqual([round(v) for v in placed[name]], rect)

    def test_tab_order_as_the_desktop(self):
        self.start()
        order = []
        for _ in ANSWERS["geometry"]["tabOrder"]:
            order.append(self.active()[1:])
            ActionChains(self.driver).send_keys(Keys.TAB).perform()
        self.assertEqual(order, ANSWERS["geometry"]["tabOrder"])

    def test_cancel_escape_and_close_box_leave_the_view_empty(self):
        for way in ("cancel", "escape", "close"):
            with self.subTest(way=way):
                self.start()
                if way == "cancel":
                    self.element("c2").click()
                elif way == "escape":
                    self.element("c1019").send_keys(Keys.ESCAPE)
                else:
                    self.element("SourceDataClose").click()
                self.assertFalse(self.script("return document.getElementById('SourceData').open;"))
                self.assertEqual(self.lines(), [])

    def test_print_puts_the_nine_lines_alone_at_the_top_left_of_the_paper(self):
        self.start()
        self.assertIsNone(self.press_calculate())
        expected = [line["text"] for line in ANSWERS["cases"][0]["lines"]]
        text, boxes = pdf_words(base64.b64decode(self.driver.print_page()))
        printed = [line.strip() for line in text.splitlines() if line.strip()]
        self.assertEqual(printed, expected)
        # The first word near the top-left corner of the sheet (points).
        first = boxes.split("<word ", 1)[1]
        attributes = dict(item.split("=") for item in first.split(">")[0].split())
        self.assertLess(float(attributes["xMin"].strip('"')), 72)
        self.assertLess(float(attributes["yMin"].strip('"')), 72)
        # The bar's button asks the browser for its print dialog.
        self.script("window.print = () => { document.documentElement.dataset.printed = 'yes'; };")
        self.element("PrintButton").click()
        self.assertEqual(self.script("return document.documentElement.dataset.printed;"), "yes")

    def test_print_after_cancel_gives_an_empty_page(self):
        self.start()
        self.element("c2").click()
        text, _ = pdf_words(base64.b64decode(self.driver.print_page()))
        self.assertEqual(text.strip(), "")

    def test_about_shows_the_about_box(self):
        self.start()
        self.assertIsNone(self.press_calculate())
        self.element("AboutButton").click()
        self.assertTrue(self.script("return document.getElementById('About').open;"))
        self.assertEqual(self.element("AboutCaption").text, "About termavik")
        texts = self.script(
            "return [...document.querySelectorAll('#AboutClient > *')].map(e =>"
            "  e.tagName === 'IMG' ? 'image' : e.textContent);")
        self.assertEqual(texts, ["image", "termavik Version 1.0", "OK"])
        self.assertEqual(self.active(), "a1")
        self.element("a1").send_keys(Keys.ENTER)
        self.assertFalse(self.script("return document.getElementById('About').open;"))
        self.assertEqual(len(self.lines()), 9)

    def test_figures_entered_again_from_the_last_accepted(self):
        self.start()
        self.driver.find_element(By.ID, "c1006").click()  # perforated
        self.type_into("1021", "1e-1")
        self.assertIsNone(self.press_calculate())
        perforated = ANSWERS["cases"][1]["lines"]
        self.assertEqual(self.lines(), perforated)
        self.element("AgainButton").click()
        self.assertTrue(self.script("return document.getElementById('SourceData').open;"))
        # Loaded again from the record, as the dialog loads its fields.
        self.assertEqual(self.element("c1021").get_attribute("value"), "0.1")
        self.assertTrue(self.element("c1006").is_selected())
        self.driver.find_element(By.ID, "c1005").click()
        self.type_into("1021", "0.2")
        self.assertIsNone(self.press_calculate())
        self.assertEqual(self.lines(), ANSWERS["cases"][0]["lines"])

    def test_loads_nothing_from_elsewhere(self):
        self.start()
        self.assertEqual(self.resources_outside_site(), [])
