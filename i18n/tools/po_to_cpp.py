#!/usr/bin/env python3
"""Compiles catalogues into a C++ source: one sorted table of suite::Message
for each language, and a function that returns them all as
suite::Catalogue (suite/catalogue.h).

  po_to_cpp.py --function NS::Name --out FILE.cpp [--encoding cp866]
               [--writable] LANGUAGE=CATALOGUE...

The texts are written in the given encoding (UTF-8 by default; relcalc keeps
its texts in CP866), as octal escapes wherever they are not printable
ASCII, and sorted by their bytes, as the lookup compares them. A translation
that the encoding cannot hold is an error, with its place. An entry without a
translation, or a fuzzy one, is left out, so the source text shows.

--writable puts each language's texts and table in writable data instead of
constants: in a statically linked program the read-only data of the C
library follows the program's own, and catalogues there would move the
library's start-up data into pages the program otherwise never touches
(the kernel maps a file's pages in blocks around each one touched, which a
run's peak memory counts).
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import catalogues  # noqa: E402


def literal(data):
    out = ['"']
    for b in data:
        if b in (0x22, 0x5C):
            out.append("\\" + chr(b))
        elif 0x20 <= b < 0x7F and b != 0x3F:  # '?' escaped: no trigraphs
            out.append(chr(b))
        else:
            out.append("\\%03o" % b)
    out.append('"')
    return "".join(out)


def encoded(text, encoding, where):
    try:
        return text.encode(encoding)
    except UnicodeEncodeError as e:
        sys.exit("%s: %r cannot be written in %s" % (where, text[e.start:e.end], encoding))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--function", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--encoding", default="utf-8")
    parser.add_argument("--writable", action="store_true")
    parser.add_argument("catalogues", nargs="*", metavar="LANGUAGE=FILE")
    args = parser.parse_args()

    namespace, _, function = args.function.rpartition("::")
    lines = ["// Made by i18n/tools/po_to_cpp.py from the catalogues; do not edit.",
             '#include <span>', '#include "suite/catalogue.h"', ""]
    if namespace:
        lines.append("namespace %s {" % namespace)
    lines.append("namespace {")
    names = []
    for given in args.catalogues:
        language, _, path = given.partition("=")
        rows = []
        for e in catalogues.read(path):
            if not e.translation or e.fuzzy:
                continue
            where = "%s (%r)" % (path, e.source[:40])
            rows.append(tuple(encoded(t, args.encoding, where)
                              for t in (e.context, e.source, e.translation)))
        rows.sort()
        for a, b in zip(rows, rows[1:]):
            if a[:2] == b[:2]:
                sys.exit("%s: %r stands twice" % (path, a[1].decode(args.encoding)))
        name = "kMessages_" + "".join(c if c.isalnum() else "_" for c in language)
        names.append((language, name, len(rows)))
        if not rows:
            lines.append("constexpr suite::Message* %s = nullptr;" % name)
            continue
        if args.writable:
            texts = name.replace("kMessages_", "kTexts_")
            pieces, offset, fields = [], 0, []
            for row in rows:
                for text in row:
                    fields.append("std::string_view(%s + %d, %d)" % (texts, offset, len(text))
                                  if text else "{}")
                    pieces.append(text)
                    offset += len(text)
            lines.append("char %s[] =" % texts)
            blob = b"".join(pieces)
            for at in range(0, len(blob), 60):
                lines.append("    %s" % literal(blob[at:at + 60]))
            lines[-1] += ";"
            lines.append("constinit suite::Message %s[] = {" % name)
            for i in range(0, len(fields), 3):
                lines.append("    {%s, %s, %s}," % tuple(fields[i:i + 3]))
        else:
            lines.append("constexpr suite::Message %s[] = {" % name)
            for context, source, translation in rows:
                lines.append("    {%s, %s, %s}," % (literal(context), literal(source),
                                                     literal(translation)))
        lines.append("};")
    lines.append("constexpr suite::Catalogue kCatalogues[] = {")
    for language, name, count in names:
        lines.append('    {"%s", std::span<const suite::Message>(%s, %d)},' % (language, name, count))
    if not names:
        lines.append("    {}")
    lines.append("};")
    lines.append("}  // namespace")
    lines.append("")
    lines.append("std::span<const suite::Catalogue> %s() {" % function)
    lines.append("    return std::span<const suite::Catalogue>(kCatalogues, %d);" % len(names))
    lines.append("}")
    if namespace:
        lines.append("}  // namespace %s" % namespace)
    text = "\n".join(lines) + "\n"
    # Written only when it changes, so that a build does not recompile it.
    try:
        with open(args.out, encoding="utf-8") as f:
            if f.read() == text:
                return 0
    except OSError:
        pass
    with open(args.out, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
