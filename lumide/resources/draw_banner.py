#!/usr/bin/env python3
"""Draws the About box's banner (resources/data/BITMAP/392.png).

The banner lies across the top of the About box, 449 x 104 pixels (the
box's 299 dialog units wide, 64 high, at the dialog font's 6 x 13 base
units): the product's name in block capitals on a blue ground that lightens
to the right, a form window with fields and a button drawn on it, and the
orange of the product name below as a rule at the bottom. Run it from
anywhere to write the picture again; the build links the file it writes,
never this script. The output depends on nothing but this script and the
one it draws with.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "images", "tools"))

import draw_strips as ds  # noqa: E402

WIDTH, HEIGHT = 449, 104
DEEP = (22, 38, 70)
LIGHT = (44, 104, 168)
ORANGE = (252, 176, 64)
PAPER = (244, 246, 250)
LINE = (172, 186, 206)
FIELD = (255, 255, 255)


def ground(x, y):
    t = x / (WIDTH - 1)
    return tuple(int(round(a + (b - a) * t)) for a, b in zip(DEEP, LIGHT))


class Banner(ds.Canvas):
    """A canvas WIDTH x HEIGHT in pixels (one unit a pixel)."""

    def __init__(self):
        self.size = max(WIDTH, HEIGHT)
        self.k = 1.0
        self.px = [[ground(x, y) for x in range(WIDTH)] for y in range(HEIGHT)]

    def dot(self, x, y, c):
        if 0 <= x < WIDTH and 0 <= y < HEIGHT:
            self.px[y][x] = c


def draw():
    cv = Banner()
    # The name, 3 x 5 letters at 4 pixels a cell.
    cv.text("LUMETRA", 22, 26, PAPER, 4)
    cv.text("STUDIO", 22, 56, ORANGE, 4)
    # A form window: caption, three labelled fields and a button.
    x0, y0, x1, y1 = 286, 14, 420, 90
    cv.frame(x0, y0, x1, y1, LINE, PAPER)
    cv.fill(x0 + 1, y0 + 1, x1 - 1, y0 + 11, (88, 130, 190))
    for n in range(3):
        y = y0 + 18 + n * 16
        cv.fill(x0 + 8, y + 4, x0 + 38, y + 7, LINE)
        cv.frame(x0 + 46, y, x1 - 10, y + 11, LINE, FIELD)
    cv.frame(x1 - 52, y1 - 14, x1 - 10, y1 - 4, (88, 130, 190), (214, 226, 244))
    # The rule in the product name's orange.
    cv.fill(0, HEIGHT - 3, WIDTH, HEIGHT, ORANGE)
    return cv


def main():
    cv = draw()
    rows = [[v for c in row for v in c] for row in cv.px]
    out = os.path.join(HERE, "data", "BITMAP", "392.png")
    with open(out, "wb") as f:
        f.write(ds.png(WIDTH, HEIGHT, rows, False))


if __name__ == "__main__":
    main()
