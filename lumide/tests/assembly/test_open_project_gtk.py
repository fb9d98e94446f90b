#!/usr/bin/env python3
"""File > Open Project in the IDE program on the GTK back end under an X
server (xvfb-run), by real X input through xdotool: Ctrl+Shift+O asks for
the project in GTK's chooser (the path of the generator fixture's
application definition pasted in), the upgrade questions of its older
files are answered Yes, the project file is written beside it and the
project pane's tree shows the project (its ink in the pane); Alt+F4 then
ends the program with 0, the project closed on the way.

    test_open_project_gtk.py PROGRAM FIXTURE_PROJECT

The fonts are the bundled set (FONTCONFIG_FILE, which CTest sets).
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "frame"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "open"))
import test_lumide_gtk as ide_gtk  # noqa: E402  (the IDE's runner)
from test_open_gtk import choose_path, found, xdotool  # noqa: E402  (GTK's chooser by X input)

FIXTURE = None
# The project pane's tree, from the frame's top left corner.
TREE = (4, 122, 180, 400)


def wait_until(test, timeout=20):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = test()
        if value:
            return value
        time.sleep(0.3)
    return test()


def origin(window):
    shape = xdotool("getwindowgeometry", "--shell", window)
    values = dict(line.split("=", 1) for line in shape.split() if "=" in line)
    return int(values["X"]), int(values["Y"])


def ink(left, top):
    """The pixels of the tree area that are not its white ground."""
    x, y, width, height = TREE
    raw = subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (width, height, left + x, top + y),
                          "+repage", "-depth", "8", "rgb:-"], check=True, timeout=30, capture_output=True).stdout
    return sum(1 for i in range(0, len(raw) - 2, 3) if raw[i:i + 3] != b"\xff\xff\xff")


class OpenProjectOnGtk(unittest.TestCase):
    @unittest.skipUnless(os.environ.get("DISPLAY") and shutil.which("xdotool") and shutil.which("import") and
                         shutil.which("xclip"),
                         "needs an X display, xdotool, xclip and ImageMagick (scripts/test.sh runs it under xvfb-run)")
    def test_open_project_by_real_input_fills_the_project_pane(self):
        folder = tempfile.mkdtemp(prefix="lum-open-project-")
        project = os.path.join(folder, "project")
        shutil.copytree(FIXTURE, project)
        # On the data folder's default theme: a theme that is not there is
        # replaced as the project opens, an edit the quit would ask about.
        adl = os.path.join(project, "app.jadl")
        with open(adl, encoding="utf-8") as source:
            text = source.read()
        self.assertIn("missing.jtheme", text)
        with open(adl, "w", encoding="utf-8") as target:
            target.write(text.replace("missing.jtheme", "default.jtheme"))
        ide = ide_gtk.Ide(folder)
        try:
            ide.wait_for("stats: first-paint-ms ")
            self.assertTrue(wait_until(lambda: found("lumetra studio")), "the frame never showed")
            left, top = origin(found("lumetra studio")[0])
            xdotool("mousemove", left + 700, top + 300)
            time.sleep(1)
            empty = ink(left, top)
            xdotool("key", "ctrl+shift+o")
            self.assertTrue(wait_until(lambda: found("Open Project")), "the project chooser never showed")
            self.assertTrue(choose_path("Open Project", os.path.join(project, "app.jadl")), "the chooser never closed")
            # The fixture's files are of the previous version: each upgrade
            # question (a box of its own) is answered Yes.
            answered = 0
            while wait_until(lambda: found("Warning"), timeout=5) and answered < 5:
                xdotool("mousemove", "--window", found("Warning")[0], 20, 20)
                time.sleep(0.3)
                xdotool("key", "y")
                wait_until(lambda: not found("Warning"), timeout=5)
                answered += 1
            self.assertGreater(answered, 0, "no upgrade question came")
            self.assertTrue(wait_until(lambda: os.path.exists(os.path.join(project, "app.jprj"))),
                            "no project file was written for the application")
            xdotool("mousemove", left + 700, top + 300)
            shown = wait_until(lambda: ink(left, top) > empty + 500)
            if not shown:
                subprocess.run(["import", "-window", "root", os.path.join(folder, "pane.png")], timeout=60)
            self.assertTrue(shown, "the project pane shows no tree (%s)" % folder)
            xdotool("key", "alt+F4")
            ide.process.wait(60)
        finally:
            errors = ide.stop()
        self.assertEqual(ide.process.returncode, 0, errors)
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    ide_gtk.PROGRAM = os.path.abspath(sys.argv.pop(1))
    FIXTURE = os.path.abspath(sys.argv.pop(1))
    unittest.main()
