#!/usr/bin/env python3
"""Draws square component borders with Pillow's ImageDraw rectangles, for the
border test to compare its own drawing against pixel by pixel.

Reads one case per line from standard input:

    <width> <height> <left> <top> <right> <bottom> <side> <side> <side> <side>

with right and bottom exclusive and the four sides in the order left, top,
right, bottom, each written as <width>:<style>:<rrggbb>:<rrggbb> (style
"solid" or "double", the second colour used by "double" only). The image
starts black. Writes one line per case: the image's RGB bytes in hex, row
after row.

The borders are drawn as the system draws them:
  - four equal sides: one frame of the side's width inside the rectangle;
    "double" splits the width into an outer line of ceil(w / 2) in the first
    colour and an inner line of the rest in the second;
  - otherwise each side as a band: left and right the full height, top and
    bottom between them; a "double" band splits its width the same way.

Run by the test with the system's Python (python3-pil).
"""

import sys

from PIL import Image, ImageDraw


def rgb(text):
    return (int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16))


def band(draw, x0, y0, x1, y1, colour):
    """Fills the box with inclusive corners, when it holds any pixel."""
    if x1 >= x0 and y1 >= y0:
        draw.rectangle([x0, y0, x1, y1], fill=colour)


def frame(draw, left, top, right, bottom, width, colour):
    if width >= 1 and right > left and bottom > top:
        draw.rectangle([left, top, right - 1, bottom - 1], outline=colour, width=width)


def case(line):
    fields = line.split()
    w, h, left, top, right, bottom = (int(v) for v in fields[:6])
    sides = []
    for text in fields[6:10]:
        width, style, c1, c2 = text.split(":")
        sides.append((int(width), style, rgb(c1), rgb(c2)))
    image = Image.new("RGB", (w, h), (0, 0, 0))
    draw = ImageDraw.Draw(image)
    sl, st, sr, sb = sides
    if sl == st == sr == sb and sl[0] >= 1:
        width, style, c1, c2 = st
        if style == "double":
            half = (width + 1) // 2
            frame(draw, left, top, right, bottom, half, c1)
            frame(draw, left + half, top + half, right - half, bottom - half, width - half, c2)
        else:
            frame(draw, left, top, right, bottom, width, c1)
        return image

    def split(side):
        width, style, c1, c2 = side
        if style != "double":
            return [(0, width, c1)]
        half = (width + 1) // 2
        return [(0, half, c1), (half, width - half, c2)]

    wl, wt, wr, wb = sl[0], st[0], sr[0], sb[0]
    for offset, size, colour in split(sl) if wl >= 1 else []:
        band(draw, left + offset, top, left + offset + size - 1, bottom - 1, colour)
    for offset, size, colour in split(sr) if wr >= 1 else []:
        band(draw, right - offset - size, top, right - offset - 1, bottom - 1, colour)
    for offset, size, colour in split(st) if wt >= 1 else []:
        band(draw, left + wl, top + offset, right - wr - 1, top + offset + size - 1, colour)
    for offset, size, colour in split(sb) if wb >= 1 else []:
        band(draw, left + wl, bottom - offset - size, right - wr - 1, bottom - offset - 1, colour)
    return image


def main():
    for line in sys.stdin:
        if line.strip():
            print(case(line).tobytes().hex())


if __name__ == "__main__":
    main()
