#!/usr/bin/env python3
"""termavik's catalogues against its sources: each catalogue holds exactly
the texts the sources mark (as Qt's lupdate finds them, run into a temporary
catalogue with the build's own arguments), with the same comments for the
translator, every one translated, and nothing left over that lupdate would
keep as obsolete.

  catalogue_test.py TOOLS LUPDATE CATALOGUE... -- LUPDATE-ARGUMENTS...

TOOLS is the suite's i18n/tools folder (for catalogues.py).
"""
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def marked(lupdate, arguments, catalogues):
    """What the sources mark: (context, source) -> comments."""
    with tempfile.TemporaryDirectory(prefix="termavik-catalogue-") as folder:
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


def check(path, wanted, catalogues):
    problems = []
    entries = catalogues.read(path)
    have = {(e.context, e.source): e for e in entries}
    for key in wanted:
        if key not in have:
            problems.append("missing: %r (context %r)" % (key[1], key[0]))
        elif have[key].comments != wanted[key]:
            problems.append("comment of %r (context %r) is %r, the source says %r"
                            % (key[1], key[0], have[key].comments, wanted[key]))
    for key, e in have.items():
        if key not in wanted:
            problems.append("no source marks: %r (context %r)" % (key[1], key[0]))
        elif not e.translation or e.fuzzy:
            problems.append("not translated: %r (context %r)" % (key[1], key[0]))
    if len(have) != len(entries):
        problems.append("a text stands twice in one context")
    for context, source in left_over(path):
        problems.append("left over: %r (context %r)" % (source, context))
    return problems


def main():
    if "--" not in sys.argv or len(sys.argv) < 5:
        sys.exit(__doc__)
    split = sys.argv.index("--")
    tools, lupdate, paths = sys.argv[1], sys.argv[2], sys.argv[3:split]
    sys.path.insert(0, tools)
    import catalogues

    wanted = marked(lupdate, sys.argv[split + 1:], catalogues)
    if not wanted:
        print("lupdate found no marked text in the sources")
        return 1
    failed = False
    for path in paths:
        problems = check(path, wanted, catalogues)
        for problem in problems:
            print("%s: %s" % (path, problem))
        print("%s: %s" % (path, "FAILED" if problems else
                          "the %d marked texts, every one translated" % len(wanted)))
        failed = failed or bool(problems)
    if failed:
        print("Bring the catalogues up to date with: cmake --build BUILD --target "
              "termavik_update_catalogues, then translate what is new.")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
