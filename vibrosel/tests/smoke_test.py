"""Drives the built program in a real X server through the accessibility bus,
as an assistive tool would: sets the edit boxes, runs "Расчет", reads the nine
result labels, reads and closes an error box, and leaves with "Выход". With
"en", the same under an English locale, where the window speaks English and
the error box's message stays as it is.

    PYTHONPATH=tests/smoke /usr/bin/python3 smoke_test.py PROGRAM [en]
"""
import os
import re
import sys

from xsession import (Failed, application, check_window_class, exit_status, find, press, program,
                      run, set_text, top_level, wait_for, x_property, START_SECONDS)

ENTRY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data",
                     "org.example.vibrosel.desktop")

DEFAULT_RESULTS = {
    "Pa": "61,25 H", "P1 = P2": "55,5556 H", "P3 = P4": "69,4445 H",
    "v": "2,622", "n": "0,5609", "Э": "43,91 %",
    "Za": "0,0028 м", "Zв": "0,0016 м", "nв": "5,8009",
}
M100_RESULTS = {
    "Pa": "245 H", "P1 = P2": "222,2222 H", "P3 = P4": "277,7778 H",
    "v": "5,2441", "n": "0,1542", "Э": "84,58 %",
    "Za": "0,0028 м", "Zв": "0,0004 м", "nв": "1,4502",
}


# What the window shows under a Russian locale, and the same in English: the
# names the edit boxes, labels and menu items are found by, the results of
# the defaults and of a mass of 100, and the locale (LANGUAGE emptied, so
# that only the locale chooses).
RUSSIAN = {
    "env": {"LC_ALL": "ru_RU.UTF-8", "LANGUAGE": ""},
    "caption": "Vibroizolation", "calculate": "Расчет", "leave": "Выход",
    "mass": "Масса блока", "from": "от", "E": "Э",
    "defaults": DEFAULT_RESULTS, "m100": M100_RESULTS,
}


ENGLISH_DEFAULTS = {
    "Pa": "61.25 N", "P1 = P2": "55.5556 N", "P3 = P4": "69.4445 N",
    "v": "2.622", "n": "0.5609", "E": "43.91 %",
    "Za": "0.0028 m", "Zv": "0.0016 m", "nv": "5.8009",
}
ENGLISH_M100 = {
    "Pa": "245 N", "P1 = P2": "222.2222 N", "P3 = P4": "277.7778 N",
    "v": "5.2441", "n": "0.1542", "E": "84.58 %",
    "Za": "0.0028 m", "Zv": "0.0004 m", "nv": "1.4502",
}
ENGLISH = {
    "env": {"LANG": "en_US.UTF-8", "LC_ALL": "en_US.UTF-8", "LANGUAGE": ""},
    "caption": "Vibration isolation", "calculate": "Calculate", "leave": "Exit",
    "mass": "Unit mass", "from": "from", "E": "E",
    "defaults": ENGLISH_DEFAULTS, "m100": ENGLISH_M100,
}


def checks(executable, texts):
    with program([executable], **texts["env"]) as process:
        app = wait_for("the program on the bus", lambda: application(process.pid), START_SECONDS)
        frame = wait_for("the window on the accessibility bus",
                         lambda: top_level(app, "frame", name=texts["caption"]), START_SECONDS)
        # A dock joins the window to its menu entry, and shows its own icon.
        window = check_window_class(process.pid, texts["caption"], ENTRY)
        icon = x_property(window, "_NET_WM_ICON")
        if not icon:
            raise Failed("the window has no icon of its own")
        # Every image that comes with the program, read when the window is made.
        sizes = sorted(int(w) for w, h in re.findall(r"Icon \((\d+) x (\d+)\)", icon) if w == h)
        if sizes != [16, 32, 48, 64]:
            raise Failed("the window's icon comes in the sizes %r" % sizes)

        def edit(caption):
            return wait_for("edit box " + caption, lambda: find(frame, "text", caption))

        def label(symbol):
            return wait_for("result label " + symbol,
                            lambda: find(frame, "label", description=symbol))

        def results(expected):
            def probe():
                got = {symbol: label(symbol).name for symbol in expected}
                return got if got == expected else None
            try:
                wait_for("the results", probe, 10)
            except Failed:
                got = {symbol: label(symbol).name for symbol in expected}
                raise Failed("results %r, expected %r" % (got, expected))

        # The menu need not be open to press its items.
        calculate = wait_for("menu item " + texts["calculate"], lambda: find(
            frame, "menu item", texts["calculate"], must_show=False))
        leave = wait_for("menu item " + texts["leave"],
                         lambda: find(frame, "menu item", texts["leave"], must_show=False))

        results({symbol: "0" for symbol in texts["defaults"]})
        calculate.queryAction().doAction(0)
        results(texts["defaults"])

        set_text(edit(texts["mass"]), "100")
        calculate.queryAction().doAction(0)
        results(texts["m100"])

        # f = 0: six labels written, then the division-by-zero box.
        set_text(edit(texts["from"]), "0")
        press(calculate)

        box = wait_for("the error box", lambda: top_level(app, "alert"))
        if box.name != "vibrosel":
            raise Failed("error box titled %r" % box.name)
        wait_for("the error text", lambda: find(box, "label", "Floating point division by zero."))
        wait_for("the OK button", lambda: find(box, "push button", "OK")).queryAction().doAction(0)
        wait_for("the box to close", lambda: top_level(app, "alert") is None)
        expected = dict(texts["m100"], v="0", n="1")
        expected[texts["E"]] = "0 %"
        results(expected)

        leave.queryAction().doAction(0)
        code = exit_status(process, texts["leave"])
        if code != 0:
            raise Failed("the program ended with status %d" % code)


if __name__ == "__main__":
    executable = sys.argv[1]
    texts = ENGLISH if sys.argv[2:] == ["en"] else RUSSIAN
    sys.exit(run(lambda: checks(executable, texts)))
