#!/usr/bin/env python3
"""Draws the IDE's image-list strips (resources/data/PNG and BITMAP).

Each strip is a row of equal square images, one list of the IDE's image
array: simple flat glyphs (pages, folders, windows, controls, arrows)
drawn on a 16-unit grid and scaled to the list's size. Run it from the
repository root to write the pictures again; the build links the files it
writes, never this script.
"""
import math
import os
import struct
import zlib

DATA = os.path.join(os.path.dirname(__file__), "..", "..", "resources", "data")

# Colours (red, green, blue).
INK = (52, 58, 70)
PAPER = (250, 250, 246)
BLUE = (46, 110, 196)
SKY = (120, 170, 230)
GREEN = (56, 150, 72)
LIME = (150, 200, 80)
RED = (200, 56, 48)
ORANGE = (232, 140, 40)
YELLOW = (240, 200, 60)
PURPLE = (128, 80, 170)
TEAL = (30, 150, 150)
BROWN = (150, 100, 50)
GREY = (150, 150, 150)
FOLDER = (226, 178, 70)
TINTS = [BLUE, GREEN, ORANGE, PURPLE, TEAL, RED, BROWN, SKY]

# The mask colour of the 24-bit strip (its transparent pixels).
MASK = (0x58, 0x59, 0x5B)

# A 3 x 5 font for the letters some glyphs carry.
FONT = {
    "A": "010101111101101", "B": "110101110101110", "C": "011100100100011",
    "D": "110101101101110", "E": "111100110100111", "F": "111100110100100",
    "G": "011100101101011", "H": "101101111101101", "I": "111010010010111",
    "J": "001001001101010", "K": "101101110101101", "L": "100100100100111",
    "M": "101111111101101", "N": "110101101101101", "O": "010101101101010",
    "P": "110101110100100", "Q": "010101101110011", "R": "110101110101101",
    "S": "011100010001110", "T": "111010010010010", "U": "101101101101111",
    "V": "101101101101010", "W": "101101111111101", "X": "101101010101101",
    "Y": "101101010010010", "Z": "111001010100111", "?": "110001010000010",
    "0": "010101101101010", "1": "010110010010111", "2": "110001010100111",
    "3": "110001010001110", "4": "101101111001001", "5": "111100110001110",
    "6": "011100110101010", "7": "111001010010010", "8": "010101010101010",
    "9": "010101011001110", "{": "011010110010011", "#": "101111101111101",
}


class Canvas:
    """One image: size x size straight-alpha pixels, drawn in 16 units."""

    def __init__(self, size):
        self.size = size
        self.k = size / 16.0
        self.px = [[None] * size for _ in range(size)]

    def dot(self, x, y, c):
        if 0 <= x < self.size and 0 <= y < self.size:
            self.px[y][x] = c

    def _span(self, a, b):
        lo = int(math.floor(a * self.k + 0.5))
        hi = int(math.floor(b * self.k + 0.5))
        return lo, max(hi, lo + 1)

    def fill(self, x0, y0, x1, y1, c):
        xa, xb = self._span(x0, x1)
        ya, yb = self._span(y0, y1)
        for y in range(ya, yb):
            for x in range(xa, xb):
                self.dot(x, y, c)

    def frame(self, x0, y0, x1, y1, c, fillc=None):
        if fillc:
            self.fill(x0, y0, x1, y1, fillc)
        t = max(1.0 / self.k, 1.0)
        self.fill(x0, y0, x1, y0 + t, c)
        self.fill(x0, y1 - t, x1, y1, c)
        self.fill(x0, y0, x0 + t, y1, c)
        self.fill(x1 - t, y0, x1, y1, c)

    def line(self, x0, y0, x1, y1, c, w=1.0):
        n = int(max(abs(x1 - x0), abs(y1 - y0)) * self.k * 2) + 1
        for i in range(n + 1):
            t = i / n
            x = x0 + (x1 - x0) * t
            y = y0 + (y1 - y0) * t
            self.fill(x - w / 2 + 0.5, y - w / 2 + 0.5, x + w / 2 + 0.5, y + w / 2 + 0.5, c)

    def disc(self, cx, cy, r, c, ring=None):
        for y in range(self.size):
            for x in range(self.size):
                d = math.hypot((x + 0.5) / self.k - cx, (y + 0.5) / self.k - cy)
                if d <= r:
                    self.dot(x, y, ring if ring and d > r - max(1.0 / self.k, 1.0) else c)

    def text(self, s, x, y, c, scale=1.0):
        for n, ch in enumerate(s):
            bits = FONT.get(ch.upper(), FONT["?"])
            for row in range(5):
                for col in range(3):
                    if bits[row * 3 + col] == "1":
                        gx = x + (n * 4 + col) * scale
                        gy = y + row * scale
                        self.fill(gx, gy, gx + scale, gy + scale, c)


# ---- glyphs: each draws on a canvas with a tint ----

def g_doc(cv, t, letter=None):
    cv.frame(3, 1, 13, 15, INK, PAPER)
    cv.fill(10, 1, 13, 4, t)
    if letter:
        cv.text(letter, 5, 7, t)
    else:
        for y in (6, 9, 12):
            cv.fill(5, y, 11, y + 1, t)


def g_folder(cv, t):
    cv.fill(1, 3, 7, 5, FOLDER if t is None else t)
    cv.frame(1, 5, 15, 14, INK, FOLDER if t is None else t)
    cv.fill(2, 7, 14, 8, PAPER)


def g_window(cv, t):
    cv.frame(1, 2, 15, 14, INK, PAPER)
    cv.fill(1, 2, 15, 5, t)
    cv.fill(12, 3, 14, 4, PAPER)


def g_form(cv, t):
    g_window(cv, t)
    cv.frame(3, 7, 9, 9, GREY)
    cv.fill(10, 11, 14, 13, t)


def g_button(cv, t):
    cv.frame(1, 4, 15, 12, INK, t)
    cv.fill(4, 7, 12, 9, PAPER)


def g_edit(cv, t):
    cv.frame(1, 4, 15, 12, INK, PAPER)
    cv.fill(4, 6, 5, 10, t)


def g_label(cv, t):
    cv.text("A", 4, 3, t, 2.0)


def g_check(cv, t):
    cv.frame(2, 2, 14, 14, INK, PAPER)
    cv.line(4, 8, 7, 11, t, 2)
    cv.line(7, 11, 12, 4, t, 2)


def g_radio(cv, t):
    cv.disc(8, 8, 6.5, PAPER, INK)
    cv.disc(8, 8, 3, t)


def g_combo(cv, t):
    cv.frame(1, 4, 15, 12, INK, PAPER)
    cv.fill(10, 4, 15, 12, t)
    cv.line(11, 7, 12.5, 9, PAPER)
    cv.line(12.5, 9, 14, 7, PAPER)


def g_list(cv, t):
    cv.frame(2, 1, 14, 15, INK, PAPER)
    for n, y in enumerate((3, 6, 9, 12)):
        cv.fill(4, y, 12, y + 2, t if n == 1 else GREY)


def g_grid(cv, t):
    cv.frame(1, 2, 15, 14, INK, PAPER)
    cv.fill(1, 2, 15, 5, t)
    for x in (5.5, 10):
        cv.fill(x, 2, x + 1, 14, INK)
    for y in (8, 11):
        cv.fill(1, y, 15, y + 1, INK)


def g_tree(cv, t):
    cv.fill(2, 2, 6, 5, t)
    cv.fill(3.5, 5, 4.5, 13, INK)
    for y in (7, 11):
        cv.fill(4.5, y + 1, 8, y + 2, INK)
        cv.fill(8, y, 13, y + 3, t)


def g_image(cv, t):
    cv.frame(1, 2, 15, 14, INK, SKY)
    cv.disc(11, 6, 2, YELLOW)
    for x in range(2, 14):
        h = 13 - abs(x - 6) * 1.2
        if h < 13:
            cv.fill(x, h, x + 1, 13, t)


def g_db(cv, t):
    cv.fill(3, 4, 13, 13, t)
    cv.disc(8, 4, 5, SKY, INK)
    cv.fill(3, 4, 4, 13, INK)
    cv.fill(12, 4, 13, 13, INK)
    cv.fill(3, 13, 13, 14, INK)


def g_gear(cv, t):
    for a in range(0, 360, 45):
        r = math.radians(a)
        cv.disc(8 + 5.5 * math.cos(r), 8 + 5.5 * math.sin(r), 1.8, t)
    cv.disc(8, 8, 5, t)
    cv.disc(8, 8, 2, PAPER)


def g_script(cv, t):
    cv.frame(2, 1, 14, 15, INK, PAPER)
    cv.text("{", 4, 5, t)
    cv.fill(9, 6, 12, 7, GREY)
    cv.fill(9, 9, 12, 10, GREY)


def g_plus(cv, t):
    cv.fill(7, 2, 9, 14, t)
    cv.fill(2, 7, 14, 9, t)


def g_minus(cv, t):
    cv.fill(2, 7, 14, 9, t)


def g_cross(cv, t):
    cv.line(3, 3, 13, 13, t, 2)
    cv.line(13, 3, 3, 13, t, 2)


def g_tick(cv, t):
    cv.line(2, 8, 6, 12, t, 2)
    cv.line(6, 12, 14, 3, t, 2)


def g_arrow(cv, t, d):
    pts = {"r": ((3, 8), (13, 8), (9, 4), (9, 12)), "l": ((13, 8), (3, 8), (7, 4), (7, 12)),
           "u": ((8, 13), (8, 3), (4, 7), (12, 7)), "d": ((8, 3), (8, 13), (4, 9), (12, 9))}[d]
    (ax, ay), (bx, by), (cx, cy), (dx, dy) = pts
    cv.line(ax, ay, bx, by, t, 2)
    cv.line(bx, by, cx, cy, t, 2)
    cv.line(bx, by, dx, dy, t, 2)


def g_play(cv, t):
    for x in range(4, 13):
        h = (x - 4) * 0.6
        cv.fill(x, 2 + h, x + 1, 14 - h, t)


def g_stop(cv, t):
    cv.frame(3, 3, 13, 13, INK, t)


def g_pause(cv, t):
    cv.fill(4, 3, 7, 13, t)
    cv.fill(9, 3, 12, 13, t)


def g_dot(cv, t):
    cv.disc(8, 8, 5.5, t, INK)


def g_star(cv, t):
    for a in range(0, 360, 72):
        r = math.radians(a - 90)
        cv.line(8, 8, 8 + 6.5 * math.cos(r), 8 + 6.5 * math.sin(r), t, 2.5)
    cv.disc(8, 8, 3, t)


def g_diamond(cv, t):
    for y in range(2, 15):
        w = 6 - abs(y - 8)
        cv.fill(8 - w, y, 8 + w, y + 1, t)


def g_question(cv, t):
    cv.frame(1, 1, 15, 15, INK, PAPER)
    cv.text("?", 5, 3, t, 2.0)


def g_clock(cv, t):
    cv.disc(8, 8, 6.5, PAPER, INK)
    cv.line(8, 8, 8, 4, t)
    cv.line(8, 8, 11, 9, t)


def g_tab(cv, t):
    cv.frame(1, 5, 15, 14, INK, PAPER)
    cv.frame(1, 2, 7, 6, INK, t)
    cv.frame(7, 3, 12, 6, INK, GREY)


def g_progress(cv, t):
    cv.frame(1, 5, 15, 11, INK, PAPER)
    cv.fill(2, 6, 10, 10, t)


def g_slider(cv, t):
    cv.fill(1, 7, 15, 9, GREY)
    cv.frame(6, 3, 10, 13, INK, t)


def g_chart(cv, t):
    cv.fill(1, 14, 15, 15, INK)
    for n, h in enumerate((6, 10, 4, 8)):
        cv.fill(2 + n * 3.3, 14 - h, 4.5 + n * 3.3, 14, TINTS[(TINTS.index(t) + n) % len(TINTS)] if t in TINTS else t)


def g_calendar(cv, t):
    cv.frame(1, 2, 15, 15, INK, PAPER)
    cv.fill(1, 2, 15, 6, t)
    for y in (8, 11):
        for x in (3, 6, 9, 12):
            cv.fill(x, y, x + 1.5, y + 1.5, GREY)


def g_globe(cv, t):
    cv.disc(8, 8, 6.5, SKY, INK)
    cv.fill(7.5, 2, 8.5, 14, INK)
    cv.fill(2, 7.5, 14, 8.5, INK)
    cv.disc(5, 6, 1.5, t)
    cv.disc(11, 11, 1.5, t)


def g_key(cv, t):
    cv.disc(5, 8, 3.5, t, INK)
    cv.disc(5, 8, 1, PAPER)
    cv.fill(8, 7, 15, 9, INK)
    cv.fill(12, 9, 13, 12, INK)


def g_lock(cv, t):
    cv.disc(8, 6, 4, PAPER, INK)
    cv.fill(5.5, 6, 10.5, 8, PAPER)
    cv.frame(3, 7, 13, 15, INK, t)


def g_mail(cv, t):
    cv.frame(1, 3, 15, 13, INK, PAPER)
    cv.line(1.5, 3.5, 8, 9, t)
    cv.line(8, 9, 14.5, 3.5, t)


def g_palette(cv, t):
    cv.disc(8, 8, 6.5, PAPER, INK)
    for (x, y, c) in ((5, 5, RED), (9, 4, YELLOW), (12, 8, GREEN), (5, 10, BLUE)):
        cv.disc(x, y, 1.5, c)
    cv.disc(9.5, 11, 1.3, t)


def g_film(cv, t):
    cv.frame(1, 2, 15, 14, INK, t)
    for y in (3, 6, 9, 12):
        cv.fill(2, y, 3.5, y + 1.5, PAPER)
        cv.fill(12.5, y, 14, y + 1.5, PAPER)
    cv.fill(5, 4, 11, 12, SKY)


def g_box(cv, t):
    cv.frame(2, 5, 14, 14, INK, t)
    cv.line(2, 5, 5, 2, INK)
    cv.line(14, 5, 11, 2, INK)
    cv.fill(5, 2, 11, 3, INK)
    cv.fill(7, 5, 9, 9, PAPER)


def g_letter(cv, t, s):
    cv.frame(1, 1, 15, 15, t, t)
    cv.text(s, 8 - len(s) * 2 + 0.5, 5.5, PAPER)


def g_tray(cv, t):
    cv.frame(1, 9, 15, 15, INK, GREY)
    cv.frame(9, 10, 13, 14, INK, t)


def g_menu(cv, t):
    cv.frame(1, 1, 15, 15, INK, PAPER)
    cv.fill(1, 1, 15, 4, t)
    for y in (6, 9, 12):
        cv.fill(3, y, 12, y + 1, GREY)


def g_link(cv, t):
    cv.disc(5, 10, 3.5, PAPER, t)
    cv.disc(11, 6, 3.5, PAPER, t)
    cv.line(5, 10, 11, 6, t, 2)


def g_css(cv, t):
    g_doc(cv, t, "#")


SHAPES = [g_window, g_button, g_edit, g_label, g_check, g_radio, g_combo, g_list, g_grid, g_tree,
          g_image, g_db, g_gear, g_script, g_tab, g_progress, g_slider, g_chart, g_calendar,
          g_globe, g_key, g_lock, g_mail, g_palette, g_film, g_box, g_menu, g_link, g_clock,
          g_star, g_diamond, g_dot]


def general(n, seed, size=16):
    """n images of the general vocabulary, tinted from seed on."""
    out = []
    for i in range(n):
        cv = Canvas(size)
        SHAPES[(i + seed) % len(SHAPES)](cv, TINTS[(i // len(SHAPES) + seed) % len(TINTS)])
        out.append(cv)
    return out


def one(fn, size=16, *args):
    cv = Canvas(size)
    fn(cv, *args)
    return cv


# The components' icons: the controls first, the rest by kind; image 18
# is the icon of a component without one of its own.
def g_pointer(cv, t):
    for y in range(2, 12):
        cv.fill(4, y, 4 + (y - 2) * 0.7, y + 1, t)
    cv.line(7, 10, 10, 14, t, 2)


# Image n of the components' strip is the icon the shipped component
# information gives image="n" (Grid 1, Button 2, ... Static 8, ...); 0 is
# the select tool's pointer and 18 the icon of a component without one.
COMPONENT_ICONS = {
    0: (g_pointer, BLUE), 1: (g_grid, GREEN), 2: (g_button, BLUE), 3: (g_edit, BLUE), 4: (g_check, GREEN),
    5: (g_combo, BLUE), 6: (g_list, TEAL), 7: (g_radio, GREEN), 8: (g_label, BLUE), 9: (g_slider, ORANGE),
    10: (g_tree, GREEN), 11: (g_tab, TEAL), 12: (g_calendar, RED), 13: (g_box, GREY), 14: (g_doc, BLUE),
    15: (g_chart, ORANGE), 16: (g_edit, PURPLE), 17: (g_box, BLUE), 18: (g_question, RED),
    19: (g_db, BLUE), 20: (g_diamond, PURPLE), 21: (g_chart, PURPLE), 22: (g_progress, GREEN),
    23: (g_menu, BLUE), 24: (g_image, GREEN), 25: (g_box, ORANGE), 26: (g_window, PURPLE),
    27: (g_menu, PURPLE), 28: (g_slider, GREY), 29: (g_film, ORANGE), 30: (g_calendar, BLUE),
    31: (g_form, BLUE), 32: (g_form, TEAL), 33: (g_window, BLUE), 34: (g_tray, GREY), 35: (g_slider, BLUE),
    36: (g_film, PURPLE), 38: (g_db, GREEN), 39: (g_film, TEAL), 40: (g_film, GREEN), 42: (g_star, PURPLE),
    43: (g_folder, None), 44: (g_doc, GREY), 45: (g_gear, BLUE), 46: (g_gear, GREEN), 47: (g_doc, GREEN),
    48: (g_arrow, BLUE, "u"), 49: (g_arrow, BLUE, "d"), 50: (g_star, ORANGE), 51: (g_globe, BLUE),
    52: (g_key, GREY), 53: (g_letter, BLUE, "S"), 54: (g_mail, ORANGE), 55: (g_play, GREEN),
    56: (g_box, PURPLE), 57: (g_form, PURPLE), 62: (g_link, TEAL),
}


def components():
    out = []
    for n in range(63):
        if n in COMPONENT_ICONS:
            fn, *args = COMPONENT_ICONS[n]
            out.append(one(fn, 16, *args))
        else:
            out += general(1, n)
    return out


# The project tree's images by item type.
FOLDER_TYPES = {4, 9, 12, 15, 17, 19, 22, 31, 33, 35, 39, 43, 45, 48, 53, 89}
TREE_ICONS = {0: (g_box, BLUE), 1: (g_doc, PURPLE, "T"), 2: (g_globe, GREEN), 3: (g_chart, BLUE),
              5: (g_box, ORANGE), 6: (g_script, ORANGE), 7: (g_box, PURPLE), 8: (g_form, PURPLE),
              10: (g_arrow, GREEN, "u"), 11: (g_doc, TEAL, "G"), 13: (g_db, BLUE), 14: (g_list, BLUE),
              16: (g_doc, GREEN, "V"), 18: (g_image, GREEN), 20: (g_diamond, ORANGE),
              21: (g_window, BLUE), 32: (g_tab, TEAL), 34: (g_css, BLUE), 36: (g_tray, BLUE),
              37: (g_menu, GREY), 38: (g_form, BLUE), 40: (g_gear, GREY), 44: (g_doc, ORANGE, "F"),
              46: (g_link, TEAL), 47: (g_script, BLUE), 49: (g_palette, ORANGE), 50: (g_script, PURPLE),
              51: (g_globe, BLUE), 52: (g_doc, GREY, "P"), 54: (g_doc, GREEN, "S"), 90: (g_window, TEAL),
              92: (g_grid, PURPLE)}


def tree_icons(first, count):
    out = []
    for kind in range(first, first + count):
        cv = Canvas(16)
        if kind in FOLDER_TYPES:
            g_folder(cv, None)
        elif kind in TREE_ICONS:
            fn, *args = TREE_ICONS[kind]
            fn(cv, *args)
        else:
            g_doc(cv, TINTS[kind % len(TINTS)], chr(ord("A") + kind % 26))
        out.append(cv)
    return out


def css_tree():
    out = [one(g_css, 16, BLUE), one(g_doc, 16, GREEN, "S"), one(g_doc, 16, ORANGE, "C"),
           one(g_doc, 16, PURPLE, "I")]
    out += general(8, 20)
    out += [one(g_diamond, 16, BLUE), one(g_diamond, 16, GREEN), one(g_diamond, 16, ORANGE)]
    out += general(23 - len(out), 5)
    return out


def greyed(images):
    for cv in images:
        for row in cv.px:
            for x, c in enumerate(row):
                if c:
                    v = int(0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2])
                    v = 150 + (v - 150) // 3
                    row[x] = (v, v, v)
    return images


def buttons():
    out = [one(g_doc, 16, BLUE, "T"), one(g_plus, 16, GREEN), one(g_cross, 16, RED),
           one(g_arrow, 16, BLUE, "u"), one(g_arrow, 16, BLUE, "d")]
    return out


def disabled_buttons():
    out = general(46, 3)
    out += [one(g_plus, 16, GREEN), one(g_cross, 16, RED)]
    out += [one(g_arrow, 16, BLUE, "u"), one(g_arrow, 16, BLUE, "d")]
    out += general(53 - len(out), 7)
    return greyed(out)


def object_types():
    return [one(g_dot, 11, BLUE), one(g_diamond, 11, GREEN), one(g_box, 11, ORANGE)]


def toolbar_actions(n, seed):
    base = [(g_plus, GREEN), (g_cross, RED), (g_arrow, BLUE, "u"), (g_arrow, BLUE, "d"),
            (g_arrow, BLUE, "l"), (g_arrow, BLUE, "r"), (g_play, GREEN), (g_stop, RED),
            (g_pause, ORANGE), (g_tick, GREEN), (g_minus, RED), (g_doc, BLUE, None),
            (g_folder, None), (g_gear, GREY), (g_star, YELLOW), (g_clock, BLUE),
            (g_key, ORANGE), (g_lock, GREY), (g_link, TEAL)]
    out = []
    for i in range(n):
        fn, *args = base[(i + seed) % len(base)]
        out.append(one(fn, 16, *args))
    return out


# ---- the design mini toolbar's format glyphs (bitmap 499) ----

def g_text_colour(cv, t):
    cv.line(3, 12, 8, 1.5, INK, 2)
    cv.line(13, 12, 8, 1.5, INK, 2)
    cv.fill(5, 8, 11, 9.5, INK)
    cv.fill(1, 13, 15, 16, t)


def g_fill_colour(cv, t):
    cv.line(3, 6, 8, 1, INK)
    cv.line(8, 1, 13, 6, INK)
    cv.line(13, 6, 8, 11, INK)
    cv.line(8, 11, 3, 6, INK)
    cv.fill(5, 6, 11, 7, t)
    cv.disc(13.5, 9.5, 1.5, t)
    cv.fill(1, 13, 15, 16, t)


def g_border_colour(cv, t):
    cv.frame(2, 1, 14, 11, INK, PAPER)
    for x in (5, 8, 11):
        cv.fill(x, 5.5, x + 1, 6.5, GREY)
    cv.fill(1, 13, 15, 16, t)


def g_line_width(cv, t):
    cv.fill(1, 2, 15, 3, INK)
    cv.fill(1, 5, 15, 7, INK)
    cv.fill(1, 9, 15, 12, INK)
    cv.fill(1, 14, 15, 15, t)


def g_line_style(cv, t):
    cv.fill(1, 2, 15, 3.5, INK)
    for x in (1, 6, 11):
        cv.fill(x, 7, x + 4, 8.5, INK)
    for x in range(1, 15, 3):
        cv.fill(x, 12, x + 1.5, 13.5, INK)


def g_position(cv, t):
    cv.frame(4, 4, 12, 12, INK, PAPER)
    cv.fill(7, 7, 9, 9, t)
    cv.line(8, 0.5, 8, 3, INK)
    cv.line(8, 13, 8, 15.5, INK)
    cv.line(0.5, 8, 3, 8, INK)
    cv.line(13, 8, 15.5, 8, INK)


def mini_bar_formats():
    return [one(g_text_colour, 16, RED), one(g_fill_colour, 16, YELLOW), one(g_border_colour, 16, BLUE),
            one(g_line_width, 16, BLUE), one(g_line_style, 16, BLUE), one(g_position, 16, ORANGE)]


# id -> (kind, images): "PNG" with alpha, "BITMAP" 24-bit on the mask colour.
STRIPS = {
    ("BITMAP", 167): components,
    ("PNG", 168): components,
    ("PNG", 169): lambda: tree_icons(0, 48),
    ("PNG", 178): lambda: tree_icons(48, 45),
    ("PNG", 176): lambda: toolbar_actions(19, 0),
    ("PNG", 177): lambda: greyed(toolbar_actions(19, 0)),
    ("PNG", 386): lambda: [one(g_play, 16, GREEN), one(g_pause, 16, ORANGE), one(g_stop, 16, RED)],
    ("PNG", 192): lambda: general(16, 0),
    ("PNG", 193): lambda: general(10, 0, 32),
    ("PNG", 162): css_tree,
    ("PNG", 295): lambda: general(16, 16),
    ("PNG", 318): lambda: [one(g_box, 16, ORANGE), one(g_box, 16, TEAL)],
    ("PNG", 302): lambda: [one(g_box, 32, ORANGE), one(g_box, 32, TEAL)],
    ("PNG", 221): lambda: toolbar_actions(12, 6),
    ("PNG", 466): object_types,
    ("PNG", 495): lambda: [one(g_palette, 16, ORANGE)],
    ("PNG", 515): buttons,
    ("PNG", 516): lambda: [one(g_gear, 16, BLUE)],
    ("PNG", 4407): disabled_buttons,
    ("BITMAP", 621): lambda: [one(g_question, 16, GREY)],
    ("BITMAP", 499): mini_bar_formats,
}


def png(width, height, rows, alpha):
    raw = b"".join(b"\0" + bytes(r) for r in rows)
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    ihdr = struct.pack(">IIBBBBB", width, height, 8, 6 if alpha else 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def strip(images, alpha):
    size = images[0].size
    rows = []
    for y in range(size):
        row = []
        for cv in images:
            for c in cv.px[y]:
                if c is None:
                    row += [0, 0, 0, 0] if alpha else list(MASK)
                else:
                    if not alpha and tuple(c) == MASK:
                        c = (c[0] + 1, c[1], c[2])
                    row += list(c) + ([255] if alpha else [])
        rows.append(row)
    return png(size * len(images), size, rows, alpha)


def main():
    for (kind, rid), make in STRIPS.items():
        folder = os.path.join(DATA, kind)
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "%d.png" % rid), "wb") as out:
            out.write(strip(make(), kind == "PNG"))


if __name__ == "__main__":
    main()
