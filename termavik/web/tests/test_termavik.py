"""termavik's page in headless Chromium, compared case by case with what the
desktop's input dialog does with the same texts (desktop_answers.json,
written by the desktop program and checked against it by CTest): the
messages in order with their title, the field that then has the focus and
its selected text, and the nine lines of an accepted dialog; the dialog's
geometry; "Отмена"; the printed page; About; entering the figures again.
And the page in English, chosen by the browser, by the address and by the
switch: the dialog's texts and the lines' words from the program's own
catalogue, the same three messages, the dialog where the desktop lays it
out with every text inside its control, nothing Cyrillic visible but the
switch's "Русский"; in the pseudo-language every text marked."""

import base64
import json
import os
import subprocess
import tempfile
import threading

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


class Driving:
    """Drives the page as a user does: its dialog, the message box, the view."""

    def start(self, query="", keep=False):
        """Opens the page; unless asked to keep them, without the figures
        the page remembers from an earlier test."""
        if not keep and self.driver.current_url.startswith(webtest.site.url):
            self.script("localStorage.removeItem('termavik-inputs');")
        self.open("termavik/index.html" + query)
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

    def assert_placed_as_the_desktop(self):
        """The dialog's size and every control's place as the desktop's."""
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

    def overflowing(self):
        """The dialog's texts that run past their control or onto a second
        line: a label's or a radio button's text past its box, a group box's
        title past its frame, a button's text past its face."""
        return self.script(
            "const out = [];"
            "for (const e of document.querySelectorAll('#SourceDataClient .control')) {"
            "  const holder = e.tagName === 'FIELDSET' ? e.querySelector('legend') : e;"
            "  const rects = [];"
            "  for (const n of holder.childNodes) {"
            "    if (n.nodeType !== Node.TEXT_NODE || !n.textContent.trim()) continue;"
            "    const range = document.createRange();"
            "    range.selectNodeContents(n);"
            "    rects.push(...range.getClientRects());"
            "  }"
            "  if (!rects.length) continue;"
            "  const box = e.getBoundingClientRect();"
            "  const tops = new Set(rects.map(r => Math.round(r.top)));"
            "  if (Math.min(...rects.map(r => r.left)) < box.left - 0.5 ||"
            "      Math.max(...rects.map(r => r.right)) > box.right + 0.5 ||"
            "      Math.max(...rects.map(r => r.bottom)) > box.bottom + 0.5 || tops.size > 1)"
            "    out.push(holder.textContent);"
            "}"
            "return out;")

    def lines(self):
        return self.script(
            "return [...document.querySelectorAll('#View .line')].map(l =>"
            "  ({x: l.offsetLeft, y: l.offsetTop, text: l.textContent}));")



class TermavikPage(Driving, webtest.PageTest):
    language = "ru"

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
        self.assert_placed_as_the_desktop()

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


CYRILLIC = "[\u0400-\u04FF]"
ENGLISH_SEALED_LINES = [
    "Sks = 0.140000", "lz = 3.310000", "Sz = 2.026000", "Skv = 0.230496", "SIGMAks = 1.120000",
    "tz = 20.000000", "tm1 = 20.000000", "tm2 = 20.000000", "BETA 1,2 = 0.003413"]


class HoldingHandler(webtest._QuietHandler):
    """The site, its program's script sent only once `released` is set."""

    released = threading.Event()

    def do_GET(self):  # noqa: N802 - the base class's name
        if self.path.split("?")[0].endswith("/termavik/termavik.js"):
            self.released.wait(webtest.WAIT_LIMIT_S)
        super().do_GET()


class BeforeTheProgram(Driving, webtest.PageTest):
    """The first screen is drawn before the program's module has started,
    from what the build had of the same module."""

    language = "ru"
    page_load = "none"  # the page's load waits for the program held back

    def open_held(self):
        """The page with its program held back, at its first screen. A
        server of its own for each test, so that nothing an earlier visit
        left (the service worker and its copy of the site, the browser's
        cache) can answer for the program held back."""
        HoldingHandler.released.clear()
        self.held = webtest.Site(webtest.site.folder, handler=HoldingHandler)
        self.addCleanup(self.held.close)
        self.addCleanup(HoldingHandler.released.set)  # before the server closes
        self.driver.get("about:blank")
        self.driver.get(self.held.url + "termavik/index.html")
        self.wait_for_script("return location.port === arguments[0] &&"
                             " performance.getEntriesByName('suite-first-screen').length;",
                             "the first screen", str(self.held.port))
        self.assertFalse(self.script("return 'termavikModule' in window;"))

    def test_the_dialog_is_drawn_and_a_calculation_waits_for_the_program(self):
        self.open_held()
        self.assert_placed_as_the_desktop()
        self.assertEqual(self.active(), "c1")
        # Given twice meanwhile, "Расчет" is done once the program is there.
        self.element("c1").send_keys(Keys.ENTER)
        self.element("c1").send_keys(Keys.ENTER)
        self.assertTrue(self.script("return document.getElementById('SourceData').open;"))
        self.assertEqual(self.lines(), [])
        HoldingHandler.released.set()
        self.wait_for_script("return document.documentElement.dataset.ready &&"
                             " !document.getElementById('SourceData').open;", "the calculation")
        self.assertFalse(self.script("return document.getElementById('Box').open;"))
        self.assertEqual(self.lines(), ANSWERS["cases"][0]["lines"])

    def test_a_dialog_refused_before_the_program_leaves_the_view_empty(self):
        self.open_held()
        self.element("c1").send_keys(Keys.ESCAPE)
        self.assertFalse(self.script("return document.getElementById('SourceData').open;"))
        HoldingHandler.released.set()
        self.wait_for_script("return document.documentElement.dataset.ready;", "the page")
        self.assertEqual(self.lines(), [])
        self.assertEqual([e["message"] for e in self.driver.get_log("browser")
                          if e["source"] == "javascript"], [])

    def test_the_prepared_answers_are_the_programs(self):
        self.start()
        prepared, answered = self.prepared_answers("termavik")
        self.assertTrue(prepared)
        self.assertEqual(prepared, answered)


class EnglishPage(Driving, webtest.PageTest):
    """The page in an English browser."""

    language = "en-US"

    def setUp(self):
        self.open("termavik/index.html")
        self.script("localStorage.clear();")

    def visible_cyrillic(self):
        """The visible texts (and the names screen readers read) that have a
        Cyrillic letter."""
        return self.script(
            "const re = new RegExp(arguments[0]);"
            "const bad = [];"
            "for (const e of document.querySelectorAll('body *')) {"
            "  if (e.offsetParent === null && getComputedStyle(e).position !== 'fixed') continue;"
            "  for (const n of e.childNodes)"
            "    if (n.nodeType === Node.TEXT_NODE && re.test(n.textContent)) bad.push(n.textContent);"
            "  for (const a of ['aria-label', 'title', 'alt'])"
            "    if (re.test(e.getAttribute(a) || '')) bad.push(e.getAttribute(a));"
            "}"
            "if (re.test(document.title)) bad.push(document.title);"
            "return bad;", CYRILLIC)

    def test_an_english_browser_gets_the_dialog_in_english(self):
        self.start()
        self.assertEqual(self.script("return document.documentElement.lang;"), "en")
        self.assertEqual(self.element("SourceDataCaption").text, "Input data")
        self.assertEqual([self.element("c1").text, self.element("c2").text],
                         ["Calculate", "Cancel"])
        self.assertEqual(self.element("c1024").get_attribute("aria-label"), None)  # its label names it
        self.assertEqual(self.script(
            "return document.querySelector('label[for=c1024]').textContent;"), "tdop")
        self.assertEqual(self.visible_cyrillic(), ["Русский"])
        self.assert_placed_as_the_desktop()
        self.assertEqual(self.overflowing(), [])

    def test_three_messages_and_nine_lines_in_english(self):
        self.start()
        refusals = [("1021", "1,5", "Enter a number."),
                    ("1014", "2.5", "Enter an integer."),
                    ("1023", "-274", "Enter a value between -273 and 500.")]
        for field, text, message in refusals:
            with self.subTest(field=field):
                default = self.default_text(field)
                self.type_into(field, text)
                seen = self.press_calculate()
                self.assertEqual(seen, {"title": "termavik", "message": message, "focus": field,
                                        "selected": text})
                self.assertEqual(self.visible_cyrillic(), ["Русский"])
                self.type_into(field, default)
        self.assertIsNone(self.press_calculate())
        lines = self.lines()
        self.assertEqual([line["text"] for line in lines], ENGLISH_SEALED_LINES)
        # Where the Russian lines stand.
        self.assertEqual([(line["x"], line["y"]) for line in lines],
                         [(line["x"], line["y"]) for line in ANSWERS["cases"][0]["lines"]])
        self.assertEqual(self.element("View").get_attribute("aria-label"), "Results")
        self.assertEqual(self.element("AgainButton").text, "Input data…")
        self.assertEqual(self.visible_cyrillic(), ["Русский"])

    def default_text(self, field):
        return self.element("c" + field).get_attribute("value")


class ChosenPage(Driving, webtest.PageTest):
    """A Russian browser: English by the address and by the switch, the
    choice remembered for the site; Russian again the same ways."""

    language = "ru"

    def setUp(self):
        self.open("termavik/index.html")
        self.script("localStorage.clear();")

    def caption(self):
        return self.element("SourceDataCaption").text

    def test_the_address_chooses_and_is_remembered(self):
        self.start("?lang=en")
        self.assertEqual(self.caption(), "Input data")
        self.assertIsNone(self.press_calculate())
        self.assertEqual([line["text"] for line in self.lines()], ENGLISH_SEALED_LINES)
        self.start()
        self.assertEqual(self.caption(), "Input data")
        self.start("?lang=ru")
        self.assertEqual(self.caption(), "Исходные данные")
        self.assertEqual(self.element("AgainButton").text, "Исходные данные…")

    def test_the_switch_chooses(self):
        self.start()
        self.assertEqual(self.caption(), "Исходные данные")
        self.element("c2").click()
        self.driver.find_element(By.LINK_TEXT, "English").click()
        self.wait_for_script("return document.documentElement.lang === 'en' &&"
                             " document.documentElement.dataset.ready;", "the page in English")
        self.assertEqual(self.caption(), "Input data")
        self.assertEqual(self.element("c1006").find_element(By.XPATH, "..").text, "Perforated")
        self.element("c2").click()
        self.driver.find_element(By.LINK_TEXT, "Русский").click()
        self.wait_for_script("return document.documentElement.lang === 'ru' &&"
                             " document.documentElement.dataset.ready;", "the page in Russian")
        self.assertEqual(self.caption(), "Исходные данные")

    def test_the_pseudo_language_marks_every_text_of_the_dialog_and_the_lines(self):
        self.start("?lang=qps")
        if self.script("return suiteLanguage.current;") != "qps":
            self.skipTest("built without the pseudo-language")
        texts = self.script(
            "const client = document.getElementById('SourceDataClient');"
            "const out = [document.getElementById('SourceDataCaption').textContent];"
            "for (const e of client.querySelectorAll('.label, button, legend, .radio'))"
            "  out.push(e.textContent);"
            "for (const e of client.querySelectorAll('[aria-label]'))"
            "  out.push(e.getAttribute('aria-label'));"
            "return out;")
        self.assertEqual(len(texts), 31)
        for text in texts:
            self.assertRegex(text, r"^\[[^\[\]]+~*\]$")
        # The fixed layout holds few of the longer texts; the measure that
        # finds none in English names them, as the desktop's does.
        fitting = {"Расчет", "Отмена", "Тип корпуса", "Размеры плат/шасси", "Параметры плат", "b"}
        self.assertEqual(sorted(self.overflowing()),
                         sorted(t for t in texts[1:] if t.strip("[]~") not in fitting))
        self.assertIsNone(self.press_calculate())
        for line, russian in zip(self.lines(), ANSWERS["cases"][0]["lines"]):
            label, _, figure = line["text"].partition(" = ")
            self.assertRegex(label, r"^\[[^\[\]]+~*\]$")
            self.assertEqual(label.strip("[]~") + " = " + figure, russian["text"])
