"""What the smoke tests share that drive a built program in a real X server
through the accessibility bus, as a screen reader would.

A driver hands its checks to run(): they run in a private Xvfb, on a display
number the server picks itself (so that tests started together never race
for one), inside a private session bus (so that no bus outlives the test).
Every wait is bounded, and the program, the bus and the X server are always
ended.

Run the drivers with Debian's /usr/bin/python3, which carries pyatspi, and
with this folder on PYTHONPATH (their CMake registrations set it).
"""
import contextlib
import os
import select
import signal
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# Generous bounds: under AddressSanitizer a program starts several times
# slower. A driver may pass its own.
START_SECONDS = 90
STEP_SECONDS = 30

# Set in the process that runs the checks, inside the private session.
_INSIDE = "XSESSION_INSIDE"


class Failed(Exception):
    """A check that did not hold; the text says what was seen instead."""


def inside():
    """Whether this process is the one that run() started inside the private
    session (a driver that does more than its checks does the rest outside)."""
    return bool(os.environ.get(_INSIDE))


def run(checks, seconds=240, what="smoke test"):
    """Runs checks() in a private X server and session bus, and returns the
    test's exit status: 0 when they passed, 1 when they failed or did not end
    within `seconds`. The driver's own command line is run again inside the
    session, so a driver calls this from its main and exits with its result.
    `what` names the run in the closing line ("smoke test passed")."""
    if inside():
        pyatspi.setTimeout(STEP_SECONDS * 1000, START_SECONDS * 1000)
        try:
            checks()
        except Failed as failure:
            print(what, "failed:", failure, file=sys.stderr, flush=True)
            return 1
        print(what, "passed", flush=True)
        return 0
    try:
        server, display = _start_x_server()
    except Failed as failure:
        print(what, "failed:", failure, file=sys.stderr, flush=True)
        return 1
    try:
        env = dict(os.environ, DISPLAY=display, **{_INSIDE: "1"})
        # A group of its own, so that a run past its time ends with every
        # process it started: the bus, the program and the checks.
        inner = subprocess.Popen(["dbus-run-session", "--", sys.executable] + sys.argv, env=env,
                                 start_new_session=True)
        try:
            return inner.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            os.killpg(inner.pid, signal.SIGKILL)
            inner.wait()
            print("%s failed: the checks did not end within %d s" % (what, seconds),
                  file=sys.stderr, flush=True)
            return 1
    finally:
        end(server)


def _start_x_server():
    # -noreset: by default the server resets whenever its last client leaves
    # (the accessibility bus launcher connects and leaves at start), and a
    # program that connects in that moment is refused and ends.
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
         "-noreset"],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        ready, _, _ = select.select([pipe], [], [], START_SECONDS)
        number = pipe.readline().strip() if ready else ""
    if not number:
        end(server)
        raise Failed("Xvfb did not start")
    return server, ":" + number


def end(process, seconds=10):
    """Ends a process that may still run: asked first, then killed."""
    if process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(seconds)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


@contextlib.contextmanager
def program(argv, cwd=None, **env):
    """Starts the program on the accessibility bus, and kills it on the way
    out if it is still running. A failed check says whether the program was
    still running."""
    process = subprocess.Popen(argv, cwd=cwd, env=dict(
        os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **env))
    try:
        yield process
    except Failed as failure:
        status = process.poll()
        raise Failed("%s; the program %s" % (failure, "was running" if status is None
                                             else "had ended with status %d" % status))
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()


def exit_status(process, what, seconds=STEP_SECONDS):
    """The program's exit status once it ends after `what`."""
    try:
        return process.wait(seconds)
    except subprocess.TimeoutExpired:
        raise Failed("the program did not end after " + what)


def wait_for(what, probe, seconds=STEP_SECONDS):
    """Polls probe() until it gives something true, and returns that. The
    tree changes while windows come and go, so a bus error means "not yet"."""
    deadline = time.monotonic() + seconds
    last_error = None
    while True:
        try:
            value = probe()
        except GLib.Error as error:
            last_error = error
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failed("timed out waiting for %s (last bus error: %s)" % (what, last_error))
        time.sleep(0.05)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def find(root, role=None, name=None, description=None, where=None, must_show=True):
    """The first node below root, breadth first, with this role, name and
    description (None: any), for which where(node) holds (when given), and
    showing unless must_show is false. Closed windows stay in the tree."""
    def match(node):
        return (node is not None
                and (role is None or node.getRoleName() == role)
                and (name is None or node.name == name)
                and (description is None or node.description == description)
                and (where is None or where(node))
                and (not must_show or showing(node)))
    return pyatspi.findDescendant(root, match, breadth_first=True)


def application(pid):
    """The program's node on the bus, or None while it is not there yet."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def top_level(app, role, name=None, prefix=None):
    """A showing top-level window of the program with this role and this
    name, or a name that starts with `prefix`; None when there is none."""
    for window in app:
        if (window is not None and window.getRoleName() == role
                and (name is None or window.name == name)
                and (prefix is None or window.name.startswith(prefix)) and showing(window)):
            return window
    return None


def press(node):
    """Presses a button or menu item without waiting for the program's
    answer: an action that opens or ends a modal loop answers only once that
    loop ends, so a missing reply counts as done."""
    pyatspi.setTimeout(800, 800)
    try:
        node.queryAction().doAction(0)
    except GLib.Error as error:
        if "reply" not in str(error).lower() and "timeout" not in str(error).lower():
            raise
    finally:
        pyatspi.setTimeout(STEP_SECONDS * 1000, START_SECONDS * 1000)


def set_text(node, text):
    """Sets an edit box's text as an assistive tool does (Qt then reports
    a changed text, but no typing)."""
    node.queryEditableText().setTextContents(text)


def x_property(window, name):
    """An X property of a window as xprop writes its value (the text after
    " = "), or None where the window does not carry it."""
    out = subprocess.run(["xprop", "-id", str(window), name], capture_output=True,
                         text=True).stdout
    return out.split(" = ", 1)[1].strip() if " = " in out else None


def x_window(pid, title):
    """The X window of process `pid` whose title (_NET_WM_NAME) is `title`,
    or None while it has none."""
    found = subprocess.run(["xdotool", "search", "--all", "--pid", str(pid)],
                           capture_output=True, text=True).stdout.split()
    for window in found:
        if x_property(window, "_NET_WM_NAME") == '"%s"' % title:
            return window
    return None


def wm_class(window):
    """The window's WM_CLASS as (instance, class)."""
    value = x_property(window, "WM_CLASS") or ""
    parts = [part.strip().strip('"') for part in value.split(",")]
    return tuple(parts) if len(parts) == 2 else None


def motif_hints(window):
    """The window's _MOTIF_WM_HINTS as (flags, functions, decorations), or
    None; bits 0x8/0x10 of functions and 0x20/0x40 of decorations ask for
    minimise and maximise."""
    value = x_property(window, "_MOTIF_WM_HINTS")
    if not value:
        return None
    numbers = [int(part, 0) for part in value.split(",")]
    return tuple(numbers[:3])


def desktop_entry(path, key):
    """The value of `key` in the [Desktop Entry] group of a desktop file."""
    group = None
    with open(path, encoding="utf-8") as entry:
        for line in entry:
            line = line.strip()
            if line.startswith("["):
                group = line
            elif group == "[Desktop Entry]" and line.startswith(key + "="):
                return line[len(key) + 1:]
    return None


def check_window_class(pid, title, entry):
    """The window joins its desktop entry: its class is the entry's
    StartupWMClass."""
    window = wait_for("the X window " + title, lambda: x_window(pid, title))
    wanted = desktop_entry(entry, "StartupWMClass")
    got = wm_class(window)
    if not wanted or not got or got[1] != wanted:
        raise Failed("WM_CLASS %r, the desktop entry's StartupWMClass %r" % (got, wanted))
    return window
