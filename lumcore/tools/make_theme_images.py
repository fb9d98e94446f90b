#!/usr/bin/env python3
"""Draws the small glyph images of the default theme (arrows, title-bar
buttons, marks) into lumcore/PlatformLib/Embedded/theme/. The images are
committed beside theme.css; run this again after changing a glyph:

    /usr/bin/python3 lumcore/tools/make_theme_images.py

Each glyph is a list of strokes (polylines in a 0..1 square, drawn with a
round pen) rendered at 8x8 samples per pixel, so the edges are smooth at
the small sizes the components draw them."""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, '..', 'PlatformLib', 'Embedded', 'theme')

TEXT = (0x3c, 0x46, 0x52)
MUTED = (0xa0, 0xaa, 0xb5)
WHITE = (0xff, 0xff, 0xff)
ACCENT = (0x2f, 0x5f, 0x8f)


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length = dx * dx + dy * dy
    t = 0.0 if length == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length))
    cx, cy = ax + t * dx, ay + t * dy
    return math.hypot(px - cx, py - cy)


def render(size, strokes, pen, colour, fills=()):
    """strokes: polylines in unit coordinates; fills: closed polygons."""
    samples = 8
    rows = []
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            covered = 0
            for sy in range(samples):
                for sx in range(samples):
                    px = (x + (sx + 0.5) / samples) / size
                    py = (y + (sy + 0.5) / samples) / size
                    if inside_any(px, py, fills) or near_any(px, py, strokes, pen / size / 2):
                        covered += 1
            alpha = round(255 * covered / (samples * samples))
            row += bytes(colour) + bytes([alpha])
        rows.append(bytes(row))
    return png(size, size, b''.join(rows))


def near_any(px, py, strokes, radius):
    for line in strokes:
        for (ax, ay), (bx, by) in zip(line, line[1:]):
            if segment_distance(px, py, ax, ay, bx, by) <= radius:
                return True
    return False


def inside_any(px, py, polygons):
    for polygon in polygons:
        inside = False
        for (ax, ay), (bx, by) in zip(polygon, polygon[1:] + polygon[:1]):
            if (ay > py) != (by > py) and px < ax + (py - ay) * (bx - ax) / (by - ay):
                inside = not inside
        if inside:
            return True
    return False


def png(width, height, raw):
    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xffffffff)
    header = struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0)
    return b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')


def chevron(direction):
    points = {'down': [(0.28, 0.40), (0.5, 0.62), (0.72, 0.40)],
              'up': [(0.28, 0.60), (0.5, 0.38), (0.72, 0.60)],
              'left': [(0.60, 0.28), (0.38, 0.5), (0.60, 0.72)],
              'right': [(0.40, 0.28), (0.62, 0.5), (0.40, 0.72)]}
    return [points[direction]]


IMAGES = {
    # drop-down buttons of the combo and the calendar
    'drop.png': (16, chevron('down'), 1.6, TEXT),
    'drop_disabled.png': (16, chevron('down'), 1.6, MUTED),
    # spin buttons
    'spin_up.png': (10, chevron('up'), 1.4, TEXT),
    'spin_down.png': (10, chevron('down'), 1.4, TEXT),
    # scroll-bar buttons
    'sb_up.png': (12, chevron('up'), 1.4, TEXT),
    'sb_down.png': (12, chevron('down'), 1.4, TEXT),
    'sb_left.png': (12, chevron('left'), 1.4, TEXT),
    'sb_right.png': (12, chevron('right'), 1.4, TEXT),
    # the calendar's month buttons (on the accent header)
    'nav_prev.png': (12, chevron('left'), 1.6, WHITE),
    'nav_next.png': (12, chevron('right'), 1.6, WHITE),
    # the tab strip's scroll buttons
    'tab_prev.png': (12, chevron('left'), 1.4, TEXT),
    'tab_next.png': (12, chevron('right'), 1.4, TEXT),
    # title-bar buttons (on the accent title bar)
    'tb_min.png': (12, [[(0.22, 0.72), (0.78, 0.72)]], 1.3, WHITE),
    'tb_max.png': (12, [[(0.22, 0.22), (0.78, 0.22), (0.78, 0.78), (0.22, 0.78), (0.22, 0.22)]], 1.2, WHITE),
    'tb_normal.png': (12, [[(0.22, 0.38), (0.62, 0.38), (0.62, 0.78), (0.22, 0.78), (0.22, 0.38)],
                           [(0.38, 0.38), (0.38, 0.22), (0.78, 0.22), (0.78, 0.62), (0.62, 0.62)]], 1.2, WHITE),
    'tb_close.png': (12, [[(0.24, 0.24), (0.76, 0.76)], [(0.76, 0.24), (0.24, 0.76)]], 1.4, WHITE),
    # menu marks
    'menu_check.png': (12, [[(0.2, 0.52), (0.42, 0.74), (0.8, 0.3)]], 1.5, TEXT),
    'menu_expand.png': (12, chevron('right'), 1.4, TEXT),
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, (size, strokes, pen, colour) in IMAGES.items():
        with open(os.path.join(OUT, name), 'wb') as out:
            out.write(render(size, strokes, pen, colour))


if __name__ == '__main__':
    main()
