"""The catalogue tools of i18n/tools: what they read and write must be what
translators' tools (msgfmt, Qt's lrelease) read, and the pseudo-language
must keep every text's place."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.environ.get("SUITE_I18N_TOOLS", ""))
import catalogues  # noqa: E402
import pseudo  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
TOOLS = os.environ.get("SUITE_I18N_TOOLS", "")


class Pseudo(unittest.TestCase):
    def test_lengthens_marks_and_keeps_blanks_and_lines(self):
        cases = [
            ("Расчет", "[Расчет~]"),
            ("  ВВЕДИТЕ ЧИСЛО  ", "  [ВВЕДИТЕ ЧИСЛО~~~~]  "),
            ("Кол-во\nплат", "[Кол-во~]\n[плат]"),
            ("a", "[a]"),
            ("   ", "   "),
            ("", ""),
            ("Enter a value between %1 and %2.", "[Enter a value between %1 and %2.~~~~~~~~~~~]"),
        ]
        for source, expected in cases:
            self.assertEqual(pseudo.pseudo(source), expected, source)

    def test_about_forty_percent_longer(self):
        text = "ВВЕДИТЕ  МАКСИМАЛЬНУЮ РАБОЧУЮ ТЕМПЕРАТУРУ ИЗДЕЛИЯ"
        self.assertAlmostEqual(len(pseudo.pseudo(text)) / len(text), 1.4, delta=0.03)


class Formats(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()

    def tearDown(self):
        shutil.rmtree(self.dir)

    def test_po_reads_back_and_msgfmt_takes_it(self):
        entries = catalogues.read(os.path.join(HERE, "en.po"))
        by_source = {(e.context, e.source): e for e in entries}
        self.assertEqual(by_source[("", 'Текст "в кавычках"\\\n')].translation,
                         'A "quoted" text\\\n')
        self.assertEqual(by_source[("door", "Выход")].translation, "Way out")
        self.assertTrue(by_source[("", "Неточный перевод")].fuzzy)
        path = os.path.join(self.dir, "out.po")
        catalogues.write(path, entries, "en")
        again = catalogues.read(path)
        self.assertEqual([(e.context, e.source, e.translation) for e in again],
                         [(e.context, e.source, e.translation) for e in entries])
        if shutil.which("msgfmt"):
            subprocess.run(["msgfmt", "--check", "-o", os.devnull, path], check=True)

    def test_ts_reads_back_and_lrelease_takes_it(self):
        entries = [catalogues.Entry("Form1", "Масса блока", "Unit mass"),
                   catalogues.Entry("Form1", "  <b>&amp;</b>\n", "  <b>&amp;</b>\n"),
                   catalogues.Entry("CSourceDataDlg", "Расчет", "")]
        path = os.path.join(self.dir, "p_en.ts")
        catalogues.write(path, entries, "en")
        again = catalogues.read(path)
        self.assertEqual([(e.context, e.source, e.translation) for e in again],
                         [(e.context, e.source, e.translation) for e in entries])
        lrelease = shutil.which("lrelease") or "/usr/lib/qt6/bin/lrelease"
        if os.path.exists(lrelease):
            subprocess.run([lrelease, "-silent", path, "-qm", os.path.join(self.dir, "p.qm")],
                           check=True)

    def test_pages_script_holds_contexts_and_leaves_out_untranslated(self):
        out = os.path.join(self.dir, "c.js")
        subprocess.run([sys.executable, os.path.join(TOOLS, "catalogue_to_js.py"), "--name",
                        "demo", "--out", out, "en=" + os.path.join(HERE, "en.po")], check=True)
        with open(out, encoding="utf-8") as f:
            text = f.read()
        data = json.loads(text[text.index("] = ") + 4:].rstrip().rstrip(";"))
        self.assertEqual(data["en"]["Расчет"], "Calculate")
        self.assertEqual(data["en"]["door\u0004Выход"], "Way out")
        self.assertNotIn("Пустой перевод", data["en"])
        self.assertNotIn("Неточный перевод", data["en"])

    def test_compiling_refuses_a_text_the_encoding_cannot_hold(self):
        path = os.path.join(self.dir, "bad.po")
        catalogues.write(path, [catalogues.Entry("", "Градус", "Degree ™")], "en")
        result = subprocess.run([sys.executable, os.path.join(TOOLS, "po_to_cpp.py"),
                                 "--function", "x::Y", "--encoding", "cp866", "--out",
                                 os.path.join(self.dir, "x.cpp"), "en=" + path],
                                capture_output=True, text=True)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("cp866", result.stderr)


if __name__ == "__main__":
    unittest.main()
