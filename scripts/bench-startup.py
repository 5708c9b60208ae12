#!/usr/bin/env python3
"""Start-up of the desktop programs against bare Qt programs of our own.

bench-startup.py [--rounds N] [--cpu K] [--platform offscreen|xvfb|both] [--build]
                 [--baseline BUILD]

Runs every program as a whole process, exec to first paint, as a user starts
it: the benchmark library libfirst_paint_probe.so is preloaded and ends each
run at a first paint (see suite/bench/first_paint_probe.cpp), so the binaries
measured are the ones installed. All runs are pinned to one core (as taskset
does) and interleaved: each round runs every program once, in a shuffled
order, and each comparison is the median of the per-round ratios with its
quartiles, so that drift of a busy machine falls on both sides alike.
Needs a build with -DSUITE_BENCHMARKS=ON in build-bench (--build makes it).
--baseline BUILD also runs the two programs of another build folder (of an
earlier commit, say) in the same rounds and compares them with this one's.
"""
import argparse
import os
import random
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.path.join(ROOT, "build-bench")
PROBE = os.path.join(BUILD, "suite/bench/libfirst_paint_probe.so")
ENTER_LINE = re.compile(rb"first-paint-probe: enter-to-paint (\d+) ns")

# name: (program and arguments under build-bench, where the run ends)
RUNS = {
    "vibrosel": (["vibrosel/vibrosel"], "first"),
    "bare label": (["vibrosel/bench/bare_label_first_paint"], "first"),
    "bare window": (["vibrosel/bench/bare_window_first_paint"], "first"),
    "termavik dialog": (["termavik/termavik"], "first"),
    "bare dialog": (["termavik/bench/startup/bare_startup_bench", "dialog-then-window"], "first"),
    "termavik start-up": (["termavik/termavik"], "enter"),
    "bare start-up": (["termavik/bench/startup/bare_startup_bench", "dialog-then-window"], "enter"),
    "bare frame start-up": (["termavik/bench/startup/bare_startup_bench", "dialog-then-frame"],
                            "enter"),
}

# (what is compared, program, yardstick, measure)
COMPARISONS = [
    ("vibrosel exec to first paint", "vibrosel", "bare label", "wall"),
    ("vibrosel processor time", "vibrosel", "bare label", "cpu"),
    ("vibrosel peak memory", "vibrosel", "bare label", "rss"),
    ("vibrosel against a window with no text", "vibrosel", "bare window", "wall"),
    ("termavik exec to the dialog's paint", "termavik dialog", "bare dialog", "wall"),
    ("termavik processor time to the dialog", "termavik dialog", "bare dialog", "cpu"),
    ("termavik whole start-up", "termavik start-up", "bare start-up", "wall"),
    ("termavik Enter to main-window paint", "termavik start-up", "bare start-up", "enter"),
    ("termavik Enter to paint, against a frame", "termavik start-up", "bare frame start-up",
     "enter"),
    ("termavik peak memory", "termavik start-up", "bare start-up", "rss"),
]
UNITS = {"wall": "ms", "cpu": "ms", "enter": "ms", "rss": "MiB"}


def run_once(argv, mode, env):
    """One run: (wall ms, processor ms, peak MiB, Enter-to-paint ms or None)."""
    env = dict(env, FIRST_PAINT_PROBE=mode, LD_PRELOAD=PROBE)
    with tempfile.TemporaryFile() as err:
        start = time.perf_counter_ns()
        pid = os.posix_spawn(argv[0], argv, env, file_actions=[
            (os.POSIX_SPAWN_OPEN, 0, os.devnull, os.O_RDONLY, 0),
            (os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0),
            (os.POSIX_SPAWN_DUP2, err.fileno(), 2)])
        _, status, usage = os.wait4(pid, 0)
        wall = (time.perf_counter_ns() - start) / 1e6
        err.seek(0)
        output = err.read()
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{argv[0]} failed ({status}):\n{output.decode(errors='replace')}")
    enter = ENTER_LINE.search(output)
    if mode == "enter" and not enter:
        sys.exit(f"{argv[0]} never painted a window after Enter:\n{output.decode(errors='replace')}")
    return {"wall": wall, "cpu": (usage.ru_utime + usage.ru_stime) * 1e3,
            "rss": usage.ru_maxrss / 1024, "enter": int(enter.group(1)) / 1e6 if enter else None}


def quartiles(values):
    """(median, first quartile, third quartile); a single value is all three."""
    if len(values) < 2:
        return values[0], values[0], values[0]
    q1, q2, q3 = statistics.quantiles(values, n=4, method="inclusive")
    return q2, q1, q3


# (what is compared, program run from both builds, measure)
BASELINE_COMPARISONS = [
    ("vibrosel first paint against the baseline", "vibrosel", "wall"),
    ("termavik dialog's paint against the baseline", "termavik dialog", "wall"),
    ("termavik whole start-up against the baseline", "termavik start-up", "wall"),
    ("termavik Enter to paint against the baseline", "termavik start-up", "enter"),
]
BASELINE = " (baseline)"


def measure(env, rounds, baseline):
    programs = {name: ([os.path.join(BUILD, argv[0])] + argv[1:], mode)
                for name, (argv, mode) in RUNS.items()}
    if baseline:
        for _, name, _ in BASELINE_COMPARISONS:
            argv, mode = RUNS[name]
            programs[name + BASELINE] = ([os.path.join(baseline, argv[0])] + argv[1:], mode)
    for name, (argv, mode) in programs.items():  # warm the caches once
        run_once(argv, mode, env)
    results = {name: [] for name in programs}
    for _ in range(rounds):
        order = list(programs)
        random.shuffle(order)
        for name in order:
            results[name].append(run_once(*programs[name], env))
    return results


def report(title, results):
    print(f"\n{title}: median [quartiles] over {len(next(iter(results.values())))} rounds")
    comparisons = COMPARISONS + [(what, name, name + BASELINE, key)
                                 for what, name, key in BASELINE_COMPARISONS
                                 if name + BASELINE in results]
    for what, program, yardstick, key in comparisons:
        a = [r[key] for r in results[program]]
        b = [r[key] for r in results[yardstick]]
        ratio = quartiles([x / y for x, y in zip(a, b)])
        ma, mb, unit = quartiles(a), quartiles(b), UNITS[key]
        print(f"  {what:40} {ratio[0]:.3f}x [{ratio[1]:.3f}-{ratio[2]:.3f}]   "
              f"{ma[0]:.2f} [{ma[1]:.2f}-{ma[2]:.2f}] {unit} against "
              f"{mb[0]:.2f} [{mb[1]:.2f}-{mb[2]:.2f}] {unit}")


def xvfb_core(allowed, cpu):
    """The core for Xvfb: another of the cores this script may use than the
    runs' own, or that one where there is no other."""
    others = sorted(allowed - {cpu})
    return others[0] if others else cpu


def positive(text):
    value = int(text)
    if value < 1:
        raise argparse.ArgumentTypeError(f"{value} is not at least 1")
    return value


def start_xvfb(cpu):
    """A private X server for the whole run, on another core than the runs."""
    read, write = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
         "-noreset"],
        pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
        preexec_fn=lambda: os.sched_setaffinity(0, {cpu}))
    os.close(write)
    with os.fdopen(read) as display:
        number = display.readline().strip()
    if not number:
        server.kill()
        sys.exit("Xvfb did not start")
    return server, ":" + number


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    # The cores this script was started on (taskset), before it pins itself.
    allowed = os.sched_getaffinity(0)
    parser.add_argument("--rounds", type=positive, default=60)
    parser.add_argument("--cpu", type=int, default=max(allowed),
                        help="the core the runs are pinned to (one of those it was started on)")
    parser.add_argument("--platform", choices=["offscreen", "xvfb", "both"], default="both")
    parser.add_argument("--build", action="store_true", help="configure and build build-bench first")
    parser.add_argument("--baseline", help="another build folder to compare the programs with")
    args = parser.parse_args()
    if args.cpu not in allowed:
        parser.error(f"--cpu {args.cpu} is not one of the cores it may use: "
                     + ",".join(map(str, sorted(allowed))))
    if args.build:
        subprocess.run(["cmake", "-S", ROOT, "-B", BUILD, "-G", "Ninja", "-DSUITE_BENCHMARKS=ON",
                        "-DBUILD_TESTING=OFF", "-DCMAKE_BUILD_TYPE=RelWithDebInfo"], check=True)
        subprocess.run(["cmake", "--build", BUILD, "--target", "vibrosel", "termavik",
                        "bare_label_first_paint", "bare_window_first_paint",
                        "bare_startup_bench", "first_paint_probe"], check=True)
    if not os.path.exists(PROBE):
        sys.exit(f"{PROBE} is missing: build with -DSUITE_BENCHMARKS=ON (or pass --build)")
    # The same surroundings for every program: no settings, no session, no
    # accessibility bus, the program's texts in Russian as its users have them.
    home = tempfile.mkdtemp(prefix="bench-startup-")
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": home,
           "XDG_CONFIG_HOME": os.path.join(home, "config"),
           "XDG_RUNTIME_DIR": home, "LANG": os.environ.get("BENCH_LANG", "ru_RU.UTF-8"),
           "QT_ACCESSIBILITY": "0", "NO_AT_BRIDGE": "1"}
    os.sched_setaffinity(0, {args.cpu})
    print(f"pinned to core {args.cpu}; {args.rounds} interleaved rounds")
    try:
        if args.platform in ("offscreen", "both"):
            report("offscreen", measure(dict(env, QT_QPA_PLATFORM="offscreen"), args.rounds,
                                        args.baseline))
        if args.platform in ("xvfb", "both"):
            server, display = start_xvfb(xvfb_core(allowed, args.cpu))
            try:
                report("Xvfb", measure(dict(env, QT_QPA_PLATFORM="xcb", DISPLAY=display),
                                       args.rounds, args.baseline))
            finally:
                server.terminate()
                server.wait()
    finally:
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    main()
