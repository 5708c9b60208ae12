#!/usr/bin/env python3
"""The pages' own texts: those that an element marks with data-i18n or
data-i18n-html ("CATALOGUE" or "CATALOGUE|CONTEXT", see web/site/
language.js), its attributes named by data-i18n-attr, and the literal calls
tr("CATALOGUE", "text"[, "context"]) (or trIn(language, ...)) of the pages'
scripts.

  page_texts.py check NAME CATALOGUE FILE...   every text of NAME in FILEs
                                               translated, nothing stale
  page_texts.py update NAME CATALOGUE FILE...  adds the missing texts with an
                                               empty translation, for a
                                               translator to fill

FILEs are .html and .js files; texts of other catalogues are passed over.
"""
import html
import html.parser
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import catalogues  # noqa: E402

VOID = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source",
        "track", "wbr"}
CALL = re.compile(r'\btr(?:In\(\s*\w+\s*,|\()\s*"([^"]+)"\s*,\s*"((?:[^"\\]|\\.)*)"(?:\s*,\s*"((?:[^"\\]|\\.)*)")?')


def squeeze(text):
    return re.sub(r"\s+", " ", text).strip()


class _Texts(html.parser.HTMLParser):
    """Collects (catalogue, context, source) as the page's script sees them:
    an element's text, or its markup as the browser writes it back."""

    def __init__(self):
        super().__init__(convert_charrefs=False)
        self.found, self.open = [], []

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        for frame in self.open:
            if frame["html"]:
                frame["text"].append(self.get_starttag_text())
        for key in ("data-i18n", "data-i18n-html"):
            if key in a:
                name, _, context = a[key].partition("|")
                for attribute in filter(None, (a.get("data-i18n-attr") or "").split(",")):
                    self.found.append((name, context, squeeze(a.get(attribute) or "")))
                if tag not in VOID and not a.get("data-i18n-attr"):
                    self.open.append({"tag": tag, "depth": 0, "name": name, "context": context,
                                      "html": key == "data-i18n-html", "text": []})
                    return
        for frame in self.open:
            if frame["tag"] == tag:
                frame["depth"] += 1

    def handle_endtag(self, tag):
        if not self.open:
            return
        frame = self.open[-1]
        if frame["tag"] == tag and frame["depth"] == 0:
            self.open.pop()
            self.found.append((frame["name"], frame["context"], squeeze("".join(frame["text"]))))
            return
        if frame["tag"] == tag:
            frame["depth"] -= 1
        for f in self.open:
            if f["html"]:
                f["text"].append("</%s>" % tag)

    def handle_data(self, data):
        for frame in self.open:
            frame["text"].append(data if frame["html"] else data)

    def handle_entityref(self, name):
        for frame in self.open:
            frame["text"].append("&%s;" % name if frame["html"] else html.unescape("&%s;" % name))

    def handle_charref(self, name):
        for frame in self.open:
            frame["text"].append(html.unescape("&#%s;" % name))


def texts(files, name):
    found = []
    for path in files:
        with open(path, encoding="utf-8") as f:
            text = f.read()
        if path.endswith(".js"):
            for m in CALL.finditer(text):
                unquote = lambda s: s.encode().decode("unicode_escape").encode("latin-1").decode()
                found.append((m.group(1), unquote(m.group(3) or ""), unquote(m.group(2))))
        else:
            parser = _Texts()
            parser.feed(text)
            found += parser.found
    seen, out = set(), []
    for n, context, source in found:
        if n == name and source and (context, source) not in seen:
            seen.add((context, source))
            out.append((context, source))
    return out


def main():
    if len(sys.argv) < 5 or sys.argv[1] not in ("check", "update"):
        sys.exit(__doc__)
    mode, name, path, files = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    wanted = texts(files, name)
    entries = catalogues.read(path) if os.path.exists(path) else []
    have = {(e.context, e.source): e for e in entries}
    missing = [w for w in wanted if w not in have]
    if mode == "update":
        entries += [catalogues.Entry(c, s, "") for c, s in missing]
        language = os.path.splitext(os.path.basename(path))[0]
        catalogues.write(path, entries, language)
        print("%s: %d texts added" % (path, len(missing)))
        return 0
    stale = [k for k in have if k not in set(wanted)]
    untranslated = [k for k, e in have.items() if k in set(wanted) and not e.translation]
    for context, source in missing:
        print("%s: missing: %r (context %r)" % (path, source, context))
    for context, source in untranslated:
        print("%s: not translated: %r (context %r)" % (path, source, context))
    for context, source in stale:
        print("%s: no page uses: %r (context %r)" % (path, source, context))
    ok = not (missing or untranslated or stale)
    print("%s: %s" % (path, "every text of %s translated" % name if ok else "FAILED"))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
