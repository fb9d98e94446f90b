#!/usr/bin/env python3
"""The theme view in the IDE, headless, as a user works it: on a scratch
copy of the orders sample, with a theme package of the sample's sheet and
images, the IDE (lumide_drive) opens the project, then the package by
File > Open. The view shows the package's tree with a packed mark on each
image; a click on an image's mark (themetree:PATH#mark) makes it extern and
a second click packs it again, the mark's pixels following; quitting asks
to save the modified theme (the save-all list) and, answered No, leaves the
package as it was and the work folder below the user's cache gone.

    test_theme_view_drive.py DRIVE
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "css"))
from test_css_view_drive import environment, read_png  # noqa: E402

SAMPLE = os.path.join(HERE, "..", "..", "..", "..", "samples", "orders", "app")
DRIVE = None


def write_package(files, target):
    """A theme package of (name, bytes) pairs: the table in lower-cased
    name order, each item one zlib stream, as the package format says."""
    files = sorted(files, key=lambda item: item[0].lower())
    text = lambda value: struct.pack("<i", len(value.encode())) + value.encode()
    stored = [zlib.compress(data) if data else b"" for _, data in files]
    head = b"\x1f\x8b" + text("ZORVANET-JTHEME") + text("1.1") + struct.pack("<ii", len(files), sum(map(len, stored)))
    for (name, data), packed in zip(files, stored):
        head += text(name) + struct.pack("<ii", len(data), len(packed))
    with open(target, "wb") as out:
        out.write(head + b"".join(stored))


class ThemeViewDrive(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="lum-theme-view-")
        self.addCleanup(shutil.rmtree, self.work, True)
        shutil.copytree(SAMPLE, os.path.join(self.work, "app"))
        theme = os.path.join(self.work, "app", "theme")
        files = [("theme.css", open(os.path.join(theme, "orders.css"), "rb").read())]
        for name in sorted(os.listdir(theme)):
            if name.endswith(".png"):
                files.append(("images\\" + name, open(os.path.join(theme, name), "rb").read()))
        self.package = os.path.join(theme, "orders.jtheme")
        write_package(files, self.package)

    def test_a_mark_clicked_twice_and_the_close_answered_no(self):
        with open(self.package, "rb") as file:
            original = file.read()
        home = os.path.join(self.work, "home")
        env = environment(home)
        env["XDG_CACHE_HOME"] = os.path.join(home, "cache")
        mark = "themetree:images/drop.png#mark"
        picture = lambda name: os.path.join(self.work, name + ".png")
        steps = ["settle", "size", "0,0,1280,1000", "settle", "open", "app/start.jadl", "settle",
                 "open", "app/theme/orders.jtheme", "settle", "run", "200", "settle", "rect", mark,
                 "png", picture("packed"), "click", mark, "settle", "png", picture("extern"),
                 "click", mark, "settle", "png", picture("again"),
                 # The close asks through the save-all list: No (7).
                 "quit", "settle", "click", "dialog:7"]
        run = subprocess.run([DRIVE] + steps, cwd=self.work, env=env, capture_output=True, text=True, timeout=280)
        self.assertEqual(run.returncode, 0, run.stderr[-3000:] + run.stdout[-2000:])
        rect = None
        for line in run.stdout.splitlines():
            name, sign, numbers = line.partition("=")
            if sign and name == mark:
                rect = tuple(int(n) for n in numbers.split(","))
        self.assertIsNotNone(rect, run.stdout)

        def box(step):
            width, size, rows = read_png(picture(step))
            return [bytes(rows[y][x * size:x * size + 3]) for y in range(rect[1], rect[3])
                    for x in range(rect[0], rect[2])]

        self.assertNotEqual(box("packed"), box("extern"), "the mark shows the change")
        self.assertEqual(box("packed"), box("again"))
        with open(self.package, "rb") as file:
            self.assertEqual(file.read(), original)
        self.assertEqual(os.listdir(os.path.join(home, "cache", "lumetra", "14", "TEMPORARY")), [])


if __name__ == "__main__":
    DRIVE = sys.argv.pop(1)
    unittest.main()
