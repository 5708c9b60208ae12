"""Reading and writing the suite's catalogues: gettext's .po files (relcalc,
the pages' own texts) and Qt Linguist's .ts files (vibrosel, termavik).

A catalogue reads as a list of Entry: the context (msgctxt, or the .ts
context's name), the source text (msgid, <source>), the translation (msgstr,
<translation>; empty where there is none yet) and the translators'
comments. Only what the suite uses is read: no plural forms.
"""
import re
import xml.etree.ElementTree as ET
from dataclasses import dataclass, field


@dataclass
class Entry:
    context: str
    source: str
    translation: str
    comments: list = field(default_factory=list)
    fuzzy: bool = False


_ESCAPES = {"n": "\n", "t": "\t", "r": "\r", '"': '"', "\\": "\\", "a": "\a", "b": "\b",
            "f": "\f", "v": "\v"}


def _unquote(text, where):
    if not (len(text) >= 2 and text[0] == '"' and text[-1] == '"'):
        raise ValueError("%s: a quoted string was expected" % where)
    out, i, body = [], 0, text[1:-1]
    while i < len(body):
        c = body[i]
        if c == "\\":
            i += 1
            if i >= len(body) or body[i] not in _ESCAPES:
                raise ValueError("%s: unknown escape" % where)
            out.append(_ESCAPES[body[i]])
        elif c == '"':
            raise ValueError("%s: an unescaped quote" % where)
        else:
            out.append(c)
        i += 1
    return "".join(out)


def read_po(path):
    """The entries of a .po file, the header (empty msgid) left out."""
    entries, current, key, comments, fuzzy = [], None, None, [], False

    def finish():
        nonlocal current, comments, fuzzy
        if current is not None and current.get("msgid") is not None:
            if current["msgid"] != "":
                entries.append(Entry(current.get("msgctxt", ""), current["msgid"],
                                     current.get("msgstr", ""), comments, fuzzy))
        current, comments, fuzzy = None, [], False

    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            where = "%s:%d" % (path, number)
            line = line.rstrip("\n")
            if not line.strip():
                finish()
                continue
            if line.startswith("#~"):
                continue  # obsolete
            if line.startswith("#"):
                if current is not None and current.get("msgid") is not None:
                    finish()
                if line.startswith("#,") and "fuzzy" in line:
                    fuzzy = True
                elif line.startswith("#.") or line.startswith("# "):
                    comments.append(line[2:].strip())
                continue
            m = re.match(r'^(msgctxt|msgid|msgstr)\s+(".*")$', line)
            if m:
                if m.group(1) in ("msgctxt", "msgid") and current is not None and \
                        current.get("msgstr") is not None:
                    finish()
                if current is None:
                    current = {}
                key = m.group(1)
                current[key] = _unquote(m.group(2), where)
                continue
            if line.startswith('"') and current is not None and key:
                current[key] += _unquote(line, where)
                continue
            raise ValueError("%s: not a line of a .po file" % where)
    finish()
    return entries


def _quote(text):
    out = ['"']
    for c in text:
        if c == "\\":
            out.append("\\\\")
        elif c == '"':
            out.append('\\"')
        elif c == "\n":
            out.append("\\n")
        elif c == "\t":
            out.append("\\t")
        elif c == "\r":
            out.append("\\r")
        else:
            out.append(c)
    out.append('"')
    return "".join(out)


def write_po(path, entries, language, header_comment=""):
    with open(path, "w", encoding="utf-8") as f:
        if header_comment:
            for line in header_comment.splitlines():
                f.write("# %s\n" % line if line else "#\n")
        f.write('msgid ""\nmsgstr ""\n')
        f.write('"Content-Type: text/plain; charset=UTF-8\\n"\n')
        f.write('"Language: %s\\n"\n\n' % language)
        for e in entries:
            for c in e.comments:
                f.write("#. %s\n" % c)
            if e.context:
                f.write("msgctxt %s\n" % _quote(e.context))
            f.write("msgid %s\nmsgstr %s\n\n" % (_quote(e.source), _quote(e.translation)))


def read_ts(path):
    root = ET.parse(path).getroot()
    entries = []
    for context in root.iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else ""
            if kind in ("obsolete", "vanished"):
                continue
            comments = [t for t in (message.findtext("comment"),
                                    message.findtext("extracomment")) if t]
            entries.append(Entry(name, message.findtext("source") or "",
                                 (translation.text or "") if translation is not None else "",
                                 comments, kind == "unfinished"))
    return entries


def write_ts(path, entries, language):
    root = ET.Element("TS", version="2.1", language=language, sourcelanguage="ru_RU")
    contexts = {}
    for e in entries:
        context = contexts.get(e.context)
        if context is None:
            context = contexts[e.context] = ET.SubElement(root, "context")
            ET.SubElement(context, "name").text = e.context
        message = ET.SubElement(context, "message")
        ET.SubElement(message, "source").text = e.source
        for c in e.comments:
            ET.SubElement(message, "extracomment").text = c
        translation = ET.SubElement(message, "translation")
        translation.text = e.translation
        if not e.translation or e.fuzzy:
            translation.set("type", "unfinished")
    ET.indent(root)
    with open(path, "wb") as f:
        f.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        f.write(ET.tostring(root, encoding="utf-8"))
        f.write(b"\n")


def read(path):
    if path.endswith(".ts"):
        return read_ts(path)
    return read_po(path)


def write(path, entries, language):
    if path.endswith(".ts"):
        write_ts(path, entries, language)
    else:
        write_po(path, entries, language)
