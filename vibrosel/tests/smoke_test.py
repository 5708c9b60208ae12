"""Drives the built program in a real X server through the accessibility bus,
as an assistive tool would: sets the edit boxes, runs "Расчет", reads the nine
result labels, reads and closes an error box, and leaves with "Выход".

    PYTHONPATH=tests/smoke /usr/bin/python3 smoke_test.py PROGRAM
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


def checks(executable):
    with program([executable], LC_ALL="ru_RU.UTF-8") as process:
        app = wait_for("the program on the bus", lambda: application(process.pid), START_SECONDS)
        frame = wait_for("the window on the accessibility bus",
                         lambda: top_level(app, "frame", name="Vibroizolation"), START_SECONDS)
        # A dock joins the window to its menu entry, and shows its own icon.
        window = check_window_class(process.pid, "Vibroizolation", ENTRY)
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
        calculate = wait_for("menu item Расчет",
                             lambda: find(frame, "menu item", "Расчет", must_show=False))
        leave = wait_for("menu item Выход",
                         lambda: find(frame, "menu item", "Выход", must_show=False))

        results({symbol: "0" for symbol in DEFAULT_RESULTS})
        calculate.queryAction().doAction(0)
        results(DEFAULT_RESULTS)

        set_text(edit("Масса блока"), "100")
        calculate.queryAction().doAction(0)
        results(M100_RESULTS)

        # f = 0: six labels written, then the division-by-zero box.
        set_text(edit("от"), "0")
        press(calculate)

        box = wait_for("the error box", lambda: top_level(app, "alert"))
        if box.name != "vibrosel":
            raise Failed("error box titled %r" % box.name)
        wait_for("the error text", lambda: find(box, "label", "Floating point division by zero."))
        wait_for("the OK button", lambda: find(box, "push button", "OK")).queryAction().doAction(0)
        wait_for("the box to close", lambda: top_level(app, "alert") is None)
        expected = dict(M100_RESULTS, v="0", n="1")
        expected["Э"] = "0 %"
        results(expected)

        leave.queryAction().doAction(0)
        code = exit_status(process, "Выход")
        if code != 0:
            raise Failed("the program ended with status %d" % code)


if __name__ == "__main__":
    executable = sys.argv[1]
    sys.exit(run(lambda: checks(executable)))
