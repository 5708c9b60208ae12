"""vibrosel's page in headless Chromium, compared case by case with what the
desktop window shows for the same texts (desktop_answers.<language>.json,
written by the desktop program and checked against it by CTest): the result
labels after each "Расчет", the labels while a box is up, the boxes with
their title, kind and text; the geometry of every control, the Tab order,
"Инфо", and "Выход" with a new start. The browser's language chooses the
decimal separator and, unless the address or the switch chooses another, the
language of the texts: the English browser's cases with the described texts
(desktop_answers.en.json) and with English ones (desktop_answers.english.json,
the desktop program in English)."""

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
    """The page in one language; `answers` are the desktop's for it, and
    `query` what the address adds ("?lang=ru")."""

    answers_file = None
    query = ""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.answers = load(cls.answers_file) if cls.answers_file else None

    def start(self, fragment="", forget=True):
        """Opens the page as a first visit (forget: nothing remembered from
        the tests before in this browser) or as a later one, with `fragment`
        at the end of the address."""
        if forget:
            self.forget_visits()
        if fragment:
            # Another fragment alone would not load the page again.
            self.driver.get("about:blank")
        self.open("vibrosel/index.html" + self.query + fragment)
        self.wait_for_script("return document.documentElement.dataset.ready;", "the page")

    def forget_visits(self):
        """What the site keeps in this browser (the inputs remembered, the
        language chosen), cleared."""
        self.driver.execute_cdp_cmd("Storage.clearDataForOrigin", {
            "origin": webtest.site.url.rstrip("/"),
            "storageTypes": "local_storage,session_storage"})

    def geometry(self):
        """Each control's place in the client area: left, top, width, height."""
        return self.script(
            "const client = document.getElementById('Form1Client').getBoundingClientRect();"
            "const out = {};"
            "for (const e of document.getElementById('Form1Client').children) {"
            "  const r = e.getBoundingClientRect();"
            "  out[e.id] = [r.left - client.left, r.top - client.top, r.width, r.height];"
            "}"
            "return out;")

    def check_geometry(self):
        """Every control of the window where the desktop places it."""
        placed = self.geometry()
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
        self.check_geometry()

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


class BeforeTheProgram(FormPage):
    """The window is drawn before the program's module has started, from
    what the build had of the same module and from the page's own answer
    for the separators of its languages."""

    language = "ru"
    answers_file = "desktop_answers.ru.json"

    def test_the_window_is_drawn_without_the_program(self):
        self.driver.execute_cdp_cmd("Network.enable", {})
        self.driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": ["*/vibrosel.js"]})
        # A server of its own: at the site's usual address a service worker
        # of an earlier test could answer for the program blocked here.
        server = webtest.Site(webtest.site.folder)
        self.addCleanup(server.close)
        try:
            self.driver.get(server.url + "vibrosel/index.html")
            self.wait_for_script("return performance.getEntriesByName('suite-first-screen')"
                                 ".length;", "the first screen")
            self.assertFalse(self.script("return 'vibroselModule' in window;"))
            self.assertTrue(self.element("Loading").get_attribute("hidden"))
            self.check_geometry()
            self.assertEqual(self.element("Edit6").get_attribute("value"), "32,3")
            # A command waits for the program; nothing is shown meanwhile.
            ActionChains(self.driver).send_keys(Keys.F9).perform()
            self.assertEqual(set(self.labels().values()), {"0"})
            self.assertIsNone(self.script("return document.documentElement.dataset.ready;"))
        finally:
            self.driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": []})
            self.driver.execute_cdp_cmd("Network.disable", {})

    def test_the_prepared_window_is_what_the_program_lays_out(self):
        self.start()
        prepared, laid_out = self.prepared_answers("vibrosel")
        self.assertTrue(prepared)
        self.assertEqual(prepared, laid_out)

    def test_the_known_separators_are_the_browsers(self):
        # Every region a language tag can name, as two letters or three
        # digits, for the page's two languages.
        letters = [chr(c) for c in range(ord("A"), ord("Z") + 1)]
        regions = [""] + [a + b for a in letters for b in letters] + ["%03d" % n for n in range(1000)]
        tags = ["%s-%s" % (language, region) if region else language
                for language in ("ru", "en", "EN") for region in regions]
        self.start()
        differing = self.script(
            "const {known, intl} = window.vibroselSeparators;"
            "return arguments[0].filter((tag) => known(tag) !== null && known(tag) !== intl(tag))"
            "  .map((tag) => [tag, known(tag), intl(tag)]);", tags)
        self.assertEqual(differing, [])
        self.assertEqual(self.script(
            "return ['de-DE', 'fr', 'en-US-posix', 'ru_RU']"
            "  .map((tag) => window.vibroselSeparators.known(tag));"), [None] * 4)


class EnglishPage(FormPage):
    """An English browser with the described texts chosen in the address:
    the separator stays the browser's full stop."""

    language = "en-US"
    answers_file = "desktop_answers.en.json"
    query = "?lang=ru"

    def test_cases_as_the_desktop_shows_them(self):
        self.check_cases()

    def test_defaults_written_with_a_full_stop(self):
        self.start()
        self.assertEqual(self.answers["separator"], ".")
        self.assertEqual(self.element("Edit6").get_attribute("value"), "32.3")


CYRILLIC = "[\u0400-\u04FF]"


class EnglishTextsPage(FormPage):
    """An English browser: the window's texts in English from the desktop
    program's own catalogue, placed and measured as the desktop places them,
    and the page's own texts in English; no Cyrillic letter is visible but
    the switch's own word for Russian."""

    language = "en-US"
    answers_file = "desktop_answers.english.json"

    # The same comparisons with the desktop as for the described texts.
    test_every_control_where_the_desktop_places_it = \
        RussianPage.test_every_control_where_the_desktop_places_it
    test_every_edit_box_has_its_caption_as_label = \
        RussianPage.test_every_edit_box_has_its_caption_as_label
    test_info_shows_what_the_desktop_shows = RussianPage.test_info_shows_what_the_desktop_shows

    def visible_cyrillic(self):
        """The visible texts, leaf by leaf, the title and the open box's
        texts, that hold a Cyrillic letter."""
        return self.script(
            "const re = new RegExp(arguments[0]);"
            "const bad = [...document.querySelectorAll('body *')]"
            "  .filter(e => e.children.length === 0 && e.getClientRects().length &&"
            "               getComputedStyle(e).visibility !== 'hidden' && re.test(e.textContent))"
            "  .map(e => e.textContent);"
            "if (re.test(document.title)) bad.push(document.title);"
            "return bad;", CYRILLIC)

    def test_cases_as_the_desktop_shows_them(self):
        self.check_cases()

    def test_no_cyrillic_is_visible_but_the_switch(self):
        self.start()
        self.assertEqual(self.script("return document.documentElement.lang;"), "en")
        self.assertEqual(self.visible_cyrillic(), ["Русский"])
        self.calculate("F9")
        self.element("N1").click()
        self.assertTrue(self.element("N2").is_displayed())
        self.assertEqual(self.visible_cyrillic(), ["Русский"])
        self.element("N3").click()
        self.assertTrue(self.script("return document.getElementById('Box').open;"))
        self.assertEqual(self.visible_cyrillic(), ["Русский"])
        self.element("BoxOk").click()
        self.element("N4").click()
        self.assertTrue(self.element("Ended").is_displayed())
        self.assertEqual(self.visible_cyrillic(), ["Русский"])

    def test_the_defaults_and_a_failure_in_english(self):
        self.start()
        self.assertEqual(self.element("N1").text, "Action")
        self.assertEqual(self.element("Label31").text, "E = ")
        self.calculate("menu")
        self.assertEqual(self.box(), (None, None))
        self.assertEqual(self.labels(), {
            "Label9": "61.25 N", "Label14": "55.5556 N", "Label17": "69.4445 N",
            "Label29": "2.622", "Label33": "0.5609", "Label32": "43.91 %",
            "Label36": "0.0028 m", "Label39": "0.0016 m", "Label42": "5.8009"})
        self.type_into("Edit9", "0")
        self.calculate("F9")
        box, _ = self.box()
        self.assertEqual(box, {"kind": "error", "title": "vibrosel",
                               "text": "Floating point division by zero."})
        self.type_into("Edit1", "")
        self.calculate("Ctrl+Enter")
        box, _ = self.box()
        self.assertEqual(box, {"kind": "notice", "title": "vibrosel",
                               "text": "The fields must not be empty"})

    def test_the_switch_changes_the_texts_and_keeps_the_separator(self):
        self.start()
        self.script("localStorage.clear();")
        self.driver.find_element("link text", "Русский").click()
        self.wait_for_script("return document.documentElement.dataset.ready &&"
                             "  document.documentElement.lang === 'ru';", "the Russian page")
        self.assertEqual(self.element("N1").text, "Действие")
        self.assertEqual(self.element("Edit6").get_attribute("value"), "32.3")
        self.assertEqual(self.element("SeparatorNote").text, "«.»")
        self.driver.find_element("link text", "English").click()
        self.wait_for_script("return document.documentElement.dataset.ready &&"
                             "  document.documentElement.lang === 'en';", "the English page")
        self.assertEqual(self.element("N1").text, "Action")
        self.assertEqual(self.element("SeparatorNote").text, "\u201c.\u201d")
        self.script("localStorage.clear();")


class EnglishAddressPage(FormPage):
    """A Russian browser with ?lang=en: English texts, and the comma of the
    browser's language."""

    language = "ru"
    query = "?lang=en"

    def test_english_texts_with_a_comma(self):
        self.start()
        self.assertEqual(self.script("return document.documentElement.lang;"), "en")
        self.assertEqual(self.element("Form1Caption").text, "Vibration isolation")
        self.assertEqual(self.element("Edit6").get_attribute("value"), "32,3")
        self.calculate("F9")
        self.assertEqual(self.labels()["Label9"], "61,25 N")
        self.assertEqual(self.labels()["Label36"], "0,0028 m")


class PseudoLanguagePage(FormPage):
    """?lang=qps: every text of the window and of the page went through a
    catalogue, and so carries the pseudo-language's markers; the figures and
    the failures' messages do not."""

    language = "en-US"
    query = "?lang=qps"

    def test_every_text_carries_the_markers(self):
        self.start()
        if self.script("return suiteLanguage.current;") != "qps":
            self.skipTest("built without the pseudo-language")
        self.calculate("F9")
        texts = self.script(
            "const out = {};"
            "for (const e of document.querySelectorAll("
            "    '#Form1Client > span, #Form1Client > label, #Form1Client > div, .menubar span,"
            "     .menutitle, #Form1Caption, [data-i18n], [data-i18n-html]')) {"
            "  const attributes = (e.dataset.i18nAttr || '').split(',').filter(Boolean);"
            "  for (const a of attributes) out[(e.id || e.textContent) + ' ' + a] = e.getAttribute(a);"
            "  if (!attributes.length) out[e.id || e.textContent] = e.textContent;"
            "}"
            "for (const e of document.querySelectorAll('#Form1Client input'))"
            "  out[e.id + ' name'] = e.getAttribute('aria-label');"
            "for (const e of document.querySelectorAll('#Form1Client output'))"
            "  out[e.id + ' symbol'] = e.dataset.symbol;"
            "return out;")
        self.assertGreater(len(texts), 50)
        for where, text in texts.items():
            with self.subTest(text=where):
                self.assertRegex(text, r"^ *\[.*~*\] *$")
        # A figure and its unit, marked where it has one.
        for name, text in self.labels().items():
            with self.subTest(result=name):
                self.assertRegex(text, r"^[-0-9.,]+( \[\S+\])?$")
        self.type_into("Edit9", "0")
        self.calculate("F9")
        box, _ = self.box()
        self.assertEqual(box["text"], "Floating point division by zero.")
