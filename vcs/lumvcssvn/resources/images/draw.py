#!/usr/bin/python3
"""Draws the adaptor's icon strips: 6001 (seven 16x16 status icons), 6002
(three 8x8 lock overlays) and 6009 (the tool bar's twelve 16x16 buttons).
White is the strips' transparent colour, so no icon uses pure white.
Run from this folder; the PNGs are kept beside it."""
from PIL import Image, ImageDraw

WHITE = (255, 255, 255)
INK = (40, 40, 40)


def strip(cells, size):
    image = Image.new("RGB", (cells * size, size), WHITE)
    return image, ImageDraw.Draw(image)


def disc(d, x, colour):
    d.ellipse([x + 1, 1, x + 14, 14], fill=colour, outline=INK)


def status_strip():
    image, d = strip(7, 16)
    # 0 normal: green disc with a check
    disc(d, 0, (60, 170, 70))
    d.line([(3, 8), (6, 11), (12, 4)], fill=(250, 250, 250), width=2)
    # 1 added: blue disc with a plus
    disc(d, 16, (50, 110, 210))
    d.rectangle([16 + 7, 4, 16 + 8, 11], fill=(250, 250, 250))
    d.rectangle([16 + 4, 7, 16 + 11, 8], fill=(250, 250, 250))
    # 2 modified: red disc with an exclamation mark
    disc(d, 32, (210, 50, 40))
    d.rectangle([32 + 7, 3, 32 + 8, 9], fill=(250, 250, 250))
    d.rectangle([32 + 7, 11, 32 + 8, 12], fill=(250, 250, 250))
    # 3 deleted: dark red disc with a cross
    disc(d, 48, (150, 20, 20))
    d.line([(48 + 4, 4), (48 + 11, 11)], fill=(250, 250, 250), width=2)
    d.line([(48 + 11, 4), (48 + 4, 11)], fill=(250, 250, 250), width=2)
    # 4 conflict: orange triangle
    d.polygon([(64 + 8, 1), (64 + 15, 14), (64 + 1, 14)], fill=(240, 150, 20), outline=INK)
    d.rectangle([64 + 7, 5, 64 + 8, 10], fill=INK)
    d.rectangle([64 + 7, 12, 64 + 8, 13], fill=INK)
    # 5 ignored: grey disc with a bar
    disc(d, 80, (150, 150, 150))
    d.rectangle([80 + 4, 7, 80 + 11, 8], fill=(250, 250, 250))
    # 6 unknown: light grey disc with a question mark
    disc(d, 96, (190, 190, 200))
    d.arc([96 + 5, 3, 96 + 10, 8], 180, 90, fill=INK, width=2)
    d.rectangle([96 + 7, 8, 96 + 8, 9], fill=INK)
    d.rectangle([96 + 7, 11, 96 + 8, 12], fill=INK)
    image.save("6001.png")


def lock(d, x, body, shackle):
    d.arc([x + 2, 0, x + 5, 5], 180, 0, fill=shackle)
    d.rectangle([x + 1, 3, x + 6, 7], fill=body, outline=INK)


def lock_strip():
    image, d = strip(3, 8)
    # 0 not locked: an open grey shackle only
    d.arc([0 + 2, 0, 0 + 5, 5], 180, 0, fill=(160, 160, 160))
    d.rectangle([0 + 1, 4, 0 + 6, 7], outline=(160, 160, 160))
    # 1 mine: gold lock; 2 another user's: red lock
    lock(d, 8, (230, 180, 30), INK)
    lock(d, 16, (210, 40, 40), INK)
    image.save("6002.png")


def toolbar_strip():
    image, d = strip(12, 16)
    arrow_down = lambda x, c: d.polygon([(x + 8, 14), (x + 2, 7), (x + 6, 7), (x + 6, 1), (x + 10, 1),
                                         (x + 10, 7), (x + 14, 7)], fill=c, outline=INK)
    arrow_up = lambda x, c: d.polygon([(x + 8, 1), (x + 2, 8), (x + 6, 8), (x + 6, 14), (x + 10, 14),
                                       (x + 10, 8), (x + 14, 8)], fill=c, outline=INK)
    arrow_down(0, (60, 170, 70))                                  # 39001 update
    arrow_up(16, (50, 110, 210))                                  # 39002 commit
    d.arc([32 + 4, 1, 32 + 11, 9], 180, 0, fill=INK, width=2)     # 39003 get lock
    d.rectangle([32 + 2, 6, 32 + 13, 14], fill=(230, 180, 30), outline=INK)
    d.arc([48 + 7, 1, 48 + 14, 9], 180, 0, fill=INK, width=2)     # 39004 release lock
    d.rectangle([48 + 1, 7, 48 + 10, 14], fill=(200, 200, 120), outline=INK)
    d.rectangle([64 + 6, 2, 64 + 9, 13], fill=(50, 110, 210))     # 39005 add
    d.rectangle([64 + 2, 6, 64 + 13, 9], fill=(50, 110, 210))
    d.line([(80 + 3, 3), (80 + 12, 12)], fill=(210, 50, 40), width=3)  # 39006 delete
    d.line([(80 + 12, 3), (80 + 3, 12)], fill=(210, 50, 40), width=3)
    d.rectangle([96 + 1, 5, 96 + 14, 11], fill=(250, 250, 230), outline=INK)  # 39007 rename
    d.line([(96 + 4, 3), (96 + 4, 13)], fill=INK)
    for y in (3, 7, 11):                                          # 39008 show log
        d.rectangle([112 + 2, y, 112 + 13, y + 1], fill=(90, 90, 140))
    d.rectangle([128 + 1, 2, 128 + 7, 13], fill=(230, 230, 240), outline=INK)  # 39009 diff
    d.rectangle([128 + 8, 2, 128 + 14, 13], fill=(250, 220, 200), outline=INK)
    d.arc([144 + 2, 2, 144 + 13, 13], 30, 300, fill=(210, 120, 30), width=2)  # 39013 revert
    d.polygon([(144 + 2, 2), (144 + 7, 4), (144 + 3, 8)], fill=(210, 120, 30))
    d.arc([160 + 2, 2, 160 + 13, 13], 0, 300, fill=(60, 170, 70), width=2)  # 39011 refresh
    d.polygon([(160 + 14, 3), (160 + 14, 9), (160 + 9, 6)], fill=(60, 170, 70))
    d.rectangle([176 + 1, 3, 176 + 14, 13], fill=(240, 210, 120), outline=INK)  # 39012 browser
    d.rectangle([176 + 1, 1, 176 + 6, 3], fill=(240, 210, 120), outline=INK)
    image.save("6009.png")


status_strip()
lock_strip()
toolbar_strip()
