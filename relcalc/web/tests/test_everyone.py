"""relcalc's page for everyone, in Russian and in English: its text field
(input methods, paste, a phone's keyboard, Tab), what screen readers hear
(the live announcements, read from Chromium's accessibility tree), a
phone's screen and a desktop's, the keyboard alone and the accessibility
audit; a long paste and Ctrl-C, the print frame's font under an address
with an apostrophe; and the answers of a run, downloaded in the form the
desktop program's scripted mode reads and replayed from such a file.
"""

import datetime
import io
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import urllib.parse

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import test_relcalc as base  # noqa: E402
import webtest  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..")
WORKED_EXAMPLE = os.path.join(ROOT, "relcalc", "bench", "worked_example.answers")
# The desktop program, to run the page's answers in scripted mode (built by
# ./scripts/test.sh before the browser edition).
DESKTOP = os.environ.get("RELCALC_DESKTOP") or os.path.join(ROOT, "build", "relcalc", "relcalc")
ANSWERS = "relcalc-answers.txt"

# What the tests look for on the screen and in the page, by language.
TEXTS = {
    "ru": {
        "performer": base.PERFORMER,
        "second page": "ПЕРЕД ВВОДОМ ДАННЫХ ДЛЯ ЭЛЕМЕНТОВ СЛЕДУЮЩЕГО ТИПА",
        "row 1 prompt": "ИНТЕГРАЛЬНЫЕ МИКРОСХЕМЫ ==>",
        "row 2 prompt": "РЕЗИСТОРЫ МЛТ ==>",
        "ts question": "МАКСИМАЛЬНУЮ РАБОЧУЮ ТЕМПЕРАТУРУ ИЗДЕЛИЯ (40-60) =>",
        "report": "worked_example.report.utf8.txt",
        "download": "Скачать ответы",
        "environment": {"LANG": "C.UTF-8"},
    },
    "en": {
        "performer": "Ivanov I.I. gr. 123",
        "second page": "BEFORE THE DATA OF THE ELEMENTS OF THE NEXT TYPE ARE ENTERED",
        "row 1 prompt": "INTEGRATED CIRCUITS ==>",
        "row 2 prompt": "METAL-FILM RESISTORS ==>",
        "ts question": "MAXIMUM WORKING TEMPERATURE OF THE UNIT (40-60) =>",
        "report": "worked_example.report.en.utf8.txt",
        "download": "Download the answers",
        "environment": {"LANG": "en_US.UTF-8"},
    },
}


def squeezed(text):
    """Runs of blanks as one, as screen readers (and the accessibility tree) take them."""
    return re.sub(r"[ \t]+", " ", text)


def worked_example_answers(performer):
    """The worked example's answers file, with the user's name given."""
    with open(WORKED_EXAMPLE, encoding="utf-8") as file:
        lines = file.read().split("\n")
    lines[5] = performer
    return "\n".join(lines).encode("utf-8")


class Page(base.RelcalcPage):
    """A page test in the language `lang` (the browser's and the page's)."""

    lang = "ru"
    language = "ru"

    @property
    def texts(self):
        return TEXTS[self.lang]

    def screen_text(self):
        return "\n".join(self.row(r) for r in range(1, 26))

    def paste(self, text):
        self.script(
            "const data = new DataTransfer(); data.setData('text/plain', arguments[0]);"
            "document.getElementById('screen').dispatchEvent("
            " new ClipboardEvent('paste', {clipboardData: data, bubbles: true}));", text)

    def insert_text(self, text):
        """Text as an input method, dictation or a phone's keyboard commits it."""
        self.driver.execute_cdp_cmd("Input.insertText", {"text": text})
        self.wait_idle()

    def download_answers(self):
        os.path.exists(os.path.join(self.browser.downloads, ANSWERS)) and os.remove(
            os.path.join(self.browser.downloads, ANSWERS))
        self.driver.find_element("id", "answers-download").click()
        return self.browser.downloaded(ANSWERS)

    def choose_replay_file(self, path):
        """Chooses a file in the replay's file chooser, as the user would."""
        document = self.driver.execute_cdp_cmd("DOM.getDocument", {})
        node = self.driver.execute_cdp_cmd(
            "DOM.querySelector", {"nodeId": document["root"]["nodeId"], "selector": "#answers-file"})
        self.driver.execute_cdp_cmd("DOM.setFileInputFiles",
                                    {"nodeId": node["nodeId"], "files": [os.path.abspath(path)]})

    def answers_file(self, data):
        folder = tempfile.mkdtemp(prefix="relcalc-answers-")
        self.addCleanup(shutil.rmtree, folder)
        path = os.path.join(folder, "answers.txt")
        with open(path, "wb") as file:
            file.write(data)
        return path

    def typed_worked_example(self):
        """The worked example typed as its answers file holds it (no help
        file, the report to report.txt); the days the run began and ended."""
        before = datetime.date.today()
        self.help_pages()
        self.type(self.texts["performer"] + "\n")
        self.answer_lines(base.ROW_ANSWERS)
        self.type("N")
        self.answer_lines(base.CONDITIONS + ["2", "report.txt"])
        self.assertEqual(self.wait_end(), 0)
        return before, datetime.date.today()

    def expected_report_bytes(self, before, after):
        return {base.as_desktop_file(text)
                for text in base.expected_reports(before, after, self.texts["report"])}


# ---- The text field ---------------------------------------------------------

class TextFieldTest(Page):
    def test_input_methods_dictation_and_a_phones_keyboard_type_into_the_screen(self):
        field = self.script("return document.activeElement;")
        self.assertEqual(field.tag_name, "textarea")
        self.assertTrue(field.get_attribute("aria-label"))
        self.type("\n\n\n")
        self.insert_text("N")  # the Y/N answers as a phone's keyboard types them
        self.insert_text("N")
        self.insert_text("Петров ")
        self.assertEqual(self.row(3).strip(), "Петров")
        # An input method composes a word, corrects it and commits it: the
        # screen shows each step, as typed keys would.
        for composed in ["И", "Ив", "Иваа", "Ива"]:
            self.driver.execute_cdp_cmd("Input.imeSetComposition", {
                "text": composed, "selectionStart": len(composed), "selectionEnd": len(composed)})
            self.wait_idle()
            self.assertEqual(self.row(3)[25:].rstrip(), "Петров " + composed)
        self.insert_text("Иван")
        self.assertEqual(self.row(3)[25:].rstrip(), "Петров Иван")
        self.assertEqual(self.cursor(), (26 + len("Петров Иван"), 3))
        # A phone's Backspace on an empty field comes as an edit of the field.
        self.script("document.getElementById('keys').dispatchEvent(new InputEvent('beforeinput',"
                    " {inputType: 'deleteContentBackward', cancelable: true, bubbles: true}));")
        self.wait_idle()
        self.assertEqual(self.row(3)[25:].rstrip(), "Петров Ива")
        self.assertEqual(self.script("return document.getElementById('keys').value;"), "")

    def test_tab_keeps_the_keys_on_the_screen_and_a_second_tab_moves_on(self):
        self.help_pages()
        self.type("Ив")
        field = self.script("return document.activeElement;")
        hint = self.driver.find_element("id", "tab-hint")
        self.press(Keys.TAB)
        self.assertEqual(self.script("return document.activeElement;"), field)
        self.assertTrue(hint.is_displayed())
        self.type("ан")  # the keys after it still reach the program
        self.assertEqual(self.row(3).strip(), "Иван")
        self.assertFalse(hint.is_displayed())
        self.press(Keys.TAB)
        self.press(Keys.TAB)
        self.assertEqual(self.script("return document.activeElement.id;"), "answers-download")
        self.assertFalse(hint.is_displayed())
        # Back: Shift+Tab reaches the field at once, and leaves it on the second.
        def shift_tab():
            ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(
                Keys.SHIFT).perform()
        shift_tab()
        self.assertEqual(self.script("return document.activeElement;"), field)
        shift_tab()
        self.assertEqual(self.script("return document.activeElement;"), field)
        shift_tab()
        self.assertEqual(self.script("return document.activeElement.lang;"), "en")  # the switch
        self.assertEqual(self.row(3).strip(), "Иван")


class TextFieldEnglishTest(TextFieldTest):
    lang = "en"
    language = "en-US"


# ---- What screen readers hear -----------------------------------------------

class AnnouncementTest(Page):
    """The worked example answer by answer: after each, what the screen's
    live region announces, as Chromium's accessibility tree has it."""

    def announcements(self):
        nodes = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        by_id = {node["nodeId"]: node for node in nodes}
        logs = [node for node in nodes if node.get("role", {}).get("value") == "log"]
        self.assertEqual(len(logs), 1)
        properties = {p["name"]: p["value"]["value"] for p in logs[0].get("properties", [])}
        self.assertEqual(properties.get("live"), "polite")

        def text(node):
            if node.get("role", {}).get("value") == "StaticText":
                return node.get("name", {}).get("value", "")
            return "".join(text(by_id[c]) for c in node.get("childIds", []) if c in by_id)
        return [text(by_id[c]) for c in logs[0].get("childIds", []) if c in by_id]

    def forget_announcements(self):
        self.script("document.getElementById('spoken').replaceChildren();")

    def answered(self, keys):
        """Types the keys; returns what was announced meanwhile."""
        self.forget_announcements()
        self.type(keys)
        return self.announcements()

    def prompt(self):
        """The text of the cursor's row before the cursor."""
        column, row = self.cursor()
        return self.row(row)[:column - 1].strip()

    def assert_announces_the_question(self, heard, keys):
        self.assertEqual(len(heard), 1, "after %r: %r" % (keys, heard))
        heard = heard[0]
        if self.prompt():
            self.assertIn(squeezed(self.prompt()), squeezed(heard), "after %r" % keys)
        else:
            self.assertTrue(heard, "after %r" % keys)
        screen = squeezed(self.screen_text())
        for line in heard.split("\n"):
            self.assertIn(squeezed(line), screen)

    def test_each_new_question_and_page_is_announced_as_it_appears(self):
        # The first help page, once, though the page drew it before the
        # program started.
        heard = self.announcements()
        self.assertEqual(len(heard), 1)
        self.assertIn(squeezed(self.row(4).strip()), heard[0])
        self.assertIn(squeezed(self.row(22).strip()), heard[0])
        # The second page, not the empty row the cursor stands on.
        heard = self.answered("\n")
        self.assertEqual(len(heard), 1)
        self.assertIn(self.texts["second page"], squeezed(heard[0]))
        # Every answer of the worked example: the question that follows it.
        answers = ["\n", "\n", "N", "N", self.texts["performer"] + "\n"]
        answers += [answer + "\n" for answer in base.ROW_ANSWERS[:5]]
        for keys in answers:
            heard = self.answered(keys)
            self.assert_announces_the_question(heard, keys)
        # After the 0 that ends row 1: the next type's question.
        self.assertIn(self.texts["row 2 prompt"], squeezed(heard[0]))
        self.assertNotIn(self.texts["row 1 prompt"], squeezed(heard[0]))
        # Typing an answer is its echo, not a new question.
        self.assertEqual(self.answered("40"), [])
        self.assert_announces_the_question(self.answered("\n"), "40")
        for keys in [answer + "\n" for answer in base.ROW_ANSWERS[6:]] + ["N"]:
            self.assert_announces_the_question(self.answered(keys), keys)
        # A refused answer: the question, asked again, is heard again.
        for keys in ["39\n", "39\n", "50\n", "20\n", "1000\n", "2\n", "report.txt\n"]:
            if self.script("return document.getElementById('screen').dataset.status;"):
                break
            heard = self.answered(keys)
            if keys == "39\n":
                self.assert_announces_the_question(heard, keys)
                self.assertIn(squeezed(self.texts["ts question"]), squeezed(heard[0]))
            elif keys != "report.txt\n":
                self.assert_announces_the_question(heard, keys)
        self.assertEqual(self.wait_end(), 0)


class AnnouncementEnglishTest(AnnouncementTest):
    lang = "en"
    language = "en-US"


class FirstScreenTest(Page):
    def test_the_first_screen_is_drawn_before_the_program_has_started(self):
        self.driver.execute_cdp_cmd("Network.enable", {})
        self.driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": ["*/relcalc/relcalc.js"]})
        try:
            self.open(self.page)
            self.wait_for_script("return document.getElementById('screen').dataset.ready;",
                                 "the first screen")
            self.assertIn(self.row(4).strip(), self.announcements_text())
            self.assertFalse(self.script("return typeof relcalcModule !== 'undefined';"))
            self.assertTrue(self.row(2).strip())
        finally:
            self.driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": []})
            self.driver.execute_cdp_cmd("Network.disable", {})

    def announcements_text(self):
        return self.script("return document.getElementById('spoken').textContent;")

    def test_the_first_screen_drawn_before_the_program_is_the_programs(self):
        made = self.script(
            "const screen = window.relcalcFirstScreens[suiteLanguage.current];"
            "return screen.rows.map(runs => runs.map(r => r[1]).join(''));")
        self.assertEqual(made, [self.row(r) for r in range(1, 26)])
        self.assertEqual(self.script(
            "const screen = window.relcalcFirstScreens[suiteLanguage.current];"
            "return [screen.column, screen.row];"), list(self.cursor()))


class FirstScreenEnglishTest(FirstScreenTest):
    lang = "en"
    language = "en-US"


class BeforeTheProgramTest(Page):
    """Keys typed and an answers file chosen while the program's script is
    still on its way (held back by the server until the test lets it go):
    the first run takes them once it has started."""

    def setUp(self):
        held = self.held = threading.Event()

        class Holding(webtest._QuietHandler):
            def do_GET(self):  # noqa: N802 - the base class's name
                if urllib.parse.urlsplit(self.path).path.endswith("/relcalc/relcalc.js"):
                    held.wait(webtest.WAIT_LIMIT_S)
                super().do_GET()

        self.server = webtest.Site(webtest.site.folder, handler=Holding)
        self.addCleanup(self.server.close)
        self.addCleanup(held.set)  # before the server closes
        self.browser.clear_downloads()
        self.driver.get(self.server.url + "relcalc/index.html?lang=" + self.lang)
        self.wait_for_script("return document.getElementById('screen').dataset.ready;",
                             "the first screen")
        self.assertFalse(self.script("return typeof relcalcModule !== 'undefined';"))

    def test_keys_typed_meanwhile_are_the_first_runs(self):
        self.driver.find_element("id", "rows").click()
        ActionChains(self.driver).send_keys(Keys.ENTER * 3 + "NN").perform()
        self.held.set()
        self.wait_idle()
        self.assertEqual(self.download_answers(), b"\n\n\nN\nN\n")

    def test_an_answers_file_chosen_meanwhile_is_replayed_once_the_program_is_there(self):
        before = datetime.date.today()
        self.choose_replay_file(self.answers_file(worked_example_answers(self.texts["performer"])))
        self.held.set()
        self.assertEqual(self.wait_end(), 0)
        after = datetime.date.today()
        self.assertIn(self.browser.downloaded("report.txt"), self.expected_report_bytes(before, after))


class BeforeTheProgramEnglishTest(BeforeTheProgramTest):
    lang = "en"
    language = "en-US"


# ---- A phone and a desktop, the keyboard alone, the audit -------------------

class PhoneTest(Page):
    viewport = webtest.PHONE

    def test_the_screen_scales_to_the_width_without_sideways_scrolling(self):
        viewport = self.script("return document.querySelector('meta[name=viewport]').content;")
        self.assertNotIn("user-scalable", viewport)  # zoom allowed
        self.assertNotIn("maximum-scale", viewport)
        for width in (360, webtest.PHONE[0], 430):
            with self.subTest(width=width):
                self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                    "width": width, "height": webtest.PHONE[1],
                    "deviceScaleFactor": webtest.PHONE[2], "mobile": True})
                self.open(self.page)
                self.wait_for_script("return document.getElementById('screen').dataset.ready;",
                                     "the first screen")
                self.assertFalse(self.scrolls_sideways())
                screen = self.script(
                    "const s = document.getElementById('screen');"
                    "const row = document.getElementById('rows').children[1].getBoundingClientRect();"
                    "return {right: s.getBoundingClientRect().right, inner: s.scrollWidth - s.clientWidth,"
                    " rowRight: row.right, font: parseFloat(getComputedStyle(s).fontSize),"
                    " width: document.documentElement.clientWidth};")
                self.assertLessEqual(screen["right"], screen["width"])
                self.assertLessEqual(screen["rowRight"], screen["right"])
                self.assertEqual(screen["inner"], 0)  # all 80 columns in sight
                self.assertGreaterEqual(screen["font"], 7)
        self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def test_a_tap_on_the_screen_gives_the_keys_to_the_text_field(self):
        self.script("document.activeElement.blur();")
        # Away from where the set-up clicked, so that this is no double tap
        # (which selects a word, to copy).
        self.driver.find_element("css selector", "#rows > div:first-child").click()
        self.wait_for_script("return document.activeElement.id === 'keys';", "the text field's focus")
        self.type("\n")
        self.assertIn(self.texts["second page"], self.screen_text())

    def test_the_audit_finds_nothing_at_levels_a_and_aa(self):
        self.assertEqual(self.audit(), [])


class PhoneEnglishTest(PhoneTest):
    lang = "en"
    language = "en-US"


class DesktopTest(Page):
    def test_the_screen_stays_as_it_is(self):
        screen = self.script(
            "const s = document.getElementById('screen');"
            "return [getComputedStyle(s).fontSize, s.getBoundingClientRect().width,"
            " document.getElementById('rows').children[0].getBoundingClientRect().width];")
        self.assertEqual(screen[0], "16px")
        self.assertAlmostEqual(screen[2], 80 * 1229 / 2048 * 16, delta=0.5)  # 80 cells of 0.6 em
        self.assertAlmostEqual(screen[1], screen[2] + 8, delta=0.5)

    def test_the_audit_finds_nothing_at_levels_a_and_aa(self):
        self.assertEqual(self.audit(), [])
        # And with the files, the standard output and the end of a run shown.
        self.help_pages(save_as="")
        self.type(self.texts["performer"] + "\n")
        self.answer_lines(base.ROW_ANSWERS)
        self.type("N")
        self.answer_lines(base.CONDITIONS + ["2", "report.txt"])
        self.assertEqual(self.wait_end(), 0)
        self.assertEqual(self.audit(), [])

    def focus_picture(self, element):
        """The page's pixels around what shows an element's focus."""
        from PIL import Image
        box = self.script(
            "const e = arguments[0].id === 'keys' ? document.getElementById('screen') : arguments[0];"
            "const r = e.getBoundingClientRect();"
            "return [r.left - 6, r.top - 6, r.right + 6, r.bottom + 6];", element)
        picture = Image.open(io.BytesIO(self.driver.get_screenshot_as_png())).convert("RGB")
        return picture.crop(tuple(round(v) for v in box))

    def test_the_keyboard_alone_reaches_and_works_every_control_with_a_visible_focus(self):
        from PIL import ImageChops
        controls = self.script(
            "return [...document.querySelectorAll('a[href], button, input, textarea, [tabindex]')]"
            ".filter(e => e.tabIndex >= 0 && e.offsetParent !== null);")
        names = [c.get_attribute("id") or c.text for c in controls]
        self.assertIn("keys", names)
        self.assertIn("answers-download", names)
        self.assertIn("answers-replay", names)
        # Tab from the top of the page: from a mark before everything else.
        self.script("const top = document.createElement('span'); top.tabIndex = -1;"
                    "top.id = 'top'; document.body.prepend(top); top.focus(); window.scrollTo(0, 0);")
        unfocused = [self.focus_picture(control) for control in controls]
        for control, before in zip(controls, unfocused):
            self.press(Keys.TAB)
            if self.script("return document.activeElement.id === 'keys'"
                           " && !document.getElementById('tab-hint').hidden;"):
                self.press(Keys.TAB)  # the second Tab leaves the screen
            self.assertEqual(self.script("return document.activeElement;"), control)
            self.assertIsNotNone(
                ImageChops.difference(before, self.focus_picture(control)).getbbox(),
                control.get_attribute("id") or control.text)
            if control.get_attribute("id") == "keys":
                self.type("\n\n\nN")  # the program takes the keys
        # Enter works the buttons: the answers so far are downloaded.
        self.driver.find_element("id", "answers-download").send_keys(Keys.ENTER)
        self.assertEqual(self.browser.downloaded(ANSWERS), b"\n\n\nN\n")
        # Ctrl-C, then Tab to "Начать заново" and Enter starts a new run.
        self.driver.find_element("id", "rows").click()
        self.ctrl("c")
        self.assertEqual(self.wait_end(), 255)
        self.press(Keys.TAB)
        self.assertEqual(self.script("return document.activeElement.id;"), "restart")
        self.press(Keys.ENTER)
        self.wait_idle()
        self.assertEqual(self.script("return document.activeElement.id;"), "keys")


class DesktopEnglishTest(DesktopTest):
    lang = "en"
    language = "en-US"


# ---- Faults: a long paste, an apostrophe in the address ---------------------

TEN_MB = 10 * 1000 * 1000


class LongPasteTest(Page):
    def test_a_paste_of_10_mb_is_taken_and_a_long_line_keeps_126_characters(self):
        self.help_pages()
        self.paste("И" * TEN_MB + "\n")
        self.wait_idle()  # within the tests' wait: the paste is read at once
        self.assertIn(self.texts["row 1 prompt"], self.screen_text())
        self.assertEqual(self.download_answers().decode("utf-8"),
                         "\n\n\nN\nN\n" + "И" * 126 + "\n")

    def test_ctrl_c_acts_at_once_during_a_long_paste(self):
        self.help_pages()
        # Ctrl-C pressed before the program has read anything of the paste
        # (in the same task): it goes first, and nothing of the paste is taken.
        self.script(
            "const data = new DataTransfer(); data.setData('text/plain', arguments[0]);"
            "const field = document.getElementById('screen');"
            "field.dispatchEvent(new ClipboardEvent('paste', {clipboardData: data, bubbles: true}));"
            "field.dispatchEvent(new KeyboardEvent('keydown',"
            " {key: 'c', code: 'KeyC', ctrlKey: true, bubbles: true, cancelable: true}));",
            "Иван\n" + "1 0.5\n" * (TEN_MB // 6))
        self.assertEqual(self.wait_end(), 255)
        self.assertEqual(self.row(3).strip(), "^C")
        self.assertEqual(self.download_answers(), b"\n\n\nN\nN\n")
        # And while the paste is being read: the run ends at once.
        self.driver.find_element("id", "restart").click()
        self.wait_for_script("return document.getElementById('ended').hidden;", "a new run")
        self.wait_idle()
        self.paste("\n" * 3 + "N" * 2 + "Иван\n" + "1 0.5\n" * (TEN_MB // 6))
        self.ctrl("c")
        self.assertEqual(self.wait_end(), 255)
        self.assertIn("^C", self.screen_text())


class LongPasteEnglishTest(LongPasteTest):
    lang = "en"
    language = "en-US"


class ApostropheTest(Page):
    """The site served from a folder named "it's"."""

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="relcalc-site-")
        os.symlink(webtest.site.folder, os.path.join(self.folder, "it's"))
        self.server = webtest.Site(self.folder)
        self.addCleanup(shutil.rmtree, self.folder)
        self.addCleanup(self.server.close)
        self.browser.clear_downloads()
        self.driver.get(self.server.url + "it's/relcalc/index.html?lang=" + self.lang)
        self.wait_for_script("return window.relcalcIdle && window.relcalcIdle();", "the program")
        self.driver.find_element("id", "rows").click()

    def test_the_print_frame_loads_its_font(self):
        self.script(
            "window.relcalcPrintWindow = w => { window.printed = {"
            " url: w.parent.location.href,"
            " faces: [...w.document.fonts].map(f => [f.family.replace(/[\"']/g, ''), f.status])"
            "}; };")
        self.help_pages()
        self.paste(self.texts["performer"] + "\n" + "\n".join(base.ROW_ANSWERS) + "\nN" +
                   "\n".join(base.CONDITIONS + ["1"]) + "\n")
        self.assertEqual(self.wait_end(), 0)
        printed = self.wait_for_script("return window.printed;", "the print dialog")
        self.assertIn("/it's/", printed["url"])
        self.assertIn(["Liberation Mono", "loaded"], printed["faces"])


class ApostropheEnglishTest(ApostropheTest):
    lang = "en"
    language = "en-US"


# ---- Answers kept and replayed ----------------------------------------------

class AnswersTest(Page):
    def test_the_worked_examples_answers_replayed_give_the_desktops_report(self):
        before = datetime.date.today()
        self.choose_replay_file(self.answers_file(worked_example_answers(self.texts["performer"])))
        self.assertEqual(self.wait_end(), 0)
        after = datetime.date.today()
        self.assertIn(self.browser.downloaded("report.txt"), self.expected_report_bytes(before, after))

    def test_a_replay_that_ends_early_goes_on_from_the_keyboard(self):
        before = datetime.date.today()
        answers = worked_example_answers(self.texts["performer"]).split(b"\n")
        self.assertEqual(answers[-4:], [b"1000", b"2", b"report.txt", b""])
        self.choose_replay_file(self.answers_file(b"\n".join(answers[:-4]) + b"\n"))
        self.wait_for_script("return window.relcalcIdle();", "the end of the replay")
        self.type("1000\n2\nreport.txt\n")
        self.assertEqual(self.wait_end(), 0)
        after = datetime.date.today()
        self.assertIn(self.browser.downloaded("report.txt"), self.expected_report_bytes(before, after))
        # The answers of the run: the replayed ones and the typed ones.
        self.assertEqual(self.download_answers(), worked_example_answers(self.texts["performer"]))

    def test_ctrl_c_ends_a_long_replay(self):
        head = worked_example_answers(self.texts["performer"]).split(b"\n")[:7]
        lines = TEN_MB // 2
        self.choose_replay_file(self.answers_file(b"\n".join(head) + b"\n" + b"x\n" * lines))
        status = self.wait_for_script("return document.getElementById('replay-status').textContent;",
                                      "the replay")
        self.ctrl("c")
        self.assertEqual(self.wait_end(), 255)
        self.assertNotEqual(self.driver.find_element("id", "replay-status").text, status)
        self.assertIn("^C", self.screen_text())
        # The replay stopped there: far from all of its lines were answers.
        self.assertLess(len(self.download_answers().split(b"\n")), lines / 2)

    def test_the_pages_answers_are_the_answers_file_the_desktop_runs(self):
        before, after = self.typed_worked_example()
        report = self.browser.downloaded("report.txt")
        self.assertIn(report, self.expected_report_bytes(before, after))
        answers = self.download_answers()
        self.assertEqual(answers, worked_example_answers(self.texts["performer"]))
        if not os.access(DESKTOP, os.X_OK):
            self.skipTest("no desktop program at %s to run the answers (./scripts/test.sh builds it)"
                          % DESKTOP)
        folder = tempfile.mkdtemp(prefix="relcalc-desktop-")
        self.addCleanup(shutil.rmtree, folder)
        environment = {key: value for key, value in os.environ.items()
                       if key not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")}
        environment.update(self.texts["environment"])
        run = subprocess.run([DESKTOP], input=answers, cwd=folder, env=environment,
                             capture_output=True, timeout=webtest.WAIT_LIMIT_S)
        self.assertEqual(run.returncode, 0, run.stderr)
        with open(os.path.join(folder, "report.txt"), "rb") as file:
            desktop = file.read()
        self.assertIn(desktop, self.expected_report_bytes(before, datetime.date.today()))
        if desktop.split(b"\r\n")[3] == report.split(b"\r\n")[3]:  # the same day
            self.assertEqual(desktop, report)


class AnswersEnglishTest(AnswersTest):
    lang = "en"
    language = "en-US"
