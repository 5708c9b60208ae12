#!/usr/bin/env python3
"""A Qt Linguist catalogue against the sources it translates: Qt's lupdate
reads the texts the sources mark into a fresh catalogue in a temporary
folder, which must hold exactly the texts of CATALOGUE (none missing, none
left over), and every one must be translated, keep the placeholders (%1, %2,
...) of its source and the blanks it begins with (a unit written after a
number, a caption moved to the right).

  catalogue_test.py LUPDATE CATALOGUE.ts SOURCE_FOLDER...

Exit status 0 when the catalogue is complete, 1 with a line for each fault.
"""
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.environ["SUITE_I18N_TOOLS"])
import catalogues  # noqa: E402


def marked_texts(lupdate, folders):
    """(context, source) of every text lupdate finds in the folders."""
    with tempfile.TemporaryDirectory(prefix="catalogue-test-") as folder:
        fresh = os.path.join(folder, "fresh.ts")
        subprocess.run([lupdate, "-silent", "-locations", "none", "-no-obsolete", *folders,
                        "-ts", fresh], check=True)
        return {(e.context, e.source) for e in catalogues.read(fresh)}


def faults(entries, wanted):
    have = {(e.context, e.source): e for e in entries}
    found = []
    for key in sorted(wanted - have.keys()):
        found.append("missing: %r (context %r)" % (key[1], key[0]))
    for key in sorted(have.keys() - wanted):
        found.append("no source marks: %r (context %r)" % (key[1], key[0]))
    for key in sorted(have.keys() & wanted):
        e = have[key]
        if not e.translation or e.fuzzy:
            found.append("not translated: %r" % e.source)
            continue
        placeholders = sorted(re.findall(r"%\d", e.source))
        if sorted(re.findall(r"%\d", e.translation)) != placeholders:
            found.append("placeholders %s lost: %r" % (" ".join(placeholders), e.translation))
        lead = e.source[:len(e.source) - len(e.source.lstrip(" "))]
        if not e.translation.startswith(lead) or e.translation[len(lead):].startswith(" "):
            found.append("leading blanks changed: %r for %r" % (e.translation, e.source))
    return found


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    lupdate, catalogue, folders = sys.argv[1], sys.argv[2], sys.argv[3:]
    found = faults(catalogues.read(catalogue), marked_texts(lupdate, folders))
    for fault in found:
        print("%s: %s" % (catalogue, fault))
    print("%s: %s" % (catalogue, "FAILED" if found else "every marked text translated"))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
