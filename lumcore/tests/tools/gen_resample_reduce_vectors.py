#!/usr/bin/env python3
"""Writes lumcore/tests/PlatformLib/Raster/data/resample_reduce.txt: 32-bit
images and their box reductions by whole factors as Pillow's Image.reduce
computes them, for the box resampler's test to compare against.

The resampler averages each of the four bytes of a pixel on its own,
alpha included and without premultiplying, so every byte plane is reduced
as its own 8-bit image (Pillow premultiplies RGBA images, but not "L"
ones). Pillow rounds each average to nearest where the resampler
truncates, so the two may differ by one.

Format, one case after another:
    case <name> <source width> <source height> <width> <height>
    s <hex bytes of one source row, pixel by pixel blue, green, red, alpha>
    ... (one s line per source row)
    d <hex bytes of one reduced row>
    ... (one d line per reduced row)
Lines starting with # are comments. The seed is fixed, so the file is
reproducible; run by hand with the system's Python (python3-pil):

    /usr/bin/python3 lumcore/tests/tools/gen_resample_reduce_vectors.py \
        > lumcore/tests/PlatformLib/Raster/data/resample_reduce.txt
"""

import random
import sys

from PIL import Image

# name, source width, source height, x factor, y factor, pattern
CASES = [
    ("noise-2x2", 48, 36, 2, 2, "noise"),
    ("noise-3x3", 48, 36, 3, 3, "noise"),
    ("noise-4x2", 48, 36, 4, 2, "noise"),
    ("noise-5x1", 40, 7, 5, 1, "noise"),
    ("noise-1x4", 9, 40, 1, 4, "noise"),
    ("gradient-6x6", 48, 36, 6, 6, "gradient"),
    ("edges-7x3", 49, 36, 7, 3, "edges"),
    ("noise-16x12", 48, 36, 16, 12, "noise"),
    ("alpha-2x3", 30, 30, 2, 3, "alpha"),
]


def pixel(pattern, rng, x, y, w, h):
    """One source pixel as (blue, green, red, alpha)."""
    if pattern == "noise":
        return tuple(rng.randrange(256) for _ in range(4))
    if pattern == "gradient":
        return (x * 255 // (w - 1), y * 255 // (h - 1), (x + y) * 255 // (w + h - 2), 255)
    if pattern == "edges":
        on = (x // 5 + y // 4) % 2
        return (255 if on else 0, 0 if on else 255, 128, 255 if x % 3 else 17)
    # Transparent and opaque pixels side by side: straight averaging keeps
    # the colour of transparent pixels, premultiplied averaging would not.
    return (rng.randrange(256), rng.randrange(256), rng.randrange(256), 0 if (x + y) % 2 else 255)


def hexrow(values):
    return "".join("%02x" % v for v in values)


def main():
    rng = random.Random(20261217)
    out = sys.stdout
    out.write("# Box reductions by whole factors, each byte plane reduced on its own by\n")
    out.write("# Pillow's Image.reduce; written by gen_resample_reduce_vectors.py.\n")
    for name, w, h, fx, fy, pattern in CASES:
        assert w % fx == 0 and h % fy == 0, name
        pixels = [[pixel(pattern, rng, x, y, w, h) for x in range(w)] for y in range(h)]
        planes = []
        for b in range(4):
            plane = Image.new("L", (w, h))
            plane.putdata([pixels[y][x][b] for y in range(h) for x in range(w)])
            planes.append(plane.reduce((fx, fy)))
        rw, rh = planes[0].size
        out.write("case %s %d %d %d %d\n" % (name, w, h, rw, rh))
        for row in pixels:
            out.write("s " + hexrow(v for p in row for v in p) + "\n")
        for y in range(rh):
            out.write("d " + hexrow(planes[b].getpixel((x, y)) for x in range(rw) for b in range(4)) + "\n")


if __name__ == "__main__":
    main()
