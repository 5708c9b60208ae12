"""termavik --batch and --plot as a user runs them, without a display.

  batch_cli_test.py TERMAVIK ANSWERS CASES.json [unittest arguments]

ANSWERS is the answers program of the page's tests (the real input dialog
under Qt's offscreen platform): for every case of the page's case table the
batch gives the same messages, for the same fields and texts, in the same
order, and the same figures as the view, the dialog's "fix" cases row by row
with the refused column taken out (so that it takes the dialog's default),
as the dialog's field gets its default text back. The output is read with
Python's csv module throughout. Also: no display and no Qt platform; the exit
statuses; a batch split by GNU parallel and joined again; the picture, parsed
as XML, in both languages, and what markup in the input can do to it.
"""
import csv
import io
import json
import os
import shutil
import stat
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

TERMAVIK, ANSWERS, CASES = sys.argv[1:4]
SVG = "{http://www.w3.org/2000/svg}"

# The dialog's edit boxes and radio groups by the input columns they feed.
COLUMN_OF = {
    "1021": "b", "1007": "Lx", "1009": "Ly", "1008": "Lz", "1014": "nBoards", "1015": "P",
    "1010": "lx", "1011": "ly", "1012": "boardThickness", "1022": "caseThickness",
    "1018": "Vg1", "1019": "Vg2", "1020": "Vgn", "1025": "b0", "1016": "holesArea",
    "1026": "g", "1023": "tc", "1024": "tdop", "1005": "caseType", "1003": "layout",
}
RESULTS = ["Sks", "lz", "Sz", "Skv", "sigma_ks", "tz", "tm1", "tm2", "beta"]


def environment(**changes):
    """The tests' environment without a display, and without a Qt platform
    that could start: a batch must need neither."""
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env.update(QT_QPA_PLATFORM="nonexistent", LANG="C.UTF-8", LC_ALL="C.UTF-8", LANGUAGE="")
    env.update(changes)
    return env


def batch(text, *arguments, env=None, folder=None):
    """Runs termavik --batch on `text` (the standard input, or a file in
    `folder` when given); its status, the output's rows and the standard error."""
    command = [TERMAVIK, "--batch"]
    stdin = text
    if folder:
        path = os.path.join(folder, "input.csv")
        with open(path, "w", encoding="utf-8", newline="") as file:
            file.write(text)
        command.append(path)
        stdin = ""
    done = subprocess.run(command + list(arguments), input=stdin.encode("utf-8"),
                          capture_output=True, env=env or environment(), timeout=120)
    out = done.stdout.decode("utf-8")
    return done.returncode, list(csv.reader(io.StringIO(out, newline=""))), done.stderr.decode()


def csv_text(rows):
    out = io.StringIO()
    csv.writer(out, lineterminator="\n").writerows(rows)
    return out.getvalue()


class AnswersTest(unittest.TestCase):
    """The batch against the desktop's dialog, case by case."""

    @classmethod
    def setUpClass(cls):
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LANG="C.UTF-8", LC_ALL="C.UTF-8")
        answers = subprocess.run([ANSWERS, CASES], check=True, capture_output=True, env=env,
                                 timeout=300).stdout
        cls.answers = json.loads(answers)["cases"]
        with open(CASES, encoding="utf-8") as file:
            cls.cases = json.load(file)["cases"]

    def run_case(self, case):
        """What the batch does with a case: the refusals, each with its column
        and the text as read, taking the refused column out for a "fix"
        case, and the figures of the row that computed."""
        columns = {COLUMN_OF[k]: v for k, v in case["texts"].items()}
        columns.update({COLUMN_OF[k]: str(v) for k, v in case["radios"].items()})
        refusals = []
        for _ in range(30):
            # A row names one column at least: the layout's default position
            # where the case (or what is left of it) names none.
            texts = columns or {"layout": "0"}
            names = list(texts)
            status, rows, errors = batch(csv_text([names, [texts[n] for n in names]]))
            self.assertEqual(errors, "")
            header, row = rows
            self.assertEqual(header, names + RESULTS + ["error"])
            self.assertEqual(row[:len(names)], [texts[n] for n in names])  # as read
            error = row[-1]
            if not error:
                self.assertEqual(status, 0)
                return refusals, row[len(names):-1]
            self.assertEqual(status, 1)
            self.assertEqual(row[len(names):-1], [""] * 9)
            column, _, message = error.partition(": ")
            refusals.append((message, column, columns[column]))
            if not case.get("fix"):
                return refusals, None
            del columns[column]
        self.fail("the case never computed")

    def test_every_case_as_the_dialog_answers_it(self):
        self.assertEqual(len(self.cases), len(self.answers))
        for case, answer in zip(self.cases, self.answers):
            with self.subTest(case=case["name"]):
                refusals, figures = self.run_case(case)
                pressed = [(p["message"], COLUMN_OF[p["focus"]], p["selected"])
                           for p in answer["presses"]]
                self.assertEqual(refusals, pressed)
                if answer["result"] == 1:
                    view = [line["text"].split(" = ", 1)[1] for line in answer["lines"]]
                    self.assertEqual(figures, view)
                else:
                    self.assertIsNone(figures)

    def test_csv_of_every_case_at_once_parsed_back_has_the_views_figures(self):
        """All the cases as one batch over all the columns: the rows in
        order, each with the view's figures or the dialog's first message,
        and the texts of the input as they were, quoting and all."""
        names = list(COLUMN_OF.values())
        rows = [names]
        for case in self.cases:
            row = {COLUMN_OF[k]: v for k, v in case["texts"].items()}
            row.update({COLUMN_OF[k]: str(v) for k, v in case["radios"].items()})
            rows.append([row.get(n, "") for n in names])
        # Empty texts mean "the dialog's default" for the columns a case leaves out.
        defaults = {"b": "0.2", "Lx": "0.2", "Ly": "0.2", "Lz": "0.2", "nBoards": "5",
                    "P": "120", "lx": "0.1", "ly": "0.2", "boardThickness": "0.002",
                    "caseThickness": "0.002", "caseType": "0", "Vg1": "0.01", "Vg2": "0.01",
                    "Vgn": "0.05", "layout": "0", "b0": "10", "holesArea": "0.1", "g": "9.8",
                    "tc": "20", "tdop": "50"}
        for row, case in zip(rows[1:], self.cases):
            given = {COLUMN_OF[k] for k in list(case["texts"]) + list(case["radios"])}
            for i, name in enumerate(names):
                if name not in given:
                    row[i] = defaults[name]
        status, out, errors = batch(csv_text(rows))
        self.assertEqual(errors, "")
        self.assertEqual(status, 1)
        self.assertEqual(len(out), len(rows))
        reader = csv.DictReader(io.StringIO(csv_text(out), newline=""))
        for record, row, answer in zip(reader, rows[1:], self.answers):
            with self.subTest(case=answer["name"]):
                self.assertEqual([record[n] for n in names], row)
                if answer["presses"]:
                    first = answer["presses"][0]
                    self.assertEqual(record["error"],
                                     "%s: %s" % (COLUMN_OF[first["focus"]], first["message"]))
                    self.assertEqual([record[r] for r in RESULTS], [""] * 9)
                else:
                    self.assertEqual(record["error"], "")
                    view = [line["text"].split(" = ", 1)[1] for line in answer["lines"]]
                    self.assertEqual([record[r] for r in RESULTS], view)
                    # Figures with "." that read as numbers.
                    for r in RESULTS:
                        float(record[r])


class CommandLineTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="termavik-batch-")
        self.addCleanup(shutil.rmtree, self.folder)

    def path(self, name):
        return os.path.join(self.folder, name)

    def test_without_display_or_qt_platform(self):
        """Nothing of Qt's GUI starts: with Qt's plug-in debugging on, the
        standard error stays empty, also when the picture is drawn in
        English from the catalogue."""
        env = environment(QT_DEBUG_PLUGINS="1", LANG="en_US.UTF-8", LC_ALL="en_US.UTF-8")
        status, rows, errors = batch("tc\n25\n", "--plot", self.path("p.svg"), env=env)
        self.assertEqual((status, errors), (0, ""))
        self.assertEqual(rows[1][-2], "0.003356")  # 1 / 298
        self.assertTrue(os.path.exists(self.path("p.svg")))

    def test_a_file_or_the_standard_input(self):
        text = "b,tc\n0.3,30\n"
        self.assertEqual(batch(text, folder=self.folder), batch(text))
        done = subprocess.run([TERMAVIK, "--batch", "-"], input=text.encode(),
                              capture_output=True, env=environment())
        self.assertEqual(done.stdout.decode(), "".join(
            ",".join(r) + "\n" for r in batch(text)[1]))

    def test_statuses(self):
        # 0: every row; 1: a row failed; 2: the command line or the header
        # refused, nothing written; 3: a file could not be read or written.
        self.assertEqual(batch("tc\n20\n")[0], 0)
        self.assertEqual(batch("")[0:2], (0, [RESULTS + ["error"]]))
        self.assertEqual(batch("tc\n20\nx\n20\n")[0], 1)
        status, rows, errors = batch("tc,T\n20,1\n")
        self.assertEqual((status, rows), (2, []))
        self.assertIn("column 2 of the header, 'T', names no input", errors)
        for arguments, message in (
                (["--plot"], "--plot needs the name"),
                (["a.csv", "b.csv"], "this has no place in a batch run: 'b.csv'"),
                (["--batch"], "--batch given twice"),
                (["-platform", "offscreen"], "no place in a batch run: '-platform'")):
            with self.subTest(arguments=arguments):
                status, rows, errors = batch("tc\n20\n", *arguments)
                self.assertEqual((status, rows), (2, []))
                self.assertIn(message, errors)
                self.assertIn("Usage: termavik --batch", errors)
        done = subprocess.run([TERMAVIK, "--plot", self.path("p.svg")], capture_output=True,
                              env=environment(), input=b"tc\n20\n")
        self.assertEqual(done.returncode, 2)
        self.assertIn("give --batch too", done.stderr.decode())
        for name, make in (("missing.csv", None), ("folder", os.mkdir)):
            with self.subTest(input=name):
                if make:
                    make(self.path(name))
                done = subprocess.run([TERMAVIK, "--batch", self.path(name)],
                                      capture_output=True, env=environment())
                self.assertEqual(done.returncode, 3)
                self.assertEqual(done.stdout, b"")
                self.assertIn("cannot read", done.stderr.decode())
        done = subprocess.run("'%s' --batch < /dev/null > /dev/full" % TERMAVIK, shell=True,
                              capture_output=True, env=environment())
        self.assertEqual(done.returncode, 3)
        self.assertIn("could not be written", done.stderr.decode())

    def test_help_names_the_batch(self):
        done = subprocess.run([TERMAVIK, "--batch", "--help"], capture_output=True,
                              env=environment())
        self.assertEqual(done.returncode, 0)
        self.assertIn("--batch [FILE|-]", done.stdout.decode())
        self.assertIn("--plot FILE.svg", done.stdout.decode())

    def test_split_by_gnu_parallel_and_joined_equals_the_single_run(self):
        """The guide's command: parallel hands every block the header, and
        the joined output keeps the first header only."""
        rows = [["b", "Lx", "nBoards", "caseType", "tc", "tdop"]]
        for k in range(4000):
            rows.append(["%g" % (0.001 * (k % 97 + 1)), "%g" % (0.05 + 0.01 * (k % 13)),
                         str(k % 29 + 1), str(k % 2), "%g" % (k % 700 - 273), str(k % 900)])
        clean = csv_text(rows)
        bad = rows[:]
        bad[1000] = ["x"] * 6
        bad[2500] = ["0.1", "0.2"]
        for text, expected_status in ((clean, 0), (csv_text(bad), 1)):
            path = self.path("input.csv")
            with open(path, "w", encoding="utf-8") as file:
                file.write(text)
            single = subprocess.run([TERMAVIK, "--batch", path], capture_output=True,
                                    env=environment())
            self.assertEqual(single.returncode, expected_status)
            # A home and temporary folder of the test's own: parallel keeps
            # its working files there.
            env = environment(HOME=self.folder, TMPDIR=self.folder,
                              PATH=os.path.dirname(TERMAVIK) + ":" + os.environ["PATH"])
            command = ("parallel --pipe --header 1 --keep-order --block 20k termavik --batch -"
                       " < input.csv | awk 'NR == 1 || $0 != header; NR == 1 { header = $0 }'")
            joined = subprocess.run(["bash", "-o", "pipefail", "-c", command], cwd=self.folder,
                                    capture_output=True, env=env, timeout=300)
            self.assertEqual(joined.stdout, single.stdout)
            self.assertEqual(joined.returncode != 0, expected_status != 0)
            self.assertEqual(joined.stdout.count(b"\n"), len(rows))


class PictureTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="termavik-plot-")
        self.addCleanup(shutil.rmtree, self.folder)
        self.svg = os.path.join(self.folder, "unit.svg")

    def content(self):
        with open(self.svg, "rb") as file:
            return file.read()

    def picture(self, text, env=None):
        status, rows, errors = batch(text, "--plot", self.svg, env=env)
        return status, rows, errors

    def parsed(self):
        with open(self.svg, "rb") as file:
            root = ET.fromstring(file.read())
        self.assertEqual(root.tag, SVG + "svg")
        texts = {}
        for element in root.iter(SVG + "text"):
            texts.setdefault(element.get("class"), []).append(element.text)
        return root, texts

    def test_the_first_rows_figures_in_both_languages(self):
        text = "tc,tdop,caseType\n35.5,80,1\n20,50,0\n"
        for env, words in (
                (environment(), ("Температуры прибора", "tз", "нагретая зона", "Запас")),
                (environment(LANG="en_US.UTF-8", LC_ALL="en_US.UTF-8"),
                 ("The unit's temperatures", "tz", "heated zone", "Margin")),
                (environment(LANGUAGE="en", LANG="ru_RU.UTF-8", LC_ALL="ru_RU.UTF-8"),
                 ("The unit's temperatures", "tz", "heated zone", "Margin"))):
            with self.subTest(language=env["LANG"], list=env["LANGUAGE"]):
                status, rows, errors = self.picture(text, env)
                self.assertEqual((status, errors), (0, ""))
                root, texts = self.parsed()
                title, symbol, word, margin = words
                self.assertEqual(root.find(SVG + "title").text, title)
                first = dict(zip(rows[0], rows[1]))
                self.assertEqual(texts["value"][1], "%s = %s" % (symbol, first["tz"]))
                self.assertEqual([v.split(" = ")[1] for v in texts["value"]],
                                 ["80.000000", first["tz"], first["tm1"], first["tm2"],
                                  "35.500000"])
                self.assertIn(word, texts["word"])
                self.assertEqual(texts["note"][0].split(":")[0], margin)
                self.assertTrue(texts["note"][0].endswith("= 44.500000 °C"))
                self.assertEqual([t.replace("-", "") for t in texts["tick"]],
                                 [t for t in texts["tick"] if t.isdigit()] or texts["tick"])

    def test_well_formed_at_the_ends_of_the_ranges(self):
        """The picture of rows at the bounds of tc and tdop, with an
        infinite lz, with all four at tdop: well-formed, every point on it."""
        for row in ("tc,tdop\n-273,1000\n", "tc,tdop\n500,-273\n", "tc,tdop\n20,20\n",
                    "lx,tc,tdop\n0,-273,-273\n", "tc,tdop\n0.000001,0\n"):
            with self.subTest(row=row):
                status, rows, errors = self.picture(row)
                self.assertEqual((status, errors), (0, ""))
                root, texts = self.parsed()
                self.assertEqual(len(texts["value"]), 5)
                width = float(root.get("width"))
                for circle in root.iter(SVG + "circle"):
                    self.assertTrue(0 <= float(circle.get("cx")) <= width)

    def test_markup_in_the_input_never_reaches_the_picture(self):
        hostile = '"</text><script>alert(1)</script>",20\n'
        # The first row refused: no picture, and an earlier one stays as it was.
        with open(self.svg, "w") as file:
            file.write("earlier")
        status, rows, errors = self.picture("tc,tdop\n" + hostile)
        self.assertEqual(status, 1)
        self.assertIn("no picture written: the first row was not computed", errors)
        with open(self.svg) as file:
            self.assertEqual(file.read(), "earlier")
        # A later row with markup changes nothing of the first row's picture.
        self.picture("tc,tdop\n25,60\n")
        with open(self.svg, "rb") as file:
            alone = file.read()
        status, rows, errors = self.picture("tc,tdop\n25,60\n" + hostile + "<b>,&amp;\n")
        self.assertEqual(status, 1)
        with open(self.svg, "rb") as file:
            self.assertEqual(file.read(), alone)
        root, _ = self.parsed()
        tags = {e.tag[len(SVG):] for e in root.iter()}
        self.assertEqual(tags - {"svg", "title", "desc", "style", "rect", "text", "line",
                                 "circle"}, set())
        self.assertNotIn(b"script", alone)

    def test_the_picture_file_is_replaced_only_when_it_may_be(self):
        status, _, _ = self.picture("tc\n20\n")
        self.assertEqual(status, 0)
        os.chmod(self.svg, 0o640)
        self.picture("tc\n30\n")
        self.assertEqual(stat.S_IMODE(os.stat(self.svg).st_mode), 0o640)
        self.assertIn(b"30.000000", self.content())
        self.assertEqual(sorted(os.listdir(self.folder)), ["unit.svg"])
        os.chmod(self.svg, 0o440)  # refused also for root
        status, rows, errors = self.picture("tc\n40\n")
        self.assertEqual((status, rows), (3, []))
        self.assertIn("it may not be written", errors)
        self.assertIn(b"30.000000", self.content())
        fifo = os.path.join(self.folder, "fifo.svg")
        os.mkfifo(fifo)
        for target, why in ((fifo, "it is not a plain file"), (self.folder, "it is a folder"),
                            (os.path.join(self.folder, "no", "x.svg"), "No such file")):
            with self.subTest(target=target):
                status, rows, errors = batch("tc\n20\n", "--plot", target)
                self.assertEqual((status, rows), (3, []))
                self.assertIn(why, errors)
        status, rows, errors = batch("tc\n", "--plot", os.path.join(self.folder, "new.svg"))
        self.assertEqual(status, 1)
        self.assertIn("the batch has no rows", errors)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]] + sys.argv[4:])
