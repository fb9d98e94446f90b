#!/usr/bin/env python3
"""Draws the contents editors' pictures (resources/data/BITMAP/<id>.png).

474: the item list's toolbar, two 14 x 12 cells: New (a page with a green
plus) and Delete (a red cross). Run it from anywhere to write the pictures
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


def main():
    with open(os.path.join(OUT, "474.png"), "wb") as f:
        f.write(item_bar())


if __name__ == "__main__":
    main()
