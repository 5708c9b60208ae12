#!/usr/bin/python3
"""Drives the built termavik through the accessibility bus in a real X
server, as a user and a screen reader would: fill the input dialog, press
"Расчет", read the result lines from the view, check the window's class
and the About box, save a file through File > Save and exit; then a second
run that presses "Отмена" and finds an empty view; then a third, under a
Russian locale, that finds Qt's print dialog in Russian.

    PYTHONPATH=tests/smoke /usr/bin/python3 termavik_smoke.py PROGRAM
"""
import os
import sys
import tempfile
import time

import pyatspi
from xsession import (Failed, application, check_window_class, exit_status, find, motif_hints,
                      press, program, run, set_text, top_level, wait_for, x_window, START_SECONDS)

ENTRY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data",
                     "org.example.termavik.desktop")

EXPECTED = [
    "Sкс = 0.140000", "lz = 3.310000", "Sз = 2.026000", "Sкв = 0.230496",
    "СИГМАкс = 1.120000", "tз = 30.000000", "tm1 = 30.000000", "tm2 = 30.000000",
    "БЕТА 1,2 = 0.003300",
]


def main_window(app, title="Untitled - termavik"):
    return wait_for("the main window " + title, lambda: top_level(app, "frame", name=title))


def view_lines(window):
    view = wait_for("the view", lambda: find(window, name="Результаты"))
    text = view.description
    return text.split("\n") if text else []


def menu_item(window, label):
    # The bus names a menu item by its text, the shortcut after it.
    return wait_for("File > " + label, lambda: find(
        window, "menu item", where=lambda n: n.name.split("\t")[0] == label, must_show=False))


def accepted_run(app, dialog, workdir):
    # Fill the dialog: an ambient temperature of 30 instead of 20, the
    # other figures as they come.
    set_text(wait_for("the tc box", lambda: find(dialog, "text", "tc")), "30")
    press(wait_for("Расчет", lambda: find(dialog, "push button", "Расчет")))
    window = main_window(app)
    lines = wait_for("nine lines in the view",
                     lambda: (lambda l: l if len(l) == 9 else None)(view_lines(window)))
    if lines != EXPECTED:
        raise Failed("view lines %r" % lines)
    check_window_class(app.get_process_id(), "Untitled - termavik", ENTRY)
    about_box(app, window)

    target = os.path.join(workdir, "unit-saved")
    press(menu_item(window, "Save"))
    files = wait_for("the save dialog", lambda: top_level(app, "dialog", name="Save As"))
    name_box = wait_for("the file name box", lambda: find(
        files, "text", where=lambda n: n.getState().contains(pyatspi.STATE_EDITABLE)
        and "name" in n.name.lower()))
    set_text(name_box, target)
    press(wait_for("the Save button", lambda: find(files, "push button", "Save")))
    wait_for("the saved file", lambda: os.path.exists(target))
    if os.path.getsize(target) != 0:
        raise Failed("saved file is not empty")
    return "unit-saved - termavik"


def about_box(app, window):
    """Help > About: a modal frame with a caption and a system menu, which
    asks the window manager for no minimise or maximise button."""
    press(wait_for("Help > About", lambda: find(
        window, "menu item", where=lambda n: n.name.startswith("About termavik"),
        must_show=False)))
    box = wait_for("the About box", lambda: top_level(app, "dialog", name="About termavik"))
    hints = wait_for("the About box's window hints", lambda: motif_hints(
        wait_for("the About box's X window",
                 lambda: x_window(app.get_process_id(), "About termavik"))))
    _, functions, decorations = hints
    if functions & 0x18 or decorations & 0x60:
        raise Failed("the About box asks for minimise or maximise: %r" % (hints,))
    press(wait_for("OK", lambda: find(box, "push button", "OK")))
    wait_for("the About box to close",
             lambda: top_level(app, "dialog", name="About termavik") is None)


def cancelled_run(app, dialog, workdir):
    press(wait_for("Отмена", lambda: find(dialog, "push button", "Отмена")))
    window = main_window(app)
    time.sleep(0.3)
    if view_lines(window):
        raise Failed("the view is not empty after Отмена")
    return "Untitled - termavik"


def russian_print_dialog(app, dialog, workdir):
    """Under a Russian locale Qt's own print dialog speaks Russian, while the
    program's own texts stay as they are."""
    press(wait_for("Расчет", lambda: find(dialog, "push button", "Расчет")))
    window = main_window(app)
    press(menu_item(window, "Print..."))
    printing = wait_for("the print dialog in Russian",
                        lambda: top_level(app, "dialog", name="Печать"))
    press(wait_for("Отмена", lambda: find(printing, "push button", "Отмена")))
    wait_for("the print dialog to close",
             lambda: top_level(app, "dialog", name="Печать") is None)
    return "Untitled - termavik"


def run_program(exe, workdir, what, body, locale="C.UTF-8"):
    """Starts the program, lets `body` drive it from the input dialog on
    (it returns the title the main window ends with), then exits through
    File > Exit and expects status 0. Qt's own dialogs speak the locale's
    language: the runs that find them by English texts run in English."""
    with program([exe], cwd=workdir, LANG=locale, LC_ALL=locale) as process:
        app = wait_for("the program on the bus", lambda: application(process.pid),
                       START_SECONDS)
        dialog = wait_for("the input dialog",
                          lambda: top_level(app, "dialog", name="Исходные данные"),
                          START_SECONDS)
        title = body(app, dialog, workdir)
        press(menu_item(main_window(app, title), "Exit"))
        status = exit_status(process, "File > Exit")
        if status != 0:
            raise Failed("exit status %d after the %s run" % (status, what))
    print(what, "run: ok", flush=True)


def checks(exe):
    with tempfile.TemporaryDirectory() as workdir:
        run_program(exe, workdir, "accepted", accepted_run)
        run_program(exe, workdir, "cancelled", cancelled_run)
        run_program(exe, workdir, "Russian", russian_print_dialog, locale="ru_RU.UTF-8")


if __name__ == "__main__":
    exe = os.path.abspath(sys.argv[1])
    sys.exit(run(lambda: checks(exe)))
