#!/usr/bin/env python3
"""The form's Save As and Open File in Project in the IDE, as a user works
them on a scratch copy of the orders sample: the entry form open, Save As
from its project item's context menu, "entry2" typed over the offered
name and Enter: the form is written beside the old one (the old bytes
after the byte-order mark the form view writes) and the view shows the
new file. Then Open File in Project (41003), "list" typed and Enter:
forms/list.jfdl opens. Import (34531) of a form from inside the project is
refused with the box naming it; a form of another project imported into
Form as "imported" is written with its type definition and global
variables pointing at the project's, gets its tree item and opens (the
layout list it offers closed).

    test_dialogs_drive.py DRIVE
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
IMPORT = os.path.join(HERE, "..", "fixtures", "dialogs", "import")
SAMPLE = os.path.join(HERE, "..", "..", "..", "samples", "orders", "app")
DRIVE = None
OPEN = ["settle", "size", "0,0,1280,1000", "settle", "open", "app/start.jadl", "settle"]
BOM = b"\xef\xbb\xbf"


class DialogsDrive(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="dialogs_drive_")
        shutil.copytree(SAMPLE, os.path.join(self.work, "app"))

    def tearDown(self):
        shutil.rmtree(self.work, ignore_errors=True)

    def drive(self, steps):
        run = subprocess.run([DRIVE] + OPEN + steps, cwd=self.work, capture_output=True, text=True, timeout=240)
        self.assertEqual(run.returncode, 0, run.stderr)
        return run.stdout

    def test_save_as_then_open_file_in_project(self):
        forms = os.path.join(self.work, "app", "forms")
        out = self.drive(["open", "app/forms/entry.jfdl", "settle", "rclick", "tree:Form/entry", "settle",
                          "click", "menu:Save As...", "settle", "rect", "dialog:title", "type", "entry2",
                          "key", "ENTER", "settle", "title",
                          "command", "41003", "settle", "rect", "dialog:title", "type", "list", "key", "ENTER",
                          "settle", "title", "quit"])
        self.assertIn("dialog:title=Save As", out)
        self.assertIn("title=start - entry2.jfdl", out)
        with open(os.path.join(SAMPLE, "forms", "entry.jfdl"), "rb") as f:
            original = f.read()
        with open(os.path.join(forms, "entry2.jfdl"), "rb") as f:
            saved = f.read()
        self.assertEqual(saved, BOM + original)
        self.assertIn("dialog:title=Open File in Project", out)
        self.assertIn("title=start - list.jfdl", out)

    def test_import_a_form_of_another_project(self):
        forms = os.path.join(self.work, "app", "forms")
        inside = os.path.join(forms, "list.jfdl")
        source = os.path.join(self.work, "other", "forms", "notes.jfdl")
        os.makedirs(os.path.dirname(source))
        shutil.copy(os.path.join(IMPORT, "notes.jfdl"), source)
        out = self.drive(["command", "34531", "settle", "rect", "dialog:title",
                          "click", "dialog:1145", "type", inside, "click", "dialog:1881", "type", "again",
                          "answer", "ok", "key", "ENTER", "settle", "click", "dialog:1145", "key", "ctrl+a", "type", source,
                          "click", "dialog:1881", "key", "ctrl+a", "type", "imported", "key", "ENTER", "settle",
                          "rect", "dialog:title", "key", "ESCAPE", "settle", "title", "rect", "tree:Form/imported",
                          "quit"])
        self.assertIn("dialog:title=Import", out)
        self.assertFalse(os.path.exists(os.path.join(forms, "again.jfdl")))
        self.assertIn("dialog:title=Layout List - 'notes'", out)
        self.assertIn("title=start - imported.jfdl", out)
        self.assertIn("tree:Form/imported=", out)
        with open(os.path.join(IMPORT, "imported.jfdl"), "rb") as f:
            expected = f.read()
        with open(os.path.join(forms, "imported.jfdl"), "rb") as f:
            self.assertEqual(f.read(), expected)


if __name__ == "__main__":
    DRIVE = sys.argv.pop(1)
    unittest.main()
