#!/usr/bin/env python3
"""Draws the new project wizard's banners (resources/data/BITMAP/<id>.png).

Each banner lies across the top of the wizard, 570 x 81 pixels (the
wizard's 380 dialog units wide, 50 high, at the dialog font's 6 x 13 base
units): the page's title in block capitals on a dark ground that lightens
to the right, a small drawing of what the page makes, and an orange rule at
the bottom. 393 is the template's own, 901 and 904 the first page's for a
new project and for adding to the open one, 902 the type definition page's,
903 and 905 the screens page's, 909 to 912 the user object dialog's
four modes. Run it from anywhere to write them again;
the build links the files it writes, never this script.

The new form wizard's banners (914 size, 915 position, 916 layout; 913
the location page's is the frame's own) are 578 x 81: the title with the
step's number over a breadcrumb of the four steps, the current one lit.
521 is the position page's drawing, 465 x 270: a light rectangle on dark
grey with red arrows to the six labels its unit lists stand beside.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "images", "tools"))

import draw_strips as ds  # noqa: E402

WIDTH, HEIGHT = 570, 81
DEEP = (40, 40, 44)
LIGHT = (88, 88, 94)
ORANGE = (252, 176, 64)
PAPER = (244, 246, 250)
LINE = (172, 176, 186)
FIELD = (255, 255, 255)
BLUE = (88, 130, 190)

BANNERS = {
    393: ("NEW WIZARD", "CREATE A NEW ITEM", "window"),
    901: ("NEW PROJECT", "NAME LOCATION AND TEMPLATE", "window"),
    902: ("NEW PROJECT", "TYPE DEFINITION", "document"),
    903: ("NEW PROJECT", "TARGET SCREENS", "screens"),
    904: ("ADD PROJECT", "NAME LOCATION AND TEMPLATE", "window"),
    905: ("ADD PROJECT", "TARGET SCREENS", "screens"),
    909: ("NEW USER OBJECT", "A SCRIPT CLASS OF A BASE CLASS", "document"),
    910: ("ADD FUNCTION", "TO A USER OBJECT", "document"),
    911: ("ADD OVERRIDE", "TO A USER OBJECT", "document"),
    912: ("ADD PROPERTY", "TO A USER OBJECT", "document"),
}


def ground(x, y):
    t = x / (WIDTH - 1)
    return tuple(int(round(a + (b - a) * t)) for a, b in zip(DEEP, LIGHT))


class Banner(ds.Canvas):
    """A canvas WIDTH x HEIGHT in pixels (one unit a pixel)."""

    def __init__(self, width=WIDTH, height=HEIGHT, flat=None):
        self.width, self.height = width, height
        self.size = max(width, height)
        self.k = 1.0
        self.px = [[flat or ground(x * (WIDTH - 1) // max(width - 1, 1), y) for x in range(width)]
                   for y in range(height)]

    def dot(self, x, y, c):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.px[int(y)][int(x)] = c

    def text(self, s, x, y, c, scale=1.0):
        # The strip font has no blank: words are drawn one by one.
        for n, word in enumerate(s.split(" ")):
            if word:
                ds.Canvas.text(self, word, x + n * 4 * scale, y, c, scale)
            x += len(word) * 4 * scale


def window(cv, x0, y0, x1, y1):
    cv.frame(x0, y0, x1, y1, LINE, PAPER)
    cv.fill(x0 + 1, y0 + 1, x1 - 1, y0 + 9, BLUE)
    for n in range(3):
        y = y0 + 14 + n * 12
        cv.fill(x0 + 6, y + 3, x0 + 26, y + 5, LINE)
        cv.frame(x0 + 32, y, x1 - 8, y + 8, LINE, FIELD)


def document(cv, x0, y0, x1, y1):
    cv.frame(x0 + 20, y0, x1 - 20, y1, LINE, PAPER)
    for n in range(5):
        y = y0 + 8 + n * 10
        cv.fill(x0 + 28, y, x1 - 28 - (n % 2) * 16, y + 2, BLUE if n == 0 else LINE)


def screens(cv, x0, y0, x1, y1):
    cv.frame(x0, y0 + 6, x0 + 70, y1 - 4, LINE, PAPER)
    cv.frame(x0 + 78, y0, x0 + 104, y1, LINE, PAPER)
    cv.fill(x0 + 84, y1 - 8, x0 + 98, y1 - 5, LINE)


def draw(title, subtitle, picture):
    cv = Banner()
    cv.text(title, 20, 18, PAPER, 5)
    cv.text(subtitle, 22, 52, ORANGE, 2)
    {"window": window, "document": document, "screens": screens}[picture](cv, 430, 10, 550, 72)
    cv.fill(0, HEIGHT - 3, WIDTH, HEIGHT, ORANGE)
    return cv


FORM_STEPS = ["LOCATION", "DIMENSION", "POSITION", "LAYOUT"]


def form_banner(step):
    cv = Banner(578, 81)
    cv.text("NEW FORM WIZARD STEP%d" % (step + 1), 20, 14, PAPER, 4)
    x = 22
    cv.text("NEW FORM", x, 50, LINE, 2)
    x += 9 * 8
    for n, name in enumerate(FORM_STEPS):
        cv.line(x, 51, x + 6, 55, LINE)
        cv.line(x + 6, 55, x, 59, LINE)
        x += 14
        if n == step:
            cv.fill(x - 3, 47, x + len(name) * 8 + 1, 63, ORANGE)
        cv.text(name, x, 50, DEEP if n == step else LINE, 2)
        x += len(name) * 8 + 12
    cv.fill(0, 78, 578, 81, ORANGE)
    return cv


RED = (210, 40, 40)


def position_picture():
    # The page's unit lists stand right of their labels; the places follow
    # the lists' (in the picture's pixels).
    cv = Banner(465, 270, flat=(72, 72, 76))
    cv.frame(95, 65, 372, 190, LINE, PAPER)
    for label, x, y in (("TOP", 120, 40), ("LEFT", 4, 70), ("HEIGHT", 253, 122), ("WIDTH", 185, 156),
                        ("RIGHT", 380, 140), ("BOTTOM", 240, 208)):
        inside = 95 < x < 372 and 65 < y < 190
        cv.text(label, x, y, DEEP if inside else PAPER, 2)
    cv.line(205, 0, 205, 65, RED, 2)
    cv.line(0, 120, 95, 120, RED, 2)
    cv.line(362, 67, 362, 188, RED, 2)
    cv.line(97, 180, 370, 180, RED, 2)
    cv.line(372, 128, 465, 128, RED, 2)
    cv.line(300, 190, 300, 270, RED, 2)
    return cv


def write(bitmap, cv):
    rows = [[v for c in row for v in c] for row in cv.px]
    with open(os.path.join(HERE, "data", "BITMAP", "%d.png" % bitmap), "wb") as f:
        f.write(ds.png(cv.width, cv.height, rows, False))


def main():
    for bitmap, (title, subtitle, picture) in BANNERS.items():
        write(bitmap, draw(title, subtitle, picture))
    for step, bitmap in ((1, 914), (2, 915), (3, 916)):
        write(bitmap, form_banner(step))
    write(521, position_picture())


if __name__ == "__main__":
    main()
