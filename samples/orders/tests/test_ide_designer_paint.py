#!/usr/bin/env python3
"""The form designer's paint, headless, in the whole IDE (lumide_drive) on
a scratch copy of the orders sample:

- Undo repaints what it changes: btnSave deleted and brought back by
  Ctrl+Z shows on the canvas at once, as it did before (nothing
  clicked); btnNew nudged by the arrow key and the nudge undone shows the
  place of before in the status bar;
- on the entry form's first paint the right-aligned MaskEdits show their
  "0" and "0.00" whole, clear of the box's right edge (the style sheet's
  padding and font reach their layout, not only their paint), and the
  Tab's strip "Totals by category | Help" is whole, as a repaint shows it.

The pictures are the driver's of the main frame, compared region by
region.

    test_ide_designer_paint.py DRIVE

The fonts are the bundled set (FONTCONFIG_FILE, which CTest sets).
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import test_ide_drive as designed  # noqa: E402  (the sample's copy, environment and steps)

DRIVE = None
# The status bar's strip at the bottom of the 1280 x 1000 frame.
STATUS_HEIGHT = 24


def read_png(path):
    """(width, height, rows of RGBA bytes) of an 8-bit RGB or RGBA PNG."""
    with open(path, "rb") as file:
        data = file.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    at, chunks, header = 8, b"", None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks += body
        at += 12 + length
    width, height, depth, colour = header[:4]
    assert depth == 8 and colour in (2, 6), header
    size = 4 if colour == 6 else 3
    raw = zlib.decompress(chunks)
    rows, previous, stride = [], bytearray(width * size), width * size
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - size] if x >= size else 0
            b = previous[x]
            c = previous[x - size] if x >= size else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, size, rows


def region(picture, left, top, right, bottom):
    width, height, size, rows = picture
    return b"".join(rows[y][left * size:right * size] for y in range(top, bottom))


class DesignerPaint(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="lumide-designer-paint-")
        shutil.copytree(os.path.join(designed.SAMPLE, "app"), os.path.join(self.scratch, "app"))
        self.env = designed.environment(os.path.join(self.scratch, "home"))
        self.passed = False

    def tearDown(self):
        if self.passed:
            shutil.rmtree(self.scratch, ignore_errors=True)

    def picture(self, name):
        return read_png(os.path.join(self.scratch, name + ".png"))

    def test_undo_shows_what_it_brings_back_and_where_it_puts_it(self):
        shots = {name: os.path.join(self.scratch, name + ".png")
                 for name in ("before", "deleted", "undone", "placed", "nudged", "unnudged")}
        steps = (designed.OPEN + ["rect", "btnSave", "png", shots["before"],
                                  "click", "btnSave", "settle", "key", "DELETE", "settle", "png", shots["deleted"],
                                  "key", "ctrl+z", "settle", "png", shots["undone"],
                                  "click", "btnNew", "settle", "png", shots["placed"],
                                  "key", "RIGHT", "settle", "png", shots["nudged"],
                                  "key", "ctrl+z", "settle", "png", shots["unnudged"], "quit"])
        run = subprocess.run([DRIVE] + steps, cwd=self.scratch, env=self.env, capture_output=True, text=True,
                             timeout=240)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        left, top, right, bottom = next(tuple(int(v) for v in line.split("=", 1)[1].split(","))
                                        for line in run.stdout.splitlines() if line.startswith("btnSave="))
        # Inside the button, clear of the selection's handles.
        button = (left + 4, top + 4, right - 4, bottom - 4)
        before = region(self.picture("before"), *button)
        self.assertTrue(region(self.picture("deleted"), *button) != before, "the delete shows")
        self.assertTrue(region(self.picture("undone"), *button) == before,
                        "the button brought back is on the canvas (the pictures are in %s)" % self.scratch)

        width, height = self.picture("placed")[:2]
        status = (0, height - STATUS_HEIGHT, width, height)
        placed = region(self.picture("placed"), *status)
        self.assertTrue(region(self.picture("nudged"), *status) != placed, "the nudge shows its place")
        self.assertTrue(region(self.picture("unnudged"), *status) == placed,
                        "the status bar shows the place Undo gave back (the pictures are in %s)" % self.scratch)
        self.passed = True


    def test_a_right_aligned_mask_edit_shows_its_text_whole_at_once(self):
        shot = os.path.join(self.scratch, "first.png")
        run = subprocess.run([DRIVE] + designed.OPEN + ["rect", "mskQuantity", "rect", "mskAmount", "png", shot,
                                                        "quit"],
                             cwd=self.scratch, env=self.env, capture_output=True, text=True, timeout=240)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        rects = designed.rects(run.stdout)
        picture = read_png(shot)
        width, height, size, rows = picture
        for name in ("mskQuantity", "mskAmount"):
            left, top, right, bottom = rects[name]
            # The text's ink: its rightmost dark column inside the border.
            ink = [x for y in range(top + 2, bottom - 2) for x in range(left + 2, right - 2)
                   if max(rows[y][x * size:x * size + 3]) < 128]
            self.assertTrue(ink, name)
            self.assertLessEqual(max(ink), right - 7,
                                 "%s's text reaches the box's edge (the picture is in %s)" % (name, self.scratch))
        self.passed = True

    def test_the_tab_strip_shows_whole_at_once(self):
        first = os.path.join(self.scratch, "first.png")
        again = os.path.join(self.scratch, "again.png")
        # A click on the form's empty part repaints the whole surface.
        run = subprocess.run([DRIVE] + designed.OPEN + ["rect", "tabSide", "png", first, "click", "form@700,20",
                                                        "settle", "png", again, "quit"],
                             cwd=self.scratch, env=self.env, capture_output=True, text=True, timeout=240)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        left, top, right, bottom = designed.rects(run.stdout)["tabSide"]
        strip = (left, top, right, top + 24)
        self.assertTrue(region(self.picture("first"), *strip) == region(self.picture("again"), *strip),
                        "the first paint drew the tab strip otherwise (the pictures are in %s)" % self.scratch)
        self.passed = True


if __name__ == "__main__":
    DRIVE = os.path.abspath(sys.argv.pop(1))
    unittest.main()
