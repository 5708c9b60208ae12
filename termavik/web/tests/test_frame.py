"""termavik's page as the desktop's window and for everyone: the menu bar,
the toolbar's eight pictures and the status bar with its prompts, from the
shell's tables; the commands that mean something in a browser working, the
others disabled with a prompt that says why; every control reached and
worked with the keyboard alone, its focus visible; the dialog's controls in
their group boxes, the results said and the focus on the view, as
Chromium's accessibility tree shows them to screen readers; the dialog
font on every control of a dialog; the accessibility checker finding
nothing at levels A and AA, in Russian and in English."""

import io
import os
import sys

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import webtest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from termavik_checks import ANSWERS, AXTree, Scripted, toolbar_pixels  # noqa: E402

MENUS = {
    "File": [("New", "Ctrl+N"), ("Open...", "Ctrl+O"), ("Save", "Ctrl+S"), ("Save As...", ""), None,
             ("Print...", "Ctrl+P"), ("Print Preview", ""), ("Print Setup...", ""), None,
             ("Exit", "")],
    "Edit": [("Undo", "Ctrl+Z"), None, ("Cut", "Ctrl+X"), ("Copy", "Ctrl+C"), ("Paste", "Ctrl+V"),
             None, ("Исходные данные…", "")],
    "View": [("Toolbar", ""), ("Status Bar", "")],
    "Help": [("About termavik...", "")],
}
WORKING = {"Print...", "Print Preview", "Toolbar", "Status Bar", "About termavik...",
           "Исходные данные…", "Input data…"}
TOOLS = ["New", "Open", "Save", None, "Cut", "Copy", "Paste", None, "Print", None, "About"]
NO_FILES = "На странице нет файлов: документ не хранит данных."
NO_EDIT = "Недоступно и в настольной программе: в документе нечего править."

# The groups screen readers name each control of the dialog with.
GROUPS = {
    "1005": "Тип корпуса", "1006": "Тип корпуса",
    "1003": "Вид компоновки эл-ов в приборе", "1004": "Вид компоновки эл-ов в приборе",
    "1007": "Линейные размеры кожуха прибора (габариты)",
    "1008": "Линейные размеры кожуха прибора (габариты)",
    "1009": "Линейные размеры кожуха прибора (габариты)",
    "1010": "Размеры плат/шасси", "1011": "Размеры плат/шасси", "1012": "Размеры плат/шасси",
    "1018": "Объемы элементов на шасси", "1019": "Объемы элементов на шасси",
    "1014": "Параметры плат", "1020": "Параметры плат", "1021": "Параметры плат",
    "1015": None, "1016": None, "1022": None, "1023": None, "1024": None, "1025": None, "1026": None,
}
ENGLISH_GROUPS = {
    "Тип корпуса": "Casing type", "Вид компоновки эл-ов в приборе": "Layout of the elements in the unit",
    "Линейные размеры кожуха прибора (габариты)": "Overall dimensions of the unit's casing",
    "Размеры плат/шасси": "Board/chassis dimensions", "Объемы элементов на шасси": "Element volumes on the chassis",
    "Параметры плат": "Board parameters", None: None,
}


class Frame(Scripted):
    """What the frame's tests do in either language."""

    def accepted(self):
        self.start()
        self.assertIsNone(self.calculate())

    def menu_texts(self):
        return self.script(
            "return [...document.querySelectorAll('#MenuBar .menu-top')].map(top => [top.firstChild.textContent,"
            "  [...top.querySelectorAll('.popup > *')].map(i => i.classList.contains('separator') ? null :"
            "    [i.firstChild.textContent, i.querySelector('.key') ? i.querySelector('.key').textContent : '',"
            "     i.getAttribute('aria-disabled') !== 'true'])]);")

    def status(self):
        return self.element("StatusMessage").text

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def stub_print(self):
        self.script("window.printed = 0; window.print = () => { window.printed += 1; };")

    def printed(self):
        return self.script("return window.printed;")

    def open_dialogs(self):
        return self.script("return [...document.querySelectorAll('dialog[open]')].map(d => d.id);")


class FrameTest(Frame, webtest.PageTest):
    language = "ru"

    def test_menus_and_toolbar_from_the_shell_tables(self):
        self.accepted()
        menus = self.menu_texts()
        self.assertEqual([title for title, _ in menus], list(MENUS))
        for (title, items), expected in zip(menus, MENUS.values()):
            with self.subTest(menu=title):
                self.assertEqual([None if i is None else tuple(i[:2]) for i in items], expected)
                self.assertEqual([i[0] for i in items if i and i[2]],
                                 [e[0] for e in expected if e and e[0] in WORKING])
        # The mnemonics underlined, as "&File" marks them.
        self.assertEqual(self.script(
            "return [...document.querySelectorAll('#MenuBar .menu-title .mnemonic')].map(m => m.textContent);"),
            ["F", "E", "V", "H"])
        tools = self.script(
            "return [...document.querySelectorAll('#ToolBar > :not(.gripper)')].map(e =>"
            "  e.classList.contains('separator') ? null : [e.getAttribute('aria-label'), e.title,"
            "  e.getAttribute('aria-disabled') !== 'true']);")
        self.assertEqual([t and t[0] for t in tools], TOOLS)
        self.assertEqual([t[0] for t in tools if t and t[2]], ["Print", "About"])
        self.assertTrue(all(t[0] == t[1] for t in tools if t))
        # Each picture is its 16 x 15 piece of the strip, pixel for pixel.
        strip = toolbar_pixels()
        drawn = self.script(
            "return [...document.querySelectorAll('#ToolBar canvas')].map(c =>"
            "  Array.from(c.getContext('2d').getImageData(0, 0, c.width, c.height).data));")
        self.assertEqual(len(drawn), 8)
        for k, data in enumerate(drawn):
            expected = [strip[y][16 * k + x] for y in range(15) for x in range(16)]
            pixels = [tuple(data[i:i + 4]) for i in range(0, len(data), 4)]
            self.assertEqual(pixels, expected, "picture %d" % k)
        self.assertEqual(self.element("FrameCaption").text, "Untitled - termavik")
        self.assertEqual(self.status(), "Ready")
        self.assertEqual([self.element(p).text for p in ("CapsPane", "NumPane", "ScrollPane")], ["", "", ""])

    def test_prompts_in_the_status_bar(self):
        self.accepted()
        ActionChains(self.driver).move_to_element(self.element("PrintButton")).perform()
        self.assertEqual(self.status(), "Print the active document")
        ActionChains(self.driver).move_to_element(self.element("View")).perform()
        self.assertEqual(self.status(), "Ready")
        cut = self.driver.find_element(By.CSS_SELECTOR, "#ToolBar [aria-label=Cut]")
        ActionChains(self.driver).move_to_element(cut).perform()
        self.assertEqual(self.status(), "Cut the selection and put it on the Clipboard — " + NO_EDIT)
        ActionChains(self.driver).move_to_element(self.element("View")).perform()
        # From the keyboard: each item's prompt as it takes the focus.
        self.element("View").click()
        self.keys(Keys.F10)
        self.assertEqual(self.active(), "Menu0")
        self.keys(Keys.ARROW_DOWN)
        self.assertEqual(self.status(), "Create a new document — " + NO_FILES)
        self.keys(Keys.END)
        self.assertEqual(self.status(), "Quit the application; prompts to save documents — "
                         "Страницу закрывают вместе с вкладкой браузера.")
        self.keys(Keys.ARROW_RIGHT, Keys.END)
        self.assertEqual(self.status(), "Открыть диалог снова, с последними принятыми цифрами")
        self.keys(Keys.ARROW_RIGHT)
        self.assertEqual(self.status(), "Show or hide the toolbar")
        self.keys(Keys.ESCAPE, Keys.ESCAPE)
        self.assertEqual(self.active(), "View")
        self.assertEqual(self.status(), "Ready")

    def test_commands_that_work_and_those_that_do_not(self):
        self.accepted()
        self.stub_print()
        lines = self.lines()

        def choose(menu, item):
            self.element("Menu%d" % list(MENUS).index(menu)).click()
            self.driver.find_element(
                By.XPATH, "//div[@id='MenuBar']//div[contains(@class,'item')][span[1]='%s']" % item).click()

        choose("File", "Print...")
        choose("File", "Print Preview")
        self.element("PrintButton").click()
        self.assertEqual(self.printed(), 3)
        # Disabled: nothing happens, the menu stays open over its item.
        for menu, item in (("File", "New"), ("File", "Save As..."), ("File", "Print Setup..."),
                           ("File", "Exit"), ("Edit", "Undo"), ("Edit", "Paste")):
            with self.subTest(item=item):
                choose(menu, item)
                self.assertEqual(self.printed(), 3)
                self.assertEqual(self.open_dialogs(), [])
                self.element("View").click()
        for tool in ("New", "Open", "Save", "Cut", "Copy", "Paste"):
            self.driver.find_element(By.CSS_SELECTOR, "#ToolBar [aria-label=%s]" % tool).click()
            self.assertEqual(self.open_dialogs(), [])
        self.assertEqual(self.lines(), lines)
        # View: the bars go and come back, with their check marks.
        for item, bar in (("Toolbar", "ToolBar"), ("Status Bar", "StatusBar")):
            with self.subTest(bar=bar):
                choose("View", item)
                self.assertFalse(self.element(bar).is_displayed())
                self.assertEqual(self.script(
                    "return [...document.querySelectorAll('#MenuBar [role=menuitemcheckbox]')]"
                    ".map(i => i.getAttribute('aria-checked'));"),
                    ["false", "true"] if bar == "ToolBar" else ["false", "false"])
        choose("View", "Toolbar")
        choose("View", "Status Bar")
        self.assertTrue(self.element("ToolBar").is_displayed())
        self.assertTrue(self.element("StatusBar").is_displayed())
        choose("Help", "About termavik...")
        self.assertEqual(self.open_dialogs(), ["About"])
        self.element("a1").click()
        choose("Edit", "Исходные данные…")
        self.assertEqual(self.open_dialogs(), ["SourceData"])

    def test_keyboard_alone(self):
        self.accepted()
        self.stub_print()
        self.assertEqual(self.active(), "View")
        # F10, the arrows and Enter: Help > About.
        self.keys(Keys.F10, Keys.ARROW_LEFT, Keys.ENTER)
        self.assertEqual(self.open_dialogs(), [])
        self.assertEqual(self.script("return document.activeElement.textContent;"), "About termavik...")
        self.keys(Keys.ENTER)
        self.assertEqual(self.open_dialogs(), ["About"])
        self.assertEqual(self.active(), "a1")
        self.keys(Keys.ENTER)
        self.assertEqual(self.open_dialogs(), [])
        self.assertEqual(self.active(), "View")
        # Alt and a menu's letter, then an item's letter: File > Print.
        self.chord(Keys.ALT, "f")
        self.assertEqual(self.script("return document.activeElement.textContent;"), "NewCtrl+N")
        self.keys("p")
        self.assertEqual(self.printed(), 1)
        # A disabled item is reached but does nothing.
        self.chord(Keys.ALT, "e")
        self.keys(Keys.ENTER)
        self.assertEqual(self.open_dialogs(), [])
        self.keys(Keys.ESCAPE, Keys.ESCAPE)
        # The View toggles from the keyboard.
        self.chord(Keys.ALT, "v")
        self.keys(Keys.ARROW_DOWN, " ")
        self.assertFalse(self.element("StatusBar").is_displayed())
        self.chord(Keys.ALT, "v")
        self.keys(Keys.END, Keys.ENTER)
        self.assertTrue(self.element("StatusBar").is_displayed())
        # Tab from the view: the page's commands, back to the window's bars;
        # the toolbar is one stop, its arrows go from picture to picture.
        self.element("View").click()
        self.chord(Keys.SHIFT, Keys.TAB)
        self.assertEqual(self.script("return document.activeElement.getAttribute('aria-label');"), "New")
        self.keys(Keys.END)
        self.assertEqual(self.active(), "AboutButton")
        self.keys(Keys.ARROW_LEFT, Keys.ENTER)
        self.assertEqual(self.printed(), 2)
        self.chord(Keys.SHIFT, Keys.TAB)
        self.assertEqual(self.active(), "Menu2")  # the menu bar's stop: the title last used
        self.keys(Keys.TAB, Keys.TAB, Keys.TAB)
        self.assertEqual(self.active(), "AgainButton")
        self.keys(Keys.ENTER)
        self.assertEqual(self.open_dialogs(), ["SourceData"])
        self.assertEqual(self.active(), "c1")
        self.keys(Keys.ESCAPE)
        self.assertEqual(self.active(), "AgainButton")
        self.assertEqual(len(self.lines()), 9)
        # The lock keys as key events report them.
        self.script("document.dispatchEvent(new KeyboardEvent('keydown',"
                    " {key: 'a', modifierCapsLock: true, modifierNumLock: true}));")
        self.assertEqual([self.element(p).text for p in ("CapsPane", "NumPane", "ScrollPane")],
                         ["CAP", "NUM", ""])

    def test_radio_buttons_by_the_keyboard(self):
        self.start()
        self.keys(Keys.TAB, Keys.TAB, Keys.TAB)
        self.assertEqual(self.active(), "c1005")
        self.keys(Keys.ARROW_DOWN)
        self.assertTrue(self.element("c1006").is_selected())
        self.chord(Keys.SHIFT, Keys.TAB)
        self.assertEqual(self.active(), "c1003")
        self.keys(Keys.TAB, Keys.TAB)
        self.assertEqual(self.active(), "c1007")
        self.assertIsNone(self.calculate())
        self.assertEqual(self.lines(), ANSWERS["cases"][1]["lines"])

    def test_focus_is_always_visible(self):
        """Each control looks different focused from the keyboard."""
        from PIL import Image

        def picture(element):
            rect = self.script("const r = arguments[0].getBoundingClientRect();"
                               "return [r.left - 4, r.top - 4, r.right + 4, r.bottom + 4];", element)
            shot = Image.open(io.BytesIO(self.driver.get_screenshot_as_png())).convert("RGB")
            return shot.crop(tuple(round(v) for v in rect)).tobytes()

        def looks(find):
            element = find()
            self.script("document.activeElement.blur();")
            before = picture(element)
            self.keys(Keys.SHIFT)  # the keyboard was used last
            self.script("arguments[0].focus();", element)
            return before != picture(element)

        self.start()
        for field in ("1", "2", "1005", "1003", "1007", "1026"):
            with self.subTest(control=field):
                self.assertTrue(looks(lambda: self.element("c" + field)))
        self.assertIsNone(self.calculate())
        for name in ("Menu0", "PrintButton", "AboutButton", "View", "AgainButton", "CopyLinkButton",
                     "DefaultsButton"):
            with self.subTest(control=name):
                self.assertTrue(looks(lambda: self.element(name)))
        self.chord(Keys.ALT, "f")
        second = self.driver.find_elements(By.CSS_SELECTOR, "#MenuBar .item")[1]
        before = picture(second)
        self.keys(Keys.ARROW_DOWN)
        self.assertEqual(self.script("return document.activeElement;"), second)
        self.assertNotEqual(picture(second), before)

    def test_every_control_of_a_dialog_in_the_dialog_font(self):
        self.start()
        fonts = self.script(
            "return Object.fromEntries([...document.querySelectorAll('#SourceDataClient .control')]"
            "  .filter(e => e.textContent.trim() || e.tagName === 'INPUT')"
            "  .map(e => [e.id || e.textContent, getComputedStyle(e).font]));")
        self.assertEqual(len(fonts), 48)
        self.assertEqual(set(fonts.values()), {'10.6667px "MS Sans Serif", "Liberation Sans"'})
        self.element("c2").click()
        self.element("AboutButton").click()
        self.assertEqual(self.script("return getComputedStyle(document.getElementById('a1')).font;"),
                         '10.6667px "MS Sans Serif", "Liberation Sans"')


class AccessibleTree(Frame):
    """The dialog's groups, the results said and the focus on the view, the
    frame's roles and reasons, as Chromium gives them to screen readers."""

    groups = GROUPS
    sealed = "Герметичный"
    results = "Результаты"
    reason = NO_FILES
    lines_expected = [line["text"] for line in ANSWERS["cases"][0]["lines"]]

    def control_node(self, tree, field):
        backend = self.driver.execute_cdp_cmd("DOM.describeNode", {"objectId": self.driver.execute_cdp_cmd(
            "Runtime.evaluate", {"expression": "document.getElementById('c%s')" % field})["result"]["objectId"]})
        wanted = backend["node"]["backendNodeId"]
        found = [n for n in tree.nodes.values() if n.get("backendDOMNodeId") == wanted]
        self.assertEqual(len(found), 1, field)
        return found[0]

    def test_controls_in_their_group_boxes(self):
        self.start()
        tree = AXTree(self.driver)
        for field, group in self.groups.items():
            with self.subTest(field=field):
                node = self.control_node(tree, field)
                self.assertEqual(tree.role(node), "radio" if field in ("1003", "1004", "1005", "1006")
                                 else "textbox")
                self.assertEqual(tree.groups_of(node), [group] if group else [])
        radio = tree.one("radio", self.sealed)
        self.assertEqual(tree.property(radio, "checked"), "true")
        self.assertEqual(tree.groups_of(radio), [self.groups["1005"]])
        dialog = [a for a in tree.ancestors(radio) if tree.role(a) == "dialog"]
        self.assertEqual([tree.name(d) for d in dialog], [self.element("SourceDataCaption").text])

    def test_the_tab_order_kept_and_told(self):
        self.start()
        self.element("c1007").click()
        order = []
        for _ in range(3):
            order.append(self.active())
            self.keys(Keys.TAB)
        self.assertEqual(order, ["c1007", "c1008", "c1009"])  # Lx, Lz, Ly
        self.assertIn("Lx → Lz → Ly", self.driver.find_element(By.CLASS_NAME, "suite-notes").text)

    def test_results_said_and_the_focus_on_the_view(self):
        self.start()
        self.element("c1").send_keys(Keys.ENTER)
        self.wait_for_script("return document.getElementById('Announce').childElementCount === 9;",
                             "the results to be said")
        tree = AXTree(self.driver)
        view = tree.one("document", self.results)
        self.assertEqual(tree.focused(), [view])
        self.assertEqual(tree.text(view), self.lines_expected)
        status = [n for n in tree.find("status") if tree.text(n) == self.lines_expected]
        self.assertEqual(len(status), 1)
        self.assertEqual(tree.property(status[0], "live"), "polite")
        # Said again when the same figures are accepted again.
        self.element("AgainButton").click()
        self.element("c1").send_keys(Keys.ENTER)
        self.wait_for_script("return document.getElementById('Announce').childElementCount === 9;",
                             "the results to be said again")
        self.assertEqual(self.active(), "View")

    def test_a_refused_field_is_an_alert(self):
        self.start()
        self.script("document.getElementById('c1021').value = 'x';")
        self.element("c1").send_keys(Keys.ENTER)
        tree = AXTree(self.driver)
        box = tree.one("alertdialog", "termavik")
        self.assertEqual(tree.description(box), "Enter a number.")
        self.assertEqual([tree.name(n) for n in tree.focused()], ["OK"])

    def test_the_frame_for_screen_readers(self):
        self.start()
        self.element("c1").send_keys(Keys.ENTER)
        tree = AXTree(self.driver)
        bar = tree.find("menubar")
        self.assertEqual(len(bar), 1)
        titles = [n for n in tree.find("menuitem") if tree.property(n, "hasPopup") == "menu"]
        self.assertEqual([tree.name(n) for n in titles], list(MENUS))
        toolbar = tree.find("toolbar")
        self.assertEqual(len(toolbar), 1)
        new = tree.one("button", "New")
        self.assertEqual(tree.property(new, "disabled"), True)
        self.assertEqual(tree.description(new), self.reason)
        self.assertIsNone(tree.property(tree.one("button", "Print"), "disabled"))
        self.chord(Keys.ALT, "f")
        tree = AXTree(self.driver)
        item = tree.one("menuitem", "New")
        self.assertEqual(tree.property(item, "disabled"), True)
        self.assertEqual(tree.description(item), self.reason)
        self.assertEqual(tree.property(tree.one("menuitem", "Print..."), "keyshortcuts"), "Control+P")
        self.chord(Keys.ALT, "v")
        tree = AXTree(self.driver)
        self.assertEqual(tree.property(tree.one("menuitemcheckbox", "Toolbar"), "checked"), "true")


class AccessibleTreeRussian(AccessibleTree, webtest.PageTest):
    language = "ru"


class AccessibleTreeEnglish(AccessibleTree, webtest.PageTest):
    language = "en-US"
    groups = {field: ENGLISH_GROUPS[group] for field, group in GROUPS.items()}
    sealed = "Sealed"
    results = "Results"
    reason = "The page has no files: the document holds no data."
    lines_expected = ["Sks = 0.140000", "lz = 3.310000", "Sz = 2.026000", "Skv = 0.230496",
                      "SIGMAks = 1.120000", "tz = 20.000000", "tm1 = 20.000000", "tm2 = 20.000000",
                      "BETA 1,2 = 0.003413"]



class Audited(Frame):
    """The accessibility checker in every state of the page: the dialog,
    the message box, the window with its results and an open menu, the
    About box, the link to copy, a notice."""

    def audit_everywhere(self):
        self.start()
        states = {"the dialog": self.audit()}
        self.script("document.getElementById('c1021').value = 'x';")
        self.element("c1").send_keys(Keys.ENTER)
        states["the message box"] = self.audit()
        self.element("BoxOk").click()
        self.script("document.getElementById('c1021').value = '0.2';")
        self.element("c1").send_keys(Keys.ENTER)
        states["the results"] = self.audit()
        for index in range(4):
            self.element("Menu%d" % index).click()
            states["menu %d" % index] = self.audit()
        self.element("View").click()
        self.script("navigator.clipboard.writeText = () => Promise.reject(new Error('no'));")
        self.element("CopyLinkButton").click()
        self.wait_for_script("return !document.getElementById('LinkBox').hidden;", "the link")
        states["the link to copy"] = self.audit()
        self.element("AboutButton").click()
        states["the About box"] = self.audit()
        self.element("a1").click()
        self.visit("#Lx=x&foo=1")
        states["a notice"] = self.audit()
        for state, found in states.items():
            with self.subTest(state=state):
                self.assertEqual(found, [])
        self.assertFalse(self.scrolls_sideways())


class AuditRussian(Audited, webtest.PageTest):
    language = "ru"

    def test_nothing_at_levels_a_and_aa(self):
        self.audit_everywhere()


class AuditEnglish(Audited, webtest.PageTest):
    language = "en-US"

    def test_nothing_at_levels_a_and_aa(self):
        self.audit_everywhere()


class AuditPhoneRussian(Audited, webtest.PageTest):
    language = "ru"
    viewport = webtest.PHONE

    def test_nothing_at_levels_a_and_aa(self):
        self.audit_everywhere()


class AuditPhoneEnglish(Audited, webtest.PageTest):
    language = "en-US"
    viewport = webtest.PHONE

    def test_nothing_at_levels_a_and_aa(self):
        self.audit_everywhere()
