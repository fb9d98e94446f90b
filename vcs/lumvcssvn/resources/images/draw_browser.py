#!/usr/bin/python3
"""Draws the repository browser's strips without any imaging library:
6000 (two 13x16 item images: 0 folder, 1 file) and 6008 (five 16x16 menu
icons: 0 Create Folder, 1 Add File, 2 Add Folder, 3 Export, 4 Checkout).
Magenta is the strips' transparent colour. Run from this folder."""
import struct
import zlib

MAGENTA = (255, 0, 255)
INK = (40, 40, 40)
FOLDER = (240, 200, 90)
PAGE = (250, 250, 245)
GREEN = (50, 150, 60)
BLUE = (50, 110, 210)


class Strip:
    def __init__(self, cells, width, height):
        self.width = cells * width
        self.height = height
        self.cell = width
        self.pixels = [[MAGENTA] * self.width for _ in range(height)]

    def box(self, cell, x0, y0, x1, y1, fill, outline=INK):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                edge = x in (x0, x1) or y in (y0, y1)
                self.pixels[y][cell * self.cell + x] = outline if edge and outline else fill

    def line(self, cell, points, colour):
        for (x, y) in points:
            self.pixels[y][cell * self.cell + x] = colour

    def save(self, name):
        raw = b"".join(b"\0" + bytes(c for p in row for c in p) for row in self.pixels)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        with open(name, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
                      + chunk(b"IEND", b""))


def folder(strip, cell, x=0, y=3, w=12, h=10):
    strip.box(cell, x, y, x + 5, y + 2, FOLDER)
    strip.box(cell, x, y + 2, x + w, y + h, FOLDER)


def page(strip, cell, x=2, y=1, w=9, h=14):
    strip.box(cell, x, y, x + w, y + h, PAGE)
    strip.line(cell, [(x + w - 2, y + 1), (x + w - 1, y + 2), (x + w - 2, y + 2)], INK)


def plus(strip, cell, cx, cy, colour):
    strip.line(cell, [(cx + d, cy) for d in range(-2, 3)] + [(cx, cy + d) for d in range(-2, 3)], colour)
    strip.line(cell, [(cx + d, cy + 1) for d in range(-2, 3)] + [(cx + 1, cy + d) for d in range(-2, 3)], colour)


def arrow_down(strip, cell, cx, top, colour):
    strip.line(cell, [(cx, y) for y in range(top, top + 7)] + [(cx + 1, y) for y in range(top, top + 7)], colour)
    strip.line(cell, [(cx - 2, top + 4), (cx - 1, top + 5), (cx + 2, top + 5), (cx + 3, top + 4)], colour)


def items():
    strip = Strip(2, 13, 16)
    folder(strip, 0)
    page(strip, 1)
    strip.save("6000.png")


def menu_icons():
    strip = Strip(5, 16, 16)
    folder(strip, 0, 0, 3, 12, 10)
    plus(strip, 0, 12, 11, GREEN)
    page(strip, 1, 1, 1, 9, 13)
    plus(strip, 1, 12, 11, GREEN)
    folder(strip, 2, 0, 3, 12, 10)
    plus(strip, 2, 12, 11, BLUE)
    page(strip, 3, 1, 1, 9, 13)
    arrow_down(strip, 3, 12, 7, BLUE)
    folder(strip, 4, 0, 5, 12, 10)
    arrow_down(strip, 4, 7, 0, GREEN)
    strip.save("6008.png")


items()
menu_icons()
