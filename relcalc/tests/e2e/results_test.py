"""relcalc's --csv, --json and --plot as a user runs them in scripted mode.

  results_test.py RELCALC ANSWERS [unittest arguments]

ANSWERS is the worked example's answers file. The report stays byte for
byte what a run without the options writes; the CSV, read back with
Python's csv module, and the JSON, read with its json module, hold the
report's figures and the full doubles beside them; the picture parses as
XML, holds no markup but its own, its five points stand where its axes put
the time table's figures, its words follow the language, and units without
elements or with T far beyond To give sensible pictures. The failures: names
that are no file, a full disk, the report's own file, a FIFO made while the
run reads, the terminal, the command line; nothing is ever left behind.
"""
import fcntl
import json
import os
import pty
import resource
import shutil
import stat
import struct
import subprocess
import sys
import tempfile
import termios
import time
import unittest
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import report_tables  # noqa: E402

RELCALC, ANSWERS = sys.argv[1:3]
# The user's guide shows the worked example's picture as the program draws it.
GUIDES_PICTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                              "docs", "images", "relcalc-plot.ru.svg")
SVG = "{http://www.w3.org/2000/svg}"
TAGS = {"svg", "title", "desc", "style", "rect", "line", "polyline", "circle", "text"}
RESULTS_FILE_STATUS = 73

with open(ANSWERS, encoding="utf-8") as answers_file:
    WORKED = answers_file.read().split("\n")[:-1]  # the lines, without the last's end


def answers(performer=None, rows=None, conditions=None, device=("2", "report.txt")):
    """The worked example's answers with some of them changed: the user's
    name, the eleven rows' answers, Ts Tp T, the device and its file."""
    lines = list(WORKED)
    if performer is not None:
        lines[5] = performer
    if rows is not None:
        lines[6:-6] = rows
    if conditions is not None:
        lines[-5:-2] = conditions
    lines[-2:] = list(device)
    return "\n".join(lines) + "\n"


# A unit without elements: every count 0 (one for each fixed-load row).
NO_ELEMENTS = ["0"] * 11
# Thousands of potentiometers and transistors over the longest T: T far
# beyond every To.
FAR_BEYOND = ["0", "0", "0", "32767", "0.7", "0", "0", "32767", "0.7", "0", "0", "0", "0",
              "0", "0"]


def environment(language="C.UTF-8", languages=""):
    env = dict(os.environ, LANG=language, LC_ALL="", LC_MESSAGES="", LANGUAGE=languages)
    return env


def run(folder, arguments, stdin, env=None, limit=None):
    """Runs relcalc in `folder` on the answers; its CompletedProcess."""
    def limited():
        if limit:
            resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
    return subprocess.run([RELCALC] + list(arguments), input=stdin.encode("utf-8"), cwd=folder,
                          capture_output=True, env=env or environment(), timeout=60,
                          preexec_fn=limited)


def read(folder, name, mode="r"):
    with open(os.path.join(folder, name), mode, **({} if "b" in mode else
                                                   {"encoding": "utf-8", "newline": ""})) as f:
        return f.read()


def unread(pipe):
    """The bytes in a pipe that its reader has not taken yet."""
    return struct.unpack("i", fcntl.ioctl(pipe.fileno(), termios.FIONREAD, b"\0" * 4))[0]


def without_date(report):
    """A report's bytes but its date line (line 4), which a run across
    midnight may change."""
    lines = report.split(b"\r\n")
    return lines[:3] + lines[4:]


class Folder(unittest.TestCase):
    """A test with a fresh folder of its own, which must hold only what the
    test expects when it ends: no hidden file is ever left."""

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="relcalc-results-")
        self.addCleanup(shutil.rmtree, self.folder, ignore_errors=True)

    def files(self):
        return sorted(os.listdir(self.folder))

    def path(self, name):
        return os.path.join(self.folder, name)


class TablesTest(Folder):
    def worked_example(self, env, performer):
        """The worked example with the three results; its report, after
        checking it is what a run without them writes."""
        plain = tempfile.mkdtemp(dir=self.folder)
        self.assertEqual(run(plain, [], answers(performer), env).returncode, 0)
        plain_report = read(plain, "report.txt", "rb")
        shutil.rmtree(plain)
        done = run(self.folder, ["--csv", "r.csv", "--json", "r.json", "--plot", "r.svg"],
                   answers(performer), env)
        self.assertEqual((done.returncode, done.stderr, done.stdout), (0, b"", b""))
        self.assertEqual(self.files(), ["r.csv", "r.json", "r.svg", "report.txt"])
        report = read(self.folder, "report.txt", "rb")
        self.assertEqual(without_date(report), without_date(plain_report))
        return report.decode("cp866")

    def test_the_worked_example_in_both_languages(self):
        for language, performer, first_type in (
                ("C.UTF-8", "Иванов И.И. гр. 123", "ИНТЕГРАЛЬНЫЕ МИКРОСХЕМЫ"),
                ("en_US.UTF-8", "Ivanov I.I. gr. 123", "INTEGRATED CIRCUITS")):
            with self.subTest(language=language):
                report = self.worked_example(environment(language), performer)
                text = read(self.folder, "r.csv")
                tables = report_tables.csv_tables(text)
                report_tables.check_against_report(self, tables, report)
                self.assertEqual(tables["entry"][0]["type"], first_type)
                self.assertEqual(tables["conditions"], [{"Ts": "50", "Tp": "20", "T": "1000"}])
                self.assertEqual(tables["estimates"][0]["mtbf"], "72807")
                self.assertEqual(tables["entry"][10]["type"],
                                 'РАЗ"ЕМЫ' if language == "C.UTF-8" else "CONNECTORS")
                self.assertNotIn(performer.split()[0], text)
                self.check_json(read(self.folder, "r.json"), tables)
                for name in ("r.csv", "r.json", "r.svg", "report.txt"):
                    os.remove(self.path(name))

    def check_json(self, text, tables):
        """The JSON holds the CSV's tables: texts as strings, numbers as
        numbers, an endless To as null."""
        document = json.loads(text)
        self.assertEqual(list(document), list(report_tables.COLUMNS))
        for name, rows in tables.items():
            self.assertEqual(len(document[name]), len(rows), name)
            for row, csv_row in zip(document[name], rows):
                self.assertEqual(list(row), report_tables.COLUMNS[name])
                for column, value in csv_row.items():
                    if isinstance(row[column], str):
                        self.assertEqual(row[column], value)
                    elif row[column] is None:
                        self.assertEqual(value, "inf")
                    else:
                        self.assertEqual(row[column], float(value), column)

    def test_a_unit_without_elements_has_endless_times(self):
        for language, endless in (("C.UTF-8", "БЕСКОН."), ("en_US.UTF-8", "ENDLESS")):
            with self.subTest(language=language):
                done = run(self.folder, ["--csv", "r.csv", "--json", "r.json"],
                           answers(rows=NO_ELEMENTS), environment(language))
                self.assertEqual(done.returncode, 0, done.stderr)
                tables = report_tables.csv_tables(read(self.folder, "r.csv"))
                report_tables.check_against_report(
                    self, tables, read(self.folder, "report.txt", "rb").decode("cp866"))
                for row in tables["estimates"]:
                    self.assertEqual((row["total_rate"], row["mtbf"], row["mtbf_full"],
                                      row["probability"]), ("0.0000E+00", endless, "inf",
                                                            "1.000000000"))
                document = json.loads(read(self.folder, "r.json"))
                self.assertEqual([row["mtbf_full"] for row in document["estimates"]], [None] * 3)
                self.check_json(read(self.folder, "r.json"), tables)

    def test_the_standard_output_after_the_report(self):
        done = run(self.folder, ["--csv", "-"], answers(device=["3"]))
        self.assertEqual(done.returncode, 0, done.stderr)
        report = done.stdout[:2234]
        self.assertEqual(report.count(b"\r\n"), 41)
        tables = report_tables.csv_tables(done.stdout[2234:].decode("utf-8"))
        report_tables.check_against_report(self, tables, report.decode("cp866"))
        # The report to a file, the CSV alone on the standard output.
        done = run(self.folder, ["--csv", "-"], answers())
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stdout.decode("utf-8"), self.csv_of_the_worked_example())
        self.assertEqual(self.files(), ["report.txt"])

    def csv_of_the_worked_example(self):
        folder = tempfile.mkdtemp(dir=self.folder)
        self.assertEqual(run(folder, ["--csv", "x.csv"], answers()).returncode, 0)
        text = read(folder, "x.csv")
        shutil.rmtree(folder)
        return text


def parse(svg_bytes):
    """The picture as XML, after the checks that hold for every picture:
    nothing but its own elements and attributes, no script, no link, no
    handler, nothing but figures in its coordinates."""
    root = ET.fromstring(svg_bytes)
    assert root.tag == SVG + "svg", root.tag
    width, height = (float(v) for v in root.get("viewBox").split()[2:])
    assert width == 440 and height > 400, root.get("viewBox")
    for element in root.iter():
        assert element.tag.startswith(SVG) and element.tag[len(SVG):] in TAGS, element.tag
        for name, value in element.attrib.items():
            assert not name.lower().startswith("on") and "href" not in name, name
            if name in ("x", "y", "x1", "y1", "x2", "y2", "cx", "cy", "r", "width", "height"):
                float(value)
    return root


def panels(root):
    """The picture's elements by panel: each begins with its heading."""
    parts = []
    for element in root:
        if element.tag == SVG + "text" and element.get("class") == "heading":
            if not parts or parts[-1][-1].get("class") != "heading":
                parts.append([])
        if parts:
            parts[-1].append(element)
    return parts


def texts(elements):
    return [e.text or "" for e in elements if e.tag == SVG + "text"]


class PictureTest(Folder):
    def picture(self, stdin, env=None):
        done = run(self.folder, ["--plot", "p.svg", "--csv", "t.csv"], stdin, env)
        self.assertEqual(done.returncode, 0, done.stderr)
        svg = read(self.folder, "p.svg", "rb")
        return svg, report_tables.csv_tables(read(self.folder, "t.csv"))

    def test_the_points_stand_where_the_axes_put_the_time_tables_figures(self):
        root = parse(self.picture(answers())[0])
        tables = report_tables.csv_tables(read(self.folder, "t.csv"))
        curves, table, shares = panels(root)
        ticks = [e for e in table if e.get("class") == "tick"]
        # The vertical axis: P at its ticks; the horizontal: the five hours.
        y_ticks = [(float(e.text), float(e.get("y")) - 4) for e in ticks
                   if e.get("text-anchor") == "end"]
        x_ticks = {e.text: float(e.get("x")) for e in ticks if e.get("text-anchor") == "middle"}
        self.assertEqual(sorted(x_ticks, key=float), ["0", "250", "500", "750", "1000"])
        (p0, y0), (p1, y1) = y_ticks[0], y_ticks[-1]
        points = [e for e in table if e.tag == SVG + "circle"]
        self.assertEqual(len(points), 15)
        for row, estimate in enumerate(("MIN", "MDL", "MAX")):
            figures = [p for p in tables["time"] if p["estimate"] == estimate]
            circles = [c for c in points if c.get("class") == "point f%d" % row]
            self.assertEqual(len(circles), 5)
            for circle, figure in zip(circles, figures):
                p = float(figure["probability_full"])
                self.assertAlmostEqual(float(circle.get("cy")), y0 + (p - p0) * (y1 - y0) /
                                       (p1 - p0), delta=0.01)
                self.assertEqual(float(circle.get("cx")), x_ticks[figure["hours"]])
        # The legend's To are the summary's; the shares add up to 100 %.
        legend = [t for t in texts(curves) if "To =" in t]
        self.assertEqual(legend, ["%s  To = %s час" % (row["estimate"], row["mtbf"])
                                  for row in tables["estimates"]])
        shown = [float(t.split()[0]) for t in texts(shares) if t.endswith(" %") and t[0] != "д"]
        self.assertAlmostEqual(sum(shown), 100, delta=0.2)
        self.assertEqual([t for t in texts(shares) if ". " in t],
                         ["1. ИНТЕГРАЛЬНЫЕ МИКРОСХЕМЫ", "2. РЕЗИСТОРЫ МЛТ", "6. ТРАНЗИСТОРЫ",
                          "10. ПАЯНЫЕ СОЕДИНЕНИЯ"])

    def test_the_guides_picture_is_the_programs(self):
        svg, _ = self.picture(answers())
        with open(GUIDES_PICTURE, "rb") as guide:
            self.assertEqual(guide.read(), svg, "write it anew: relcalc --plot "
                             "docs/images/relcalc-plot.ru.svg < relcalc/bench/worked_example.answers")

    def test_markup_in_the_users_name_cannot_reach_it(self):
        for name in ("<script>alert(1)</script>", "]]><!--", "&amp; \"'<svg onload=x>"):
            done = run(self.folder, ["--plot", "p.svg", "--csv", "t.csv", "--json", "t.json"],
                       answers(performer=name))
            self.assertEqual(done.returncode, 0, done.stderr)
            for result in ("p.svg", "t.csv", "t.json"):
                data = read(self.folder, result, "rb")
                for piece in (b"script", b"alert", b"onload", b"]]>", b"<!--", b"&amp;amp;"):
                    self.assertNotIn(piece, data, (name, result))
            parse(read(self.folder, "p.svg", "rb"))
            self.assertIn(name.encode("cp866"), read(self.folder, "report.txt", "rb"))

    def test_its_words_in_each_language(self):
        cases = (
            (environment("C.UTF-8"), "Вероятность безотказной работы P(t)", "t, тыс. час"),
            (environment("en_US.UTF-8"), "Probability of failure-free operation P(t)",
             "t, thousand h"),
            (environment("en_US.UTF-8", "qps"), "[Вероятность безотказной работы", "[t, тыс."),
        )
        for env, heading, axis in cases:
            with self.subTest(heading=heading):
                root = parse(self.picture(answers(), env)[0])
                words = texts(root)
                self.assertEqual(words[0], heading)
                self.assertTrue(any(w.startswith(axis) for w in words), words)
                if env["LANG"].startswith("en") and not env["LANGUAGE"]:
                    cyrillic = [w for w in words + [root.find(SVG + "title").text,
                                                    root.find(SVG + "desc").text]
                                if any("\u0400" <= c <= "\u04ff" for c in w)]
                    self.assertEqual(cyrillic, [])

    def test_no_elements_and_the_extremes_give_sensible_pictures(self):
        cases = (
            ("no elements", answers(rows=NO_ELEMENTS)),
            ("T far beyond To", answers(rows=FAR_BEYOND, conditions=["60", "35", "100000"])),
            ("T below an hour", answers(conditions=["40", "5", "0.5"])),
            ("negative groups", answers(rows=["10", "0.5", "-15", "0.5", "0"] + WORKED[11:-6])),
        )
        for what, stdin in cases:
            with self.subTest(what):
                svg, tables = self.picture(stdin)
                root = parse(svg)
                self.assertEqual(len(panels(root)), 3)
                words = texts(root)
                self.assertFalse([w for w in words if "nan" in w or "inf" in w], words)
                for line in root.iter(SVG + "polyline"):
                    points = [tuple(float(v) for v in p.split(","))
                              for p in line.get("points").split()]
                    self.assertTrue(all(0 <= x <= 440 and 0 <= y <= 1400 for x, y in points))
                if what == "no elements":
                    self.assertEqual(words.count("Элементов нет: отказов нет, P(t) = 1."), 2)
                    self.assertIn("MIN  To = БЕСКОН.", words)
                if what == "T far beyond To":
                    self.assertEqual(tables["time"][4]["probability"], "0.00000")


class FailuresTest(Folder):
    def expect_refused(self, done, option, name, what):
        self.assertEqual(done.returncode, RESULTS_FILE_STATUS, done.stderr)
        message = done.stderr.decode()
        self.assertTrue(message.startswith("relcalc: %s '%s': " % (option, name)), message)
        self.assertIn(what, message)

    def test_names_that_are_no_file_are_refused_before_the_run(self):
        os.mkfifo(self.path("fifo"))
        os.mkdir(self.path("folder"))
        os.symlink("missing", self.path("dangling"))
        os.symlink("folder", self.path("to-folder"))
        cases = (
            ("--csv", "fifo", "it is a FIFO"),
            ("--json", "folder", "it is a folder"),
            ("--plot", "/dev/null", "it is a device"),
            ("--csv", "to-folder", "it is a folder"),
            ("--plot", "dangling", "it is a link to nothing"),
            ("--csv", "no-such-folder/r.csv", "No such file or directory"),
        )
        for option, name, what in cases:
            with self.subTest(name=name):
                done = run(self.folder, [option, name], answers())
                self.expect_refused(done, option, name, what)
                self.assertIn("nothing was run", done.stderr.decode())
                self.assertEqual(self.files(), ["dangling", "fifo", "folder", "to-folder"])

    def test_a_failed_write_leaves_the_old_file_and_nothing_else(self):
        with open(self.path("p.svg"), "w") as old:
            old.write("old")
        # Room for the report (2234 bytes) and the CSV, not for the picture.
        done = run(self.folder, ["--csv", "r.csv", "--plot", "p.svg"], answers(), limit=4096)
        self.expect_refused(done, "--plot", "p.svg", "File too large")
        self.assertEqual(read(self.folder, "p.svg"), "old")
        self.assertEqual(self.files(), ["p.svg", "r.csv", "report.txt"])
        report_tables.csv_tables(read(self.folder, "r.csv"))

    def test_an_existing_file_is_replaced_whole_with_its_mode_and_links(self):
        for name in ("r.csv", "target.svg"):
            with open(self.path(name), "w") as old:
                old.write("old")
            os.chmod(self.path(name), 0o640)
        os.symlink("target.svg", self.path("link.svg"))
        done = run(self.folder, ["--csv", "r.csv", "--plot", "link.svg", "--json", "new.json"],
                   answers())
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(stat.S_IMODE(os.stat(self.path("r.csv")).st_mode), 0o640)
        # A new file gets the permissions the user's umask leaves, as the report.
        self.assertEqual(stat.S_IMODE(os.stat(self.path("new.json")).st_mode),
                         stat.S_IMODE(os.stat(self.path("report.txt")).st_mode))
        self.assertTrue(os.path.islink(self.path("link.svg")))
        self.assertEqual(stat.S_IMODE(os.stat(self.path("target.svg")).st_mode), 0o640)
        parse(read(self.folder, "target.svg", "rb"))
        report_tables.csv_tables(read(self.folder, "r.csv"))
        self.assertEqual(self.files(),
                         ["link.svg", "new.json", "r.csv", "report.txt", "target.svg"])

    def test_the_runs_own_report_is_never_replaced(self):
        done = run(self.folder, ["--csv", "./report.txt"], answers())
        self.expect_refused(done, "--csv", "./report.txt", "this run has written that file")
        self.assertEqual(read(self.folder, "report.txt", "rb").count(b"\r\n"), 41)
        # Nor the help file, saved under the same name.
        stdin = answers().replace("\n\n\nN\nN\n", "\n\n\nN\nY\nhelp.txt\n", 1)
        done = run(self.folder, ["--plot", "help.txt"], stdin)
        self.expect_refused(done, "--plot", "help.txt", "this run has written that file")
        self.assertEqual(read(self.folder, "help.txt", "rb").count(b"\r\n"), 58)
        self.assertEqual(self.files(), ["help.txt", "report.txt"])

    def test_a_fifo_made_while_the_run_reads_is_refused_at_the_end(self):
        process = subprocess.Popen([RELCALC, "--csv", "late"], cwd=self.folder,
                                   stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, env=environment())
        # Once the run has read its first answer it has looked at the name.
        process.stdin.write(b"\n")
        process.stdin.flush()
        deadline = time.monotonic() + 60
        while unread(process.stdin) and time.monotonic() < deadline:
            time.sleep(0.01)
        os.mkfifo(self.path("late"))
        out, err = process.communicate(answers()[1:].encode("utf-8"), timeout=60)
        self.assertEqual(process.returncode, RESULTS_FILE_STATUS, err)
        self.assertIn(b"relcalc: --csv 'late': not written: it is a FIFO", err)
        self.assertTrue(stat.S_ISFIFO(os.stat(self.path("late")).st_mode))
        self.assertEqual(self.files(), ["late", "report.txt"])

    def test_the_terminal_refuses_the_options(self):
        controller, terminal = pty.openpty()
        try:
            done = subprocess.run([RELCALC, "--plot", "p.svg"], cwd=self.folder, stdin=terminal,
                                  stdout=terminal, stderr=subprocess.PIPE, env=environment(),
                                  timeout=60)
        finally:
            os.close(terminal)
            os.close(controller)
        self.assertEqual(done.returncode, 2)
        self.assertTrue(done.stderr.decode().startswith(
            "relcalc: writes results in scripted mode only (the answers from a file or a pipe, "
            "not the terminal): '--plot'\nUsage: relcalc"), done.stderr)
        self.assertEqual(self.files(), [])

    def test_wrong_command_lines(self):
        cases = (
            (["--csv"], "a file name must follow '--csv'"),
            (["--plot", ""], "an empty file name follows '--plot'"),
            (["--csv", "a", "--csv", "b"], "given twice '--csv'"),
            (["--csv", "a", "--json", "a"], "a file name given for two options 'a'"),
            (["--csv", "a", "report.txt"], "unexpected argument 'report.txt'"),
            (["--closing-prompt", "--csv", "a"], "unexpected argument '--closing-prompt'"),
            (["--csv=a"], "unrecognized option '--csv=a'"),
        )
        for arguments, complaint in cases:
            with self.subTest(arguments=arguments):
                done = run(self.folder, arguments, answers())
                self.assertEqual(done.returncode, 2)
                self.assertEqual(done.stderr.decode().split("\n")[0], "relcalc: " + complaint)
                self.assertEqual(self.files(), [])

    def test_no_results_without_a_report(self):
        # The input ends before the last answer: status 100, no files.
        done = run(self.folder, ["--csv", "r.csv", "--plot", "p.svg"], answers()[:-12])
        self.assertEqual(done.returncode, 100, done.stderr)
        self.assertEqual(self.files(), [])
        # The report fails (its folder is missing): its run-time error, no results.
        done = run(self.folder, ["--csv", "r.csv"], answers(device=["2", "none/r.txt"]))
        self.assertEqual(done.returncode, 3, done.stderr)
        self.assertEqual(self.files(), [])

    def test_a_closed_standard_output(self):
        done = subprocess.run([RELCALC, "--csv", "-"], input=answers().encode(), cwd=self.folder,
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=environment(),
                              timeout=60, close_fds=True,
                              preexec_fn=lambda: os.close(1))
        self.assertEqual(done.returncode, RESULTS_FILE_STATUS, done.stderr)
        self.assertIn(b"relcalc: --csv '-': not written: ", done.stderr)
        self.assertEqual(self.files(), ["report.txt"])


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:])
