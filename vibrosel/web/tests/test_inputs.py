"""vibrosel's page keeps its inputs, in Russian and in English: the edit
boxes' texts come back at the next visit in the same browser, with a button
for the defaults; "Копировать ссылку" gives a link whose address carries
them, and the link opens the page with them, also in a browser with the
other decimal separator; an address that cannot be read, or is made to do
harm, fills nothing it cannot read, says so, and runs nothing."""

import os
import sys
import urllib.parse

import webtest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from test_vibrosel import FormPage  # noqa: E402

# What the notes below the window say, in the page's language.
NOTES = {
    "ru": {
        "restored": "Восстановлены значения прошлого посещения.",
        "defaults": "В полях снова значения по умолчанию.",
        "linked": "Значения взяты из ссылки.",
        "unread": "Часть адреса не прочитана и ничего не заполнила: %s.",
        "quote": "«%s»",
        "copied": "Ссылка скопирована.",
        "not copied": "Скопировать не удалось: ссылка выделена в поле, скопируйте ее.",
        "too long": "Эти значения слишком длинные, чтобы запомнить их в этом браузере.",
    },
    "en": {
        "restored": "The values of the last visit are restored.",
        "defaults": "The boxes hold the default values again.",
        "linked": "The values are taken from the link.",
        "unread": "Part of the address could not be read and filled nothing: %s.",
        "quote": "\u201c%s\u201d",
        "copied": "The link is copied.",
        "not copied": "The link could not be copied: it is selected in the field, copy it from there.",
        "too long": "These values are too long to be remembered in this browser.",
    },
}

# Texts that a link must carry as they are: the characters that mean
# something in an address, other scripts, blanks, markup.
ODD_TEXTS = {
    "Edit1": "26",
    "Edit7": " a&b=c#d %20 +?/ ",
    "Edit8": "<b>«я»</b>",
    "Edit2": "",
}

# Addresses that must fill nothing they cannot read, and run nothing: the
# fragment, the boxes it fills and the parts of it named as unread.
HOSTILE = (
    ("#Edit1=%3Cimg%20src%3Dx%20onerror%3D%22window.pwned%3D1%22%3E",
     {"Edit1": '<img src=x onerror="window.pwned=1">'}, []),
    ("#%3Cscript%3Ewindow.pwned%3D1%3C%2Fscript%3E=1", {}, ["<script>window.pwned=1</script>=1"]),
    ("#<img src=x onerror=window.pwned=1>", {}, ["<img src=x onerror=window.pwned=1>"]),
    ("#Edit1=26&javascript:window.pwned=1", {"Edit1": "26"}, ["javascript:window.pwned=1"]),
    ("#Edit1=%E0%A4%A&Edit7=151", {"Edit7": "151"}, ["Edit1=%E0%A4%A"]),
    ("#Edit1=%E2%80%AE%3Cb%3E", {"Edit1": "\u202e<b>"}, []),
    ("#Edit1=1&Edit6=2&Edit1=3", {"Edit6": "2"}, ["Edit1=1", "Edit1=3"]),
    ("#__proto__=1&constructor=2&toString=3&hasOwnProperty=4", {},
     ["__proto__=1", "constructor=2", "toString=3", "hasOwnProperty=4"]),
    ("#Edit1&=5&Edit9=%2", {}, ["Edit1", "=5", "Edit9=%2"]),
    ("#sep=12&Edit6=33", {"Edit6": "33"}, ["sep=12"]),
    ("#Edit1=" + "9" * 100000 + "&x=" + "y" * 100000, {"Edit1": "9" * 100000},
     ["x=" + "y" * 100000]),
)


class Inputs:
    """For a FormPage; `texts` is the language of the page's texts."""

    texts = None

    def note(self, key, *parts):
        text = NOTES[self.texts][key]
        return text % parts if parts else text

    def said(self):
        return self.element("InputsNote").text

    def values(self):
        return self.script(
            "const out = {};"
            "for (const e of document.querySelectorAll('#Form1Client input')) out[e.id] = e.value;"
            "return out;")

    def defaults(self):
        separator = self.answers["separator"]
        return {"Edit1": "25", "Edit6": "32" + separator + "3", "Edit7": "150", "Edit8": "120",
                "Edit9": "30", "Edit11": "10", "Edit2": "400"}

    def other_separator(self):
        return "." if self.answers["separator"] == "," else ","

    def test_the_last_inputs_come_back_at_the_next_visit(self):
        self.start()
        self.assertEqual(self.said(), "")
        typed = {"Edit1": "26", "Edit6": "33" + self.answers["separator"] + "1", "Edit2": "abc"}
        for name, text in typed.items():
            self.type_into(name, text)
        self.start(forget=False)
        self.assertEqual(self.values(), {**self.defaults(), **typed})
        self.assertEqual(self.said(), self.note("restored"))
        # The defaults back, by the button; and so at the next visit.
        self.element("Defaults").click()
        self.assertEqual(self.values(), self.defaults())
        self.assertEqual(self.said(), self.note("defaults"))
        self.start(forget=False)
        self.assertEqual(self.values(), self.defaults())
        self.assertEqual(self.said(), "")
        # A new start after "Выход" starts with the defaults, as the
        # desktop's does, and they are what the next visit finds.
        self.type_into("Edit9", "40")
        self.element("N4").click()
        self.element("Restart").click()
        self.assertEqual(self.values(), self.defaults())
        self.start(forget=False)
        self.assertEqual(self.values(), self.defaults())

    def grant_clipboard(self):
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": webtest.site.url.rstrip("/"),
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})

    def clipboard(self):
        self.driver.set_script_timeout(webtest.WAIT_LIMIT_S)
        return self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "navigator.clipboard.readText().then(done, e => done('refused: ' + e));")

    def test_a_link_opens_the_page_with_the_same_inputs(self):
        self.grant_clipboard()
        self.start()
        for name, text in ODD_TEXTS.items():
            self.type_into(name, text)
        self.element("CopyLink").click()
        self.wait_for_script("return document.getElementById('InputsNote').textContent;",
                             "the note")
        self.assertEqual(self.said(), self.note("copied"))
        link = self.clipboard()
        page, _, fragment = link.partition("#")
        self.assertEqual(page, webtest.site.url + "vibrosel/index.html" + self.query)
        # Opened as a first visit: the same texts, and a note that says so.
        self.start(fragment="#" + fragment)
        expected = {**self.defaults(), **ODD_TEXTS}
        self.assertEqual(self.values(), expected)
        self.assertEqual(self.said(), self.note("linked"))
        # The link is taken once in this tab: what is typed afterwards stays
        # through a reload (and the language switch, which keeps the address).
        self.type_into("Edit9", "31")
        self.start(fragment="#" + fragment, forget=False)
        self.assertEqual(self.values(), {**expected, "Edit9": "31"})
        # Another link in the same tab fills the boxes again.
        self.script("location.hash = arguments[0];", "#Edit9=32")
        self.wait_for_script("return document.getElementById('Edit9').value === '32';",
                             "the new link")
        self.assertEqual(self.values(), {**self.defaults(), "Edit9": "32"})

    def test_a_link_from_a_page_with_the_other_separator(self):
        other = self.other_separator()
        mine = self.answers["separator"]
        quote = urllib.parse.quote
        self.start(fragment="#sep=%s&Edit6=%s&Edit7=%s&Edit8=%s&Edit9=%s" % (
            quote(other, safe=""), quote("32" + other + "5", safe=""),
            quote(" -1" + other + "5e2 ", safe=""), quote("a" + other + "b", safe=""),
            quote(other, safe="")))
        # Figures get this page's separator; other texts stay as they are.
        self.assertEqual(self.values(), {
            **self.defaults(), "Edit6": "32" + mine + "5", "Edit7": " -1" + mine + "5e2 ",
            "Edit8": "a" + other + "b", "Edit9": mine})
        self.calculate("F9")
        box, _ = self.box()
        self.assertEqual(box["text"], "'\u2068a" + other + "b\u2069' is not a valid floating "
                                      "point value.")

    def test_an_address_that_cannot_be_read_fills_nothing_and_runs_nothing(self):
        self.start()
        elements = self.script("return document.querySelectorAll('*').length;")
        for fragment, filled, unread in HOSTILE:
            with self.subTest(fragment=fragment[:60]):
                self.start(fragment=fragment)
                self.assertEqual(self.values(), {**self.defaults(), **filled})
                if unread:
                    shown = [part if len(part) <= 40 else part[:40] + "…" for part in unread]
                    quoted = ", ".join(self.note("quote", part) for part in shown)
                    notes = ([self.note("linked")] if filled else []) + [self.note("unread", quoted)]
                    self.assertEqual(self.said(), " ".join(notes))
                else:
                    self.assertEqual(self.said(), self.note("linked"))
                self.assertIsNone(self.script("return window.pwned;"))
                self.assertEqual(self.script("return document.querySelectorAll('*').length;"),
                                 elements)
                self.assertEqual(self.script(
                    "return document.getElementById('InputsNote').children.length;"), 0)
                self.assertEqual(self.script("return typeof Object.prototype.Edit1;"),
                                 "undefined")
        # A link of which nothing can be read leaves what was remembered.
        self.type_into("Edit1", "27")
        self.start(fragment="#nothing=1", forget=False)
        self.assertEqual(self.values()["Edit1"], "27")
        self.assertEqual(self.said(), self.note("unread", self.note("quote", "nothing=1")) +
                         " " + self.note("restored"))

    def test_a_link_the_browser_will_not_copy_is_shown_to_copy(self):
        self.start()
        self.type_into("Edit1", "26")
        self.script("navigator.clipboard.writeText = () => Promise.reject(new Error('no'));")
        self.element("CopyLink").click()
        self.wait_for_script("return !document.getElementById('LinkText').hidden;", "the field")
        link = self.element("LinkText").get_attribute("value")
        self.assertTrue(link.startswith(webtest.site.url + "vibrosel/index.html"))
        self.assertIn("Edit1=26", link)
        self.assertEqual(self.script(
            "const f = document.getElementById('LinkText');"
            "return [document.activeElement === f, f.selectionStart, f.selectionEnd];"),
            [True, 0, len(link)])
        self.assertEqual(self.said(), self.note("not copied"))

    def test_inputs_too_long_for_the_storage_are_not_half_remembered(self):
        self.start()
        self.type_into("Edit6", "33")
        self.script("const e = document.getElementById('Edit1');"
                    "e.value = '1'.repeat(6000000);"
                    "e.dispatchEvent(new Event('input'));")
        self.assertEqual(self.said(), self.note("too long"))
        self.start(forget=False)
        self.assertEqual(self.values(), self.defaults())


class RussianInputs(Inputs, FormPage):
    language = "ru"
    texts = "ru"
    answers_file = "desktop_answers.ru.json"


class EnglishInputs(Inputs, FormPage):
    language = "en-US"
    texts = "en"
    answers_file = "desktop_answers.english.json"
