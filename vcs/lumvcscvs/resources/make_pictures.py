#!/usr/bin/python3
"""Draws the CVS adaptor's pictures and writes them as PNG bytes into
CvsPictures.cpp beside this script:

  5004  nine 8x8 status icons in one row, grey on white (white is the
        transparent colour): plus, arrow left, exclamation mark, cross,
        check mark, padlock, question mark, arrow down and left, merge.
  5039  fifteen 16x16 tool bar icons in one row, in the tool bar's order,
        on magenta (the mask colour).

Run it again after changing a drawing.
"""
import io
import os

from PIL import Image, ImageDraw

GREY = (96, 96, 96)
WHITE = (255, 255, 255)
MAGENTA = (255, 0, 255)


def status_strip():
    image = Image.new("RGB", (72, 8), WHITE)
    d = ImageDraw.Draw(image)

    def at(n, points):
        return [(x + 8 * n, y) for x, y in points]

    d.line(at(0, [(1, 4), (6, 4)]), GREY)                     # plus: added
    d.line(at(0, [(3, 1), (3, 6)]), GREY)
    d.line(at(0, [(4, 1), (4, 6)]), GREY)
    d.line(at(1, [(1, 4), (6, 4)]), GREY, 2)                  # arrow left: modified
    d.line(at(1, [(1, 4), (4, 1)]), GREY)
    d.line(at(1, [(1, 4), (4, 7)]), GREY)
    d.rectangle(at(2, [(3, 0), (4, 4)]), GREY)                # exclamation: conflict
    d.rectangle(at(2, [(3, 6), (4, 7)]), GREY)
    d.line(at(3, [(1, 1), (6, 6)]), GREY, 2)                  # cross: removed
    d.line(at(3, [(6, 1), (1, 6)]), GREY, 2)
    d.line(at(4, [(0, 4), (2, 6), (7, 1)]), GREY, 2)          # check: up to date
    d.rectangle(at(5, [(1, 4), (6, 7)]), GREY)                # padlock: read-only
    d.arc(at(5, [(2, 0), (5, 6)]), 180, 360, GREY)
    d.line(at(5, [(2, 2), (2, 4)]), GREY)
    d.line(at(5, [(5, 2), (5, 4)]), GREY)
    d.line(at(6, [(2, 1), (3, 0), (5, 0), (6, 1), (6, 2), (4, 4), (4, 5)]), GREY)  # question: unknown
    d.point(at(6, [(4, 7)]), GREY)
    d.line(at(7, [(6, 1), (1, 6)]), GREY, 2)                  # down-left: needs patch/checkout
    d.line(at(7, [(1, 2), (1, 6), (5, 6)]), GREY, 2)
    d.line(at(8, [(1, 0), (1, 7)]), GREY)                     # merge
    d.line(at(8, [(6, 0), (6, 3), (1, 6)]), GREY)
    d.point(at(8, [(1, 0), (6, 0)]), GREY)
    return image


# The tool bar's order: update, commit, add, diff, revert, unedit, edit,
# editors, history, annotate, status, rename, remove, import, checkout.
TOOLS = [
    ("U", (0, 102, 204)), ("C", (0, 153, 0)), ("+", (0, 153, 0)), ("D", (153, 102, 0)),
    ("R", (204, 0, 0)), ("u", (102, 102, 102)), ("e", (102, 102, 102)), ("E", (102, 0, 153)),
    ("H", (0, 102, 153)), ("A", (153, 0, 102)), ("S", (0, 102, 204)), ("N", (153, 102, 0)),
    ("x", (204, 0, 0)), ("I", (0, 153, 153)), ("K", (0, 102, 0)),
]


def tool_strip():
    image = Image.new("RGB", (16 * len(TOOLS), 16), MAGENTA)
    d = ImageDraw.Draw(image)
    for n, (mark, colour) in enumerate(TOOLS):
        x = 16 * n
        d.rectangle([(x + 1, 1), (x + 14, 14)], outline=colour, fill=WHITE)
        d.text((x + 5, 2), mark, fill=colour)
    return image


def png(image):
    out = io.BytesIO()
    image.save(out, "PNG", optimize=True)
    return out.getvalue()


def array(name, data):
    rows = []
    for i in range(0, len(data), 16):
        rows.append("    " + ", ".join("0x%02x" % b for b in data[i:i + 16]) + ",")
    return "const unsigned char %s[] = {\n%s\n};\n" % (name, "\n".join(rows))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    text = (
        "// The CVS adaptor's pictures as PNG bytes, written by make_pictures.py\n"
        "// (edit the drawings there and run it again).\n"
        '#include "resources/CvsPictures.h"\n\n'
        "namespace lumcvs {\n\n"
        + array("kStatusIconsPng", png(status_strip()))
        + "const size_t kStatusIconsPngSize = sizeof kStatusIconsPng;\n\n"
        + array("kToolBarIconsPng", png(tool_strip()))
        + "const size_t kToolBarIconsPngSize = sizeof kToolBarIconsPng;\n\n"
        "}  // namespace lumcvs\n"
    )
    with open(os.path.join(here, "CvsPictures.cpp"), "w") as out:
        out.write(text)


if __name__ == "__main__":
    main()
