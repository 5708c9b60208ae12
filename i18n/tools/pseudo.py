#!/usr/bin/env python3
"""Makes the pseudo-language's catalogue from a catalogue of a real one: the
same entries, each translated into its own source text lengthened by about
40 % and wrapped in markers, line by line ("  ВВЕДИТЕ" becomes
"  [ВВЕДИТЕ~~~]"). Blanks at either end of a line stay outside the markers,
where they place the text. A text the pseudo-language shows proves that it
went through the catalogue; a text that comes out unmarked did not.

  pseudo.py LANGUAGE IN OUT      (IN and OUT .po or .ts, by their endings)
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import catalogues  # noqa: E402

OPEN, CLOSE, PAD = "[", "]", "~"


def pseudo_line(line):
    core = line.strip(" ")
    if not core:
        return line
    lead = line[:len(line) - len(line.lstrip(" "))]
    trail = line[len(line.rstrip(" ")):]
    # The markers count towards the 40 %.
    pad = max(0, math.ceil(len(core) * 0.4) - 2)
    return lead + OPEN + core + PAD * pad + CLOSE + trail


def pseudo(text):
    return "\n".join(pseudo_line(line) for line in text.split("\n"))


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    language, source, target = sys.argv[1:]
    entries = catalogues.read(source)
    for e in entries:
        e.translation = pseudo(e.source)
        e.fuzzy = False
    os.makedirs(os.path.dirname(os.path.abspath(target)), exist_ok=True)
    catalogues.write(target, entries, language)
    return 0


if __name__ == "__main__":
    sys.exit(main())
