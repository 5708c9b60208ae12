#!/usr/bin/env python3
"""vibrosel --batch and --plot as a user runs them, always without a display
and with a Qt platform that does not exist, so that a batch that started
Qt's GUI would fail: the window's answers program (vibrosel.answers) and the
batch give the same texts for every case of the page's case table, the
output parsed back by Python's csv module; the exit statuses; the picture,
parsed as XML, made of numbers and the catalogue's words only; and a batch
split across the local cores by GNU parallel, joined, equal to one run.

  batch_run_test.py VIBROSEL ANSWERS CASES.json CATALOGUE.ts TEST_CLASS

The answers program runs offscreen (QT_QPA_PLATFORM from the environment).
"""
import csv
import io
import json
import os
import random
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

sys.path.insert(0, os.environ["SUITE_I18N_TOOLS"])
import catalogues  # noqa: E402

VIBROSEL, ANSWERS, CASES, CATALOGUE = sys.argv[1:5]

INPUTS = ["m", "Y1", "Y3", "Kz", "f", "a"]
RESULTS = ["Pa", "P1", "P3", "v", "n", "E", "Za", "Zv", "nv", "f0"]
# The window's edit boxes and result labels by the batch's columns.
EDITS = {"Edit1": "m", "Edit7": "Y1", "Edit8": "Y3", "Edit6": "Kz", "Edit9": "f", "Edit11": "a"}
LABELS = [("Label9", "Pa"), ("Label14", "P1"), ("Label17", "P3"), ("Label29", "v"),
          ("Label33", "n"), ("Label32", "E"), ("Label36", "Za"), ("Label39", "Zv"),
          ("Label42", "nv")]
DEFAULTS = {"m": "25", "Y1": "150", "Y3": "120", "Kz": "32.3", "f": "30", "a": "10"}

# The locales a batch runs under: the language of the page's cases, the
# environment, the window's texts for the answers program, and the decimal
# separator.
LOCALES = {
    "ru": ("ru", {"LANG": "ru_RU.UTF-8", "LC_ALL": "ru_RU.UTF-8", "LANGUAGE": ""}, None, ","),
    "en": ("en", {"LANG": "en_US.UTF-8", "LC_ALL": "en_US.UTF-8", "LANGUAGE": ""}, "en", "."),
    "english_comma": ("ru", {"LANG": "ru_RU.UTF-8", "LC_ALL": "ru_RU.UTF-8", "LANGUAGE": "en"},
                      "en", ","),
}


def batch_env(extra=None):
    """The environment of a batch: no display of any kind, a Qt platform that
    cannot start, and the given locale."""
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env["QT_QPA_PLATFORM"] = "suite-no-such-platform"
    env.update(extra or {})
    return env


def run_batch(args, stdin=b"", env=None, cwd=None):
    return subprocess.run([VIBROSEL, *args], input=stdin, capture_output=True,
                          env=batch_env(env), cwd=cwd, timeout=120)


def csv_text(header, rows):
    out = io.StringIO()
    writer = csv.writer(out, lineterminator="\n")
    writer.writerow(header)
    writer.writerows(rows)
    return out.getvalue()


def parse(output):
    return list(csv.DictReader(io.StringIO(output.decode("utf-8"), newline="")))


def plot_words():
    return [e for e in catalogues.read(CATALOGUE) if e.context == "Plot"]


class TempDir(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="vibrosel-batch-")
        self.addCleanup(shutil.rmtree, self.dir, True)

    def path(self, name):
        return os.path.join(self.dir, name)

    def write(self, name, text):
        with open(self.path(name), "w", encoding="utf-8", newline="") as f:
            f.write(text)
        return self.path(name)


class AnswersTest(TempDir):
    """Every case of the page's table, run after run, in the batch and in the
    window: the figures the window writes are the batch's with its separator
    and unit, the labels the run does not reach keep what they showed, and
    the box's text is the batch's error. A figure with a full stop, which the
    window under a comma locale refuses, the batch reads as the window reads
    it with a comma: the window is given the comma."""

    def window(self, cases, language, env, texts):
        path = self.write("cases.json", json.dumps({"cases": cases}, ensure_ascii=False))
        answers_env = dict(os.environ, **env)
        args = [ANSWERS, path, language] + ([texts] if texts else [])
        out = subprocess.run(args, capture_output=True, env=answers_env, check=True,
                             timeout=300).stdout
        return json.loads(out)

    def check(self, locale):
        language, env, texts, separator = LOCALES[locale]
        with open(CASES, encoding="utf-8") as f:
            cases = [c for c in json.load(f)["cases"] if c["language"] == language]
        regional = [dict(c, runs=[{k: v.replace(".", separator) for k, v in run.items()}
                                  for run in c["runs"]]) for c in cases]
        answers = self.window(regional, language, env, texts)["cases"]

        # The columns any case changes, in another order than the window's;
        # the others take the window's defaults.
        columns = sorted({EDITS[k] for c in cases for run in c["runs"] for k in run
                          if k in EDITS}, reverse=True)
        runs = [run for c in cases for run in c["runs"]]
        rows = [[{EDITS[k]: v for k, v in run.items() if k in EDITS}.get(c, DEFAULTS[c])
                 for c in columns] for run in runs]
        done = run_batch(["--batch"], csv_text(columns, rows).encode(), env)
        self.assertEqual(done.returncode, 1, done.stderr)
        out = parse(done.stdout)
        self.assertEqual(len(out), len(runs))
        self.assertEqual(list(out[0].keys()), columns + RESULTS + ["error"])

        k = 0
        for case, answer in zip(cases, answers):
            before = {label: "0" for label, _ in LABELS}
            for run, seen in zip(case["runs"], answer["runs"]):
                row, texts = out[k], rows[k]
                k += 1
                with self.subTest(case=case["name"], run=run):
                    self.assertEqual([row[column] for column in columns], texts)
                    # The results are handed over in order up to a failure.
                    figures = [row[column] for _, column in LABELS]
                    reached = next((i for i, f in enumerate(figures) if f == ""), 9)
                    self.assertTrue(all(f == "" for f in figures[reached:]), figures)
                    for i, (label, column) in enumerate(LABELS):
                        shown = seen["labels"][label]
                        if i < reached:
                            number_shown = shown.split(" ")[0].replace(separator, ".")
                            self.assertEqual(number_shown, row[column], label)
                        else:
                            self.assertEqual(shown, before[label], label)
                    if seen["box"] is None:
                        self.assertEqual((reached, row["error"]), (9, ""))
                    else:
                        self.assertEqual(row["error"], seen["box"]["text"])
                    before = seen["labels"]

    def test_russian(self):
        self.check("ru")

    def test_english(self):
        self.check("en")

    def test_english_texts_with_a_comma(self):
        self.check("english_comma")


class StatusTest(TempDir):
    """What a batch writes and the status it ends with."""

    def test_empty_input_and_a_header_alone(self):
        done = run_batch(["--batch"])
        self.assertEqual((done.returncode, done.stdout, done.stderr), (0, b"", b""))
        done = run_batch(["--batch", "-"], b"f,m\n")
        self.assertEqual((done.returncode, done.stderr), (0, b""))
        self.assertEqual(done.stdout, b"f,m,Pa,P1,P3,v,n,E,Za,Zv,nv,f0,error\n")

    def test_a_file_the_standard_input_and_dash_alike(self):
        text = "m,f\n25,30\n100,400\n"
        path = self.write("in.csv", text)
        outs = [run_batch(["--batch", path]), run_batch(["--batch=" + path]),
                run_batch(["--batch", "-"], text.encode()), run_batch(["--batch"], text.encode())]
        for done in outs:
            self.assertEqual((done.returncode, done.stderr), (0, b""))
            self.assertEqual(done.stdout, outs[0].stdout)
        self.assertEqual(len(parse(outs[0].stdout)), 2)

    def test_failed_rows_give_status_1_after_every_row(self):
        done = run_batch(["--batch"], b"m,f\n25,30\nabc,30\n25\n,30\n25,30\n")
        self.assertEqual(done.returncode, 1)
        rows = parse(done.stdout)
        self.assertEqual([r["error"] != "" for r in rows], [False, True, True, True, False])
        self.assertEqual(done.stderr, b"vibrosel: 3 of 5 rows failed; see their column error\n")

    def test_statuses_of_what_cannot_be_read_or_written(self):
        missing = self.path("no such.csv")
        cases = [
            (["--batch"], b"m,mass\n25,25\n", 3,
             "vibrosel: the standard input: unknown column 'mass' in the header "
             "(the columns are m, Y1, Y3, Kz, f, a)\n"),
            (["--batch", missing], b"", 3,
             "vibrosel: cannot open '%s': No such file or directory\n" % missing),
            (["--batch", self.dir], b"", 3,
             "vibrosel: cannot read '%s': Is a directory\n" % self.dir),
            (["--batch", "--plot", self.path("no/such/folder.svg")], b"m\n25\n", 4,
             "vibrosel: cannot write the picture to '%s': No such file or directory\n"
             % self.path("no/such/folder.svg")),
            (["--batch", "--plot", self.path("none.svg")], b"m\n", 4,
             "vibrosel: no picture: the batch has no row\n"),
            (["--batch", "--plot", self.path("bad.svg")], b"m,Kz\n25,0\n", 4,
             "vibrosel: no picture: the first row stops before the isolation efficiency "
             "(Floating point division by zero.)\n"),
        ]
        for args, stdin, status, message in cases:
            with self.subTest(args=args):
                done = run_batch(args, stdin)
                self.assertEqual(done.returncode, status)
                self.assertEqual(done.stderr.decode(), message)
        self.assertFalse(os.path.exists(self.path("none.svg")))
        self.assertFalse(os.path.exists(self.path("bad.svg")))
        with open("/dev/full", "wb") as full:
            done = subprocess.run([VIBROSEL, "--batch"], input=b"m\n25\n", stdout=full,
                                  stderr=subprocess.PIPE, env=batch_env(), timeout=60)
        self.assertEqual(done.returncode, 4)
        self.assertEqual(done.stderr, b"vibrosel: cannot write to the standard output: "
                                      b"No space left on device\n")

    def test_a_wrong_command_line_is_status_2(self):
        for args, complaint in [
            (["--plot", "x.svg"], "vibrosel: option only for a batch run (--batch) '--plot'"),
            (["--batch", "a.csv", "b.csv"], "vibrosel: unexpected argument 'b.csv'"),
            (["--batch", "--plot"], "vibrosel: option needs a file name '--plot'"),
            (["--batch", "--batch"], "vibrosel: repeated option '--batch'"),
            (["--batch", "-platform", "offscreen"], "vibrosel: unexpected argument '-platform'"),
            (["--batch="], "vibrosel: empty file name in '--batch='"),
            # The value of a Qt option is no option of ours: a window's command line.
            (["-qwindowtitle", "--batch", "x"], "vibrosel: unexpected argument 'x'"),
        ]:
            with self.subTest(args=args):
                done = run_batch(args, b"m\n25\n")
                self.assertEqual((done.returncode, done.stdout), (2, b""))
                self.assertEqual(done.stderr.decode().split("\n")[0], complaint)
                self.assertIn("\nUsage: vibrosel", done.stderr.decode())


NUMBER = re.compile(r"^[-+]?\d+(\.\d+)?(e-?\d+)?%?[,.;:]?$")


class PictureTest(TempDir):
    """The picture of the first row: well-formed SVG that scales, with
    nothing in it that could run, its texts made of numbers and the
    catalogue's words in the program's language, and a typed text that is
    not a figure never in it."""

    def picture(self, env, stdin=b"m,f\n25,30\n100,400\n"):
        path = self.path("picture.svg")
        done = run_batch(["--batch", "--plot", path], stdin, env)
        self.assertEqual(done.returncode, 0, done.stderr)
        with open(path, "rb") as f:
            return ET.fromstring(f.read())

    def check_picture(self, root, words):
        ns = "{http://www.w3.org/2000/svg}"
        self.assertEqual(root.tag, ns + "svg")
        self.assertRegex(root.get("viewBox"), r"^0 0 400 \d+$")
        for element in root.iter():
            self.assertNotIn(element.tag[len(ns):], ("script", "foreignObject", "a", "image"))
            self.assertFalse([a for a in element.attrib if a.lower().startswith("on")])
        # Each word of the catalogue, split at blanks, with a figure in
        # place of each placeholder.
        patterns = {re.compile(re.sub(r"%\d", lambda _: r"[-\d.]+", re.escape(token)))
                    for word in words for token in word.split()}
        texts = [e.text or "" for e in root.iter(ns + "text")]
        texts += [root.find(ns + "title").text, root.find(ns + "desc").text]
        for text in texts:
            for token in text.split():
                known = NUMBER.match(token) or token in ("f0", "f") or any(
                    p.fullmatch(token) or p.fullmatch(token.rstrip(";.")) for p in patterns)
                self.assertTrue(known, (token, text))
        return texts

    def test_in_russian_and_in_english(self):
        entries = plot_words()
        for env, words, title in [
            ({"LANG": "ru_RU.UTF-8", "LC_ALL": "ru_RU.UTF-8", "LANGUAGE": ""},
             [e.source for e in entries], entries[0].source),
            ({"LANG": "en_US.UTF-8", "LC_ALL": "en_US.UTF-8", "LANGUAGE": ""},
             [e.translation for e in entries], entries[0].translation),
        ]:
            with self.subTest(env=env["LANG"]):
                root = self.picture(env)
                texts = self.check_picture(root, words)
                self.assertEqual(root.find("{http://www.w3.org/2000/svg}title").text, title)
                # The figures of the first row, as the batch writes them.
                self.assertTrue(any("11.4415" in t for t in texts), texts)
                self.assertTrue(any("0.5609" in t and "43.91" in t for t in texts), texts)

    def test_the_guides_picture_is_the_programs(self):
        kept = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "docs",
                            "images", "vibrosel-plot.ru.svg")
        path = self.path("picture.svg")
        done = run_batch(["--batch", "--plot", path], b"m\n25\n",
                         {"LANG": "ru_RU.UTF-8", "LC_ALL": "ru_RU.UTF-8", "LANGUAGE": ""})
        self.assertEqual(done.returncode, 0, done.stderr)
        with open(path, "rb") as made, open(kept, "rb") as guide:
            self.assertEqual(made.read(), guide.read(),
                             "make docs/images/vibrosel-plot.ru.svg again as docs/vibrosel.md says")

    def test_the_same_figure_however_typed_gives_the_same_picture(self):
        ru = {"LANG": "ru_RU.UTF-8", "LC_ALL": "ru_RU.UTF-8", "LANGUAGE": ""}
        first = ET.tostring(self.picture(ru, b"m,f\n25,30\n"))
        again = ET.tostring(self.picture(ru, b'f,m,a\n"3e1"," +25,0000 ",10.00001\n'))
        self.assertEqual(first, again)

    def test_a_text_like_markup_gives_no_picture(self):
        path = self.path("picture.svg")
        done = run_batch(["--batch", "--plot", path], b'm\n"<svg onload=alert(1)>"\n25\n')
        self.assertEqual(done.returncode, 4)
        self.assertFalse(os.path.exists(path))
        self.assertIn(b"not a valid floating point value", done.stderr)
        self.assertEqual(len(parse(done.stdout)), 2)


class ParallelTest(TempDir):
    """A batch split by GNU parallel into chunks run side by side on the
    local cores, joined as the guide shows, is the single run."""

    def rows(self, count, bad):
        rng = random.Random(24)
        rows = []
        for i in range(count):
            row = [str(rng.choice([5, 12.5, 25, 100, 250])), str(rng.randint(50, 300)),
                   str(rng.randint(50, 300)), "%.1f" % rng.uniform(1, 80),
                   str(rng.choice([5, 11.4415, 30, 60, 400, 1000])), str(rng.randint(1, 20))]
            if bad and i % 97 == 5:
                row[rng.randrange(6)] = rng.choice(["abc", "", "0", "1e400", "2,5"])
            rows.append(row)
        return rows

    def split(self, path):
        env = batch_env({"LANG": "ru_RU.UTF-8", "LC_ALL": "ru_RU.UTF-8", "LANGUAGE": "",
                         "HOME": self.dir, "TMPDIR": self.dir,
                         "PARALLEL_HOME": os.path.join(self.dir, ".parallel")})
        command = ("parallel --pipe --header : --keep-order --block 20k %s --batch < %s"
                   % (shlex.quote(VIBROSEL), shlex.quote(path)))
        raw = subprocess.run(["bash", "-c", command], capture_output=True, env=env,
                             timeout=300)
        joined = subprocess.run(
            ["bash", "-o", "pipefail", "-c",
             command + " | awk 'NR == 1 { header = $0 } NR == 1 || $0 != header'"],
            capture_output=True, env=env, timeout=300)
        single = subprocess.run([VIBROSEL, "--batch", path], capture_output=True, env=env,
                                timeout=300)
        return raw, joined, single

    def test_split_and_joined_equals_one_run(self):
        for bad in (False, True):
            with self.subTest(bad_rows=bad):
                path = self.write("rows.csv", csv_text(INPUTS, self.rows(5000, bad)))
                raw, joined, single = self.split(path)
                header = single.stdout.split(b"\n", 1)[0] + b"\n"
                # It was split: every chunk wrote its own header.
                self.assertGreater(raw.stdout.count(header), 3)
                self.assertEqual(joined.stdout, single.stdout)
                self.assertEqual(len(parse(single.stdout)), 5000)
                # parallel's status: how many chunks had a row that failed.
                self.assertEqual(single.returncode, 1 if bad else 0)
                self.assertEqual(joined.returncode != 0, bad, joined.stderr)


if __name__ == "__main__":
    sys.argv = [sys.argv[0]] + sys.argv[5:]
    unittest.main(verbosity=2)
