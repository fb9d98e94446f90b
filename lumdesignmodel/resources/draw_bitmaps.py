#!/usr/bin/env python3
"""Draws the library's small pictures into data/BITMAP/ (run from this folder).

3050  message box icons, four 32 x 32: information, warning, error, question
3043  tree and header check boxes, four 13 x 13: empty, unchecked, checked, partly
3044  list row check boxes, two 13 x 13: unchecked, checked
3047  expand glyph of a collapsed tree item, 9 x 9 "+"
3048  expand glyph of an expanded tree item, 9 x 9 "-"
3002  tree-list background tile while disabled, 48 x 48
3003  tree-list background tile, 48 x 48
3005  tree-list header column images, four 16 x 16
3006  tree-list header sort arrows, five 8 x 16: none, first up, first down,
      later up, later down
3007  tree-list item images, four 16 x 16: normal, expanded, selected,
      expanded and selected
3008  tree-list lock boxes, three 8 x 16: unlocked, locked, partly
3020  the plug-in control chooser's window icon, 32 x 32: a plug before a form
3030  the image preview's zoom button icon, 16 x 16: a magnifier with an orange plus
176   collection editor buttons, two 16 x 16: add (a green plus), delete (a red
      cross)
3051  the same two, disabled (grey)
3045  sort arrows of a list header, two 7 x 4: up (ascending), down (descending)
3041  zoom slider buttons, six 16 x 16: plus on grey, orange, dark red (normal,
      hot, pressed), then minus on the same grounds; magenta is transparent
9301  font list face-type markers, two 16 x 16 on magenta (transparent): none,
      TrueType (two overlapping "T"s, grey behind dark)
3042  zoom slider thumb, three 9 x 13: light grey, orange, dark red (normal,
      hot, pressed), a shield pointing down; magenta is transparent

Plain Python (zlib) so the pictures can be redrawn anywhere; the output is
deterministic.
"""
import math
import os
import struct
import zlib


def write_png(path, width, height, pixels):
    raw = b"".join(b"\0" + bytes(c for px in pixels[y * width:(y + 1) * width] for c in px)
                   for y in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
                  + chunk(b"IEND", b""))


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = [(0, 0, 0, 0)] * (width * height)

    def put(self, x, y, rgba):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y * self.width + x] = rgba

    def rect(self, x0, y0, x1, y1, rgba):
        for y in range(y0, y1):
            for x in range(x0, x1):
                self.put(x, y, rgba)

    def frame(self, x0, y0, x1, y1, rgba):
        for x in range(x0, x1):
            self.put(x, y0, rgba)
            self.put(x, y1 - 1, rgba)
        for y in range(y0, y1):
            self.put(x0, y, rgba)
            self.put(x1 - 1, y, rgba)

    def save(self, path):
        write_png(path, self.width, self.height, self.pixels)


def disc(c, ox, fill, radius=14.5):
    for y in range(32):
        for x in range(32):
            if math.hypot(x + 0.5 - 16, y + 0.5 - 16) <= radius:
                c.put(ox + x, y, fill)


def icons(path):
    white = (255, 255, 255, 255)
    c = Canvas(128, 32)
    # 0 information: blue disc with an "i".
    disc(c, 0, (0, 103, 192, 255))
    c.rect(14, 7, 18, 11, white)
    c.rect(14, 13, 18, 26, white)
    # 1 warning: yellow triangle with "!".
    for y in range(3, 30):
        half = (y - 3) * 15 // 27
        for x in range(16 - half - 1, 16 + half + 1):
            c.put(32 + x, y, (255, 185, 0, 255))
    c.rect(32 + 14, 11, 32 + 18, 22, (0, 0, 0, 255))
    c.rect(32 + 14, 24, 32 + 18, 27, (0, 0, 0, 255))
    # 2 error: red disc with a cross.
    disc(c, 64, (212, 33, 33, 255))
    for i in range(-7, 8):
        for w in (-1, 0, 1):
            c.put(64 + 16 + i + w, 16 + i, white)
            c.put(64 + 16 + i + w, 15 - i, white)
    # 3 question: blue disc with "?".
    disc(c, 96, (0, 103, 192, 255))
    for x, y in [(13, 8), (14, 7), (15, 7), (16, 7), (17, 7), (18, 8), (19, 9), (19, 10), (19, 11),
                 (18, 12), (17, 13), (16, 14), (16, 15), (16, 16), (16, 17)]:
        c.rect(96 + x - 1, y, 96 + x + 1, y + 2, white)
    c.rect(96 + 15, 21, 96 + 18, 24, white)
    c.save(path)


def box(c, ox, kind):
    frame = (113, 113, 115, 255)
    mark = (60, 70, 72, 255)
    c.rect(ox, 0, ox + 13, 13, (255, 255, 255, 255))
    c.frame(ox, 0, ox + 13, 13, frame)
    if kind == "checked":
        for x, y in [(3, 6), (4, 7), (5, 8), (6, 7), (7, 6), (8, 5), (9, 4)]:
            c.rect(ox + x, y, ox + x + 1, y + 2, mark)
    elif kind == "partly":
        c.rect(ox + 3, 3, ox + 10, 10, mark)


def checks(path, kinds):
    c = Canvas(13 * len(kinds), 13)
    for i, kind in enumerate(kinds):
        if kind:
            box(c, 13 * i, kind)
    c.save(path)


def glyph(path, plus):
    c = Canvas(9, 9)
    c.rect(0, 0, 9, 9, (88, 88, 91, 255))
    light = (231, 231, 231, 255)
    c.rect(2, 4, 7, 5, light)
    if plus:
        c.rect(4, 2, 5, 7, light)
    c.save(path)


def plug_icon(path):
    c = Canvas(32, 32)
    # A form: dark frame, light face, a caption strip.
    c.rect(2, 3, 26, 25, (231, 231, 231, 255))
    c.frame(2, 3, 26, 25, (88, 88, 91, 255))
    c.rect(3, 4, 25, 8, (113, 113, 115, 255))
    # A plug in the accent colours: body, two prongs, the cable.
    c.rect(14, 14, 26, 26, (251, 176, 63, 255))
    c.frame(14, 14, 26, 26, (255, 126, 0, 255))
    c.rect(17, 9, 19, 14, (60, 70, 72, 255))
    c.rect(21, 9, 23, 14, (60, 70, 72, 255))
    c.rect(19, 26, 21, 31, (60, 70, 72, 255))
    c.save(path)


def magnifier(path):
    c = Canvas(16, 16)
    rim = (231, 231, 231, 255)
    for y in range(16):
        for x in range(16):
            d = math.hypot(x + 0.5 - 6.5, y + 0.5 - 6.5)
            if 4.5 <= d <= 6:
                c.put(x, y, rim)
    for i in range(4):
        c.rect(10 + i, 10 + i, 12 + i, 12 + i, rim)
    orange = (255, 126, 0, 255)
    c.rect(4, 6, 9, 7, orange)
    c.rect(6, 4, 7, 9, orange)
    c.save(path)


def sort_arrows(path):
    c = Canvas(14, 4)
    dark = (88, 88, 91, 255)
    for y in range(4):
        # 0: point at the top; 1: point at the bottom.
        for x in range(3 - y, 4 + y):
            c.put(x, y, dark)
            c.put(7 + x, 3 - y, dark)
    c.save(path)


MAGENTA = (255, 0, 255, 255)
ZOOM_GROUNDS = [(206, 206, 206, 255), (255, 126, 0, 255), (160, 30, 20, 255)]


def zoom_buttons(path):
    c = Canvas(96, 16)
    c.rect(0, 0, 96, 16, MAGENTA)
    for i in range(6):
        ox = 16 * i
        ground = ZOOM_GROUNDS[i % 3]
        # A round button face on the transparent colour.
        for y in range(16):
            for x in range(16):
                if math.hypot(x + 0.5 - 8, y + 0.5 - 8) <= 7:
                    c.put(ox + x, y, ground)
        mark = (255, 255, 255, 255) if i % 3 else (60, 70, 72, 255)
        c.rect(ox + 4, 7, ox + 12, 9, mark)
        if i < 3:
            c.rect(ox + 7, 4, ox + 9, 12, mark)
    c.save(path)


def zoom_thumb(path):
    c = Canvas(27, 13)
    c.rect(0, 0, 27, 13, MAGENTA)
    grounds = [(231, 231, 231, 255), (255, 126, 0, 255), (160, 30, 20, 255)]
    for i, ground in enumerate(grounds):
        ox = 9 * i
        # A shield: straight sides, then a point at the bottom.
        for y in range(13):
            half = 4 if y < 8 else 4 - (y - 8)
            for x in range(4 - half, 5 + half):
                c.put(ox + x, y, ground)
        for y in range(8):
            c.put(ox, y, (88, 88, 91, 255))
            c.put(ox + 8, y, (88, 88, 91, 255))
        c.rect(ox, 0, ox + 9, 1, (88, 88, 91, 255))
    c.save(path)


def tile(path, light, dark):
    c = Canvas(48, 48)
    for y in range(48):
        for x in range(48):
            c.put(x, y, dark if ((x // 12) + (y // 12)) % 2 else light)
    c.save(path)


def folder(c, ox, open_, selected):
    edge = (113, 113, 115, 255)
    fill = (252, 176, 64, 255) if not selected else (251, 126, 0, 255)
    c.rect(ox + 1, 3, ox + 7, 5, fill)
    c.rect(ox + 1, 5, ox + 15, 14, fill)
    c.frame(ox + 1, 5, ox + 15, 14, edge)
    if open_:
        c.rect(ox + 3, 8, ox + 15, 14, (255, 214, 150, 255))
        c.frame(ox + 3, 8, ox + 15, 14, edge)


def item_images(path):
    c = Canvas(64, 16)
    for i, (open_, selected) in enumerate([(False, False), (True, False), (False, True), (True, True)]):
        folder(c, 16 * i, open_, selected)
    c.save(path)


def header_images(path):
    c = Canvas(64, 16)
    colours = [(60, 70, 72, 255), (251, 176, 63, 255), (88, 88, 91, 255), (255, 126, 0, 255)]
    for i, colour in enumerate(colours):
        ox = 16 * i
        c.rect(ox + 3, 3, ox + 13, 13, colour)
        c.frame(ox + 3, 3, ox + 13, 13, (35, 31, 32, 255))
    c.save(path)


def tree_list_sort_arrows(path):
    c = Canvas(40, 16)
    for i in range(1, 5):
        ox = 8 * i
        colour = (35, 31, 32, 255) if i <= 2 else (113, 113, 115, 255)
        up = i in (1, 3)
        for row in range(4):
            y = 6 + row if up else 9 - row
            c.rect(ox + 3 - row, y, ox + 4 + row + 1, y + 1, colour)
    c.save(path)


def lock_boxes(path):
    c = Canvas(24, 16)
    edge = (88, 88, 91, 255)
    for i in range(3):
        ox = 8 * i
        body = [(231, 231, 231, 255), (252, 176, 64, 255), (206, 206, 206, 255)][i]
        c.rect(ox + 1, 8, ox + 7, 14, body)
        c.frame(ox + 1, 8, ox + 7, 14, edge)
        c.frame(ox + 2, 3, ox + 6, 9, edge)
        if i == 0:
            c.rect(ox + 5, 5, ox + 6, 9, (0, 0, 0, 0))
    c.save(path)


def add_delete(path, plus_rgba, cross_rgba):
    c = Canvas(32, 16)
    c.rect(7, 3, 9, 13, plus_rgba)
    c.rect(3, 7, 13, 9, plus_rgba)
    for i in range(10):
        for d in (0, 1):
            c.put(16 + 3 + i + d, 3 + i, cross_rgba)
            c.put(16 + 12 - i + d, 3 + i, cross_rgba)
    c.save(path)


def font_types(path):
    c = Canvas(32, 16)
    c.rect(0, 0, 32, 16, (255, 0, 255, 255))
    grey, dark = (128, 128, 128, 255), (32, 32, 32, 255)
    c.rect(16 + 1, 2, 16 + 9, 4, grey)
    c.rect(16 + 4, 4, 16 + 6, 12, grey)
    c.rect(16 + 6, 5, 16 + 15, 7, dark)
    c.rect(16 + 9, 7, 16 + 11, 15, dark)
    c.save(path)


if __name__ == "__main__":
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data", "BITMAP")
    os.makedirs(out, exist_ok=True)
    icons(os.path.join(out, "3050.png"))
    checks(os.path.join(out, "3043.png"), [None, "unchecked", "checked", "partly"])
    checks(os.path.join(out, "3044.png"), ["unchecked", "checked"])
    glyph(os.path.join(out, "3047.png"), True)
    glyph(os.path.join(out, "3048.png"), False)
    plug_icon(os.path.join(out, "3020.png"))
    sort_arrows(os.path.join(out, "3045.png"))
    magnifier(os.path.join(out, "3030.png"))
    zoom_buttons(os.path.join(out, "3041.png"))
    zoom_thumb(os.path.join(out, "3042.png"))
    tile(os.path.join(out, "3002.png"), (204, 204, 204, 255), (192, 192, 192, 255))
    tile(os.path.join(out, "3003.png"), (252, 252, 252, 255), (240, 240, 240, 255))
    header_images(os.path.join(out, "3005.png"))
    tree_list_sort_arrows(os.path.join(out, "3006.png"))
    item_images(os.path.join(out, "3007.png"))
    lock_boxes(os.path.join(out, "3008.png"))
    add_delete(os.path.join(out, "176.png"), (40, 150, 60, 255), (200, 50, 40, 255))
    add_delete(os.path.join(out, "3051.png"), (160, 160, 160, 255), (160, 160, 160, 255))
    font_types(os.path.join(out, "9301.png"))
