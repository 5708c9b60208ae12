#!/usr/bin/env python3
"""The scripts a user types, on their command lines and their folders.

The scripts are copied into a temporary root with stand-ins for what would
install or build (ensure-packages.sh, web.sh, cmake and the fuzz targets),
which write each call to a log: nothing is installed or built, and the
checkout is left as it is. bench-startup.py is loaded as a module and run
with its measurements stood in for.

  scripts_test.py ROOT
"""
import contextlib
import importlib.util
import io
import os
import shutil
import signal
import socket
import stat
import subprocess
import sys
import tempfile
import unittest
import urllib.request
from unittest import mock

ROOT = None

# cmake: logs its arguments; a configure makes build.ninja and the list of
# fuzz targets (FAKE_FUZZERS, a folder of stand-in targets, or none), a
# build of a program's target makes a program that says it ran.
FAKE_CMAKE = r'''#!/usr/bin/python3
import os, sys
args = sys.argv[1:]
with open(os.environ["SANDBOX_LOG"], "a") as log:
    log.write("cmake " + " ".join(args) + "\n")
if "-B" in args:
    build = args[args.index("-B") + 1]
    os.makedirs(build, exist_ok=True)
    open(os.path.join(build, "build.ninja"), "w").close()
    lines = []
    fuzzers = os.environ.get("FAKE_FUZZERS")
    for name in sorted(os.listdir(fuzzers)) if fuzzers else []:
        expect = "planted" if "planted" in name else "clean"
        lines.append("\t".join([os.path.join(fuzzers, name), fuzzers, "64", "-", expect]))
    with open(os.path.join(build, "fuzz-targets.txt"), "w") as out:
        out.write("\n".join(lines) + "\n")
elif "--target" in args:
    build, target = args[args.index("--build") + 1], args[args.index("--target") + 1]
    os.makedirs(os.path.join(build, target), exist_ok=True)
    program = os.path.join(build, target, target)
    with open(program, "w") as out:
        out.write('#!/bin/sh\necho "%s ran: $*"\n' % target)
    os.chmod(program, 0o755)
'''

LOGGING_SCRIPT = '#!/bin/sh\necho "%s $*" >> "$SANDBOX_LOG"\n'
CLEAN_FUZZER = LOGGING_SCRIPT + 'echo "stat::number_of_executed_units: 7"\n'
PLANTED_FUZZER = LOGGING_SCRIPT + 'echo "==1== ERROR: libFuzzer: deadly signal"\nexit 1\n'


def write_program(path, text):
    with open(path, "w") as out:
        out.write(text)
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR | stat.S_IXGRP | stat.S_IXOTH)


class Sandbox:
    """A root with the scripts under test and stand-ins for the rest."""

    def __init__(self, folder):
        self.folder = folder
        self.root = os.path.join(folder, "root")
        self.log = os.path.join(folder, "log")
        scripts = os.path.join(self.root, "scripts")
        os.makedirs(scripts)
        for name in ("run.sh", "fuzz.sh", "serve.py", "test.sh"):
            shutil.copy2(os.path.join(ROOT, "scripts", name), scripts)
        # web.sh is a stand-in for run.sh; the real one is here under its own name.
        shutil.copy2(os.path.join(ROOT, "scripts", "web.sh"), os.path.join(scripts, "real-web.sh"))
        for name in ("ensure-packages.sh", "web.sh"):
            write_program(os.path.join(scripts, name), LOGGING_SCRIPT % name)
        bin_folder = os.path.join(folder, "bin")
        os.makedirs(bin_folder)
        write_program(os.path.join(bin_folder, "cmake"), FAKE_CMAKE)
        self.fuzzers = os.path.join(folder, "fuzzers")
        os.makedirs(self.fuzzers)
        write_program(os.path.join(self.fuzzers, "alpha_fuzz"), CLEAN_FUZZER % "alpha_fuzz")
        write_program(os.path.join(self.fuzzers, "beta_planted_fuzz"),
                      PLANTED_FUZZER % "beta_planted_fuzz")
        open(self.log, "w").close()
        self.env = dict(os.environ, SANDBOX_LOG=self.log, FAKE_FUZZERS=self.fuzzers,
                        PATH=bin_folder + os.pathsep + os.environ.get("PATH", "/usr/bin:/bin"))

    def run(self, script, *args, env=None):
        result = subprocess.run([os.path.join(self.root, "scripts", script), *args],
                                env=dict(self.env, **(env or {})), capture_output=True,
                                text=True, timeout=120)
        return result

    def calls(self):
        """The log since the last call, one line a call."""
        with open(self.log) as log:
            lines = log.read().splitlines()
        open(self.log, "w").close()
        return lines


class ScriptTestCase(unittest.TestCase):
    def setUp(self):
        folder = tempfile.mkdtemp(prefix="scripts-test-")
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        self.box = Sandbox(folder)

    def assertRefused(self, result, script, reason):
        self.assertEqual(result.returncode, 2, result.stderr)
        lines = result.stderr.splitlines()
        self.assertEqual(lines[0], f"{script}: {reason}")
        self.assertTrue(lines[1].startswith(f"usage: {script} "), result.stderr)


class FuzzScript(ScriptTestCase):
    def test_a_wrong_command_line_is_refused_before_anything_is_done(self):
        for args, reason in [
            (["--run", "500"], "unknown option --run"),
            (["--runs"], "--runs needs a whole number above 0"),
            (["--runs", "alpha_fuzz"], "--runs needs a whole number above 0"),
            (["--time", "0"], "--time needs a whole number above 0"),
            (["--runs", "5", "--time", "5"], "--runs and --time exclude each other"),
            (["-\x1b[2J"], "unknown option $'-\\E[2J'"),
        ]:
            with self.subTest(args=args):
                self.assertRefused(self.box.run("fuzz.sh", *args), "fuzz.sh", reason)
                self.assertEqual(self.box.calls(), [])

    def test_a_name_that_is_no_target_is_refused_before_the_build(self):
        result = self.box.run("fuzz.sh", "alpha_fuzz", "relcalc_dialog_fuzz")
        self.assertRefused(result, "fuzz.sh", "no fuzz target is named relcalc_dialog_fuzz; "
                           "the targets: alpha_fuzz beta_planted_fuzz")
        calls = self.box.calls()
        self.assertTrue(any(" -DSUITE_FUZZ=ON" in call for call in calls), calls)
        self.assertFalse(any(call.startswith("cmake --build") for call in calls), calls)

    def test_runs_the_named_targets_after_building_the_whole_tree(self):
        result = self.box.run("fuzz.sh", "--runs", "500", "alpha_fuzz")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("(1 targets, 0 planted)", result.stderr)
        calls = self.box.calls()
        build = os.path.join(self.box.root, "build-fuzz")
        self.assertIn(f"cmake --build {build}", calls)
        ran = [call for call in calls if call.endswith(self.box.fuzzers)]
        self.assertEqual(len(ran), 1, calls)
        self.assertTrue(ran[0].startswith("alpha_fuzz -runs=500 "), ran)

        result = self.box.run("fuzz.sh")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("beta_planted_fuzz: trapped on its planted fault", result.stderr)
        self.assertIn("(1 targets, 1 planted)", result.stderr)

    def test_no_target_at_all_is_a_failure(self):
        result = self.box.run("fuzz.sh", env={"FAKE_FUZZERS": ""})
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertIn("no fuzz target to run", result.stderr)


class RunScript(ScriptTestCase):
    def test_programs_are_built_apart_from_the_tests_and_configured_once(self):
        result = self.box.run("run.sh", "relcalc", "--version")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout, "relcalc ran: --version\n")
        calls = self.box.calls()
        build = os.path.join(self.box.root, "build-run")
        self.assertIn(f"cmake -S {self.box.root} -B {build} -G Ninja -DBUILD_TESTING=OFF", calls)
        self.assertFalse(os.path.exists(os.path.join(self.box.root, "build")))

        result = self.box.run("run.sh", "--help")
        self.assertEqual(result.stdout, "relcalc ran: --help\n")
        self.assertEqual([call for call in self.box.calls() if " -S " in call], [])

        result = self.box.run("run.sh", "vibrosel")
        self.assertEqual(result.stdout, "vibrosel ran: \n")
        calls = self.box.calls()
        self.assertIn("ensure-packages.sh build gui", calls)
        self.assertTrue(any(" -S " in call for call in calls), calls)
        self.assertFalse(os.path.exists(os.path.join(self.box.root, "build")))

    def test_a_wrong_command_line_is_refused_before_anything_is_done(self):
        for args, reason in [
            (["vibrosell"], "there is no program vibrosell (relcalc, vibrosel, termavik or web)"),
            (["web", "80a"], "a port is a number from 1 to 65535, not 80a"),
            (["web", "0"], "a port is a number from 1 to 65535, not 0"),
            (["web", "65536"], "a port is a number from 1 to 65535, not 65536"),
            (["web", "8000", "8001"], "web takes at most a port"),
        ]:
            with self.subTest(args=args):
                self.assertRefused(self.box.run("run.sh", *args), "run.sh", reason)
                self.assertEqual(self.box.calls(), [])

    def test_a_taken_port_is_told_before_the_build(self):
        with socket.socket() as taken:
            taken.bind(("127.0.0.1", 0))
            taken.listen()
            port = taken.getsockname()[1]
            for command in (["run.sh", "web", str(port)],
                            ["serve.py", str(port), self.box.folder]):
                with self.subTest(command=command[0]):
                    result = self.box.run(*command)
                    self.assertEqual(result.returncode, 1, result.stderr)
                    self.assertRegex(
                        result.stderr,
                        rf"^run.sh: port {port} on 127.0.0.1 is in use \(another program listens "
                        r"on it\); choose another: \./scripts/run\.sh web \d+\n$")
                    self.assertNotIn("Traceback", result.stderr)
                    self.assertFalse(any(call.startswith("web.sh") for call in self.box.calls()))

    def test_serves_the_folder_until_interrupted(self):
        with open(os.path.join(self.box.folder, "index.html"), "w") as page:
            page.write("<p>site</p>")
        server = subprocess.Popen(
            [sys.executable, os.path.join(self.box.root, "scripts", "serve.py"), "0",
             self.box.folder], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        try:
            line = server.stdout.readline()
            self.assertRegex(line, r"^Serving the browser edition at http://127\.0\.0\.1:\d+/ ")
            address = line.split()[5]
            with urllib.request.urlopen(address + "index.html", timeout=60) as answer:
                self.assertEqual(answer.read(), b"<p>site</p>")
            server.send_signal(signal.SIGINT)
            self.assertEqual(server.wait(timeout=60), 0)
        finally:
            server.kill()
            server.wait()
            server.stdout.close()


def load_bench_startup():
    path = os.path.join(ROOT, "scripts", "bench-startup.py")
    spec = importlib.util.spec_from_file_location("bench_startup", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


class TestAndWebScripts(ScriptTestCase):
    def test_a_wrong_argument_is_refused_before_anything_is_done(self):
        for script, shown, args, reason in [
            ("test.sh", "test.sh", ["--sanitise"], "unknown argument --sanitise"),
            ("test.sh", "test.sh", ["--sanitize", "x"], "unknown argument x"),
            ("real-web.sh", "web.sh", ["--tests"], "unknown argument --tests"),
            ("real-web.sh", "web.sh", ["-\x1b[2J"], "unknown argument $'-\\E[2J'"),
        ]:
            with self.subTest(script=script, args=args):
                self.assertRefused(self.box.run(script, *args), shown, reason)
                self.assertEqual(self.box.calls(), [])

    def test_help_is_the_usage(self):
        for script, shown in [("test.sh", "test.sh"), ("real-web.sh", "web.sh")]:
            result = self.box.run(script, "--help")
            self.assertEqual(result.returncode, 0)
            self.assertTrue(result.stdout.startswith(f"usage: {shown} "), result.stdout)
            self.assertEqual(self.box.calls(), [])


class BenchStartup(unittest.TestCase):
    """Started on cores 3 and 4 of a larger machine: the runs go to one of
    them, Xvfb to the other, never to a core the caller did not give."""

    def run_main(self, *args):
        bench = load_bench_startup()
        pinned, xvfb = [], []

        def one_round(env, rounds, baseline):
            runs = {name: [{"wall": 2.0, "cpu": 1.0, "rss": 3.0, "enter": 0.5}] * rounds
                    for name in bench.RUNS}
            return runs

        def start_xvfb(cpu):
            xvfb.append(cpu)
            return mock.Mock(), ":9"

        out = io.StringIO()
        with mock.patch.object(sys, "argv", ["bench-startup.py", *args]), \
                mock.patch.object(bench, "PROBE", __file__), \
                mock.patch.object(bench, "measure", one_round), \
                mock.patch.object(bench, "start_xvfb", start_xvfb), \
                mock.patch.object(bench.os, "sched_getaffinity", return_value={3, 4}), \
                mock.patch.object(bench.os, "cpu_count", return_value=8), \
                mock.patch.object(bench.os, "sched_setaffinity",
                                  side_effect=lambda pid, cpus: pinned.append(cpus)), \
                contextlib.redirect_stdout(out):
            bench.main()
        return pinned, xvfb, out.getvalue()

    def test_xvfb_runs_on_another_core_of_the_callers_set_and_one_round_is_reported(self):
        pinned, xvfb, out = self.run_main("--rounds", "1")
        self.assertEqual(pinned, [{4}])
        self.assertEqual(xvfb, [3])
        self.assertIn("Xvfb: median [quartiles] over 1 rounds", out)
        self.assertIn("1.000x [1.000-1.000]", out)

    def test_a_core_outside_the_callers_set_or_no_round_is_refused(self):
        for args in (["--cpu", "0"], ["--rounds", "0"]):
            with self.subTest(args=args), contextlib.redirect_stderr(io.StringIO()):
                with self.assertRaises(SystemExit) as end:
                    self.run_main(*args)
                self.assertEqual(end.exception.code, 2)


if __name__ == "__main__":
    ROOT = os.path.abspath(sys.argv.pop(1))
    unittest.main()
