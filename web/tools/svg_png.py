#!/usr/bin/python3
"""svg_png.py SVG SIZE OUT.png [SIZE OUT.png...] : draws a simple SVG
picture as square PNG images of the given sizes, for the browsers and
systems that want an icon as a bitmap.

It understands the elements of the site's own icon and no more: an <svg>
with a viewBox, and as its children <rect> (with rx), <circle>, <line> and
<polyline> with a fill or a stroke of round caps and joins, colours as #rgb
or #rrggbb. Anything else stops it with a message, rather than draw
something else than a browser would. Each pixel's coverage comes from its
distance to the shape's edge (anti-aliased over one pixel), shapes are laid
over each other in order.
"""

import math
import struct
import sys
import xml.etree.ElementTree as ET
import zlib

SVG = "{http://www.w3.org/2000/svg}"
SHAPES = ("rect", "circle", "line", "polyline")


class Unsupported(Exception):
    pass


def colour(text):
    text = (text or "").strip()
    if text == "none":
        return None
    if len(text) == 4 and text[0] == "#":
        text = "#" + "".join(c * 2 for c in text[1:])
    if len(text) != 7 or text[0] != "#":
        raise Unsupported("colour %r" % text)
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))


def number(element, name, default=None):
    value = element.get(name)
    if value is None:
        if default is None:
            raise Unsupported("<%s> without %s" % (element.tag, name))
        return default
    return float(value)


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length = dx * dx + dy * dy
    t = 0.0 if length == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def shape_of(element):
    """(signed distance function, bounding box, fill colour) of an element;
    the distance is negative inside."""
    tag = element.tag[len(SVG):] if element.tag.startswith(SVG) else element.tag
    if tag not in SHAPES:
        raise Unsupported("element <%s>" % tag)
    known = {"x", "y", "width", "height", "rx", "cx", "cy", "r", "x1", "y1", "x2", "y2",
             "points", "fill", "stroke", "stroke-width", "stroke-linecap", "stroke-linejoin"}
    for name in element.attrib:
        if name not in known:
            raise Unsupported("attribute %s of <%s>" % (name, tag))
    if tag in ("line", "polyline"):
        if element.get("fill", "none") != "none":
            raise Unsupported("a filled <%s>" % tag)
        if element.get("stroke-linecap") != "round" or (
                tag == "polyline" and element.get("stroke-linejoin") != "round"):
            raise Unsupported("a <%s> without round caps and joins" % tag)
        if tag == "line":
            points = [(number(element, "x1"), number(element, "y1")),
                      (number(element, "x2"), number(element, "y2"))]
        else:
            values = [float(v) for v in element.get("points", "").replace(",", " ").split()]
            points = list(zip(values[0::2], values[1::2]))
        half = number(element, "stroke-width", 1.0) / 2
        segments = list(zip(points, points[1:])) or [(points[0], points[0])]

        def distance(px, py):
            return min(segment_distance(px, py, ax, ay, bx, by)
                       for (ax, ay), (bx, by) in segments) - half
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        box = (min(xs) - half, min(ys) - half, max(xs) + half, max(ys) + half)
        return distance, box, colour(element.get("stroke"))
    if element.get("stroke", "none") != "none":
        raise Unsupported("a stroked <%s>" % tag)
    fill = colour(element.get("fill", "#000"))
    if tag == "circle":
        cx, cy, r = number(element, "cx", 0.0), number(element, "cy", 0.0), number(element, "r")
        return (lambda px, py: math.hypot(px - cx, py - cy) - r), (cx - r, cy - r, cx + r, cy + r), fill
    x, y = number(element, "x", 0.0), number(element, "y", 0.0)
    w, h = number(element, "width"), number(element, "height")
    rx = min(number(element, "rx", 0.0), w / 2, h / 2)
    cx, cy, hw, hh = x + w / 2, y + h / 2, w / 2 - rx, h / 2 - rx

    def distance(px, py):
        qx, qy = abs(px - cx) - hw, abs(py - cy) - hh
        return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - rx
    return distance, (x, y, x + w, y + h), fill


def render(svg_text, size):
    """The picture as rows of RGBA bytes, size by size pixels."""
    root = ET.fromstring(svg_text)
    if root.tag != SVG + "svg":
        raise Unsupported("no <svg> at the top")
    box = [float(v) for v in root.get("viewBox", "").replace(",", " ").split()]
    if len(box) != 4 or box[2] != box[3]:
        raise Unsupported("a viewBox that is not square")
    scale = size / box[2]
    pixels = [[0.0, 0.0, 0.0, 0.0] for _ in range(size * size)]  # premultiplied
    for element in root:
        distance, (x0, y0, x1, y1), fill = shape_of(element)
        if fill is None:
            continue
        r, g, b = (c / 255 for c in fill)
        left = max(0, int((x0 - box[0]) * scale) - 1)
        right = min(size, int(math.ceil((x1 - box[0]) * scale)) + 1)
        top = max(0, int((y0 - box[1]) * scale) - 1)
        bottom = min(size, int(math.ceil((y1 - box[1]) * scale)) + 1)
        for py in range(top, bottom):
            uy = box[1] + (py + 0.5) / scale
            row = py * size
            for px in range(left, right):
                coverage = 0.5 - distance(box[0] + (px + 0.5) / scale, uy) * scale
                if coverage <= 0:
                    continue
                a = min(coverage, 1.0)
                pixel = pixels[row + px]
                keep = 1 - a
                pixel[0] = r * a + pixel[0] * keep
                pixel[1] = g * a + pixel[1] * keep
                pixel[2] = b * a + pixel[2] * keep
                pixel[3] = a + pixel[3] * keep
    rows = []
    for py in range(size):
        row = bytearray()
        for r, g, b, a in pixels[py * size:(py + 1) * size]:
            if a > 0:
                row += bytes((round(r / a * 255), round(g / a * 255), round(b / a * 255),
                              round(a * 255)))
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return rows


def png(rows, size):
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    raw = b"".join(b"\0" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main(args):
    if len(args) < 3 or len(args) % 2 != 1:
        sys.exit(__doc__)
    with open(args[0], encoding="utf-8") as file:
        svg_text = file.read()
    for size, out in zip(args[1::2], args[2::2]):
        try:
            rows = render(svg_text, int(size))
        except Unsupported as error:
            sys.exit("svg_png.py: %s: %s is not drawn here" % (args[0], error))
        with open(out, "wb") as file:
            file.write(png(rows, int(size)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
