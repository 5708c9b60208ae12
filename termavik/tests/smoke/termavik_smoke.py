#!/usr/bin/python3
"""Drives the built termavik through the accessibility bus in a real X
server, as a user and a screen reader would: fill the input dialog, press
"Расчет", read the result lines from the view, save a file through File >
Save and exit; then a second run that presses "Отмена" and finds an empty
view. Every wait is bounded."""
import os
import select
import subprocess
import sys
import tempfile
import time

import pyatspi

WAIT = float(os.environ.get("SMOKE_WAIT", "40"))  # seconds, per step


def fail(msg):
    print("FAIL:", msg, flush=True)
    sys.exit(1)


def wait_for(what, fn, timeout=WAIT):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        try:
            value = fn()
        except Exception:  # the tree changes under us while windows come and go
            value = None
        if value:
            return value
        time.sleep(0.1)
    fail("timed out waiting for " + what)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def find(node, pred, depth=0):
    if node is None or depth > 40:
        return None
    try:
        if pred(node):
            return node
        for i in range(node.childCount):
            hit = find(node.getChildAtIndex(i), pred, depth + 1)
            if hit is not None:
                return hit
    except Exception:
        return None
    return None


def app_of(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            pass
    return None


def top_window(app, role, name):
    return find(app, lambda n: n.getRoleName() == role and n.name.startswith(name) and showing(n))


def press(node):
    """Presses a button or menu item; an action that opens or ends a modal
    loop answers late, so a missing reply counts as done."""
    pyatspi.setTimeout(800, 800)
    try:
        node.queryAction().doAction(0)
    except Exception as e:
        if "reply" not in str(e).lower() and "timeout" not in str(e).lower():
            raise
    finally:
        pyatspi.setTimeout(15000, 15000)


def set_text(node, text):
    editable = node.queryEditableText()
    editable.setTextContents(text)


def named(role, name):
    return lambda n: n.getRoleName() == role and n.name == name and showing(n)


def start(exe, workdir):
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    proc = subprocess.Popen([exe], env=env, cwd=workdir)
    app = wait_for("the program on the bus", lambda: app_of(proc.pid))
    dialog = wait_for("the input dialog", lambda: top_window(app, "dialog", "Исходные данные"))
    return proc, app, dialog


def main_window(app):
    return wait_for("the main window", lambda: top_window(app, "frame", "Untitled - termavik"))


def view_lines(window):
    view = wait_for("the view", lambda: find(window, lambda n: n.name == "Результаты"))
    text = view.description
    return text.split("\n") if text else []


EXPECTED = [
    "Sкс = 0.140000", "lz = 3.310000", "Sз = 2.026000", "Sкв = 0.230496",
    "СИГМАкс = 1.120000", "tз = 30.000000", "tm1 = 30.000000", "tm2 = 30.000000",
    "БЕТА 1,2 = 0.003300",
]


def run_program(exe, workdir, what, body):
    """Starts the program, lets `body` drive it from the input dialog on
    (it returns the title the main window ends with), then exits through
    File > Exit and expects status 0."""
    proc, app, dialog = start(exe, workdir)
    try:
        title = body(app, dialog)
        status = exit_program(proc, app, title)
        if status != 0:
            fail("exit status %d after the %s run" % (status, what))
    finally:
        if proc.poll() is None:
            proc.kill()


def accepted_run(app, dialog, workdir):
    # Fill the dialog: an ambient temperature of 30 instead of 20, the
    # other figures as they come.
    tc = wait_for("the tc box", lambda: find(dialog, named("text", "tc")))
    set_text(tc, "30")
    press(wait_for("Расчет", lambda: find(dialog, named("push button", "Расчет"))))
    window = main_window(app)
    lines = wait_for("nine lines in the view", lambda: (lambda l: l if len(l) == 9 else None)(
        view_lines(window)))
    if lines != EXPECTED:
        fail("view lines %r" % lines)

    target = os.path.join(workdir, "unit-saved")
    save = wait_for("File > Save", lambda: find(
        window, lambda n: n.getRoleName() == "menu item" and n.name.startswith("Save")
        and not n.name.startswith("Save As")))
    press(save)
    files = wait_for("the save dialog", lambda: top_window(app, "dialog", "Save As"))
    name_box = wait_for("the file name box", lambda: find(
        files, lambda n: n.getRoleName() == "text" and showing(n)
        and n.getState().contains(pyatspi.STATE_EDITABLE)
        and "name" in n.name.lower()))
    set_text(name_box, target)
    press(wait_for("the Save button", lambda: find(files, named("push button", "Save"))))
    wait_for("the saved file", lambda: os.path.exists(target))
    if os.path.getsize(target) != 0:
        fail("saved file is not empty")
    return "unit-saved - termavik"


def exit_program(proc, app, title):
    window = wait_for("the main window", lambda: top_window(app, "frame", title))
    item = wait_for("File > Exit", lambda: find(window, lambda n: n.getRoleName() == "menu item"
                                                and n.name.startswith("Exit")))
    press(item)
    try:
        return proc.wait(timeout=WAIT)
    except subprocess.TimeoutExpired:
        proc.kill()
        fail("the program did not end after File > Exit")


def cancelled_run(app, dialog):
    press(wait_for("Отмена", lambda: find(dialog, named("push button", "Отмена"))))
    window = main_window(app)
    time.sleep(0.3)
    if view_lines(window):
        fail("the view is not empty after Отмена")
    return "Untitled - termavik"


def in_own_server(exe):
    """Starts a private Xvfb on a display number it picks itself (so that
    tests started together never race for one) and runs the checks inside a
    private session bus on it."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                             "1280x1024x24", "-nolisten", "tcp"], pass_fds=[write_end],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    try:
        ready, _, _ = select.select([read_end], [], [], WAIT)
        number = os.read(read_end, 32).decode().strip() if ready else ""
        if not number:
            fail("Xvfb did not start")
        env = dict(os.environ, DISPLAY=":" + number, TERMAVIK_SMOKE_INNER="1")
        try:
            return subprocess.run(["dbus-run-session", "--", sys.executable, __file__, exe],
                                  env=env, timeout=6 * WAIT).returncode
        except subprocess.TimeoutExpired:
            fail("the checks did not finish in time")
    finally:
        os.close(read_end)
        xvfb.terminate()
        try:
            xvfb.wait(timeout=10)
        except subprocess.TimeoutExpired:
            xvfb.kill()


def main():
    exe = os.path.abspath(sys.argv[1])
    if not os.environ.get("TERMAVIK_SMOKE_INNER"):
        sys.exit(in_own_server(exe))
    with tempfile.TemporaryDirectory() as workdir:
        run_program(exe, workdir, "accepted", lambda app, dialog: accepted_run(app, dialog, workdir))
        print("accepted run: ok", flush=True)
        run_program(exe, workdir, "cancelled", cancelled_run)
        print("cancelled run: ok", flush=True)


if __name__ == "__main__":
    main()
