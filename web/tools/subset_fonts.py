#!/usr/bin/python3
"""subset_fonts.py --site DIR --source DIR --stamp FILE FACE... : the site's
fonts as WOFF2, cut to the characters its pages can show.

Each FACE is SOURCE.ttf=OUT.woff2=FAMILY[=cp866]: the TrueType font in
--source, written as DIR/fonts/OUT.woff2 with FAMILY as its name. The
characters are those of every text of the built site, in every language it
carries: the pages, their scripts and styles, the catalogues, and the texts
compiled into the pages' WebAssembly; with "=cp866" (the 80x25 screen's
face), also every character of code page 866, which relcalc draws. What a
user types into an edit box may lie outside them; the browser then takes
that character from another face.

The subset keeps everything that decides how a text is laid out: the
advance widths, kerning and every layout feature and the vertical metrics.
It leaves out the TrueType hinting (its instructions and their tables,
two thirds of each file): the browser lays out and draws the pages'
texts from the outlines, at their fractional positions, without them
(the browser tests hold every page pixel for pixel to the whole fonts); a
system that does follow a font's instructions at small sizes draws the
glyphs a little softer, never elsewhere nor wider. The fonts' licence asks of a modified version that its
files and names no longer use the original's trademark: the files and the
names inside them are renamed, their copyright and licence notices stay.

Nothing is made again while the fonts, the characters and this script are
what the stamp FILE recorded.
"""

import argparse
import hashlib
import html
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import wasm_pack  # noqa: E402

# Characters the browser itself may draw in a page's face: an overflowing
# text's ellipsis, a hyphenation's hyphen, a list's bullet.
BROWSER_CHARACTERS = "\u2026\u2010\u2022"

# The texts of the site are in these files; the rest (fonts, licences,
# pictures) shows no text in the site's faces.
TEXT_FILES = (".html", ".js", ".css", ".webmanifest", ".json")

# The Unicode blocks of the texts compiled into the pages: Latin with its
# supplements, Greek, Cyrillic, punctuation, letterlike symbols, arrows,
# mathematical operators, box drawing, blocks and shapes. A run of the data
# with a character elsewhere is no text but numbers that look like UTF-8.
_TEXT_BLOCKS = ((0x00A0, 0x024F), (0x0370, 0x03FF), (0x0400, 0x04FF), (0x2000, 0x206F),
                (0x20A0, 0x20CF), (0x2100, 0x21FF), (0x2200, 0x22FF), (0x2500, 0x25FF))

_JS_ESCAPE = re.compile(r"\\u\{([0-9a-fA-F]{1,6})\}|\\u([0-9a-fA-F]{4})|\\x([0-9a-fA-F]{2})")
_CSS_ESCAPE = re.compile(r"\\([0-9a-fA-F]{1,6})")


def _code_points(match):
    return "".join(chr(int(group, 16)) for group in match.groups() if group)


def _leb128(data, pos):
    value = shift = 0
    while True:
        byte = data[pos]
        pos += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            return value, pos


def _is_text(text):
    return text and all(c.isprintable() or c in "\n\t" for c in text) and all(
        ord(c) < 0x7F or any(low <= ord(c) <= high for low, high in _TEXT_BLOCKS) for c in text)


def wasm_strings(wasm):
    """The texts among a WebAssembly module's data: its NUL-separated runs
    that are whole UTF-8 of text characters (the C++ string literals)."""
    texts = []
    pos = 8  # magic and version
    while pos < len(wasm):
        section = wasm[pos]
        size, pos = _leb128(wasm, pos + 1)
        end = pos + size
        if section == 11:  # the data section: its segments' bytes
            count, at = _leb128(wasm, pos)
            for _ in range(count):
                flags, at = _leb128(wasm, at)
                if flags == 2:
                    _, at = _leb128(wasm, at)  # the memory's index
                if flags in (0, 2):
                    while wasm[at] != 0x0B:  # the offset's expression
                        at += 1
                    at += 1
                length, at = _leb128(wasm, at)
                for run in wasm[at:at + length].split(b"\0"):
                    try:
                        text = run.decode("utf-8")
                    except UnicodeDecodeError:
                        continue
                    if _is_text(text):
                        texts.append(text)
                at += length
        pos = end
    return texts


def site_characters(site):
    """Every character the site's texts hold, escapes decoded."""
    characters = set(chr(c) for c in range(0x20, 0x7F)) | set(BROWSER_CHARACTERS)
    for folder, folders, files in os.walk(site):
        folders[:] = sorted(f for f in folders if os.path.join(folder, f) != os.path.join(site, "fonts"))
        for name in sorted(files):
            if not name.endswith(TEXT_FILES):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8") as file:
                text = file.read()
            characters |= set(text)
            if name.endswith(".html"):
                characters |= set(html.unescape(text))
            elif name.endswith(".css"):
                characters |= set(_CSS_ESCAPE.sub(_code_points, text))
            else:
                characters |= set(_JS_ESCAPE.sub(_code_points, text))
            if name.endswith(".js") and wasm_pack.MARK in text:
                for string in wasm_strings(wasm_pack.wasm_of(path)):
                    characters |= set(string)
    return {c for c in characters if c.isprintable()}


def cp866_characters():
    return set(bytes(range(0x20, 0x7F)).decode("cp866") + bytes(range(0x80, 0x100)).decode("cp866"))


def renamed(font, family):
    """The font's names with FAMILY in place of the original's."""
    name = font["name"]
    style = name.getDebugName(2) or "Regular"
    postscript = family.replace(" ", "") + ("" if style == "Regular" else "-" + style.replace(" ", ""))
    full = family if style == "Regular" else family + " " + style
    new = {1: family, 3: postscript + " (subset)", 4: full, 6: postscript}
    for record in name.names:
        if record.nameID in new:
            record.string = new[record.nameID]
    name.names = [r for r in name.names if r.nameID not in (16, 17, 18, 21, 22)]


def subset(source, out, family, characters):
    from fontTools import subset as fontsubset
    from fontTools.ttLib import TTFont

    options = fontsubset.Options()
    options.flavor = "woff2"
    options.layout_features = ["*"]
    options.legacy_kern = True
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.notdef_outline = True
    options.hinting = False
    options.prune_unicode_ranges = False
    options.drop_tables += ["FFTM"]  # FontForge's time stamps
    font = TTFont(source)
    subsetter = fontsubset.Subsetter(options)
    subsetter.populate(unicodes=sorted(ord(c) for c in characters))
    subsetter.subset(font)
    renamed(font, family)
    fontsubset.save_font(font, out, options)


README = """\
The fonts of this site are subsets of the Liberation fonts, version 1.07.4,
as Debian's package fonts-liberation ships them: cut to the characters the
pages show and renamed, as their licence (COPYRIGHT, with the GNU General
Public License version 2 in GPL-2) asks of a modified version. Their source
is the whole fonts, in Debian's source package fonts-liberation; the subsets
are made from them by web/tools/subset_fonts.py of this site's source.

{faces}
"""


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--stamp", required=True)
    parser.add_argument("faces", nargs="+")
    args = parser.parse_args()

    text = site_characters(args.site)
    faces = []
    digest = hashlib.sha256(open(__file__, "rb").read())
    for face in args.faces:
        parts = face.split("=")
        if len(parts) not in (3, 4) or parts[3:] not in ([], ["cp866"]):
            raise SystemExit("subset_fonts.py: a face is SOURCE.ttf=OUT.woff2=FAMILY[=cp866], not " + face)
        source, out, family = os.path.join(args.source, parts[0]), parts[1], parts[2]
        characters = text | (cp866_characters() if parts[3:] else set())
        faces.append((source, os.path.join(args.site, "fonts", out), family, characters))
        with open(source, "rb") as file:
            digest.update(file.read())
        digest.update(("%s %s %s\n" % (out, family, "".join(sorted(characters)))).encode())
    key = digest.hexdigest()
    try:
        with open(args.stamp, encoding="ascii") as file:
            if file.read() == key and all(os.path.exists(face[1]) for face in faces):
                return 0
    except OSError:
        pass

    os.makedirs(os.path.join(args.site, "fonts"), exist_ok=True)
    for source, out, family, characters in faces:
        subset(source, out, family, characters)
    with open(os.path.join(args.site, "fonts", "README"), "w", encoding="utf-8") as file:
        file.write(README.format(faces="\n".join(
            "%s: %s, as %s" % (os.path.basename(out), os.path.basename(source), family)
            for source, out, family, _ in faces)))
    with open(args.stamp, "w", encoding="ascii") as file:
        file.write(key)
    return 0


if __name__ == "__main__":
    sys.exit(main())
