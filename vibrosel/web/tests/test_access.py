"""vibrosel's page for everyone, in Russian and in English: on a phone's
screen (one column, no sideways scrolling) and at a desktop's (pixel-placed
from about 640 px up, as the desktop places it); through the accessibility
tree that screen readers read (Chromium's, through the DevTools protocol):
the edit boxes' names, one announcement of the results, the failure's alert
and where the focus goes; with the keyboard alone, the focus always
visible; and the accessibility checker's audit of levels A and AA."""

import os
import sys

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import webtest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from test_vibrosel import FormPage  # noqa: E402

# Each edit box's accessible name: its caption, quantity and unit.
NAMES = {
    "ru": {
        "Edit1": "Масса блока, кг",
        "Edit6": "Kz — жёсткость амортизатора, кН/м",
        "Edit7": "Y1=Y2 — расстояние амортизаторов 1 и 2 от центра масс, мм",
        "Edit8": "Y3=Y4 — расстояние амортизаторов 3 и 4 от центра масс, мм",
        "Edit9": "Диапазон частот вибрационных воздействий: от, Гц",
        "Edit11": "Виброускорение, в единицах g",
        "Edit2": "Диапазон частот вибрационных воздействий: до, Гц (в расчет не входит)",
    },
    "en": {
        "Edit1": "Unit mass, kg",
        "Edit6": "Kz — stiffness of an absorber, kN/m",
        "Edit7": "Y1=Y2 — distance of absorbers 1 and 2 from the centre of mass, mm",
        "Edit8": "Y3=Y4 — distance of absorbers 3 and 4 from the centre of mass, mm",
        "Edit9": "Frequency range of the vibration: from, Hz",
        "Edit11": "Acceleration, in g",
        "Edit2": "Frequency range of the vibration: to, Hz (not used in the calculation)",
    },
}

# The results of "Расчет" on the default texts as announced: in the order
# they are written, each with its symbol and its unit.
DEFAULTS_ANNOUNCED = {
    "ru": "Pa = 61,25 H; P1 = P2 = 55,5556 H; P3 = P4 = 69,4445 H; v = 2,622; n = 0,5609; "
          "Э = 43,91 %; Za = 0,0028 м; Zв = 0,0016 м; nв = 5,8009",
    "en": "Pa = 61.25 N; P1 = P2 = 55.5556 N; P3 = P4 = 69.4445 N; v = 2.622; n = 0.5609; "
          "E = 43.91 %; Za = 0.0028 m; Zv = 0.0016 m; nv = 5.8009",
}
# Pa for a mass of 26 kg.
PA_26 = {"ru": "63,7 H", "en": "63.7 N"}
# With "от" = 0 the first six are written, then the box comes.
FROM_ZERO_ANNOUNCED = {
    "ru": "Pa = 61,25 H; P1 = P2 = 55,5556 H; P3 = P4 = 69,4445 H; v = 0; n = 1; Э = 0 %",
    "en": "Pa = 61.25 N; P1 = P2 = 55.5556 N; P3 = P4 = 69.4445 N; v = 0; n = 1; E = 0 %",
}


class AccessibilityTree:
    """Chromium's accessibility tree of the page as it stands."""

    def __init__(self, driver):
        nodes = driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        self.nodes = {n["nodeId"]: n for n in nodes}

    @staticmethod
    def role(node):
        return node.get("role", {}).get("value")

    @staticmethod
    def name(node):
        return node.get("name", {}).get("value")

    @staticmethod
    def properties(node):
        return {p["name"]: p["value"].get("value") for p in node.get("properties", [])}

    def text(self, node):
        """The text a screen reader reads out of a node: its static texts."""
        if self.role(node) == "StaticText":
            return self.name(node)
        return "".join(self.text(self.nodes[c]) for c in node.get("childIds", [])
                       if c in self.nodes)

    def with_role(self, role):
        return [n for n in self.nodes.values() if self.role(n) == role and not n.get("ignored")]

    def live_regions(self):
        """The regions whose changes are announced: (node, live, text)."""
        found = []
        for node in self.nodes.values():
            live = self.properties(node).get("live")
            if live and live != "off" and not node.get("ignored"):
                found.append((node, live, self.text(node)))
        return found

    def focused(self):
        for node in self.nodes.values():
            if self.properties(node).get("focused") and self.role(node) != "RootWebArea":
                return node
        return None

    def contains(self, outer, inner):
        if outer["nodeId"] == inner["nodeId"]:
            return True
        return any(self.contains(self.nodes[c], inner) for c in outer.get("childIds", [])
                   if c in self.nodes)


class Access:
    """What every size and language shares, for a FormPage; `texts` is the
    language of the window's texts, "ru" or "en"."""

    texts = None

    def tree(self):
        return AccessibilityTree(self.driver)

    def focused_id(self):
        return self.script("return document.activeElement.id;")

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def said(self):
        """What the live regions say that is not empty."""
        return [text for _, _, text in self.tree().live_regions() if text]

    def back_tab(self, times):
        (ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(*[Keys.TAB] * times)
         .key_up(Keys.SHIFT).perform())

    def test_every_edit_box_is_named_by_its_quantity_and_unit(self):
        self.start()
        tree = self.tree()
        names = [tree.name(n) for n in tree.with_role("textbox")]
        expected = NAMES[self.texts]
        self.assertEqual(names, [expected[e] for e in self.answers["tabOrder"]])
        # Each name holds the caption the box shows beside it, so that voice
        # control finds the box by what it sees.
        captions = self.script(
            "return [...document.querySelectorAll('#Form1Client input')].map(e =>"
            "  [e.id, e.labels[0].textContent.replace(/[ =]+$/, '').trim()]);")
        for edit, caption in captions:
            with self.subTest(edit=edit):
                self.assertIn(caption, expected[edit])

    def test_the_results_are_announced_once_in_order_with_their_units(self):
        self.start()
        # At the start nothing is announced, and no result label announces
        # itself: only the one region does, once per command.
        tree = self.tree()
        self.assertEqual([text for _, _, text in tree.live_regions()], ["", ""])
        self.calculate("F9")
        regions = self.tree().live_regions()
        said = [(live, text) for _, live, text in regions if text]
        self.assertEqual(said, [("polite", DEFAULTS_ANNOUNCED[self.texts])])
        first = [n for n, _, text in regions if text][0]
        # The same figures once more are announced once more: a new node.
        self.calculate("Ctrl+Enter")
        said = [(n, text) for n, _, text in self.tree().live_regions() if text]
        self.assertEqual([text for _, text in said], [DEFAULTS_ANNOUNCED[self.texts]])
        self.assertEqual(said[0][0]["nodeId"], first["nodeId"])
        self.assertNotEqual(said[0][0].get("childIds"), first.get("childIds"))
        # A failure: the box, which alone speaks while it is up; then what
        # was written before it.
        self.type_into("Edit9", "0")
        self.calculate("menu")
        self.assertEqual(self.tree().live_regions(), [])
        self.box()
        webtest.wait_until(lambda: self.said() == [FROM_ZERO_ANNOUNCED[self.texts]],
                           "the results before the failure announced")
        # The empty mass writes nothing: nothing is announced.
        self.type_into("Edit1", "")
        self.calculate("F9")
        self.box()
        webtest.wait_until(lambda: self.said() == [], "nothing announced")
        self.assertEqual(len(self.tree().live_regions()), 2)

    def test_a_failure_is_an_alert_with_the_focus_which_then_comes_back(self):
        self.start()
        for edit, text, message, way in (
                ("Edit9", "0", "Floating point division by zero.", "F9"),
                ("Edit6", "abc", "'\u2068abc\u2069' is not a valid floating point value.", "menu"),
                ("Edit1", "", None, "Ctrl+Enter")):
            with self.subTest(edit=edit, way=way):
                self.start()
                self.type_into(edit, text)
                self.calculate(way)
                tree = self.tree()
                dialogs = [n for n in tree.with_role("alertdialog")
                           if tree.properties(n).get("modal")]
                self.assertEqual(len(dialogs), 1)
                dialog = dialogs[0]
                self.assertEqual(tree.name(dialog), "vibrosel")
                described = dialog.get("description", {}).get("value")
                if message:
                    self.assertEqual(described, message)
                else:
                    self.assertTrue(described)
                focused = tree.focused()
                self.assertEqual(tree.role(focused), "button")
                self.assertTrue(tree.contains(dialog, focused))
                # Enter closes it; the focus is back in the box it came from.
                self.keys(Keys.ENTER)
                self.wait_for_script("return !document.getElementById('Box').open;", "the box")
                self.assertEqual(self.focused_id(), edit)
        # "Инфо" is a plain dialog, not an alert; Escape closes it.
        self.element("Edit7").click()
        self.keys(Keys.F10, Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.ENTER)
        tree = self.tree()
        self.assertEqual(len([n for n in tree.with_role("dialog")
                              if tree.properties(n).get("modal")]), 1)
        self.assertEqual(tree.with_role("alertdialog"), [])
        self.keys(Keys.ESCAPE)
        self.wait_for_script("return !document.getElementById('Box').open;", "the box")
        self.assertEqual(self.focused_id(), "Edit7")

    def test_everything_with_the_keyboard_alone(self):
        self.start()
        # The boxes in their order, typed into.
        for edit in self.answers["tabOrder"]:
            self.assertEqual(self.focused_id(), edit)
            if edit == "Edit1":
                self.keys(Keys.END, Keys.BACK_SPACE, "6")
            self.keys(Keys.TAB)
        # Then the page's buttons below the window.
        self.assertEqual(self.focused_id(), "CopyLink")
        self.keys(Keys.TAB)
        self.assertEqual(self.focused_id(), "Defaults")
        self.back_tab(2)
        self.assertEqual(self.focused_id(), "Edit2")
        # The menu: F10, down to "Расчет", Enter.
        self.keys(Keys.F10, Keys.ARROW_DOWN, Keys.ENTER)
        self.assertEqual(self.labels()["Label9"], PA_26[self.texts])
        self.assertEqual(self.focused_id(), "Edit2")
        # A failure's box closes with Enter.
        self.back_tab(2)
        self.assertEqual(self.focused_id(), "Edit9")
        self.keys(Keys.END, Keys.BACK_SPACE, Keys.BACK_SPACE, "0", Keys.F9)
        self.assertTrue(self.script("return document.getElementById('Box').open;"))
        self.keys(Keys.ENTER)
        self.assertEqual(self.focused_id(), "Edit9")
        # The defaults back, by the button.
        self.keys(Keys.TAB, Keys.TAB, Keys.TAB, Keys.TAB)
        self.assertEqual(self.focused_id(), "Defaults")
        self.keys(Keys.ENTER)
        self.assertEqual(self.element("Edit1").get_attribute("value"), "25")
        # "Выход" from the menu, and a new start with Enter.
        self.keys(Keys.F10, Keys.ARROW_RIGHT, Keys.ENTER)
        self.assertTrue(self.element("Ended").is_displayed())
        self.assertEqual(self.focused_id(), "Restart")
        self.keys(Keys.ENTER)
        self.assertTrue(self.element("Form1").is_displayed())
        self.assertEqual(self.focused_id(), "Edit1")

    def test_the_focus_is_always_visible(self):
        self.start()
        looks = ("outlineStyle", "outlineColor", "boxShadow", "backgroundColor", "color",
                 "borderTopColor")

        def look(element_id):
            return self.script(
                "const s = getComputedStyle(document.getElementById(arguments[0]));"
                "return arguments[1].map(p => s[p]);", element_id, looks)

        def seen_focused(element_id, reach):
            self.script("document.activeElement.blur();")
            unfocused = look(element_id)
            reach()
            self.assertEqual(self.focused_id(), element_id)
            self.assertNotEqual(look(element_id), unfocused, element_id)

        # Everything reached by Tab, by F10 and the arrows, in a box.
        for edit in self.answers["tabOrder"]:
            with self.subTest(control=edit):
                seen_focused(edit, lambda e=edit: self.element(e).click())
        for button, tabs in (("CopyLink", 1), ("Defaults", 2)):
            with self.subTest(control=button):
                def by_tab(tabs=tabs):
                    self.element("Edit2").click()
                    self.keys(*[Keys.TAB] * tabs)
                seen_focused(button, by_tab)

        def menu(*keys):
            self.element("Edit1").click()
            self.keys(Keys.F10, *keys)
        with self.subTest(control="N1"):
            seen_focused("N1", menu)
        with self.subTest(control="N4"):
            seen_focused("N4", lambda: menu(Keys.ARROW_RIGHT))
        self.keys(Keys.ESCAPE)
        with self.subTest(control="N2"):
            self.element("Edit1").click()
            self.keys(Keys.F10, Keys.ARROW_DOWN)
            self.assertEqual(self.focused_id(), "N2")
            focused = look("N2")
            self.keys(Keys.ARROW_DOWN)
            self.assertNotEqual(look("N2"), focused)
            self.keys(Keys.ESCAPE)
        # The box's button, whether the box came by key or by mouse.
        for way in ("F9", "menu"):
            with self.subTest(control="BoxOk", way=way):
                self.type_into("Edit1", "")
                self.calculate(way)
                self.assertEqual(self.focused_id(), "BoxOk")
                self.assertNotEqual(self.script(
                    "return getComputedStyle(document.activeElement).outlineStyle;"), "none")
                self.box()
        self.element("N4").click()
        with self.subTest(control="Restart"):
            self.assertEqual(self.focused_id(), "Restart")
            self.assertNotEqual(self.script(
                "return getComputedStyle(document.activeElement).outlineStyle;"), "none")

    def test_the_audit_finds_nothing_of_levels_a_and_aa(self):
        self.start()
        self.assertEqual(self.audit(), [], "at the start")
        self.calculate("F9")
        self.assertEqual(self.audit(), [], "with the results")
        self.element("N1").click()
        self.assertEqual(self.audit(), [], "with the menu open")
        self.type_into("Edit9", "0")
        self.calculate("F9")
        self.assertTrue(self.script("return document.getElementById('Box').open;"))
        self.assertEqual(self.audit(), [], "with the error box")
        self.box()
        self.start(fragment="#Edit1=26&bad")
        self.assertNotEqual(self.element("InputsNote").text, "")
        self.assertEqual(self.audit(), [], "with a note on the inputs")
        self.element("N4").click()
        self.assertEqual(self.audit(), [], "once ended")


class Desktop(Access):
    """At a desktop's size."""

    def set_width(self, width):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": 900, "deviceScaleFactor": 1, "mobile": False})
        self.addCleanup(self.driver.execute_cdp_cmd, "Emulation.clearDeviceMetricsOverride", {})

    def test_from_640_px_up_the_window_is_placed_as_on_the_desktop(self):
        for width in (640, 800, 1280):
            with self.subTest(width=width):
                self.set_width(width)
                self.start()
                self.assertFalse(self.scrolls_sideways())
                placed = self.geometry()
                for name, (left, top, w, height) in self.answers["geometry"].items():
                    x, y, pw, ph = placed[name]
                    self.assertEqual((round(x), round(y), round(ph)), (left, top, height), name)
                    self.assertEqual(pw, w, name)


class Phone(Access):
    """At a phone's size (390 x 844 at scale 3, and narrower or wider)."""

    viewport = webtest.PHONE

    def set_width(self, width):
        _, height, scale = webtest.PHONE
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": scale, "mobile": True})
        self.addCleanup(self.driver.execute_cdp_cmd, "Emulation.clearDeviceMetricsOverride", {})

    def lines(self):
        """The controls as they stand in the flow, by id: left, top, right,
        bottom in the page, and the page's width."""
        return self.script(
            "const out = {};"
            "for (const e of document.getElementById('Form1Client').children) {"
            "  const r = [...e.getClientRects()].filter(r => r.width > 0).pop();"
            "  out[e.id] = [r.left, r.top, r.right, r.bottom];"
            "}"
            "return [out, document.documentElement.clientWidth];")

    def test_one_column_without_sideways_scrolling(self):
        for width in (360, 390, 430):
            with self.subTest(width=width):
                self.set_width(width)
                self.start()
                self.calculate("F9")
                self.assertFalse(self.scrolls_sideways())
                boxes, page_width = self.lines()
                # Everything on the screen, the results included.
                for name, (left, top, right, bottom) in boxes.items():
                    self.assertGreaterEqual(left, 0, name)
                    self.assertLessEqual(right, page_width, name)
                # Each caption on the line of its box, before it.
                for edit, label in self.script(
                        "return [...document.querySelectorAll('#Form1Client input')]"
                        ".map(e => [e.id, e.labels[0].id]);"):
                    e, c = boxes[edit], boxes[label]
                    self.assertLess(c[0], e[0], edit)
                    self.assertTrue(c[1] < e[3] and e[1] < c[3], "%s beside %s" % (label, edit))
                # The inputs, then the results, in one column.
                inputs_bottom = max(boxes[n][3] for n in self.answers["tabOrder"])
                for name in self.labels():
                    self.assertGreater(boxes[name][1], inputs_bottom, name)
                # The same texts and figures as at a desktop's size.
                self.assertEqual(self.labels(), self.answers["cases"][0]["runs"][0]["labels"])
                # A box fits the screen too.
                self.type_into("Edit6", "x" * 300)
                self.calculate("F9")
                self.assertFalse(self.scrolls_sideways())
                box = self.script("return document.getElementById('Box')"
                                  ".getBoundingClientRect().right;")
                self.assertLessEqual(box, page_width)
                self.box()


class Russian:
    language = "ru"
    texts = "ru"
    answers_file = "desktop_answers.ru.json"


class English:
    language = "en-US"
    texts = "en"
    answers_file = "desktop_answers.english.json"


class RussianDesktop(Russian, Desktop, FormPage):
    pass


class EnglishDesktop(English, Desktop, FormPage):
    pass


class RussianPhone(Russian, Phone, FormPage):
    pass


class EnglishPhone(English, Phone, FormPage):
    pass
