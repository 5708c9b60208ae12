#!/usr/bin/python3
"""Draws termavik's toolbar strip and icons in the 16-colour palette and
writes the program icon as PNG files next to this script (installed icons,
About box) and every picture as XPM arrays in ../images.cpp (the toolbar and window icon, which the
program reads from memory at start-up without the image plug-ins). Run it
again after changing a picture; the outputs are kept in the repository."""
import struct
import zlib
from pathlib import Path

# The 16-colour palette; None is transparent.
PAL = {
    '.': None, 'k': (0, 0, 0), 'r': (128, 0, 0), 'g': (0, 128, 0), 'y': (128, 128, 0),
    'b': (0, 0, 128), 'm': (128, 0, 128), 'c': (0, 128, 128), 's': (192, 192, 192),
    'd': (128, 128, 128), 'R': (255, 0, 0), 'G': (0, 255, 0), 'Y': (255, 255, 0),
    'B': (0, 0, 255), 'M': (255, 0, 255), 'C': (0, 255, 255), 'w': (255, 255, 255),
}


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [['.'] * w for _ in range(h)]

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, fill=None, edge=None):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                on_edge = x in (x0, x1) or y in (y0, y1)
                c = edge if on_edge and edge else fill
                if c:
                    self.set(x, y, c)

    def hline(self, x0, x1, y, c):
        for x in range(x0, x1 + 1):
            self.set(x, y, c)

    def vline(self, x, y0, y1, c):
        for y in range(y0, y1 + 1):
            self.set(x, y, c)

    def sprite(self, x0, y0, rows):
        for dy, row in enumerate(rows):
            for dx, c in enumerate(row):
                if c != '.':
                    self.set(x0 + dx, y0 + dy, c)

    def blit(self, other, x0, y0):
        for y in range(other.h):
            for x in range(other.w):
                if other.px[y][x] != '.':
                    self.set(x0 + x, y0 + y, other.px[y][x])

    def xpm(self, name):
        used = sorted({c for row in self.px for c in row})
        lines = ['"%d %d %d 1"' % (self.w, self.h, len(used))]
        for c in used:
            rgb = PAL[c]
            lines.append('"%s c %s"' % (c, 'None' if rgb is None else '#%02X%02X%02X' % rgb))
        lines += ['"%s"' % ''.join(row) for row in self.px]
        return 'extern const char* const %s[] = {\n    %s};\n' % (name, ',\n    '.join(lines))

    def png(self, path):
        raw = b''
        for row in self.px:
            raw += b'\0'
            for c in row:
                rgb = PAL[c]
                raw += bytes(rgb + (255,)) if rgb else b'\0\0\0\0'
        def chunk(kind, data):
            body = kind + data
            return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body))
        data = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', self.w, self.h, 8, 6, 0, 0, 0))
        data += chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
        Path(path).write_bytes(data)


def page(c, x0, y0, x1, y1):
    """A sheet of paper with a folded top-right corner."""
    c.rect(x0, y0, x1, y1, fill='w', edge='k')
    for i in range(3):
        c.hline(x1 - 2 + i, x1, y0 + i, '.')
    c.set(x1 - 3, y0, 'k'); c.set(x1 - 3, y0 + 1, 'k'); c.set(x1 - 3, y0 + 2, 'k')
    c.hline(x1 - 3, x1, y0 + 3, 'k')
    c.set(x1 - 2, y0 + 1, 'k'); c.set(x1 - 1, y0 + 2, 'k')


def button_new():
    c = Canvas(16, 15)
    page(c, 3, 1, 12, 14)
    c.sprite(9, 0, ['..Y..', 'Y.Y.Y', '.YYY.', 'YYYYY'][:3])
    return c


def button_open():
    c = Canvas(16, 15)
    c.rect(1, 4, 12, 13, fill='y', edge='k')
    c.rect(1, 3, 5, 4, fill='y', edge='k')
    for i in range(6):  # the open flap
        c.hline(4 + i // 2, 15 - i // 2, 8 + i, 'Y')
    c.hline(3, 15, 7, 'k')
    c.vline(15, 7, 8, 'k')
    c.hline(1, 12, 13, 'k')
    c.sprite(9, 0, ['.kkk.', 'k...k', '....k', '...kk'])
    return c


def button_save():
    c = Canvas(16, 15)
    c.rect(1, 1, 14, 14, fill='c', edge='k')
    c.rect(4, 1, 11, 6, fill='w', edge='k')
    c.rect(4, 9, 11, 14, fill='s', edge='k')
    c.rect(5, 10, 6, 13, fill='b')
    return c


def button_cut():
    c = Canvas(16, 15)
    for i in range(7):  # the blades
        c.set(4 + i // 2, 1 + i, 'k')
        c.set(11 - i // 2, 1 + i, 'k')
    c.sprite(1, 8, ['.bbb....bbb.', 'b...b..b...b', 'b...b..b...b', 'b...b..b...b', '.bbb....bbb.'])
    c.set(7, 8, 'k'); c.set(8, 8, 'k')
    return c


def button_copy():
    c = Canvas(16, 15)
    page(c, 1, 1, 9, 10)
    page(c, 6, 4, 14, 14)
    for y in (7, 9, 11):
        c.hline(8, 12, y, 'b')
    return c


def button_paste():
    c = Canvas(16, 15)
    c.rect(1, 2, 11, 14, fill='y', edge='k')
    c.rect(4, 1, 8, 3, fill='d', edge='k')
    page(c, 6, 6, 14, 14)
    for y in (9, 11):
        c.hline(8, 12, y, 'b')
    return c


def button_print():
    c = Canvas(16, 15)
    page(c, 4, 0, 11, 6)
    c.rect(1, 6, 14, 11, fill='s', edge='k')
    c.hline(2, 13, 7, 'w')
    c.set(12, 9, 'G')
    c.rect(3, 10, 12, 14, fill='w', edge='k')
    c.hline(5, 10, 12, 'd')
    return c


def button_about():
    c = Canvas(16, 15)
    c.rect(1, 1, 14, 10, fill='Y', edge='k')
    c.sprite(4, 11, ['k.', 'kk', 'k.k'])
    c.hline(1, 1, 1, '.'); c.set(14, 1, '.'); c.set(1, 10, '.'); c.set(14, 10, '.')
    c.sprite(6, 2, ['.bbb.', 'b...b', '...b.', '..b..', '.....', '..b..'])
    c.set(7, 11, '.')
    return c


def thermometer(c, x, top, bottom, scale):
    """A thermometer with a red column, `scale` pixels per unit of width."""
    w = 2 * scale
    c.rect(x, top, x + w + 1, bottom, fill='w', edge='k')
    c.rect(x + 1, top + (bottom - top) // 3, x + w, bottom, fill='R')
    r = 2 * scale
    cx, cy = x + w // 2, bottom + r
    for y in range(cy - r - 1, cy + r + 2):
        for xx in range(cx - r - 1, cx + r + 3):
            d = (xx - cx - 0.5) ** 2 + (y - cy) ** 2
            if d <= (r + 0.5) ** 2:
                c.set(xx, y, 'R')
            elif d <= (r + 1.5) ** 2:
                c.set(xx, y, 'k')
    c.rect(x + 1, bottom - 1, x + w, bottom + 1, fill='R')


def app_icon(size):
    """The program: a unit's casing with a board inside and a thermometer."""
    c = Canvas(size, size)
    s = size // 16
    c.rect(0, 3 * s, 11 * s, 15 * s, fill='s', edge='k')  # casing
    for i in range(3):  # boards in the casing
        c.rect(2 * s, (5 + 3 * i) * s, 9 * s, (6 + 3 * i) * s - 1 if s > 1 else (5 + 3 * i), fill='g')
    thermometer(c, 11 * s, 0, 10 * s, s)
    return c


def doc_icon(size):
    """A termavik document: a sheet with a thermometer on it."""
    c = Canvas(size, size)
    s = size // 16
    page(c, 1 * s, 0, 14 * s, size - 1)
    for i in range(4):
        c.hline(3 * s, 8 * s, (4 + 2 * i) * s, 'b')
    thermometer(c, 10 * s, 3 * s, 10 * s, max(1, s // 2) if s > 1 else 1)
    return c


def main():
    here = Path(__file__).resolve().parent
    buttons = [button_new, button_open, button_save, button_cut, button_copy, button_paste,
               button_print, button_about]
    strip = Canvas(16 * len(buttons), 15)
    for i, draw in enumerate(buttons):
        strip.blit(draw(), 16 * i, 0)
    for size in (16, 32, 48):
        app_icon(size).png(here / f'termavik-{size}.png')
    source = ['// Generated by resources/make_images.py: the toolbar strip and the icons',
              '// as XPM arrays, read from memory at start-up.',
              '#include "app/images.h"', '',
              strip.xpm('kToolbarXpm'), app_icon(16).xpm('kAppIcon16Xpm'),
              app_icon(32).xpm('kAppIcon32Xpm'), doc_icon(16).xpm('kDocIcon16Xpm'),
              doc_icon(32).xpm('kDocIcon32Xpm')]
    (here.parent / 'images.cpp').write_text('\n'.join(source))


if __name__ == '__main__':
    main()
