#!/usr/bin/python3
"""Exact area coverage of the pixels of a rounded corner, for the corner
map tests.

    corner_coverage.py FIRST LAST [WIDTH]

For every radius r from FIRST to LAST: the r x r pixels of the top-left
corner of a shape whose corner is a quarter disk of radius r touching both
sides (centre (r, r), pixel edges on whole coordinates); with WIDTH, the
quarter ring between radii r and r - WIDTH instead. One line per pixel row:
"r row c0 c1 ... c(r-1)", each cover as 255 x area with six decimals.

The area is integrated column by column, apart from the closed form the
program uses: each pixel is cut into thin vertical strips and each strip's
covered height is exact, so the sum is exact to far below one level.
"""
import sys

import numpy as np

STRIPS = 1024


def disk_cover(radius, size):
    """Covers of the size x size corner block against the quarter disk of
    `radius` centred at (size, size), the block's inner corner."""
    out = np.zeros((size, size))
    if radius <= 0:
        return out
    centre = float(size)
    rows = np.arange(size)[:, None]
    for column in range(size):
        x = column + (np.arange(STRIPS) + 0.5) / STRIPS
        du = centre - x
        inside = du <= radius
        top = np.full(STRIPS, np.inf)
        top[inside] = centre - np.sqrt(radius * radius - du[inside] ** 2)
        out[:, column] = np.clip(rows + 1 - top[None, :], 0.0, 1.0).mean(axis=1)
    return out


def main(argv):
    first, last = int(argv[1]), int(argv[2])
    width = int(argv[3]) if len(argv) > 3 else 0
    lines = []
    for r in range(first, last + 1):
        covers = disk_cover(r, r)
        if width:
            covers = covers - disk_cover(r - width, r)
        for row in range(r):
            values = " ".join("%.6f" % (255.0 * v) for v in covers[row])
            lines.append("%d %d %s" % (r, row, values))
    sys.stdout.write("\n".join(lines) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
