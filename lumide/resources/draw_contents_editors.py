#!/usr/bin/env python3
"""Draws the contents editors' pictures (resources/data/BITMAP/<id>.png).

474: the item list's toolbar, two 14 x 12 cells: New (a page with a green
plus) and Delete (a red cross).
520: the position editor's picture, 465 x 270: a component inside its
parent with the six distances drawn as arrows (left, right, top, bottom
from the parent's edges, width and height across the component). Run it from anywhere to write the pictures
again; the build links the files it writes, never this script.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "images", "tools"))

import draw_strips as ds  # noqa: E402
from draw_strips import GREEN, INK, PAPER, RED, Canvas  # noqa: E402

OUT = os.path.join(HERE, "data", "BITMAP")


def new_item(cv):
    cv.frame(2, 1, 11, 15, INK, PAPER)
    cv.fill(8, 7, 10, 15, GREEN)
    cv.fill(5, 10, 13, 12, GREEN)


def delete_item(cv):
    ds.g_cross(cv, RED)


def item_bar():
    cells = []
    for glyph in (new_item, delete_item):
        cv = Canvas(12)
        glyph(cv)
        cells.append(cv)
    rows = []
    for y in range(12):
        row = []
        for cv in cells:
            line = [None] + cv.px[y] + [None]
            for c in line:
                row += list(c) + [255] if c else [255, 0, 255, 0]
        rows.append(row)
    return ds.png(28, 12, rows, True)


BACK = (244, 246, 250)
PARENT = (210, 218, 232)
CHILD = (255, 255, 255)
ARROW = (46, 110, 196)
SIZE = (200, 56, 48)


def position_picture():
    w, h = 465, 270
    px = [[BACK] * w for _ in range(h)]

    def fill(x0, y0, x1, y1, c):
        for y in range(max(0, y0), min(h, y1)):
            for x in range(max(0, x0), min(w, x1)):
                px[y][x] = c

    def frame(x0, y0, x1, y1, c):
        fill(x0, y0, x1, y0 + 1, c)
        fill(x0, y1 - 1, x1, y1, c)
        fill(x0, y0, x0 + 1, y1, c)
        fill(x1 - 1, y0, x1, y1, c)

    def hline(x0, x1, y, c):
        fill(x0, y - 1, x1, y + 1, c)
        for i in range(1, 6):  # arrow heads
            fill(x0 + i, y - i, x0 + i + 1, y + i, c)
            fill(x1 - i - 1, y - i, x1 - i, y + i, c)

    def vline(x, y0, y1, c):
        fill(x - 1, y0, x + 1, y1, c)
        for i in range(1, 6):
            fill(x - i, y0 + i, x + i, y0 + i + 1, c)
            fill(x - i, y1 - i - 1, x + i, y1 - i, c)

    fill(10, 10, w - 10, h - 10, PARENT)
    frame(10, 10, w - 10, h - 10, INK)
    cx0, cy0, cx1, cy1 = 150, 90, 315, 180
    fill(cx0, cy0, cx1, cy1, CHILD)
    frame(cx0, cy0, cx1, cy1, INK)
    mid_y, mid_x = (cy0 + cy1) // 2, (cx0 + cx1) // 2
    hline(11, cx0, mid_y, ARROW)            # left
    hline(cx1, w - 11, mid_y, ARROW)        # right
    vline(mid_x, 11, cy0, ARROW)            # top
    vline(mid_x, cy1, h - 11, ARROW)        # bottom
    hline(cx0 + 1, cx1 - 1, cy0 + 14, SIZE)  # width
    vline(cx0 + 14, cy0 + 1, cy1 - 1, SIZE)  # height
    rows = [[v for c in row for v in c] for row in px]
    return ds.png(w, h, rows, False)


def main():
    with open(os.path.join(OUT, "474.png"), "wb") as f:
        f.write(item_bar())
    with open(os.path.join(OUT, "520.png"), "wb") as f:
        f.write(position_picture())


if __name__ == "__main__":
    main()
