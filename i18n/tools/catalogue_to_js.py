#!/usr/bin/env python3
"""Turns catalogues into a script for the pages: the translations of one
program's (or the site's) texts, keyed by context and source text as the
desktop looks them up, so that a page speaks the same words as its program
without a second copy of any text.

  catalogue_to_js.py --name NAME --out FILE.js LANGUAGE=CATALOGUE...

The script adds suiteCatalogues[NAME][LANGUAGE] = {"CONTEXT\\u0004SOURCE":
TRANSLATION} (no context: the source text alone), a plain data file that a
page loads with a <script> element, which works from file:// too.
"""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import catalogues  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--name", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("catalogues", nargs="*", metavar="LANGUAGE=FILE")
    args = parser.parse_args()
    languages = {}
    for given in args.catalogues:
        language, _, path = given.partition("=")
        table = languages.setdefault(language, {})
        for e in catalogues.read(path):
            if e.translation and not e.fuzzy:
                key = e.context + "\u0004" + e.source if e.context else e.source
                table[key] = e.translation
    data = json.dumps(languages, ensure_ascii=False, sort_keys=True, separators=(",", ":"))
    text = ("// Made by i18n/tools/catalogue_to_js.py from the catalogues; do not edit.\n"
            "(window.suiteCatalogues = window.suiteCatalogues || {})[%s] = %s;\n"
            % (json.dumps(args.name), data))
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    with open(args.out, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
