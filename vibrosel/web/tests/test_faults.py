"""Faults once found on vibrosel's page, in Russian and in English: edit
boxes drawn in the browser's form font instead of the window's; labels
sized by the browser's fractional text widths instead of the desktop's
(desktop_geometry in desktop_answers.<texts>.json and the result labels'
widths after each case's runs in desktop_widths.<texts>.json, both written
by the desktop program); and a long text in an edit box, which overflowed
the WebAssembly stack and broke every later "Расчет"."""

import json
import os
import sys

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from test_vibrosel import CASES, FormPage, load  # noqa: E402

# The window's font, which every edit box without a font of its own takes,
# and Edit1's own.
WINDOW_FONT = ['"Times New Roman", "Liberation Serif"', "13px", "400"]
OWN_FONTS = {"Edit1": ['"Times New Roman", "Liberation Serif"', "15px", "700"]}


def invalid(text):
    """The desktop's message for a text it cannot read: the first 200
    characters, isolated, and "…" where it is longer."""
    shown = text[:200]
    return ("'\u2068" + shown + "\u2069" + ("…" if len(text) > 200 else "") +
            "' is not a valid floating point value.")


class Faults:
    """For a FormPage; `texts` names the desktop's files for its language."""

    texts = None
    pa_26 = None  # Pa for a mass of 26 kg, 9.8 * 26 / 4

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.widths = load("desktop_widths.%s.json" % cls.texts)

    def set_text(self, name, source):
        """An edit box's text made in the page: `source` is a JavaScript
        expression, so that a text of millions of characters need not
        travel through the driver."""
        self.script("document.getElementById(arguments[0]).value = eval(arguments[1]);",
                    name, source)

    def test_edit_boxes_in_the_window_font_unless_they_have_their_own(self):
        self.start()
        fonts = self.script(
            "const font = e => { const s = getComputedStyle(e);"
            "  return [s.fontFamily, s.fontSize, s.fontWeight]; };"
            "const out = {client: font(document.getElementById('Form1Client'))};"
            "for (const e of document.querySelectorAll('#Form1Client input')) out[e.id] = font(e);"
            "return out;")
        self.assertEqual(fonts.pop("client"), WINDOW_FONT)
        self.assertEqual(sorted(fonts), sorted(self.answers["tabOrder"]))
        for edit, font in fonts.items():
            with self.subTest(edit=edit):
                self.assertEqual(font, OWN_FONTS.get(edit, WINDOW_FONT))

    def label_widths(self):
        return self.script(
            "const out = {};"
            "for (const e of document.querySelectorAll('#Form1Client .label'))"
            "  out[e.id] = e.getBoundingClientRect().width;"
            "return out;")

    def test_labels_as_wide_as_the_desktop_measures_them(self):
        self.start()
        widths = self.label_widths()
        desktop = {name: box[2] for name, box in self.answers["geometry"].items()
                   if name.startswith("Label")}
        # Among them "P1 = P2 = ", which reaches past its figure's left edge
        # by as much as on the desktop.
        self.assertEqual(widths, desktop)
        # The results after every run of every case, as the desktop sizes
        # them to their new texts.
        language = self.widths["language"]
        cases = [c for c in CASES if c["language"] == language]
        for case, answer in zip(cases, self.widths["cases"]):
            self.assertEqual(case["name"], answer["name"])
            with self.subTest(case=case["name"]):
                self.start()
                for run, expected in zip(case["runs"], answer["runs"]):
                    for name, text in run.items():
                        self.type_into(name, text)
                    self.calculate("F9")
                    self.box()
                    widths = self.label_widths()
                    self.assertEqual({n: widths[n] for n in expected}, expected)

    def test_a_text_of_any_length_gives_the_desktop_s_message(self):
        defaults = self.answers["cases"][0]["runs"][0]["labels"]
        self.start()
        for name, source, length, expected_text in (
                ("Edit1", '"1".repeat(1300000)', 1300000, "1" * 1300000),
                ("Edit1", '"1".repeat(1311000)', 1311000, "1" * 1311000),
                ("Edit1", '"1".repeat(2000000)', 2000000, "1" * 2000000),
                ("Edit1", '"1".repeat(10000000)', 10000000, "1" * 201),
                ("Edit6", '"\u044f".repeat(10000000)', 10000000, "\u044f" * 201),
                ("Edit7", '"<b>\u202e".repeat(2500000)', 10000000, "<b>\u202e" * 51)):
            with self.subTest(box=name, length=length):
                self.set_text(name, source)
                self.assertEqual(self.script(
                    "return document.getElementById(arguments[0]).value.length;", name), length)
                self.calculate("F9")
                box, _ = self.box()
                self.assertEqual(box, {"kind": "error", "title": "vibrosel",
                                       "text": invalid(expected_text)})
                # Nothing is broken for what comes after, even without a new
                # start: the defaults give the desktop's figures again.
                self.set_text(name, json.dumps(self.default_text(name)))
                self.calculate("menu")
                self.assertEqual(self.box(), (None, None))
                self.assertEqual(self.labels(), defaults)

    def default_text(self, name):
        return {"Edit1": "25", "Edit6": "32" + self.answers["separator"] + "3",
                "Edit7": "150"}[name]

    def test_a_long_text_reaches_the_computation_whole(self):
        """Long texts that read as figures: they can only give the default
        figures if the core reads every character, as the desktop does."""
        defaults = self.answers["cases"][0]["runs"][0]["labels"]
        self.start()
        for name, source in (("Edit1", '"0".repeat(10000000) + "25"'),
                             ("Edit11", '" 10" + " ".repeat(10000000)'),
                             ("Edit9", '" ".repeat(5000000) + "30" + " ".repeat(5000000)')):
            with self.subTest(box=name):
                self.set_text(name, source)
                self.calculate("F9")
                self.assertEqual(self.box(), (None, None))
                self.assertEqual(self.labels(), defaults)
        # And a later mass of 26 kg gives its own load.
        self.type_into("Edit1", "26")
        ActionChains(self.driver).send_keys(Keys.F9).perform()
        self.assertEqual(self.labels()["Label9"], self.pa_26)


class RussianFaults(Faults, FormPage):
    language = "ru"
    texts = "ru"
    answers_file = "desktop_answers.ru.json"
    pa_26 = "63,7 H"


class EnglishFaults(Faults, FormPage):
    language = "en-US"
    texts = "english"
    answers_file = "desktop_answers.english.json"
    pa_26 = "63.7 N"
