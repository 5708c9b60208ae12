"""termavik's page and the figures: a text of any length (up to 10^7
characters) in a box gives what the desktop gives for it and changes no
later result; "Отмена" in the dialog opened again keeps the results last
accepted; the figures last accepted are kept in the browser and in the
address, so that the next visit and a link open the dialog with them, with
"Значения по умолчанию" to go back; an address the page cannot read fills
nothing it cannot read, says so and never runs or puts in anything."""

import os
import sys

from selenium.common.exceptions import NoAlertPresentException
from selenium.webdriver.common.keys import Keys

import webtest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from termavik_checks import ANSWERS, Scripted  # noqa: E402

DEFAULT_LINES = ANSWERS["cases"][0]["lines"]
DEFAULTS = {"1003": "checked", "1005": "checked", "1007": "0.2", "1008": "0.2", "1009": "0.2",
            "1010": "0.1", "1011": "0.2", "1012": "0.002", "1014": "5", "1015": "120", "1016": "0.1",
            "1018": "0.01", "1019": "0.01", "1020": "0.05", "1021": "0.2", "1022": "0.002",
            "1023": "20", "1024": "50", "1025": "10", "1026": "9.8"}
RANGE = "Enter a value between 0 and 1000000000."

# A field, a script that makes its text, and the message the desktop gives
# for that text, or the field's short text that gives the same lines.
LONG_TEXTS = [
    ("1007", '"1".repeat(2000000)', RANGE),
    ("1007", '"1".repeat(1311000)', RANGE),
    ("1007", '"1".repeat(10000000)', RANGE),
    ("1014", '"1".repeat(10000000)', "Enter an integer."),
    ("1021", '"x".repeat(10000000)', "Enter a number."),
    ("1021", '"я".repeat(10000000)', "Enter a number."),
    ("1021", '"1".repeat(8191) + "\\u{1F600}".repeat(3)', "Enter a number."),
    ("1021", '"0.3\\u0000junk"', "Enter a number."),
    ("1021", '"0." + "0".repeat(9999997) + "1"', "0"),
    ("1021", '"0.1" + "0".repeat(9999997)', "0.1"),
    ("1023", '" ".repeat(5000000) + "-20" + "\\t".repeat(4999997)', "-20"),
    ("1026", '"9.8e" + "0".repeat(9999996) + "0"', "9.8"),
]


def figures(lines):
    """Where each line stands and its figure, whatever its language."""
    return [(line["x"], line["y"], line["text"].split(" = ")[1]) for line in lines]


class Figures(Scripted):

    def fill(self, texts):
        for field, text in texts.items():
            if field in ("1003", "1004", "1005", "1006"):
                self.element("c" + field).click()
            else:
                self.set_text(field, repr(text))

    def notice(self):
        return self.element("Notice").text

    def assert_nothing_run(self):
        self.assertIsNone(self.script("return window.pwned;"))
        self.assertEqual(self.script(
            "return [...document.querySelectorAll('img, script:not([src]), iframe, object, embed')]"
            ".map(e => e.outerHTML);"), [])
        with self.assertRaises(NoAlertPresentException):
            self.driver.switch_to.alert.text


class LongTexts(Figures, webtest.PageTest):
    language = "ru"

    def test_texts_of_any_length_as_the_desktop_reads_them(self):
        self.visit()
        self.catch_errors()
        for field, make, answer in LONG_TEXTS:
            with self.subTest(field=field, text=make[:40]):
                self.script("document.getElementById('DefaultsButton').click();")
                expected = None
                if not answer.startswith("Enter"):
                    self.set_text(field, repr(answer))
                    self.assertIsNone(self.calculate())
                    expected = self.lines()
                    self.element("AgainButton").click()
                self.set_text(field, make)
                seen = self.calculate()
                if expected is None:
                    self.assertEqual(seen, answer)
                    self.assertEqual(self.active(), "c" + field)
                    self.element("c2").click()
                else:
                    self.assertIsNone(seen)
                    self.assertEqual(self.lines(), expected)
                # And nothing later is changed by it.
                self.assertEqual(self.default_run(), DEFAULT_LINES)
                self.assertEqual(self.errors(), [])


class CancelKeepsResults(Figures, webtest.PageTest):
    language = "ru"

    def test_cancel_in_the_dialog_opened_again_keeps_the_results(self):
        self.visit()
        self.assertIsNone(self.calculate())
        for way in ("cancel", "escape", "close box", "after a refusal"):
            with self.subTest(way=way):
                self.element("AgainButton").click()
                self.fill({"1006": None, "1007": "0.5"})
                if way == "cancel":
                    self.element("c2").click()
                elif way == "escape":
                    self.element("c1007").send_keys(Keys.ESCAPE)
                elif way == "close box":
                    self.element("SourceDataClose").click()
                else:
                    self.fill({"1021": "x"})
                    self.assertEqual(self.calculate(), "Enter a number.")
                    self.element("c2").click()
                self.assertEqual(self.lines(), DEFAULT_LINES)
                self.assertEqual(self.element("View").get_attribute("data-state"), "accepted")
        # Opened again: the figures last accepted, not those cancelled.
        self.element("AgainButton").click()
        self.assertEqual(self.dialog_values(), DEFAULTS)


class KeptAndShared(Figures, webtest.PageTest):
    language = "ru"
    changed = {"1006": None, "1021": "1e-1", "1007": "0.25", "1014": "7"}
    fragment = ("b=0.1&Lx=0.25&Ly=0.2&Lz=0.2&nBoards=7&P=120&lx=0.1&ly=0.2&boardThickness=0.002"
                "&caseThickness=0.002&caseType=1&Vg1=0.01&Vg2=0.01&Vgn=0.05&layout=0&b0=10"
                "&holesArea=0.1&g=9.8&tc=20&tdop=50")
    values = dict({k: v for k, v in DEFAULTS.items() if k != "1005"},
                  **{"1006": "checked", "1021": "0.1", "1007": "0.25", "1014": "7"})
    copied_notice = "Ссылка скопирована."

    def accept_changed(self):
        self.fill(self.changed)
        self.assertIsNone(self.calculate())
        return self.lines()

    def test_kept_in_the_browser_until_the_defaults(self):
        self.visit()
        lines = self.accept_changed()
        self.assertEqual(self.script("return location.hash;"), "#" + self.fragment)
        self.assertEqual(self.script("return localStorage.getItem('termavik-inputs');"), self.fragment)
        # The language switch keeps them.
        self.assertEqual(self.script(
            "return [...document.querySelectorAll('.suite-language a')].map(a => a.hash);"),
            ["#" + self.fragment] * 2)
        self.visit(keep=True)  # no fragment: from the browser
        self.assertEqual(self.dialog_values(), self.values)
        self.assertEqual(self.notice(), "")
        self.assertIsNone(self.calculate())
        self.assertEqual(self.lines(), lines)
        # Back to the defaults, in the dialog, the address and the browser.
        self.element("DefaultsButton").click()
        self.assertEqual(self.dialog_values(), DEFAULTS)
        self.assertEqual(self.script("return [location.hash, localStorage.getItem('termavik-inputs')];"),
                         ["", None])
        self.visit(keep=True)
        self.assertEqual(self.dialog_values(), DEFAULTS)
        # What the browser kept, spoilt: read as far as it goes, and said.
        self.script("localStorage.setItem('termavik-inputs', 'Lx=0.3&tc=hot');")
        self.visit(keep=True)
        self.assertEqual(self.dialog_values(), dict(DEFAULTS, **{"1007": "0.3"}))
        self.assertIn("tc", self.notice())

    def test_a_link_opens_the_page_with_the_same_figures(self):
        self.visit()
        lines = self.accept_changed()
        self.script("window.copied = []; navigator.clipboard.writeText ="
                    " text => { copied.push(text); return Promise.resolve(); };")
        self.element("CopyLinkButton").click()
        self.wait_for_script("return copied.length;", "the link on the clipboard")
        link = self.script("return copied[0];")
        self.assertEqual(link, self.script("return location.href;"))
        self.assertTrue(link.endswith("/termavik/index.html#" + self.fragment), link)
        self.assertEqual(self.notice(), self.copied_notice)
        # Elsewhere, with nothing kept: the link's figures, the same lines.
        self.script("localStorage.clear();")
        self.visit(link.split("/termavik/index.html", 1)[1], keep=True)
        self.assertEqual(self.dialog_values(), self.values)
        self.assertIsNone(self.calculate())
        self.assertEqual(self.lines(), lines)
        # No clipboard: the link in a field to copy by hand.
        self.script("navigator.clipboard.writeText = () => Promise.reject(new Error('refused'));")
        self.element("CopyLinkButton").click()
        self.wait_for_script("return !document.getElementById('LinkBox').hidden;", "the link's field")
        self.assertEqual(self.script(
            "const f = document.getElementById('LinkField');"
            "return [f.value, document.activeElement === f, f.selectionStart, f.selectionEnd];"),
            [link, True, 0, len(link)])
        # A link changed in the address bar loads at once.
        self.script("location.hash = 'tc=30';")
        self.wait_for_script("return document.getElementById('SourceData').open;", "the dialog")
        self.assertEqual(self.dialog_values(), dict(DEFAULTS, **{"1023": "30"}))


class KeptAndSharedEnglish(KeptAndShared):
    language = "en-US"
    copied_notice = "Link copied."


# A fragment, the fields it fills, and the notice (Russian and English).
HOSTILE = [
    ("Lx=1e-1&tc=%2B20", {"1007": "0.1"}, "", ""),
    ("Lx=0.3&foo=1", {"1007": "0.3"},
     "В адресе есть то, чего страница не знает: «foo».",
     "The address holds what the page does not know: “foo”."),
    ("Lx=abc&tc=-274&nBoards=2.5&caseType=2&layout=-1&g=1e309&tdop=0", {"1024": "0"},
     "Из адреса не прочитаны, оставлены по умолчанию: Lx, nBoards, caseType, layout, g, tc.",
     "Not read from the address, left at their defaults: Lx, nBoards, caseType, layout, g, tc."),
    ("Lx=0.3&Lx=0.4&Ly=0.3", {"1009": "0.3"},
     "Из адреса не прочитаны, оставлены по умолчанию: Lx.",
     "Not read from the address, left at their defaults: Lx."),
    ("Lx=0.3%00junk", {}, "Из адреса не прочитаны, оставлены по умолчанию: Lx.",
     "Not read from the address, left at their defaults: Lx."),
    ("Lx=" + "1" * 100000, {}, "Из адреса не прочитаны, оставлены по умолчанию: Lx.",
     "Not read from the address, left at their defaults: Lx."),
    ("<img src=x onerror=window.pwned=1>", {},
     "В адресе есть то, чего страница не знает: «<img src».",
     "The address holds what the page does not know: “<img src”."),
    ("Lx=<img src=x onerror=window.pwned=1>&Ly=<script>window.pwned=1</script>", {},
     "Из адреса не прочитаны, оставлены по умолчанию: Lx, Ly.",
     "Not read from the address, left at their defaults: Lx, Ly."),
    ("%3Cscript%3Ewindow.pwned%3D1%3C%2Fscript%3E=1", {},
     "В адресе есть то, чего страница не знает: «<script>window.pwned=1</…».",
     "The address holds what the page does not know: “<script>window.pwned=1</…”."),
    ("javascript:window.pwned=1", {},
     "В адресе есть то, чего страница не знает: «javascript:window.pwned».",
     "The address holds what the page does not know: “javascript:window.pwned”."),
    ("__proto__=1&constructor=2&toString=3&tc=25", {"1023": "25"},
     "В адресе есть то, чего страница не знает: «__proto__», «constructor», «toString».",
     "The address holds what the page does not know: “__proto__”, “constructor”, “toString”."),
    ("%E2%80%AEevil%0A=1&%E0%A4%A=2&$&$`=3&=4", {},
     "В адресе есть то, чего страница не знает: «\ufffdevil\ufffd», «\ufffd%A», «$», «$`», «=».",
     "The address holds what the page does not know: “\ufffdevil\ufffd”, “\ufffd%A”, “$”, “$`”, “=”."),
    ("&".join("a%d=1" % k for k in range(20000)), {},
     "В адресе есть то, чего страница не знает: «a0», «a1», «a2», «a3», «a4», ….",
     "The address holds what the page does not know: “a0”, “a1”, “a2”, “a3”, “a4”, …."),
]


class Hostile(Figures):
    english = False

    def test_an_address_fills_only_what_it_can_read(self):
        for fragment, filled, russian, english in HOSTILE:
            with self.subTest(fragment=fragment[:40]):
                self.visit("#" + fragment)
                self.assert_nothing_run()
                self.assertEqual(self.dialog_values(), dict(DEFAULTS, **filled))
                self.assertEqual(self.notice(), english if self.english else russian)
                # The page works on: the defaults give their figures.
                self.assertEqual(figures(self.default_run()), figures(DEFAULT_LINES))
                self.assert_nothing_run()


class HostileRussian(Hostile, webtest.PageTest):
    language = "ru"


class HostileEnglish(Hostile, webtest.PageTest):
    language = "en-US"
    english = True
