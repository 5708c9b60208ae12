"""What termavik's newer page tests share: Chromium's accessibility tree as
screen readers read it (the DevTools protocol's Accessibility domain), the
toolbar strip's picture as its XPM file draws it, the dialog driven from a
script, and a page's errors caught."""

import os
import sys

from selenium.webdriver.common.action_chains import ActionChains

import webtest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from test_termavik import ANSWERS, Driving  # noqa: E402,F401

ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
TOOLBAR_XPM = os.path.join(ROOT, "termavik", "tables", "resources", "toolbar.xpm")


def toolbar_pixels():
    """The strip of toolbar.xpm as rows of (r, g, b, a), a transparent
    pixel as (0, 0, 0, 0)."""
    with open(TOOLBAR_XPM, encoding="ascii") as file:
        strings = [line.split('"')[1] for line in file if line.startswith('"')]
    width, height, colours, chars = (int(v) for v in strings[0].split())
    table = {}
    for entry in strings[1:1 + colours]:
        key, value = entry[:chars], entry[chars:].split()[-1]
        table[key] = (0, 0, 0, 0) if value == "None" else (
            int(value[1:3], 16), int(value[3:5], 16), int(value[5:7], 16), 255)
    rows = strings[1 + colours:1 + colours + height]
    return [[table[row[x * chars:(x + 1) * chars]] for x in range(width)] for row in rows]


class AXTree:
    """Chromium's full accessibility tree of the page as it stands."""

    def __init__(self, driver):
        self.nodes = {n["nodeId"]: n for n in
                      driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]}

    @staticmethod
    def role(node):
        return (node.get("role") or {}).get("value")

    @staticmethod
    def name(node):
        return (node.get("name") or {}).get("value")

    @staticmethod
    def property(node, key):
        for p in node.get("properties", []):
            if p["name"] == key:
                return p["value"].get("value")
        return None

    @staticmethod
    def description(node):
        return (node.get("description") or {}).get("value")

    def find(self, role, name=None):
        """The nodes of a role (and name) that screen readers see."""
        return [n for n in self.nodes.values() if not n.get("ignored") and self.role(n) == role
                and (name is None or self.name(n) == name)]

    def one(self, role, name):
        found = self.find(role, name)
        assert len(found) == 1, "%d nodes %s %r" % (len(found), role, name)
        return found[0]

    def ancestors(self, node):
        out = []
        while node.get("parentId") in self.nodes:
            node = self.nodes[node["parentId"]]
            out.append(node)
        return out

    def groups_of(self, node):
        """The names of the groups around a node, innermost first."""
        return [self.name(a) for a in self.ancestors(node)
                if not a.get("ignored") and self.role(a) in ("group", "radiogroup")]

    def text(self, node):
        """The texts a screen reader reads inside a node, in order."""
        out = []
        for child in node.get("childIds", []):
            child = self.nodes.get(child)
            if child is None:
                continue
            if self.role(child) == "StaticText" and not child.get("ignored"):
                out.append(self.name(child))
            else:
                out.extend(self.text(child))
        return out

    def focused(self):
        """The focused element (the page itself aside)."""
        return [n for n in self.nodes.values()
                if self.property(n, "focused") and self.role(n) != "RootWebArea"]


class Scripted(Driving):
    """The dialog driven from a script, where keys would take too long: a
    field's text set at once, "Расчет" pressed, the answer read."""

    def visit(self, fragment="", keep=False):
        """Loads the page afresh (a fragment alone would not load it again),
        with the address's fragment and, if asked, the figures kept."""
        if not keep and self.driver.current_url.startswith(webtest.site.url):
            self.script("localStorage.removeItem('termavik-inputs');")
        self.driver.get("about:blank")
        self.start(fragment, keep=True)

    def chord(self, *keys):
        """Keys pressed together (a modifier held while the last is typed)."""
        actions = ActionChains(self.driver)
        for key in keys[:-1]:
            actions.key_down(key)
        actions.send_keys(keys[-1])
        for key in reversed(keys[:-1]):
            actions.key_up(key)
        actions.perform()

    def catch_errors(self):
        self.script("window.pageErrors = [];"
                    "addEventListener('error', e => pageErrors.push(String(e.message)));"
                    "addEventListener('unhandledrejection', e => pageErrors.push(String(e.reason)));")

    def errors(self):
        return self.script("return window.pageErrors;")

    def set_text(self, field, text_script):
        """Sets field c<field> to the value a script expression makes."""
        self.script("document.getElementById(arguments[0]).value = " + text_script + ";",
                    "c" + field)

    def calculate(self):
        """Presses "Расчет": the message, or None and the lines."""
        self.script("document.getElementById('c1').click();")
        if self.script("return document.getElementById('Box').open;"):
            message = self.element("BoxText").text
            self.script("document.getElementById('BoxOk').click();")
            return message
        return None

    def default_run(self):
        """The lines of the defaults, entered afresh."""
        self.script("document.getElementById('DefaultsButton').click();")
        self.assertIsNone(self.calculate())
        return self.lines()

    def dialog_values(self):
        return self.script(
            "const out = {};"
            "for (const e of document.querySelectorAll('#SourceDataClient input.edit'))"
            "  out[e.id.slice(1)] = e.value;"
            "for (const e of document.querySelectorAll('#SourceDataClient input[type=radio]'))"
            "  if (e.checked) out[e.id.slice(1)] = 'checked';"
            "return out;")
