#!/usr/bin/env python3
"""Draws the deploy wizard's module pictures (resources/data/BITMAP/640.png):
a strip of three 16 x 16 cells, a module, a JSON module and the marker of
the column whose double click shows a JSON module's contents. Run it from
anywhere to write the picture again; the build links the file it writes,
never this script.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "images", "tools"))

import draw_strips as ds  # noqa: E402
from draw_strips import BLUE, Canvas, INK, ORANGE, PAPER  # noqa: E402

OUT = os.path.join(HERE, "data", "BITMAP", "640.png")


def module(cv):
    ds.g_doc(cv, BLUE)


def json_module(cv):
    ds.g_doc(cv, ORANGE, "J")


def viewer(cv):
    cv.disc(6, 6, 4, INK, ring=None)
    cv.disc(6, 6, 3, PAPER)
    cv.line(9, 9, 14, 14, INK, 2.0)


def main():
    cells = []
    for draw in (module, json_module, viewer):
        cv = Canvas(16)
        draw(cv)
        cells.append(cv)
    with open(OUT, "wb") as out:
        out.write(ds.strip(cells, True))


if __name__ == "__main__":
    main()
