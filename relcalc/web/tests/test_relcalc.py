"""relcalc's page in headless Chromium, typed key by key as a user types:
the worked example gives the desktop program's report and help file byte for
byte (the expected files of the desktop's end-to-end tests), the line
editing keys, refused answers, Ctrl-C, the standard output and the printer;
and the page in English, chosen by the browser, the address or the switch.
"""

import datetime
import os
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import webtest

E2E_DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "e2e",
                        "data")
PERFORMER = "Иванов И.И. гр. 123"
# The answers of the entry table, rows 1 to 11, each ended with Enter.
ROW_ANSWERS = ["12", "0.5", "8", "0.7", "0", "40", "0.3", "0", "0", "0", "0", "10", "0.4", "0",
               "0", "0", "0", "150", "0"]
CONDITIONS = ["50", "20", "1000"]


def expected_text(name):
    with open(os.path.join(E2E_DATA, name), encoding="utf-8") as file:
        return file.read()


DAY_NAMES = ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"]


def date_line(day):
    """Line 4 of the report on that day."""
    return "%24s%s, %2d-%2d-%2d" % ("", DAY_NAMES[day.weekday()], day.day, day.month, day.year)


def expected_reports(before, after, name="worked_example.report.utf8.txt"):
    """The worked example's report as UTF-8 text with plain line ends, on
    the day the run began and the day it ended."""
    text = expected_text(name)
    return {text.replace("<DATE>", date_line(day)) for day in (before, after)}


def as_desktop_file(text):
    """What the desktop program writes for a text: CP866 with CR LF (through
    Python's own code page table, not the program's)."""
    return text.replace("\n", "\r\n").encode("cp866")


class RelcalcPage(webtest.PageTest):
    # The page follows the browser's language; these tests are of the
    # program's own (Russian) texts.
    language = "ru"
    page = "relcalc/index.html"

    def setUp(self):
        self.browser.clear_downloads()
        self.open(self.page)
        self.screen = self.driver.find_element("id", "screen")
        self.wait_for_script("return document.getElementById('screen').dataset.ready;",
                             "the first screen")
        self.screen.click()
        self.wait_idle()

    # ---- typing and reading ----

    def wait_idle(self):
        """Waits until the program has read every key and waits for the
        next, or has ended."""
        self.wait_for_script(
            "return window.relcalcIdle() || document.getElementById('screen').dataset.status;",
            "the program to wait for a key")

    def type(self, text):
        """Types the text key by key; "\n" is Enter."""
        actions = ActionChains(self.driver)
        for character in text:
            actions.send_keys(Keys.ENTER if character == "\n" else character)
        actions.perform()
        self.wait_idle()

    def ctrl(self, letter):
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys(letter).key_up(
            Keys.CONTROL).perform()

    def press(self, key, times=1):
        ActionChains(self.driver).send_keys(key * times).perform()
        self.wait_idle()

    def answer_lines(self, lines):
        self.type("".join(line + "\n" for line in lines))

    def row(self, number):
        """Screen row 1 to 25 as text."""
        return self.script("return document.getElementById('rows').children[arguments[0]]"
                           ".textContent;", number - 1)

    def cursor(self):
        """(column, row) of the cursor, from 1."""
        return tuple(int(n) for n in self.script(
            "return document.getElementById('screen').dataset.cursor;").split(","))

    def wait_end(self):
        return int(self.wait_for_script(
            "return document.getElementById('screen').dataset.status;", "the end of the run"))

    def ended_text(self):
        return self.driver.find_element("id", "ended-text").text

    def help_pages(self, save_as=None):
        self.type("\n\n\nN")
        if save_as is None:
            self.type("N")
        else:
            self.type("Y" + save_as + "\n")

    def worked_example(self, performer):
        """The worked example with the help file saved as help.txt and the
        report to report.txt; the days the run began and ended."""
        before = datetime.date.today()
        self.help_pages(save_as="help.txt")
        self.type(performer + "\n")
        self.answer_lines(ROW_ANSWERS)
        self.type("N")
        self.answer_lines(CONDITIONS)
        self.answer_lines(["2", "report.txt"])
        self.assertEqual(self.wait_end(), 0)
        return before, datetime.date.today()

    def utf8_download(self, index):
        """The UTF-8 form of the index-th file the page offers, as text."""
        return self.driver.execute_async_script(
            "const done = arguments[1];"
            "const link = document.querySelectorAll('.relcalc-download-utf8')[arguments[0]];"
            "fetch(link.href).then(r => r.text()).then(done);", index)


class WorkedExampleTest(RelcalcPage):
    def test_report_and_help_file_byte_for_byte(self):
        before, after = self.worked_example(PERFORMER)

        help_file = self.browser.downloaded("help.txt")
        self.assertEqual(help_file, as_desktop_file(expected_text("help.utf8.txt")))
        self.assertEqual(help_file.count(b"\r\n"), 58)
        report = self.browser.downloaded("report.txt")
        self.assertIn(report, {as_desktop_file(text) for text in expected_reports(before, after)})
        self.assertEqual(report.count(b"\r\n"), 41)
        # The report in UTF-8 as well, the same text.
        self.assertEqual(self.utf8_download(1), report.decode("cp866"))
        self.assertIn("код 0", self.ended_text())

    def test_line_editing_keys_and_refused_answers(self):
        before = datetime.date.today()
        self.help_pages()
        # The name: Backspace and Ctrl-S take the last character, Esc and
        # Ctrl-A the whole line.
        self.type("Петров")
        self.press(Keys.ESCAPE)
        self.type("Ивано")
        self.press(Keys.BACKSPACE, 2)
        self.ctrl("s")
        self.wait_idle()
        self.type("аноXY")
        self.ctrl("a")
        self.wait_idle()
        self.assertEqual(self.row(3).strip(), "")
        self.type("Иваноw")
        self.press(Keys.BACKSPACE)
        # Keys that are no character, and characters CP866 lacks, insert nothing.
        cursor = self.cursor()
        self.press(Keys.ARROW_LEFT)
        self.press(Keys.DELETE)
        self.press(Keys.HOME)
        self.type("€é")
        self.assertEqual(self.row(3).strip(), "Ивано")
        self.assertEqual(self.cursor(), cursor)
        self.type("в И.И. гр. 123")
        self.assertEqual(self.row(3).strip(), PERFORMER)
        self.type("\n")

        # Row 1: "12x" is refused and asked again with an empty answer; Ctrl-D
        # brings back the refused line's characters one by one.
        question = self.row(20)
        self.type("12x\n")
        self.assertEqual(self.row(20), question)
        self.ctrl("d")
        self.ctrl("d")
        self.wait_idle()
        self.type("\n")
        # A decimal comma is refused; Ctrl-F brings back the rest of the line.
        self.type("0,5\n")
        self.ctrl("f")
        self.wait_idle()
        self.press(Keys.BACKSPACE, 2)
        self.type(".5\n")
        self.answer_lines(ROW_ANSWERS[2:])
        self.type("N")
        # Ts below its range is asked again.
        self.answer_lines(["39"] + CONDITIONS)
        # Any number but 1 and 2 shows the report on the page.
        self.answer_lines(["3"])
        self.assertEqual(self.wait_end(), 0)
        after = datetime.date.today()
        stdout = self.driver.find_element("id", "stdout").get_attribute("textContent")
        self.assertIn(stdout, expected_reports(before, after))


class InterruptTest(RelcalcPage):
    def test_ctrl_c_ends_with_255_and_a_new_run_starts(self):
        self.help_pages()
        self.type("Иван")
        self.ctrl("c")
        self.assertEqual(self.wait_end(), 255)
        # "^C" and a line end at the cursor.
        self.assertEqual(self.row(3).strip(), "Иван^C")
        self.assertEqual(self.cursor(), (1, 4))
        self.assertIn("255", self.ended_text())
        # Keys after the end go nowhere; the button starts the program again.
        self.driver.find_element("id", "restart").click()
        self.wait_for_script("return document.getElementById('ended').hidden;",
                             "the end notice to go")
        self.wait_idle()
        self.assertIn("РАСЧЕТ НАДЕЖНОСТИ РЭА НА ЭВМ", self.row(2))

    def test_ctrl_c_with_a_selection_copies_instead(self):
        self.script(
            "const range = document.createRange();"
            "range.selectNodeContents(document.getElementById('rows').children[1]);"
            "getSelection().removeAllRanges(); getSelection().addRange(range);")
        self.ctrl("c")
        self.type("\n")  # the run goes on: the next help page
        self.assertNotIn("status", self.script(
            "return Object.keys(document.getElementById('screen').dataset);"))


class PrinterTest(RelcalcPage):
    def test_printer_opens_a_monospace_page_with_41_lines(self):
        self.script(
            "window.relcalcPrintWindow = w => { window.printed = {"
            " text: w.document.querySelector('pre').textContent,"
            " font: w.getComputedStyle(w.document.querySelector('pre')).fontFamily }; };")
        before = datetime.date.today()
        self.help_pages()
        self.type(PERFORMER + "\n")
        self.answer_lines(ROW_ANSWERS)
        self.type("N")
        self.answer_lines(CONDITIONS + ["1"])
        self.assertEqual(self.wait_end(), 0)
        after = datetime.date.today()
        printed = self.wait_for_script("return window.printed;", "the print dialog")
        self.assertIn(printed["text"], expected_reports(before, after))
        self.assertEqual(printed["text"].count("\n"), 41)
        self.assertIn("Liberation Mono", printed["font"])


class PasteTest(RelcalcPage):
    def paste(self, text):
        self.script(
            "const data = new DataTransfer(); data.setData('text/plain', arguments[0]);"
            "document.getElementById('screen').dispatchEvent("
            " new ClipboardEvent('paste', {clipboardData: data, bubbles: true}));", text)
        self.wait_idle()

    def test_pasted_lines_are_answers(self):
        self.help_pages()
        self.paste(PERFORMER)
        self.assertEqual(self.row(3).strip(), PERFORMER)
        self.paste("\r\n12\r\n0.5\n")
        # Row 1 of the table shows 12 at 0.50.
        table = " ".join(self.row(r) for r in range(1, 26))
        self.assertRegex(table, r"12\s+0\.50")


class ScreenTest(RelcalcPage):
    def test_screen_is_text_in_the_programs_colours(self):
        self.assertIn("РАСЧЕТ НАДЕЖНОСТИ РЭА НА ЭВМ", self.row(2))
        classes = self.script(
            "return [...document.querySelectorAll('#rows span')].map(s => s.className);")
        self.assertEqual(set(classes), {"f14 b1"})  # yellow on blue
        self.assertEqual(self.script(
            "return document.getElementById('rows').children.length;"), 25)
        self.assertTrue(all(len(self.row(r)) == 80 for r in range(1, 26)))
        self.assertEqual(self.resources_outside_site(), [])


class HelpFileTest(RelcalcPage):
    def test_help_file_under_a_cyrillic_name_and_on_the_page(self):
        # A name is typed in Cyrillic letters and downloaded under it.
        self.help_pages(save_as="Справка.txt")
        self.assertEqual(self.browser.downloaded("Справка.txt"),
                         as_desktop_file(expected_text("help.utf8.txt")))
        self.ctrl("c")
        self.assertEqual(self.wait_end(), 255)
        # An empty name shows the text on the page instead.
        self.driver.find_element("id", "restart").click()
        self.wait_for_script("return document.getElementById('ended').hidden;", "a new run")
        self.wait_idle()
        self.help_pages(save_as="")
        stdout = self.driver.find_element("id", "stdout").get_attribute("textContent")
        self.assertEqual(stdout, expected_text("help.utf8.txt"))
        self.assertEqual(stdout.count("\n"), 58)


CYRILLIC = "[\u0400-\u04FF]"


class EnglishPageTest(RelcalcPage):
    """An English browser: the dialogue from the program's own catalogue,
    the page's texts from its own, and the worked example's report and help
    file as the desktop program writes them in English."""

    language = "en-US"

    def visible_cyrillic(self):
        return self.script(
            "const re = new RegExp(arguments[0]);"
            "const bad = [...document.querySelectorAll('body *')]"
            "  .filter(e => e.children.length === 0 && e.offsetParent !== null &&"
            "               re.test(e.textContent))"
            "  .map(e => e.textContent);"
            "if (re.test(document.title)) bad.push(document.title);"
            "return bad;", CYRILLIC)

    def test_the_dialogue_and_the_page_speak_english(self):
        self.assertEqual(self.script("return document.documentElement.lang;"), "en")
        self.assertEqual(self.row(2).strip(), "***  RELIABILITY OF ELECTRONIC EQUIPMENT  ***")
        self.assertIn("BEFORE THE RELIABILITY OF A UNIT", self.row(4))
        self.assertEqual(self.visible_cyrillic(), ["Русский"])
        self.assertEqual(self.script(
            "return document.getElementById('screen').getAttribute('aria-label');"),
            "The screen of relcalc, 80 by 25 characters")

    def test_worked_example_report_and_help_file_byte_for_byte(self):
        before, after = self.worked_example("Ivanov I.I. gr. 123")
        help_file = self.browser.downloaded("help.txt")
        self.assertEqual(help_file, as_desktop_file(expected_text("help.en.utf8.txt")))
        report = self.browser.downloaded("report.txt")
        self.assertIn(report, {as_desktop_file(text) for text in expected_reports(
            before, after, "worked_example.report.en.utf8.txt")})
        self.assertTrue(all(byte < 0x80 for byte in report + help_file))
        self.assertIn("status 0", self.ended_text())
        self.assertEqual(self.visible_cyrillic(), ["Русский"])


class LanguageChoiceTest(RelcalcPage):
    """A Russian browser: the address and the switch choose English, the
    choice is remembered for the site, and the switch goes back."""

    def title_row(self):
        self.wait_for_script("return document.getElementById('screen').dataset.ready;",
                             "the first screen")
        return self.row(2).strip()

    def test_the_address_and_the_switch_choose_and_are_remembered(self):
        self.script("localStorage.clear();")
        self.open("relcalc/index.html?lang=en")
        self.assertEqual(self.title_row(), "***  RELIABILITY OF ELECTRONIC EQUIPMENT  ***")
        self.assertEqual(self.script("return document.documentElement.lang;"), "en")
        self.open("relcalc/index.html")
        self.assertEqual(self.title_row(), "***  RELIABILITY OF ELECTRONIC EQUIPMENT  ***")
        self.driver.find_element("link text", "Русский").click()
        self.wait_for_script("return document.documentElement.lang === 'ru';", "Russian")
        self.assertEqual(self.title_row(), "***  РАСЧЕТ НАДЕЖНОСТИ РЭА НА ЭВМ  ***")
        self.assertEqual(self.driver.find_element("id", "restart").get_attribute("textContent"),
                         "Начать заново")
        self.driver.find_element("link text", "English").click()
        self.wait_for_script("return document.documentElement.lang === 'en';", "English")
        self.assertEqual(self.title_row(), "***  RELIABILITY OF ELECTRONIC EQUIPMENT  ***")
        self.assertEqual(self.driver.find_element("id", "restart").get_attribute("textContent"),
                         "Start again")
        self.script("localStorage.clear();")

    def test_the_pseudo_language_marks_the_dialogue_and_the_page(self):
        self.open("relcalc/index.html?lang=qps")
        if self.script("return suiteLanguage.current;") != "qps":
            self.skipTest("built without the pseudo-language")
        self.title_row()
        # The first page's overlong lines push its title off the screen; its
        # last line is the hint, marked as every text is.
        self.assertIn("[<ENTER>~", " ".join(self.row(r) for r in range(1, 26)))
        texts = self.script(
            "return [...document.querySelectorAll('[data-i18n]')]"
            ".filter(e => !e.dataset.i18nAttr).map(e => e.textContent);")
        self.assertTrue(texts)
        for text in texts:
            self.assertRegex(text, r"^\[.*~*\]$")
        self.script("localStorage.clear();")
