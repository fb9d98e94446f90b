#!/usr/bin/env python3
"""Find in Files in the IDE, headless (lumide_drive), on a scratch copy of
the orders sample: Edit > Find in Files, "dsCategory" with whole word,
"&Find All": "Find Results 1" lists the hits; a double click on the second
result opens entry.jfdl on its source page with the hit selected (the
view's picture, committed). Asked again, the dialog starts with that
selection; "Find results 2 window" sends the next search to the second
pane and leaves the first as it was.

Bookmarks on the same copy: Ctrl+F2 on a line of entry.jfdl's script page,
quit; started again on the same copy and data folder, the "Global
Bookmark" pane lists it (its name and check column, committed) and the
line-marker file holds it.

    test_find_drive.py DRIVE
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


def lines_of(stdout, prefix):
    return [line[len(prefix):] for line in stdout.splitlines() if line.startswith(prefix)]


class FindInFilesDrive(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="lum-find-")
        self.addCleanup(shutil.rmtree, self.work, True)
        self.app = os.path.join(self.work, "app")
        shutil.copytree(SAMPLE, self.app)
        self.env = environment(os.path.join(self.work, "home"))

    def test_a_search_lists_its_hits_and_a_double_click_opens_the_second(self):
        picture = os.path.join(self.work, "frame.png")
        steps = ["settle", "size", "0,0,1280,900", "settle", "open", "app/start.jadl", "settle",
                 "click", "menu:Edit", "settle", "click", "menu:Edit/Find in Files", "settle", "rect", "dialog:title",
                 "type", "dsCategory", "click", "dialog:1002", "click", "dialog:1016", "settle", "lines", "3906",
                 # The pane shows its end: the second result is its second line.
                 "dblclick", "pane:3906@200,25", "settle", "title", "rect", "canvas", "png", picture,
                 "click", "menu:Edit", "settle", "click", "menu:Edit/Find in Files", "settle",
                 "type", "cboCategory", "click", "dialog:1008", "click", "dialog:1016", "settle",
                 "lines", "3907", "lines", "3906", "quit"]
        run = subprocess.run([DRIVE] + steps, cwd=self.work, env=self.env,
                             capture_output=True, text=True, timeout=280)
        self.assertEqual(run.returncode, 0, run.stdout[-2000:] + run.stderr[-3000:])
        self.assertIn("dialog:title=Find In Files\n", run.stdout)
        forms = os.path.join(self.app, "forms")
        first = [
            "Searching for 'dsCategory'...",
            "Find %s/entry.jfdl(10):      <Dataset id=\"dsCategory\">" % forms,
            "Find %s/entry.jfdl(44):          <Combo id=\"cboCategory\" taborder=\"3\" left=\"100\" top=\"110\" "
            "width=\"150\" height=\"24\" innerdataset=\"dsCategory\"" % forms,
            "Find %s/entry.jfdl(135,23):        var found = dsCategory.findRow(\"code\", code);" % forms,
            "Find %s/entry.jfdl(136,24):        dsTotals.setColumn(row, \"name\", found < 0 ? code : "
            "dsCategory.getColumn(found, \"name\"));" % forms,
            "Find %s/list.jfdl(10):      <Dataset id=\"dsCategory\">" % forms,
            "Find %s/list.jfdl(50):              <Cell col=\"4\" text=\"bind:category\" displaytype=\"combo\" "
            "combodataset=\"dsCategory\" combocodecol=\"code\"" % forms,
            "6 occurrence(s) have been found.",
        ]
        second = [
            "Searching for 'cboCategory'...",
            "Find %s/entry.jfdl(44):          <Combo id=\"cboCategory\" taborder=\"3\" left=\"100\" top=\"110\" "
            "width=\"150\" height=\"24\" innerdataset=\"dsCategory\"" % forms,
            "Find %s/entry.jfdl(104):      <BindItem id=\"bCategory\" compid=\"divOrder.cboCategory\" "
            "propid=\"value\" datasetid=\"dsOrders\" columnid=\"category\"/>" % forms,
            "2 occurrence(s) have been found.",
        ]
        # Both "lines 3906" steps print the first pane's search; the second
        # pane holds only the second search.
        self.maxDiff = None
        self.assertEqual(lines_of(run.stdout, "lines: "), first + second + first)
        self.assertIn("title=start - entry.jfdl\n", run.stdout)
        viewpictures.expect_reference(self, picture, viewpictures.rect_of(run.stdout, "canvas"),
                                      os.path.join(HERE, "expected", "entry-hit.png"))

    def test_a_bookmark_set_by_ctrl_f2_is_listed_after_a_restart(self):
        drive = lambda steps: subprocess.run([DRIVE] + steps, cwd=self.work, env=self.env,
                                             capture_output=True, text=True, timeout=280)
        run = drive(["settle", "size", "0,0,1280,900", "settle", "open", "app/start.jadl", "settle",
                     "open", "app/forms/entry.jfdl", "settle", "click", "page:Script", "settle",
                     "click", "canvas@300,60", "settle", "key", "ctrl+f2", "settle", "quit"])
        self.assertEqual(run.returncode, 0, run.stdout[-2000:] + run.stderr[-3000:])
        picture = os.path.join(self.work, "frame.png")
        run = drive(["settle", "size", "0,0,1280,900", "settle", "open", "app/start.jadl", "settle",
                     "command", "3910", "settle", "rect", "pane:3910", "png", picture, "quit"])
        self.assertEqual(run.returncode, 0, run.stdout[-2000:] + run.stderr[-3000:])
        markers = os.path.join(self.work, "home", "config", "lumetra", "14", "lumetra_linemarkers.xml")
        with open(markers, encoding="utf-8-sig") as file:
            saved = file.read()
        self.assertIn('<Bookmark id="Bookmark0" filename="%s/forms/entry.jfdl" line="2" enable="true" '
                      'type="script" project="%s/start.jprj"/>' % (self.app, self.app), saved)
        # The pane's toolbar and its first column: the path columns name the
        # scratch folder.
        left, top, right, bottom = viewpictures.rect_of(run.stdout, "pane:3910")
        viewpictures.expect_reference(self, picture, (left, top, left + 130, top + 80),
                                      os.path.join(HERE, "expected", "bookmark-listed.png"))


if __name__ == "__main__":
    DRIVE = sys.argv.pop(1)
    unittest.main()
