#!/usr/bin/python3
"""stamp_worker.py --site DIR --template FILE : writes DIR/service-worker.js
from the template (web/site/service-worker.js) with the list of every file
of the site and a version made from their names and contents, so that any
change of the site makes a new worker, which replaces the old one and its
copy of the site on the next visit. Run after everything else of the site
is built; the worker is written again only when its text changes.
"""

import argparse
import hashlib
import json
import os
import sys

WORKER = "service-worker.js"


def site_files(site):
    """Every file of the site but the worker, as paths relative to it."""
    files = []
    for folder, folders, names in os.walk(site):
        folders.sort()
        for name in sorted(names):
            path = os.path.relpath(os.path.join(folder, name), site).replace(os.sep, "/")
            if path != WORKER:
                files.append(path)
    return sorted(files)


def version(site, files):
    digest = hashlib.sha256()
    for path in files:
        with open(os.path.join(site, path), "rb") as file:
            data = file.read()
        digest.update(b"%s\0%d\0" % (path.encode(), len(data)))
        digest.update(data)
    return digest.hexdigest()[:16]


def stamp(site, template):
    with open(template, encoding="utf-8") as file:
        text = file.read()
    if '"@VERSION@"' not in text or "/* @FILES@ */ []" not in text:
        raise SystemExit(template + ": no places for the version and the files")
    files = site_files(site)
    text = text.replace('"@VERSION@"', json.dumps(version(site, files))).replace(
        "/* @FILES@ */ []", json.dumps(files, ensure_ascii=False, indent=2))
    out = os.path.join(site, WORKER)
    try:
        with open(out, encoding="utf-8") as file:
            if file.read() == text:
                return
    except OSError:
        pass
    with open(out, "w", encoding="utf-8") as file:
        file.write(text)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--template", required=True)
    args = parser.parse_args()
    stamp(args.site, args.template)
    return 0


if __name__ == "__main__":
    sys.exit(main())
