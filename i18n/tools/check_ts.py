#!/usr/bin/env python3
"""A program's Qt Linguist catalogues against the sources they translate:
Qt's lupdate reads the texts the sources mark into a fresh catalogue in a
temporary folder (with the build's own arguments), and each catalogue must
hold exactly those texts, once each, with the same comments for the
translator, every one translated, keeping the placeholders (%1, %2, ...) of
its source and the blanks it begins with (a unit written after a number, a
caption moved to the right), and nothing that lupdate would keep as
obsolete.

  check_ts.py LUPDATE UPDATE-TARGET CATALOGUE... -- LUPDATE-ARGUMENTS...

UPDATE-TARGET is the build's target that brings the catalogues up to date,
named in the message of a failure. Exit status 0 when every catalogue is
complete, 1 with a line for each fault.
"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import catalogues  # noqa: E402


def marked(lupdate, arguments):
    """What the sources mark: (context, source) -> comments."""
    with tempfile.TemporaryDirectory(prefix="catalogue-check-") as folder:
        path = os.path.join(folder, "marked.ts")
        subprocess.run([lupdate] + arguments + ["-ts", path], check=True)
        return {(e.context, e.source): e.comments for e in catalogues.read(path)}


def left_over(path):
    """Entries that lupdate marks as no longer used."""
    kinds = ("obsolete", "vanished")
    return [(c.findtext("name"), m.findtext("source"))
            for c in ET.parse(path).getroot().iter("context")
            for m in c.iter("message")
            if m.find("translation") is not None and m.find("translation").get("type") in kinds]


def translation_faults(e):
    placeholders = sorted(re.findall(r"%\d", e.source))
    if sorted(re.findall(r"%\d", e.translation)) != placeholders:
        yield "placeholders %s lost: %r" % (" ".join(placeholders), e.translation)
    lead = e.source[:len(e.source) - len(e.source.lstrip(" "))]
    if not e.translation.startswith(lead) or e.translation[len(lead):].startswith(" "):
        yield "leading blanks changed: %r for %r" % (e.translation, e.source)


def check(path, wanted):
    problems = []
    entries = catalogues.read(path)
    have = {(e.context, e.source): e for e in entries}
    for key in sorted(wanted):
        if key not in have:
            problems.append("missing: %r (context %r)" % (key[1], key[0]))
        elif have[key].comments != wanted[key]:
            problems.append("comment of %r (context %r) is %r, the source says %r"
                            % (key[1], key[0], have[key].comments, wanted[key]))
    for key, e in sorted(have.items()):
        if key not in wanted:
            problems.append("no source marks: %r (context %r)" % (key[1], key[0]))
        elif not e.translation or e.fuzzy:
            problems.append("not translated: %r (context %r)" % (key[1], key[0]))
        else:
            problems += list(translation_faults(e))
    if len(have) != len(entries):
        problems.append("a text stands twice in one context")
    for context, source in left_over(path):
        problems.append("left over: %r (context %r)" % (source, context))
    return problems


def main():
    if "--" not in sys.argv or sys.argv.index("--") < 4:
        sys.exit(__doc__)
    split = sys.argv.index("--")
    lupdate, target, paths = sys.argv[1], sys.argv[2], sys.argv[3:split]
    wanted = marked(lupdate, sys.argv[split + 1:])
    if not wanted:
        print("lupdate found no marked text in the sources")
        return 1
    failed = False
    for path in paths:
        problems = check(path, wanted)
        for problem in problems:
            print("%s: %s" % (path, problem))
        print("%s: %s" % (path, "FAILED" if problems else
                          "the %d marked texts, every one translated" % len(wanted)))
        failed = failed or bool(problems)
    if failed:
        print("Bring the catalogues up to date with: cmake --build BUILD --target %s, then "
              "translate what is new." % target)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
