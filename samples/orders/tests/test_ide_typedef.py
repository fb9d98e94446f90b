#!/usr/bin/env python3
"""The sample's type definition edited in the whole IDE, headless, by the
user's mouse and keys (lumide_drive). On a scratch copy of the sample a
double-click on the project tree's TypeDefinition opens the editor on its
Objects tab; JavaScript typed into Button's Type cell and OK write td.xml
with exactly that attribute changed and the two sections the editor adds
when missing; Cancel after the same edit leaves the file's bytes.

    test_ide_typedef.py DRIVE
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
START = ["settle", "size", "0,0,1280,1000", "settle", "open", "app/start.jadl", "settle"]
# Button's row is the 15th; the grid's first shown column is the row number.
EDIT = ["dblclick", "tree:TypeDefinition", "settle", "rect", "dialog:title", "click", "dialog:grid#14,1", "settle",
        "key", "F2", "settle", "key", "ctrl+a", "type", "JavaScript", "key", "ENTER", "settle"]
BUTTON = b'<Component id="Button" type="BIN" classname="Button" module="lumwidgets"/>'


class TypeDefinitionInTheIde(unittest.TestCase):

    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="lumide-typedef-")
        shutil.copytree(os.path.join(designed.SAMPLE, "app"), os.path.join(self.scratch, "app"))
        self.path = os.path.join(self.scratch, "app", "td.xml")
        with open(self.path, "rb") as file:
            self.original = file.read()
        self.env = designed.environment(os.path.join(self.scratch, "home"))

    def tearDown(self):
        shutil.rmtree(self.scratch, ignore_errors=True)

    def drive(self, *steps):
        run = subprocess.run([DRIVE] + START + list(steps) + ["quit"],
                             cwd=self.scratch, env=self.env, capture_output=True, text=True, timeout=240)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        return run.stdout

    def written(self):
        with open(self.path, "rb") as file:
            return file.read()

    def test_ok_writes_the_edited_type(self):
        output = self.drive(*EDIT, "click", "dialog:1", "settle")
        self.assertIn("dialog:title=Edit TypeDefinition", output)
        self.assertEqual(self.original.count(BUTTON), 1)
        expected = self.original.replace(BUTTON, BUTTON.replace(b'type="BIN"', b'type="JavaScript"')).replace(
            b"</TypeDefinition>", b"  <Update/>\n  <Modules/>\n</TypeDefinition>")
        self.assertEqual(self.written(), expected)

    def test_cancel_keeps_the_file(self):
        self.drive(*EDIT, "click", "dialog:2", "settle")
        self.assertEqual(self.written(), self.original)


if __name__ == "__main__":
    DRIVE = os.path.abspath(sys.argv[1])
    unittest.main(argv=[sys.argv[0]] + sys.argv[2:])
