#!/usr/bin/python3
"""Draws the adaptor's pictures: 7000, the status strip (seven 8x8 cells
of white glyphs on magenta, the transparent colour: plus, N, R, cross,
cross, plus, D) and 7024, the tool bar's thirteen 16x16 buttons in the
tool bar's order; 7001, the version history's four 16x16 row icons on
white, the mask colour (checked in, reserved by the user, reserved by
another, deleted); 7131, the repository browser's folder on red, the
mask colour. Run from this folder; the PNGs are kept beside it."""
import struct
import zlib

MAGENTA = (255, 0, 255)
WHITE = (255, 255, 255)
INK = (40, 40, 40)

GLYPHS = {
    "+": ["..#..", "..#..", "#####", "..#..", "..#.."],
    "N": ["#...#", "##..#", "#.#.#", "#..##", "#...#"],
    "R": ["####.", "#...#", "####.", "#..#.", "#...#"],
    "x": ["#...#", ".#.#.", "..#..", ".#.#.", "#...#"],
    "D": ["####.", "#...#", "#...#", "#...#", "####."],
}


class Canvas:
    def __init__(self, width, height, fill):
        self.width, self.height = width, height
        self.pixels = [[fill] * width for _ in range(height)]

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(max(0, y0), min(self.height, y1 + 1)):
            for x in range(max(0, x0), min(self.width, x1 + 1)):
                self.pixels[y][x] = colour

    def save(self, path):
        alpha = len(self.pixels[0][0]) == 4
        raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in self.pixels)

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6 if alpha else 2, 0, 0, 0)
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
                    chunk(b"IEND", b""))


def glyph(d, x, y, name, colour, scale=1):
    for row, line in enumerate(GLYPHS[name]):
        for col, c in enumerate(line):
            if c == "#":
                d.rect(x + col * scale, y + row * scale, x + col * scale + scale - 1,
                       y + row * scale + scale - 1, colour)


def status_strip():
    d = Canvas(56, 8, MAGENTA)
    for cell, name in enumerate("+NRxx+D"):
        # a dark square behind the glyph keeps it readable on white rows
        d.rect(cell * 8, 0, cell * 8 + 7, 7, INK)
        glyph(d, cell * 8 + 1, 1, name, WHITE)
        for x, y in ((0, 0), (7, 0), (0, 7), (7, 7)):
            d.rect(cell * 8 + x, y, cell * 8 + x, y, MAGENTA)
    d.save("7000.png")


BUTTONS = [
    # check in, browse, update, delete versions
    ((40, 140, 70), "N"), ((60, 110, 200), "R"), ((200, 120, 30), "R"), ((190, 50, 50), "x"),
    # add, remove, rename
    ((40, 140, 70), "+"), ((190, 50, 50), "x"), ((120, 80, 170), "N"),
    # compare, history, refresh
    ((60, 110, 200), "D"), ((110, 110, 110), "D"), ((40, 140, 70), "+"),
    # broker connection, repository browser, launch
    ((200, 120, 30), "N"), ((120, 80, 170), "R"), ((60, 110, 200), "+"),
]


def tool_strip():
    d = Canvas(16 * len(BUTTONS), 16, (0, 0, 0, 0))
    for i, (colour, name) in enumerate(BUTTONS):
        x = i * 16
        d.rect(x + 1, 1, x + 14, 14, INK + (255,))
        d.rect(x + 2, 2, x + 13, 13, colour + (255,))
        glyph(d, x + 3, 3, name, WHITE + (255,), 2)
    d.save("7024.png")


def history_icons():
    d = Canvas(64, 16, WHITE)
    for i, (colour, name) in enumerate((((40, 140, 70), "N"), ((60, 110, 200), "R"), ((200, 120, 30), "R"),
                                        ((190, 50, 50), "D"))):
        x = i * 16
        d.rect(x + 1, 1, x + 14, 14, INK)
        d.rect(x + 2, 2, x + 13, 13, colour)
        # white is the mask: the glyphs are a shade off it
        glyph(d, x + 3, 3, name, (250, 250, 250), 2)
    d.save("7001.png")


def folder_icon():
    d = Canvas(16, 16, (255, 0, 0))
    d.rect(1, 3, 6, 4, (200, 150, 40))
    d.rect(1, 4, 14, 13, (200, 150, 40))
    d.rect(2, 6, 13, 12, (240, 200, 90))
    d.save("7131.png")


status_strip()
tool_strip()
history_icons()
folder_icon()
