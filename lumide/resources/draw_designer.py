#!/usr/bin/env python3
"""Draws the form designer's pictures into designdata/ (run from this folder).

RCDATA (PNG pictures the design surface asks for by number):
19906  the number strip of rulers and measurements: 16 cells of 5 x 7, the
       glyphs 0-9, space, "(", ")", ",", "-", "." (80 x 7), dark grey
19914  the tab-order digits, normal (white, on the red badge)
19915  the tab-order digits of the entry under the mouse (yellow)
19916  the tab-order digits of the information box (light grey)
19904  bind mark: bound to a dataset, 9 x 9 (a blue table)
19905  bind mark: has an effect or animation, 9 x 9 (an orange sparkle)
428    bind mark: bound to a gesture set, 9 x 9 (a green ring round a tap)
19907  resize marker of the layout resize, 12 x 12 (a corner with an arrow)

CURSOR (32 x 32, hot spot in the middle, see DesignResources.cpp):
363-370  the transform handles' rotation cursors: a curved double arrow
         around the handle at 45 degree steps (363 north-west, 364 north,
         365 north-east, ... clockwise to 370 west)
371      horizontal skew: two opposed arrows, offset vertically
372      vertical skew: the same turned a quarter

The strips' glyph order is the surface's DrawTextW order. Plain Python
(zlib, the design kit's PNG writer); the output is deterministic.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "lumdesignkit",
                                "resources"))
from draw_bitmaps import Canvas  # noqa: E402

# 5 x 7 glyphs, rows top down, "#" set.
GLYPHS = {
    "0": [" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "],
    "1": ["  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "],
    "2": [" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"],
    "3": ["#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "],
    "4": ["   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "],
    "5": ["#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "],
    "6": ["  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "],
    "7": ["#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "],
    "8": [" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "],
    "9": [" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "],
    " ": ["     "] * 7,
    "(": ["   # ", "  #  ", " #   ", " #   ", " #   ", "  #  ", "   # "],
    ")": [" #   ", "  #  ", "   # ", "   # ", "   # ", "  #  ", " #   "],
    ",": ["     ", "     ", "     ", "     ", "  ## ", "   # ", "  #  "],
    "-": ["     ", "     ", "     ", "#####", "     ", "     ", "     "],
    ".": ["     ", "     ", "     ", "     ", "     ", " ##  ", " ##  "],
}
ORDER = "0123456789 (),-."


def strip(path, rgba):
    c = Canvas(5 * len(ORDER), 7)
    for cell, ch in enumerate(ORDER):
        for y, row in enumerate(GLYPHS[ch]):
            for x, bit in enumerate(row):
                if bit == "#":
                    c.put(cell * 5 + x, y, rgba)
    c.save(path)


def table_mark(path):
    c = Canvas(9, 9)
    blue, light = (30, 90, 200, 255), (200, 220, 250, 255)
    c.rect(0, 1, 9, 8, light)
    c.frame(0, 1, 9, 8, blue)
    c.rect(0, 1, 9, 3, blue)
    for x in (3, 6):
        c.rect(x, 3, x + 1, 8, blue)
    c.save(path)


def shape_mark(path, rgba, inside):
    """A 9 x 9 mark of the pixels (x, y) for which inside holds, about (4, 4)."""
    c = Canvas(9, 9)
    for y in range(9):
        for x in range(9):
            if inside(x - 4, y - 4):
                c.put(x, y, rgba)
    c.save(path)


def star_mark(path):
    shape_mark(path, (240, 140, 20, 255), lambda dx, dy: abs(dx) + abs(dy) <= 2 or dx == 0 or dy == 0)


def wave_mark(path):
    shape_mark(path, (40, 160, 70, 255), lambda dx, dy: 3.0 <= math.hypot(dx, dy) <= 4.2 or math.hypot(dx, dy) <= 1.2)


def resize_marker(path):
    c = Canvas(12, 12)
    dark, white = (40, 40, 40, 255), (255, 255, 255, 255)
    c.rect(0, 0, 12, 12, white)
    c.frame(0, 0, 12, 12, dark)
    for i in range(3, 9):
        c.put(i, i, dark)
    c.rect(6, 8, 9, 9, dark)
    c.rect(8, 6, 9, 9, dark)
    c.save(path)


def thick_point(c, x, y, rgba, outline):
    for oy in (-1, 0, 1):
        for ox in (-1, 0, 1):
            if c.pixels[(int(y) + oy) % 32 * 32 + (int(x) + ox) % 32] != rgba:
                c.put(int(x) + ox, int(y) + oy, outline)
    c.put(int(x), int(y), rgba)


def arrow_head(c, tip, direction, rgba, outline, size=4):
    dx, dy = direction
    length = math.hypot(dx, dy)
    dx, dy = dx / length, dy / length
    for t in range(size):
        for s in range(-t, t + 1):
            x = tip[0] - dx * t + (-dy) * s * 0.8
            y = tip[1] - dy * t + dx * s * 0.8
            thick_point(c, x, y, rgba, outline)


def rotation_cursor(path, angle_deg):
    # An arc bulging towards the handle, round a centre on the far side.
    c = Canvas(32, 32)
    black, white = (0, 0, 0, 255), (255, 255, 255, 255)
    a0 = math.radians(angle_deg)
    cx, cy = 16 - 6 * math.cos(a0), 16 - 6 * math.sin(a0)
    r = 11.0
    points = []
    for step in range(41):
        a = a0 - 0.75 + 1.5 * step / 40
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    for x, y in points[2:-2]:
        thick_point(c, x, y, black, white)
    for end, before in ((points[0], points[3]), (points[-1], points[-4])):
        arrow_head(c, end, (end[0] - before[0], end[1] - before[1]), black, white)
    c.save(path)


def skew_cursor(path, vertical):
    c = Canvas(32, 32)
    black, white = (0, 0, 0, 255), (255, 255, 255, 255)

    def point(x, y):
        thick_point(c, y if vertical else x, x if vertical else y, black, white)

    for x in range(6, 22):
        point(x, 12)
    for x in range(10, 26):
        point(x, 20)
    c2 = c
    if vertical:
        arrow_head(c2, (12, 25), (0, 1), black, white)
        arrow_head(c2, (20, 7), (0, -1), black, white)
    else:
        arrow_head(c2, (25, 12), (1, 0), black, white)
        arrow_head(c2, (7, 20), (-1, 0), black, white)
    c.save(path)


if __name__ == "__main__":
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "designdata")
    rcdata = os.path.join(root, "RCDATA")
    cursors = os.path.join(root, "CURSOR")
    os.makedirs(rcdata, exist_ok=True)
    os.makedirs(cursors, exist_ok=True)
    strip(os.path.join(rcdata, "19906.png"), (80, 80, 80, 255))
    strip(os.path.join(rcdata, "19914.png"), (255, 255, 255, 255))
    strip(os.path.join(rcdata, "19915.png"), (255, 220, 60, 255))
    strip(os.path.join(rcdata, "19916.png"), (210, 210, 212, 255))
    table_mark(os.path.join(rcdata, "19904.png"))
    star_mark(os.path.join(rcdata, "19905.png"))
    wave_mark(os.path.join(rcdata, "428.png"))
    resize_marker(os.path.join(rcdata, "19907.png"))
    # 363 north-west, then clockwise: the handle's direction from the centre.
    for index, cursor in enumerate(range(363, 371)):
        rotation_cursor(os.path.join(cursors, "%d.png" % cursor), 225 + 45 * index)
    skew_cursor(os.path.join(cursors, "371.png"), False)
    skew_cursor(os.path.join(cursors, "372.png"), True)
