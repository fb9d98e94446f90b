#!/usr/bin/env python3
"""A form dataset's contents edited in the whole IDE, headless, by the
user's mouse and keys (lumide_drive). On a scratch copy of the sample, a
double-click on dsCategory among list.jfdl's invisible objects shows it in
the dataset contents pane: Add Column, Add Row and ZZ typed into the new
row's first cell, then Ctrl+S; the saved form differs from the sample only
by the new Column and Row (after the mark EF BB BF). On a fresh copy the
same edits and three Ctrl+Z on the canvas give the form back byte for byte,
and closing asks nothing.

    test_ide_dataset_contents.py DRIVE
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import test_ide_drive as designed  # noqa: E402  (the environment)

DRIVE = None
PANE = "pane:Dataset Contents Editor"
# The Add Column and Add Row buttons, from the pane's caption.
ADD_COLUMN = PANE + "@145,151"
ADD_ROW = PANE + "@145,243"
START = ["settle", "size", "0,0,1280,1000", "settle", "open", "app/start.jadl", "settle",
         "open", "app/forms/list.jfdl", "settle"]
EDITS = ["dblclick", "object:dsCategory", "settle", "click", ADD_COLUMN, "settle", "click", ADD_ROW, "settle",
         "type", "ZZ", "key", "ENTER", "settle", "click", "frame@700,350", "settle"]


class DatasetContentsInTheIde(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="lumide-dataset-")
        shutil.copytree(os.path.join(designed.SAMPLE, "app"), os.path.join(self.scratch, "app"))
        self.form = os.path.join(self.scratch, "app", "forms", "list.jfdl")
        with open(self.form, "rb") as file:
            self.original = file.read()
        self.env = designed.environment(os.path.join(self.scratch, "home"))

    def tearDown(self):
        shutil.rmtree(self.scratch, ignore_errors=True)

    def drive(self, *steps):
        run = subprocess.run([DRIVE] + START + list(steps) + ["quit"],
                             cwd=self.scratch, env=self.env, capture_output=True, text=True, timeout=240)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)

    def saved(self):
        with open(self.form, "rb") as file:
            return file.read()

    def test_a_column_and_a_typed_row_are_saved(self):
        self.drive(*EDITS, "key", "ctrl+s", "settle")
        name = b'          <Column id="name" type="STRING" size="16"/>\n'
        last = b'          <Row><Col id="code">SV</Col><Col id="name">Services</Col></Row>\n'
        self.assertEqual(self.original.count(name), 1)
        self.assertEqual(self.original.count(last), 1)
        expected = self.original.replace(name, name + b'          <Column id="Column0" type="STRING" size="256"/>\n')
        expected = expected.replace(last, last + b'          <Row><Col id="code">ZZ</Col></Row>\n')
        self.assertEqual(self.saved(), b"\xef\xbb\xbf" + expected)

    def test_three_undos_give_the_form_back(self):
        self.drive(*EDITS, "key", "ctrl+z", "settle", "key", "ctrl+z", "settle", "key", "ctrl+z", "settle",
                   "key", "ctrl+s", "settle")
        self.assertEqual(self.saved(), self.original)


if __name__ == "__main__":
    DRIVE = sys.argv.pop(1)
    unittest.main()
