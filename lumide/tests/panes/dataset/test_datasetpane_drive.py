#!/usr/bin/env python3
"""The dataset pane in the IDE, headless (lumide_drive), on a scratch copy
of the orders sample: the entry form opened from the project tree, a click
on its dsCategory invisible object shows that dataset in the pane (the
picture, committed).

    test_datasetpane_drive.py DRIVE
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "views"))
import viewpictures  # noqa: E402
from drivehome import environment  # noqa: E402

SAMPLE = os.path.join(HERE, "..", "..", "..", "..", "samples", "orders", "app")
DRIVE = None


class DatasetPaneDrive(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="lum-datasetpane-")
        self.addCleanup(shutil.rmtree, self.work, True)
        shutil.copytree(SAMPLE, os.path.join(self.work, "app"))
        self.env = environment(os.path.join(self.work, "home"))

    def test_the_selected_invisible_dataset_is_shown_in_the_pane(self):
        picture = os.path.join(self.work, "pane.png")
        steps = ["settle", "size", "0,0,1280,900", "settle", "open", "app/start.jadl", "settle",
                 "dblclick", "tree:Project 'start'/Form/entry", "settle",
                 "click", "object:dsCategory", "settle", "command", "3918", "settle",
                 "rect", "pane:3918", "png", picture, "quit"]
        run = subprocess.run([DRIVE] + steps, cwd=self.work, env=self.env,
                             capture_output=True, text=True, timeout=280)
        self.assertEqual(run.returncode, 0, run.stdout[-2000:] + run.stderr[-3000:])
        viewpictures.expect_reference(self, picture, viewpictures.rect_of(run.stdout, "pane:3918"),
                                      os.path.join(HERE, "expected", "dscategory.png"))


if __name__ == "__main__":
    DRIVE = sys.argv.pop(1)
    unittest.main()
