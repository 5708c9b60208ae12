"""vibrosel's page in headless Chromium, compared case by case with what the
desktop window shows for the same texts (desktop_answers.<language>.json,
written by the desktop program and checked against it by CTest): the result
labels after each "Расчет", the labels while a box is up, the boxes with
their title, kind and text; the geometry of every control, the Tab order,
"Инфо", and "Выход" with a new start."""

import json
import os

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import webtest

HERE = os.path.dirname(os.path.abspath(__file__))


def load(name):
    with open(os.path.join(HERE, name), encoding="utf-8") as file:
        return json.load(file)


CASES = load("cases.json")["cases"]

# The three ways to give the command, taken in turn over the runs.
WAYS = ("menu", "F9", "Ctrl+Enter")


class FormPage(webtest.PageTest):
    """The page in one language; `answers` are the desktop's for it."""

    answers_file = None

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.answers = load(cls.answers_file)

    def start(self):
        self.open("vibrosel/index.html")
        self.wait_for_script("return document.documentElement.dataset.ready;", "the page")

    def element(self, name):
        return self.driver.find_element(By.ID, name)

    def labels(self):
        return self.script(
            "const out = {};"
            "for (const o of document.querySelectorAll('#Form1Client output'))"
            "  out[o.id] = o.textContent;"
            "return out;")

    def calculate(self, way):
        if way == "menu":
            self.element("N1").click()
            self.element("N2").click()
        elif way == "F9":
            ActionChains(self.driver).send_keys(Keys.F9).perform()
        else:
            (ActionChains(self.driver).key_down(Keys.CONTROL).send_keys(Keys.ENTER)
             .key_up(Keys.CONTROL).perform())

    def box(self):
        """The box that is up, read and closed with OK; None when none is."""
        if not self.script("return document.getElementById('Box').open;"):
            return None, None
        seen = self.script(
            "const box = document.getElementById('Box');"
            "return {kind: box.dataset.kind,"
            "        title: document.getElementById('BoxTitle').textContent,"
            "        text: document.getElementById('BoxText').textContent};")
        meanwhile = self.labels()
        self.element("BoxOk").click()
        self.wait_for_script("return !document.getElementById('Box').open;", "the box to close")
        return seen, meanwhile

    def type_into(self, name, text):
        edit = self.element(name)
        edit.click()
        edit.send_keys(Keys.CONTROL, "a")
        edit.send_keys(Keys.DELETE)
        if text:
            edit.send_keys(text)

    def check_cases(self):
        language = self.answers["language"]
        cases = [c for c in CASES if c["language"] == language]
        self.assertEqual([c["name"] for c in cases],
                         [a["name"] for a in self.answers["cases"]])
        turn = 0
        for case, answer in zip(cases, self.answers["cases"]):
            with self.subTest(case=case["name"]):
                self.start()
                for run, expected in zip(case["runs"], answer["runs"]):
                    for name, text in run.items():
                        self.type_into(name, text)
                    self.calculate(WAYS[turn % len(WAYS)])
                    turn += 1
                    box, meanwhile = self.box()
                    self.assertEqual(box, expected["box"])
                    self.assertEqual(meanwhile, expected["labelsWhileBoxShown"])
                    self.assertEqual(self.labels(), expected["labels"])


class RussianPage(FormPage):
    language = "ru"
    answers_file = "desktop_answers.ru.json"

    def test_cases_as_the_desktop_shows_them(self):
        self.check_cases()

    def test_defaults_written_with_a_comma(self):
        self.start()
        self.assertEqual(self.answers["separator"], ",")
        self.assertEqual(self.element("Edit6").get_attribute("value"), "32,3")
        self.assertEqual(self.element("SeparatorNote").text, "«,»")

    def test_every_control_where_the_desktop_places_it(self):
        self.start()
        placed = self.script(
            "const client = document.getElementById('Form1Client').getBoundingClientRect();"
            "const out = {};"
            "for (const e of document.getElementById('Form1Client').children) {"
            "  const r = e.getBoundingClientRect();"
            "  out[e.id] = [r.left - client.left, r.top - client.top, r.width, r.height];"
            "}"
            "return out;")
        desktop = self.answers["geometry"]
        self.assertEqual(sorted(placed), sorted(desktop))
        for name, (left, top, width, height) in desktop.items():
            with self.subTest(control=name):
                x, y, w, h = placed[name]
                self.assertEqual((round(x), round(y), round(h)), (left, top, height))
                # A label's width follows its text, measured by two font
                # engines; everything else has its stated width.
                tolerance = 2 if name.startswith("Label") else 0
                self.assertLessEqual(abs(w - width), tolerance)
        size = self.script(
            "const r = document.getElementById('Form1Client').getBoundingClientRect();"
            "return [r.width, r.height];")
        self.assertEqual(size, [606, 407])

    def test_focus_and_tab_order_as_the_desktop(self):
        self.start()
        order = [self.script("return document.activeElement.id;")]
        for _ in self.answers["tabOrder"][1:]:
            ActionChains(self.driver).send_keys(Keys.TAB).perform()
            order.append(self.script("return document.activeElement.id;"))
        self.assertEqual(order, self.answers["tabOrder"])

    def test_every_edit_box_has_its_caption_as_label(self):
        self.start()
        names = self.script(
            "return [...document.querySelectorAll('#Form1Client input')].map(e =>"
            "  [e.id, e.type, e.labels.length ? e.labels[0].textContent : '']);")
        self.assertEqual([n[0] for n in names], self.answers["tabOrder"])
        for name, kind, label in names:
            with self.subTest(edit=name):
                self.assertEqual(kind, "text")
                self.assertNotEqual(label.strip(), "")

    def test_menu_by_keyboard_gives_the_focus_back(self):
        self.start()
        self.type_into("Edit9", "400")
        keys = ActionChains(self.driver)
        keys.send_keys(Keys.F10).perform()
        self.assertEqual(self.script("return document.activeElement.id;"), "N1")
        ActionChains(self.driver).send_keys(Keys.ARROW_DOWN).perform()
        self.assertTrue(self.element("N2").is_displayed())
        self.assertEqual(self.script("return document.activeElement.id;"), "N2")
        ActionChains(self.driver).send_keys(Keys.ENTER).perform()
        self.assertFalse(self.element("N2").is_displayed())
        self.assertEqual(self.labels()["Label29"], "34,9605")
        self.assertEqual(self.script("return document.activeElement.id;"), "Edit9")
        # Escape leaves the menu for the edit box it came from.
        ActionChains(self.driver).send_keys(Keys.F10).send_keys(Keys.ARROW_RIGHT).perform()
        self.assertEqual(self.script("return document.activeElement.id;"), "N4")
        ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
        self.assertEqual(self.script("return document.activeElement.id;"), "Edit9")

    def test_info_shows_what_the_desktop_shows(self):
        self.start()
        self.element("N1").click()
        self.element("N3").click()
        box, _ = self.box()
        self.assertEqual(box, self.answers["info"])

    def test_exit_ends_the_run_visibly_and_it_starts_again(self):
        self.start()
        self.type_into("Edit1", "100")
        self.calculate("F9")
        self.assertEqual(self.labels()["Label9"], "245 H")
        self.element("N4").click()
        self.assertFalse(self.element("Form1").is_displayed())
        self.assertTrue(self.element("Ended").is_displayed())
        self.assertIn("завершена", self.element("EndedNote").text)
        # The keys do nothing while the program has ended.
        ActionChains(self.driver).send_keys(Keys.F9).perform()
        self.assertFalse(self.script("return document.getElementById('Box').open;"))
        self.element("Restart").click()
        self.assertTrue(self.element("Form1").is_displayed())
        self.assertEqual(self.script("return document.activeElement.id;"), "Edit1")
        self.assertEqual(self.element("Edit1").get_attribute("value"), "25")
        self.assertEqual(set(self.labels().values()), {"0"})

    def test_loads_nothing_from_elsewhere(self):
        self.start()
        self.assertEqual(self.resources_outside_site(), [])


class EnglishPage(FormPage):
    language = "en-US"
    answers_file = "desktop_answers.en.json"

    def test_cases_as_the_desktop_shows_them(self):
        self.check_cases()

    def test_defaults_written_with_a_full_stop(self):
        self.start()
        self.assertEqual(self.answers["separator"], ".")
        self.assertEqual(self.element("Edit6").get_attribute("value"), "32.3")
