#!/usr/bin/python3
"""Draws the adaptor's pictures: 6001, the status strip (seven 16x16
cells on the transparent green 76,255,0: check mark, plus, exclamation
mark and minus in a grey disc, an exclamation mark in a grey triangle,
then two crosses in a grey disc) and 1040, the tool bar's twelve 16x16
buttons in the tool bar's order. Run from this folder; the PNGs are kept
beside it."""
import struct
import zlib

GREEN = (76, 255, 0)
GREY = (110, 110, 110)
WHITE = (255, 255, 255)
INK = (40, 40, 40)

GLYPHS = {
    "check": [".....#", "....#.", "#..#..", ".##...", "..#..."],
    "+": ["..#..", "..#..", "#####", "..#..", "..#.."],
    "!": ["..#..", "..#..", "..#..", ".....", "..#.."],
    "-": [".....", ".....", "#####", ".....", "....."],
    "x": ["#...#", ".#.#.", "..#..", ".#.#.", "#...#"],
    "G": [".###.", "#....", "#.##.", "#...#", ".###."],
    "O": [".###.", "#...#", "#...#", "#...#", ".###."],
    "I": ["#####", "..#..", "..#..", "..#..", "#####"],
    "U": ["#...#", "#...#", "#...#", "#...#", ".###."],
    "H": ["#...#", "#...#", "#####", "#...#", "#...#"],
    "D": ["####.", "#...#", "#...#", "#...#", "####."],
    "R": ["####.", "#...#", "####.", "#..#.", "#...#"],
    "S": [".####", "#....", ".###.", "....#", "####."],
    "P": ["####.", "#...#", "####.", "#....", "#...."],
}


class Canvas:
    def __init__(self, width, height, fill):
        self.width, self.height = width, height
        self.pixels = [[fill] * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, colour)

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
                d.rect(x + col * scale, y + row * scale, x + col * scale + scale - 1, y + row * scale + scale - 1,
                       colour)


def disc(d, x0, colour):
    for y in range(16):
        for x in range(16):
            if (x - 7.5) ** 2 + (y - 7.5) ** 2 <= 56:
                d.put(x0 + x, y, colour)


def triangle(d, x0, colour):
    for y in range(1, 15):
        half = (y - 1) * 7 // 13
        for x in range(7 - half, 9 + half):
            d.put(x0 + x, y, colour)


def status_strip():
    d = Canvas(112, 16, GREEN)
    for cell, name in enumerate(["check", "+", "!", "-", "!", "x", "x"]):
        x = cell * 16
        if cell == 4:
            triangle(d, x, GREY)
            glyph(d, x + 6, 6, name, WHITE)
        else:
            disc(d, x, GREY)
            glyph(d, x + 3, 3, name, WHITE, 2) if name != "check" else glyph(d, x + 2, 5, name, WHITE, 2)
    d.save("6001.png")


BUTTONS = [
    # change database, add project
    ((120, 80, 170), "D"), ((40, 140, 70), "P"),
    # get, check out, check in
    ((60, 110, 200), "G"), ((200, 120, 30), "O"), ((40, 140, 70), "I"),
    # undo check out, add, remove
    ((190, 50, 50), "U"), ((40, 140, 70), "+"), ((190, 50, 50), "x"),
    # history, difference, refresh, run
    ((110, 110, 110), "H"), ((60, 110, 200), "D"), ((40, 140, 70), "R"), ((200, 120, 30), "S"),
]


def tool_strip():
    d = Canvas(16 * len(BUTTONS), 16, (0, 0, 0, 0))
    for i, (colour, name) in enumerate(BUTTONS):
        x = i * 16
        d.rect(x + 1, 1, x + 14, 14, INK + (255,))
        d.rect(x + 2, 2, x + 13, 13, colour + (255,))
        glyph(d, x + 3, 3, name, WHITE + (255,), 2)
    d.save("1040.png")


status_strip()
tool_strip()
