#!/usr/bin/env python3
"""The Animation Editor pane in the whole IDE, headless, as a user works
with it: on a scratch copy of the orders sample with a form of
animations, View > Animation Editor brings the pane up; a click on ani1
in the form's invisible-object pane shows it there; a duration typed into
the pane's common page and Ctrl+S write it into the form, and after a
second one a click on the form, Edit > Undo and Ctrl+S put the first
back; the Preview button moves
the button b on the design surface, and the stop timer (500 ms past the
animation's 1000) puts it back where it was.

    test_ide_animation.py DRIVE

The fonts are the bundled set (FONTCONFIG_FILE, which CTest sets).
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLE = os.path.dirname(HERE)
ROOT = os.path.dirname(os.path.dirname(SAMPLE))
FORM = os.path.join(ROOT, "lumide", "tests", "fixtures", "animation", "animations.jfdl")
DRIVE = None

sys.path.insert(0, HERE)
import test_ide_drive as headless  # noqa: E402  (the sample's environment)

OPEN = ["settle", "size", "0,0,1280,1000", "settle", "open", "app/start.jadl", "settle",
        "open", "app/forms/animations.jfdl", "settle", "command", "3917", "settle",
        "click", "object:ani1", "settle"]
# The common page's Duration box (1781) and the preview group's button (1090).
def duration_typed(text):
    return ["click", "animation:1781", "settle", "key", "ctrl+a", "type", text, "key", "TAB", "settle"]


class AnimationPaneInTheIde(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="lumide-animation-")
        shutil.copytree(os.path.join(SAMPLE, "app"), os.path.join(self.scratch, "app"))
        self.form = os.path.join(self.scratch, "app", "forms", "animations.jfdl")
        shutil.copyfile(FORM, self.form)
        self.env = headless.environment(os.path.join(self.scratch, "home"))

    def tearDown(self):
        shutil.rmtree(self.scratch, ignore_errors=True)

    def drive(self, steps):
        run = subprocess.run([DRIVE] + steps + ["quit"], cwd=self.scratch, env=self.env, capture_output=True,
                             text=True, timeout=240)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        return run.stdout

    def duration(self):
        with open(self.form, encoding="utf-8-sig") as saved:
            found = re.search(r'<MoveAnimation id="ani1" duration="(\d+)"', saved.read())
        self.assertIsNotNone(found)
        return found.group(1)

    def test_edit_undo_and_preview(self):
        output = self.drive(OPEN + ["rect", "animation:1781"] + duration_typed("1200") + ["key", "ctrl+s", "settle"])
        self.assertIn("animation:1781=", output, "the pane shows ani1's common page")
        self.assertEqual(self.duration(), "1200")

        # Saved, then, the focus back on the form, undone from the Edit
        # menu and saved again: the duration of before.
        self.drive(OPEN + duration_typed("1500") + ["key", "ctrl+s", "settle", "click", "form", "settle", "command", "57643", "settle",
                                                    "key", "ctrl+s", "settle"])
        self.assertEqual(self.duration(), "1200")

        lines = self.drive_rects(OPEN + ["rect", "b", "click", "animation:1090", "run", "500", "rect", "b",
                                         "run", "1500", "settle", "rect", "b"], "b")
        self.assertEqual(len(lines), 3, lines)
        start, moving, after = lines
        self.assertNotEqual(moving, start, "the preview moves b")
        self.assertEqual(after, start, "the stop timer puts b back")

    def drive_rects(self, steps, name):
        output = self.drive(steps)
        return [line for line in output.splitlines() if line.startswith(name + "=")]


if __name__ == "__main__":
    DRIVE = sys.argv.pop(1)
    unittest.main()
