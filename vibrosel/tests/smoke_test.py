"""Drives the built program in a real X server through the accessibility bus,
as an assistive tool would: sets the edit boxes, runs "Расчет", reads the nine
result labels, reads and closes an error box, and leaves with "Выход".

Run inside a private session bus: dbus-run-session -- /usr/bin/python3 smoke_test.py PROGRAM
Every wait is bounded; the program and the X server are always ended.
"""
import os
import select
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# Generous bounds: under AddressSanitizer the program starts several times slower.
START_SECONDS = 90
STEP_SECONDS = 30
# The whole run stays inside this, below the test's own timeout, so that the
# program and the X server are always ended here.
TOTAL_DEADLINE = time.monotonic() + 240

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


class Failed(Exception):
    pass


def wait_for(what, probe, seconds=STEP_SECONDS):
    deadline = min(time.monotonic() + seconds, TOTAL_DEADLINE)
    last_error = None
    while True:
        try:
            value = probe()
        except GLib.Error as error:  # the tree changes under us while the program works
            last_error = error
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failed("timed out waiting for %s (last bus error: %s)" % (what, last_error))
        time.sleep(0.05)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def find(root, role, name=None, description=None, must_show=True):
    def match(node):
        return (node.getRoleName() == role
                and (name is None or node.name == name)
                and (description is None or node.description == description)
                and (not must_show or showing(node)))
    return pyatspi.findDescendant(root, match, breadth_first=True)


def start_x_server():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        ready, _, _ = select.select([pipe], [], [], START_SECONDS)
        display = pipe.readline().strip() if ready else ""
    if not display:
        server.kill()
        raise Failed("Xvfb did not start")
    return server, ":" + display


def press_into_box(item):
    """Presses a menu item whose command shows a modal box: the call returns
    only when the box closes, so its reply is not awaited."""
    pyatspi.setTimeout(500, 500)
    try:
        item.queryAction().doAction(0)
    except GLib.Error as error:
        if "reply" not in str(error).lower() and "timeout" not in str(error).lower():
            raise
    finally:
        pyatspi.setTimeout(STEP_SECONDS * 1000, START_SECONDS * 1000)


def run(program):
    server, display = start_x_server()
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="ru_RU.UTF-8")
    process = subprocess.Popen([program], env=env)
    try:
        os.environ["DISPLAY"] = display
        pyatspi.setTimeout(STEP_SECONDS * 1000, START_SECONDS * 1000)
        desktop = pyatspi.Registry.getDesktop(0)

        def top_level(role, name=None):
            """A showing top-level window of the program, or None."""
            for app in desktop:
                if app is not None and app.name == os.path.basename(program):
                    for top in app:
                        if (top is not None and top.getRoleName() == role
                                and (name is None or top.name == name) and showing(top)):
                            return top
            return None
        frame = wait_for("the window on the accessibility bus",
                         lambda: top_level("frame", "Vibroizolation"), START_SECONDS)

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

        edit("Масса блока").queryEditableText().setTextContents("100")
        calculate.queryAction().doAction(0)
        results(M100_RESULTS)

        # f = 0: six labels written, then the division-by-zero box.
        edit("от").queryEditableText().setTextContents("0")
        press_into_box(calculate)

        box = wait_for("the error box", lambda: top_level("alert"))
        if box.name != "Vibrosel":
            raise Failed("error box titled %r" % box.name)
        wait_for("the error text", lambda: find(box, "label", "Floating point division by zero."))
        ok = wait_for("the OK button", lambda: find(box, "push button", "OK"))
        ok.queryAction().doAction(0)
        wait_for("the box to close", lambda: top_level("alert") is None)
        expected = dict(M100_RESULTS, v="0", n="1")
        expected["Э"] = "0 %"
        results(expected)

        leave.queryAction().doAction(0)
        try:
            code = process.wait(STEP_SECONDS)
        except subprocess.TimeoutExpired:
            raise Failed("the program did not end after Выход")
        if code != 0:
            raise Failed("the program ended with status %d" % code)
    except Failed as failure:
        status = process.poll()
        raise Failed("%s; program %s" % (failure, "running" if status is None
                                          else "ended with status %d" % status))
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
        server.terminate()
        try:
            server.wait(10)
        except subprocess.TimeoutExpired:
            server.kill()


def main():
    try:
        run(sys.argv[1])
    except Failed as failure:
        print("smoke test failed:", failure, file=sys.stderr)
        return 1
    print("smoke test passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
