#!/usr/bin/env python3
"""Writes an XPM picture as an array of ready pixels that C++ code includes.

  xpm_to_pixels.py IN.xpm NAME OUT.h

The toolbar's strip is drawn by hand as an XPM file (a picture that image
editors open and a reviewer reads). Qt would parse that text at run time,
colour by colour and row by row, while the main window is being built; this
makes the 32-bit premultiplied ARGB pixels Qt keeps a picture in once, at
build time, so that the program only wraps them. Read: the XPM subset the
program's pictures use, colours as "#RRGGBB" or "None" under the "c" key,
any number of characters per pixel.
"""

import re
import sys


def fail(message):
    sys.exit("xpm_to_pixels: " + message)


def read_xpm(path):
    """Width, height and rows of 0xAARRGGBB words (premultiplied)."""
    with open(path, encoding="ascii") as f:
        text = re.sub(r"/\*.*?\*/", "", f.read(), flags=re.S)
    strings = re.findall(r'"((?:[^"\\]|\\.)*)"', text)
    if not strings:
        fail("no XPM strings in " + path)
    try:
        width, height, count, per_pixel = (int(v) for v in strings[0].split()[:4])
    except ValueError:
        fail("bad XPM header")
    if len(strings) != 1 + count + height:
        fail("expected %d colours and %d rows" % (count, height))
    colours = {}
    for line in strings[1 : 1 + count]:
        key, spec = line[:per_pixel], line[per_pixel:].split()
        if len(spec) != 2 or spec[0] != "c":
            fail("colour %r: only the \"c\" key is read" % line)
        value = spec[1]
        if value.lower() == "none":
            colours[key] = 0  # transparent: premultiplied, every channel is 0
        elif re.fullmatch(r"#[0-9A-Fa-f]{6}", value):
            colours[key] = 0xFF000000 | int(value[1:], 16)
        else:
            fail("colour %r: only #RRGGBB and None are read" % value)
    rows = []
    for line in strings[1 + count :]:
        if len(line) != width * per_pixel:
            fail("a row is not %d pixels wide" % width)
        keys = [line[i : i + per_pixel] for i in range(0, len(line), per_pixel)]
        if any(k not in colours for k in keys):
            fail("a pixel names no colour")
        rows.append([colours[k] for k in keys])
    return width, height, rows


def header(name, width, height, rows):
    words = ",\n".join("    " + ", ".join("0x%08Xu" % p for p in row) for row in rows)
    return ("// Made from an XPM file at build time; edit the XPM.\n"
            "#include <cstdint>\n"
            "static constexpr int %s_width = %d;\n"
            "static constexpr int %s_height = %d;\n"
            "static const std::uint32_t %s[] = {\n%s};\n"
            % (name, width, name, height, name, words))


def main():
    if len(sys.argv) != 4:
        fail("usage: xpm_to_pixels.py IN.xpm NAME OUT.h")
    source, name, target = sys.argv[1:]
    text = header(name, *read_xpm(source))
    with open(target, "w", encoding="ascii") as f:
        f.write(text)


if __name__ == "__main__":
    main()
