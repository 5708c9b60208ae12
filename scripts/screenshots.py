#!/usr/bin/python3
"""screenshots.py [--out FOLDER] [--language ru|en] [--part all|desktop|pages]
                  [--build FOLDER] [--site FOLDER]

Makes the pictures of the README from the real programs, at a fixed size and
locale, as PNG files named <picture>.<language>.png in FOLDER (docs/images):

  vibrosel          the window after "Расчет" on its default figures
  termavik-dialog   the input dialog "Исходные данные" with its defaults
  termavik          the main window with the nine result lines
  relcalc           the page's 80 x 25 screen halfway through the entry table
  web-index         the browser edition's index page

The desktop programs (from the build folder, default build/) run in a private
Xvfb of 1280 x 1024 with a private session bus, driven through the
accessibility bus as the smoke tests drive them (tests/smoke/xsession.py);
each picture is the screen cut to the window. The pages (from the built site,
default dist/web/, as ./scripts/web.sh builds it) open in headless Chromium,
as the browser tests open them (web/tests/webtest.py): the index page in a
viewport of 1024 x 400, relcalc's screen cut out of its page. The language
is the programs' locale (ru: ru_RU.UTF-8, en: en_US.UTF-8) and the browser's
preferred language.

Run it with Debian's /usr/bin/python3, which carries pyatspi, Selenium and
Pillow (scripts/packages/test.txt and web-test.txt). Every process it starts
(Xvfb, the bus, the programs, Chromium) and every temporary folder it makes
are gone when it ends. Exit status: 0 when every picture was made, 1 otherwise.
"""
import argparse
import contextlib
import io
import os
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "smoke"))
sys.path.insert(0, os.path.join(ROOT, "web", "tests"))

try:
    from PIL import Image, ImageGrab
except ImportError:
    sys.exit("screenshots.py needs Pillow: run it with Debian's /usr/bin/python3 and "
             "python3-pil installed (scripts/packages/test.txt)")

LOCALES = {"ru": "ru_RU.UTF-8", "en": "en_US.UTF-8"}
PICTURES = {
    "desktop": ["vibrosel", "termavik-dialog", "termavik"],
    "pages": ["relcalc", "web-index"],
}
# The browser's viewport for the index page, and for relcalc's page, whose
# screen (776 x 508 with its frame) is cut out of it.
INDEX_VIEWPORT = (1024, 400)
RELCALC_VIEWPORT = (1024, 768)
# A window counts as drawn once this many grabs in a row, STABLE_GAP_S apart,
# show the same pixels.
STABLE_GRABS = 3
STABLE_GAP_S = 0.1
# Where the session finds the programs' private home.
HOME_VARIABLE = "SCREENSHOTS_HOME"
# tests/smoke/xsession.py, imported for the desktop part only: it needs
# pyatspi, which the pages do not.
xsession = None
# What is typed into relcalc's page ("\n" is Enter): the three help pages,
# "N" to both questions, the performer's name, then the first six rows of the
# worked example; the picture shows the table as row 7 is asked for.
RELCALC_KEYS = "\n\n\nNN" + "".join(line + "\n" for line in [
    "Иванов И.И. гр. 123",
    "12", "0.5", "8", "0.7", "0", "40", "0.3", "0", "0", "0", "0", "10", "0.4", "0"])


def file_name(picture, language):
    return "%s.%s.png" % (picture, language)


def save(image, folder, picture, language):
    path = os.path.join(folder, file_name(picture, language))
    image.save(path, optimize=True)
    print("made", path, "(%d x %d)" % image.size, flush=True)


# ---- The desktop programs under Xvfb --------------------------------------

def window_box(window):
    """The window's place on the screen as (left, top, right, bottom)."""
    out = subprocess.run(["xwininfo", "-id", str(window)], capture_output=True, text=True,
                         check=True).stdout
    fields = {}
    for line in out.splitlines():
        key, _, value = line.strip().partition(":")
        fields[key] = value.strip()
    left = int(fields["Absolute upper-left X"])
    top = int(fields["Absolute upper-left Y"])
    return left, top, left + int(fields["Width"]), top + int(fields["Height"])


def grab_window(pid, title):
    """The screen cut to the program's window of this title, once the window
    has been drawn and stays as it is."""
    window = xsession.wait_for("the X window " + title, lambda: xsession.x_window(pid, title))
    box = window_box(window)
    display = os.environ["DISPLAY"]
    grabs = []

    def steady():
        grabs.append(ImageGrab.grab(bbox=box, xdisplay=display))
        del grabs[:-STABLE_GRABS]
        if len(grabs) == STABLE_GRABS and all(g.tobytes() == grabs[0].tobytes() for g in grabs):
            return grabs[0]
        time.sleep(STABLE_GAP_S)
        return None

    return xsession.wait_for("the window %s to be drawn" % title, steady)


@contextlib.contextmanager
def started(exe, env, role, name):
    """Starts the program and yields it with its first top-level window of
    this role and name, once that shows on the bus; ends it afterwards."""
    with xsession.program([exe], **env) as process:
        app = xsession.wait_for("the program on the bus",
                                lambda: xsession.application(process.pid), xsession.START_SECONDS)
        window = xsession.wait_for(name, lambda: xsession.top_level(app, role, name=name),
                                   xsession.START_SECONDS)
        yield process, app, window


# vibrosel's caption, its menu item "Расчет" and the symbol of its last
# result, in each language.
VIBROSEL_TEXTS = {"ru": ("Vibroizolation", "Расчет", "nв"),
                  "en": ("Vibration isolation", "Calculate", "nv")}


def vibrosel(exe, folder, language, env):
    caption, item, last = VIBROSEL_TEXTS[language]
    with started(exe, env, "frame", caption) as (process, _, frame):
        calculate = xsession.wait_for("menu item " + item, lambda: xsession.find(
            frame, "menu item", item, must_show=False))
        calculate.queryAction().doAction(0)
        # The results are written in turn as they are computed; nв is the last.
        xsession.wait_for("the results", lambda: xsession.find(
            frame, "label", description=last).name not in ("", "0"))
        save(grab_window(process.pid, caption), folder, "vibrosel", language)


# termavik's dialog, its button and its view by their names in each language.
TERMAVIK_NAMES = {
    "ru": ("Исходные данные", "Расчет", "Результаты"),
    "en": ("Input data", "Calculate", "Results"),
}


def termavik(exe, folder, language, env):
    caption, calculate, results = TERMAVIK_NAMES[language]
    with started(exe, env, "dialog", caption) as (process, app, dialog):
        save(grab_window(process.pid, caption), folder, "termavik-dialog", language)
        xsession.press(xsession.wait_for(calculate, lambda: xsession.find(
            dialog, "push button", calculate)))
        title = "Untitled - termavik"
        window = xsession.wait_for("the main window",
                                   lambda: xsession.top_level(app, "frame", name=title))

        def nine_lines():
            view = xsession.find(window, name=results)
            return view is not None and len((view.description or "").split("\n")) == 9

        xsession.wait_for("nine lines in the view", nine_lines)
        save(grab_window(process.pid, title), folder, "termavik", language)


def programs(build):
    return [(vibrosel, os.path.join(build, "vibrosel", "vibrosel")),
            (termavik, os.path.join(build, "termavik", "termavik"))]


def desktop(args):
    """Runs inside the private X server and session bus. The programs keep
    their settings and runtime files in a home of their own, made outside
    the session (so that it goes even when the session is ended), and ask no
    print server (the socket does not exist)."""
    locale = LOCALES[args.language]
    home = os.environ[HOME_VARIABLE]
    env = dict(LANG=locale, LC_ALL=locale, LANGUAGE=args.language, HOME=home,
               XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_DATA_HOME=os.path.join(home, "data"),
               XDG_STATE_HOME=os.path.join(home, "state"),
               XDG_CACHE_HOME=os.path.join(home, "cache"), XDG_RUNTIME_DIR=home,
               CUPS_SERVER=os.path.join(home, "no-print-server.sock"), QT_SCALE_FACTOR="1")
    for take, exe in programs(args.build):
        take(exe, args.out, args.language, env)


def desktop_pictures(args):
    global xsession
    import xsession

    what = "desktop pictures"
    if xsession.inside():
        return xsession.run(lambda: desktop(args), what=what)
    for _, exe in programs(args.build):
        if not os.access(exe, os.X_OK):
            print("%s failed: %s is not built (cmake --build %s)" % (what, exe, args.build),
                  file=sys.stderr, flush=True)
            return 1
    home = tempfile.mkdtemp(prefix="screenshots-home-")
    os.environ[HOME_VARIABLE] = home
    try:
        return xsession.run(lambda: desktop(args), what=what)
    finally:
        shutil.rmtree(home, ignore_errors=True)


# ---- The pages in headless Chromium ---------------------------------------

def page_pictures(args):
    import webtest
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.keys import Keys

    if not os.path.isfile(os.path.join(args.site, "index.html")):
        raise RuntimeError("no site in %s: build it first (./scripts/web.sh)" % args.site)
    site = webtest.Site(args.site)
    try:
        browser = webtest.Browser(args.language)
        driver = browser.driver
        try:
            def open_page(path, viewport, ready, what):
                driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                    "width": viewport[0], "height": viewport[1], "deviceScaleFactor": 1,
                    "mobile": False})
                driver.get(site.url + path)
                webtest.wait_until(lambda: driver.execute_script(
                    "return document.fonts.status === 'loaded' && (%s);" % ready), what)

            open_page("index.html", INDEX_VIEWPORT, "true", "the index page")
            shot = Image.open(io.BytesIO(driver.get_screenshot_as_png()))
            save(shot, args.out, "web-index", args.language)

            open_page("relcalc/index.html", RELCALC_VIEWPORT,
                      "document.getElementById('screen').dataset.ready",
                      "relcalc's first screen")
            screen = driver.find_element("id", "screen")
            screen.click()

            def wait_idle(what):
                webtest.wait_until(lambda: driver.execute_script(
                    "return window.relcalcIdle() || "
                    "document.getElementById('screen').dataset.status;"), what)

            wait_idle("relcalc to wait for its first key")
            keys = ActionChains(driver)
            for character in RELCALC_KEYS:
                keys.send_keys(Keys.ENTER if character == "\n" else character)
            keys.perform()
            wait_idle("relcalc to read every key")
            # Out of focus the cursor stands still (it blinks in focus).
            driver.execute_script("document.activeElement.blur();")
            shot = Image.open(io.BytesIO(screen.screenshot_as_png))
            save(shot, args.out, "relcalc", args.language)
        finally:
            browser.close()
    finally:
        site.close()


def main():
    parser = argparse.ArgumentParser(description="Makes the README's pictures.")
    parser.add_argument("--out", default=os.path.join(ROOT, "docs", "images"),
                        help="folder for the pictures (default docs/images)")
    parser.add_argument("--language", choices=sorted(LOCALES), default="ru",
                        help="the programs' locale and the browser's language (default ru)")
    parser.add_argument("--part", choices=["all", "desktop", "pages"], default="all",
                        help="the desktop programs, the pages, or both (default)")
    parser.add_argument("--build", default=os.path.join(ROOT, "build"),
                        help="the native build folder (default build)")
    parser.add_argument("--site", default=os.path.join(ROOT, "dist", "web"),
                        help="the built browser edition (default dist/web)")
    args = parser.parse_args()
    for name in ("out", "build", "site"):
        setattr(args, name, os.path.abspath(getattr(args, name)))
    os.makedirs(args.out, exist_ok=True)

    status = 0
    if args.part in ("all", "desktop"):
        status = desktop_pictures(args)
        # The session runs this command line again, for the desktop part only.
        if xsession.inside():
            return status
    if args.part in ("all", "pages"):
        try:
            page_pictures(args)
        except Exception as failure:  # noqa: BLE001 - any failure ends the run with its text
            print("page pictures failed:", failure, file=sys.stderr, flush=True)
            return 1
        print("page pictures passed", flush=True)
    return status


if __name__ == "__main__":
    sys.exit(main())
