#!/usr/bin/env python3
"""Writes a PNG picture as an XPM array that C++ code includes.

  png_to_xpm.py IN.png NAME OUT.xpm

The program reads its window icon from arrays in memory, which Qt's own XPM
reader takes at once, whereas reading an image file first goes through the
image-format plug-ins. The PNG files stay the one source of the picture
(installed, shown in the About box and on the web page); this makes the array
from them at build time. Read: non-interlaced 8-bit greyscale, RGB, palette
and RGBA pictures, with or without transparency. Every pixel must be either
opaque or fully transparent, which is all that XPM can say.
"""

import struct
import sys
import zlib

# Characters that may stand for a colour inside a C string.
KEYS = ".#abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-*/=<>()[]{}!$%&@^~;:,_|"
CHANNELS = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}


def fail(message):
    sys.exit("png_to_xpm: " + message)


def chunks(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        fail("not a PNG file")
    pos = 8
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos : pos + 4])
        kind = data[pos + 4 : pos + 8]
        yield kind, data[pos + 8 : pos + 8 + length]
        pos += 12 + length


def unfilter(raw, width, height, bpp):
    """The scanlines with the PNG row filters undone."""
    stride = width * bpp
    rows, prev, pos = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[pos], bytearray(raw[pos + 1 : pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + a) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + b) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 0xFF
            elif kind != 0:
                fail("unknown row filter %d" % kind)
        rows.append(bytes(line))
        prev = line
    return rows


def read_png(path):
    """Width, height and rows of (r, g, b, a) pixels."""
    with open(path, "rb") as f:
        data = f.read()
    header, palette, alphas, idat = None, [], b"", b""
    for kind, body in chunks(data):
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = [tuple(body[i : i + 3]) for i in range(0, len(body), 3)]
        elif kind == b"tRNS":
            alphas = body
        elif kind == b"IDAT":
            idat += body
    if header is None:
        fail("no header")
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or interlace != 0 or colour not in CHANNELS:
        fail("only non-interlaced 8-bit pictures are read")
    bpp = CHANNELS[colour]
    pixels = []
    for line in unfilter(zlib.decompress(idat), width, height, bpp):
        row = []
        for x in range(width):
            v = line[x * bpp : (x + 1) * bpp]
            if colour == 0:
                rgba = (v[0], v[0], v[0], 255)
            elif colour == 4:
                rgba = (v[0], v[0], v[0], v[1])
            elif colour == 2:
                rgba = (v[0], v[1], v[2], 255)
            elif colour == 3:
                alpha = alphas[v[0]] if v[0] < len(alphas) else 255
                rgba = palette[v[0]] + (alpha,)
            else:
                rgba = tuple(v)
            row.append(rgba)
        pixels.append(row)
    return width, height, pixels


def xpm(name, width, height, pixels):
    colours = {}
    for row in pixels:
        for r, g, b, a in row:
            if a not in (0, 255):
                fail("a pixel is partly transparent, which XPM cannot hold")
            colours.setdefault(None if a == 0 else "#%02X%02X%02X" % (r, g, b), len(colours))
    if len(colours) > len(KEYS):
        fail("more colours than one character can name")
    key = {colour: KEYS[i] for colour, i in colours.items()}
    lines = ["%d %d %d 1" % (width, height, len(colours))]
    lines += ["%s c %s" % (key[c], c or "None") for c in colours]
    for row in pixels:
        lines.append("".join(key[None if a == 0 else "#%02X%02X%02X" % (r, g, b)]
                             for r, g, b, a in row))
    body = ",\n".join('"%s"' % line for line in lines)
    return "/* XPM */\n/* Made from a PNG file at build time; edit the PNG. */\n" \
           "static const char* const %s[] = {\n%s};\n" % (name, body)


def main():
    if len(sys.argv) != 4:
        fail("usage: png_to_xpm.py IN.png NAME OUT.xpm")
    source, name, target = sys.argv[1:]
    text = xpm(name, *read_png(source))
    with open(target, "w", encoding="ascii") as f:
        f.write(text)


if __name__ == "__main__":
    main()
