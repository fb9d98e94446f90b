"""Export Project in the IDE: the headless driver opens a copy of the orders
sample, chooses Export Project (34529) from the menu, names the export and
presses Export. The output pane reports the package; the engine's theme
package reader (the one the import uses) takes it and gives back the files
the dialog ticked, byte for byte, and not the form it left unticked.

    test_export_drive.py LUMIDE_DRIVE SAMPLE_APP THEME_EXTRACT
"""
import os
import re
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ide_scratch import Scratch  # noqa: E402

DRIVE = SAMPLE = EXTRACT = None


class ExportInTheIde(unittest.TestCase):
    def setUp(self):
        self.scratch = Scratch(SAMPLE, "lum-export-drive-")
        self.package = None

    def tearDown(self):
        # The package goes where exports go (the install folder while it
        # may be written): a name of this run's own, removed again.
        if self.package and os.path.exists(self.package):
            os.remove(self.package)
        self.scratch.remove()

    def test_the_exported_package_reads_back(self):
        name = "orders_drive_%d" % os.getpid()
        run = subprocess.run(
            [DRIVE, "open", self.scratch.project, "settle", "command", "34529", "settle", "rect", "dialog:title",
             "click", "dialog:34329", "type", name, "click", "dialog:1", "settle", "output", "quit"],
            env=self.scratch.env, capture_output=True, text=True, timeout=180)
        self.assertEqual(run.returncode, 0, run.stderr[-3000:])
        self.assertIn("dialog:title=Export Project", run.stdout)
        found = re.search(r'^output: Successfully created file : "(.*)"$', run.stdout, re.M)
        self.assertIsNotNone(found, run.stdout)
        self.package = found.group(1)
        self.assertEqual(os.path.basename(self.package), name + ".jPrj_Export")

        extracted = os.path.join(self.scratch.folder, "extracted")
        read = subprocess.run([EXTRACT, self.package, extracted], capture_output=True, text=True, timeout=60)
        self.assertEqual(read.returncode, 0, read.stderr)
        for relative in ("start.jadl", "td.xml", "globals.xml", "forms/entry.jfdl", "forms/list.jfdl"):
            with open(os.path.join(extracted, relative), "rb") as got, \
                    open(os.path.join(self.scratch.app, relative), "rb") as want:
                self.assertEqual(got.read(), want.read(), relative)
        self.assertFalse(os.path.exists(os.path.join(extracted, "forms", "help.jfdl")))


if __name__ == "__main__":
    DRIVE, SAMPLE, EXTRACT = (os.path.abspath(a) for a in sys.argv[1:4])
    del sys.argv[1:4]
    unittest.main()
