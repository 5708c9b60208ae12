"""termavik's page on a phone (390 x 844 at scale 3) and in narrow windows,
in Russian and in English: nothing scrolls sideways at 360 to 430 pixels,
before or after "Расчет", with a menu, the About box or the message box up;
the dialog's form in one column (each label beside its box, each group box
around its controls, the buttons last), the same controls with the same
texts and figures as the wide layout, which from 640 pixels up stands where
the desktop lays it out; the result lines whole in the view."""

import os
import sys

from selenium.webdriver.common.keys import Keys

import webtest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from termavik_checks import ANSWERS, Scripted  # noqa: E402


class Phone(Scripted):
    def emulate(self, width, height=844, scale=3, mobile=True):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": scale, "mobile": mobile})
        self.addCleanup(self.driver.execute_cdp_cmd, "Emulation.setDeviceMetricsOverride", {
            "width": webtest.PHONE[0], "height": webtest.PHONE[1], "deviceScaleFactor": webtest.PHONE[2],
            "mobile": True})

    def sideways(self):
        """What scrolls sideways: the page, or an open dialog inside itself."""
        return self.script(
            "const out = [];"
            "const root = document.documentElement;"
            "if (root.scrollWidth > root.clientWidth || scrollX) out.push('page');"
            "for (const d of document.querySelectorAll('dialog[open]')) {"
            "  if (d.scrollWidth > d.clientWidth) out.push(d.id);"
            "  const r = d.getBoundingClientRect();"
            "  if (r.left < 0 || r.right > root.clientWidth) out.push(d.id + ' off the screen');"
            "}"
            "return out;")

    def units(self):
        """The dialog's units in the order they stand: each label with its
        box, a radio button, a group box's title, a button; with their
        rectangles."""
        return self.script(
            "const out = [];"
            "const rect = e => { const r = e.getBoundingClientRect();"
            "  return [r.left, r.top, r.right, r.bottom]; };"
            "for (const e of document.querySelectorAll('#SourceDataClient .control')) {"
            "  if (e.classList.contains('edit')) continue;"
            "  if (e.tagName === 'FIELDSET') { out.push(['group', e.querySelector('legend').textContent,"
            "    rect(e.querySelector('legend')), rect(e)]); continue; }"
            "  const edit = e.htmlFor ? document.getElementById(e.htmlFor) : null;"
            "  out.push([e.tagName === 'BUTTON' ? 'button' : edit ? 'field' : 'radio', e.textContent, rect(e),"
            "            edit ? rect(edit) : null, edit ? edit.value : null]);"
            "}"
            "return out;")

    def test_nothing_scrolls_sideways(self):
        for width in (360, 390, 430):
            with self.subTest(width=width):
                self.emulate(width)
                self.visit()
                self.assertEqual(self.sideways(), [])
                self.element("c1").click()
                self.assertEqual(self.sideways(), [])
                self.assertEqual(self.active(), "View")
                # The lines whole inside the view, their labels not cut off.
                self.assertEqual(self.script(
                    "const v = document.getElementById('View').getBoundingClientRect();"
                    "return [...document.querySelectorAll('#View .line')].filter(l => {"
                    "  const r = l.getBoundingClientRect(); return r.left < v.left || r.right > v.right; })"
                    ".map(l => l.textContent);"), [])
                for index in range(4):
                    self.element("Menu%d" % index).click()
                    self.assertEqual(self.sideways(), [], "menu %d" % index)
                self.element("View").click()
                self.element("AboutButton").click()
                self.assertEqual(self.sideways(), [])
                self.element("a1").click()
                self.element("AgainButton").click()
                self.set_text("1023", "'-274'")
                self.element("c1").click()
                self.assertTrue(self.script("return document.getElementById('Box').open;"))
                self.assertEqual(self.sideways(), [])
                self.element("BoxOk").click()
                self.element("c2").click()
                self.assertEqual(self.sideways(), [])

    def test_the_form_in_one_column(self):
        self.visit()
        width = self.script("return document.documentElement.clientWidth;")
        units = self.units()
        self.assertEqual([u[0] for u in units].count("field"), 18)
        self.assertEqual([u[0] for u in units].count("radio"), 4)
        self.assertEqual([u[0] for u in units].count("group"), 6)
        self.assertEqual([u[0] for u in units][-2:], ["button", "button"])
        previous = None
        for kind, text, rect, *rest in units:
            with self.subTest(unit=text):
                self.assertGreaterEqual(rect[0], 0)
                self.assertLessEqual(rect[2], width)
                if kind == "field":
                    box = rest[0]
                    # Beside its label, on its row, inside the screen.
                    self.assertLessEqual(rect[2], box[0])
                    self.assertLess(box[1], rect[3])
                    self.assertLess(rect[1], box[3])
                    self.assertLessEqual(box[2], width)
                    bottom = max(rect[3], box[3])
                else:
                    bottom = rect[3]
                # One under the other (the two buttons side by side).
                if previous is not None and not (kind == "button" and previous[0] == "button"):
                    self.assertGreaterEqual(rect[1], previous[1] - 0.5)
                previous = (kind, bottom)
        # The controls inside their group boxes.
        inside = self.script(
            "return [...document.querySelectorAll('#SourceDataClient fieldset')].map(f => {"
            "  const g = f.getBoundingClientRect();"
            "  return [...f.querySelectorAll('.control')].every(e => { const r = e.getBoundingClientRect();"
            "    return r.left >= g.left && r.right <= g.right && r.top >= g.top && r.bottom <= g.bottom; }); });")
        self.assertEqual(inside, [True] * 6)
        # The same texts and figures as in the wide layout, which from 640
        # pixels up is the desktop's.
        narrow = sorted(tuple(u[:2]) + (u[4] if u[0] == "field" else None,) for u in units)
        self.emulate(640, 900, 1, mobile=False)
        self.assert_placed_as_the_desktop()
        self.assertEqual(self.sideways(), [])
        wide = sorted(tuple(u[:2]) + (u[4] if u[0] == "field" else None,) for u in self.units())
        self.assertEqual(wide, narrow)
        # Just below, one column again.
        self.emulate(639, 900, 1, mobile=False)
        self.assertEqual(self.script("return getComputedStyle(document.getElementById('c1007')).position;"),
                         "static")
        self.assertEqual(self.sideways(), [])

    def test_the_dialog_opens_at_its_top_and_works(self):
        self.visit()
        # "Расчет" has the focus, last in the column; the dialog shows its top.
        self.assertEqual(self.active(), "c1")
        self.assertEqual(self.script("return document.getElementById('SourceData').scrollTop;"), 0)
        self.element("c1006").click()
        self.assertTrue(self.element("c1006").is_selected())
        self.type_into("1021", "1e-1")
        self.element("c1021").send_keys(Keys.ENTER)  # Enter in a box: "Расчет"
        figures = [dict(line, text=line["text"].split(" = ")[1]) for line in self.lines()]
        self.assertEqual(figures, [dict(line, text=line["text"].split(" = ")[1])
                                   for line in ANSWERS["cases"][1]["lines"]])


class PhoneRussian(Phone, webtest.PageTest):
    language = "ru"
    viewport = webtest.PHONE


class PhoneEnglish(Phone, webtest.PageTest):
    language = "en-US"
    viewport = webtest.PHONE
