#!/usr/bin/env python3
"""The list form's grid edited in the grid contents editor, in the whole
IDE, headless, by the user's mouse and keys (lumide_drive): on a scratch
copy of the sample the IDE opens start.jadl and forms/list.jfdl; a
double-click on grdOrders opens the editor. There a body cell is clicked
and "red" typed into the pane's "color" row; Shift and a click on the next
cell select both, and the right button's cell menu merges them (keeping
their properties: Yes). "Design Source" shows the text, where the first
column's size 52 becomes 60; back on "Formats" the text is applied (Yes).
Ctrl+Z twice and Ctrl+Y once take the merge back and keep the colour; OK,
then Ctrl+S. The saved list.jfdl is the sample's form (after the mark
EF BB BF) with exactly the grid's Formats replaced by the fixture's text,
and xmllint takes it. On a fresh copy the same road and one Ctrl+Z in the
designer give the form back: the IDE closes without a question and the
file keeps its bytes. lumrun runs the saved sample and draws its main
window with the grid (a reference picture).

    test_ide_gridctse.py DRIVE LUMRUN [CLASS]

The pictures are drawn with the bundled font set (FONTCONFIG_FILE, which
CTest sets); LUM_UPDATE_REFERENCES=1 writes the fixture and the reference
anew from this run (look at them before committing them).
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import test_ide_drive as designed  # noqa: E402  (the opening steps, the environment, the pictures)
from test_ide_gtk import centre, click, ended, xdotool  # noqa: E402  (X input)

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
FIXTURES = os.path.join(ROOT, "lumide", "tests", "fixtures", "contents")
FORMATS = os.path.join(FIXTURES, "gridctse-list-formats.xml")
RUN_PICTURE = os.path.join(FIXTURES, "gridctse-run.png")
DRIVE = LUMRUN = None

# The editor's window: the design view's body row 0 at y 92 of the
# dialog, the Date column at x 130 and the Customer column at x 230.
DATE = "dialog:title@130,92"
CUSTOMER = "dialog:title@230,92"
OPEN_EDITOR = ["open", "app/forms/list.jfdl", "settle", "dblclick", "grdOrders", "settle", "rect", "dialog:title"]
COLOUR = ["click", DATE, "settle", "click", "dialog:1020:color", "settle", "type", "red", "key", "ENTER", "settle"]
MERGE = ["click", "shift+" + CUSTOMER, "settle", "answer", "yes", "rclick", CUSTOMER, "settle",
         "click", "menu:Merge Cells", "settle"]
# In the source the caret goes to line 4, `    <Column size="52" />`,
# and the two digits are typed over.
SOURCE = (["click", "dialog:1491/Design Source", "settle", "key", "ctrl+HOME"] + ["key", "DOWN"] * 3 +
          ["key", "RIGHT"] * 18 + ["key", "shift+RIGHT"] * 2 + ["type", "60", "settle",
                                                                 "answer", "yes", "click", "dialog:1491/Formats",
                                                                 "settle"])
UNDO = ["key", "ctrl+z", "settle", "key", "ctrl+z", "settle", "key", "ctrl+y", "settle"]
ROAD = OPEN_EDITOR + COLOUR + MERGE + SOURCE + UNDO + ["click", "dialog:1", "settle"]
# The main road by hand: the colour and the merge, then OK.
BY_HAND = OPEN_EDITOR + COLOUR + MERGE + ["click", "dialog:1", "settle"]
START = ["settle", "size", "0,0,1280,1000", "settle", "open", "app/start.jadl", "settle"]


class SampleCopy(unittest.TestCase):
    """A scratch copy of the sample."""

    run_lumrun = designed.IdeDesignsTheSample.run_lumrun
    compare_picture = designed.IdeDesignsTheSample.compare_picture

    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="lumide-gridctse-")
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
        return run.stdout

    def saved(self):
        with open(self.form, "rb") as file:
            return file.read()


class GridContentsInTheIde(SampleCopy):
    def test_the_editor_saves_exactly_the_grids_formats_and_one_undo_gives_the_form_back(self):
        output = self.drive(*ROAD, "key", "ctrl+s", "settle")
        self.assertIn("dialog:title=Grid Contents Editor", output)
        saved = self.saved()
        self.assertEqual(saved[:3], b"\xef\xbb\xbf")
        grid = self.original.index(b'<Grid id="grdOrders"')
        start = self.original.index(b"<Formats>", grid)
        end = self.original.index(b"</Formats>", start) + len(b"</Formats>")
        formats = saved[3 + start:len(saved) - (len(self.original) - end)]
        if os.environ.get("LUM_UPDATE_REFERENCES") == "1":
            with open(FORMATS, "wb") as file:
                file.write(formats)
        with open(FORMATS, "rb") as file:
            expected = file.read()
        self.assertEqual(saved, b"\xef\xbb\xbf" + self.original[:start] + expected + self.original[end:])
        lint = subprocess.run(["xmllint", "--noout", self.form], capture_output=True, text=True)
        self.assertEqual(lint.returncode, 0, lint.stderr)
        self.run_lumrun(RUN_PICTURE, "lumide-gridctse-run.png")

        # A fresh copy, the same road, one Ctrl+Z in the designer: the
        # form is as opened, so closing asks nothing (a question no step
        # answers fails the run) and the file keeps its bytes.
        with open(self.form, "wb") as file:
            file.write(self.original)
        self.drive(*ROAD, "key", "ctrl+z", "settle")
        self.assertEqual(self.saved(), self.original)


class GridContentsOnGtk(SampleCopy):
    """The same editor on GTK under an X server (xvfb-run)."""

    @unittest.skipUnless(os.environ.get("DISPLAY"), "needs an X display (scripts/test.sh runs it under xvfb-run)")
    def test_the_editor_draws_on_gtk_as_headless(self):
        # The design view and the source view written by the host headless
        # and on GTK (the host's own input): the same pictures.
        def pictures(backend):
            names = [os.path.join(self.scratch, "%s-%s.png" % (backend, name)) for name in ("design", "source")]
            environment = dict(self.env)
            environment.pop("LUM_WINDOW_BACKEND", None)
            run = subprocess.run([DRIVE, "--backend", backend] + START + OPEN_EDITOR +
                                 ["dialogpng", names[0], "click", "dialog:1491/Design Source", "settle",
                                  "dialogpng", names[1], "click", "dialog:2", "settle", "quit"],
                                 cwd=self.scratch, env=environment, capture_output=True, text=True, timeout=240)
            self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
            shown = []
            for name in names:
                with open(name, "rb") as file:
                    shown.append(file.read())
            return shown

        headless = pictures("headless")
        self.assertEqual(pictures("gtk"), headless, "the GTK pictures differ (both sets are in %s)" % self.scratch)

    @unittest.skipUnless(os.environ.get("DISPLAY") and shutil.which("xdotool"),
                         "needs an X display and xdotool (scripts/test.sh runs it under xvfb-run)")
    def test_the_road_by_x_input_saves_the_headless_bytes(self):
        # Headless first, by the host's own input: the bytes to match.
        self.drive(*BY_HAND, "key", "ctrl+s", "settle")
        wanted = self.saved()
        with open(self.form, "wb") as file:
            file.write(self.original)

        # On GTK the host only prints where to touch and serves its loop
        # while xdotool clicks, types and presses there as a user would.
        window = ["run", "2500", "settle"]
        steps = ["--backend", "gtk"] + START + ["open", "app/forms/list.jfdl", "settle", "rect", "grdOrders"] + window
        for target in ("dialog:title", "dialog:1020:color", "menu:Merge Cells", "dialog:1", "canvas"):
            steps += ["rect", target] + window
        environment = dict(self.env)
        environment.pop("LUM_WINDOW_BACKEND", None)
        host = subprocess.Popen([DRIVE] + steps + ["quit"], cwd=self.scratch, env=environment,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        try:
            def rect(name):
                # Other lines (a box's text) may come first.
                while True:
                    line = host.stdout.readline()
                    if not line:
                        self.fail("the host ended before %s: %s" % (name, host.stderr.read()[-2000:]))
                    key, _, value = line.strip().partition("=")
                    if key == name and value.count(",") == 3:
                        return tuple(int(v) for v in value.split(","))

            grid = centre(rect("grdOrders"))
            xdotool("mousemove", *grid)
            time.sleep(0.2)
            xdotool("click", "--repeat", 2, "--delay", 80, 1)
            time.sleep(0.6)
            title = rect("dialog:title")
            date = (title[0] + 130, title[1] + 92)
            customer = (title[0] + 230, title[1] + 92)
            click(*date)
            click(*centre(rect("dialog:1020:color")))
            xdotool("type", "--delay", "30", "red")
            xdotool("key", "Return")
            time.sleep(0.3)
            xdotool("mousemove", *customer)
            time.sleep(0.2)
            xdotool("keydown", "shift")
            xdotool("click", 1)
            xdotool("keyup", "shift")
            time.sleep(0.3)
            xdotool("click", 3)
            time.sleep(0.5)
            merge = centre(rect("menu:Merge Cells"))
            click(*merge)
            # The question's Yes, the first of its three buttons at the
            # bottom right of the box, whose rectangle the host prints as it
            # shows.
            box = rect("box")
            click(box[2] - 201, box[3] - 22)
            time.sleep(0.3)
            click(*centre(rect("dialog:1")))
            canvas = rect("canvas")
            xdotool("mousemove", canvas[2] - 40, canvas[3] - 40)
            time.sleep(0.2)
            xdotool("key", "ctrl+s")
            time.sleep(0.5)
            host.wait(120)
        finally:
            code, errors = ended(host)
        self.assertEqual(code, 0, errors)
        self.assertEqual(self.saved(), wanted, "the GTK run saved other bytes (the copy is in %s)" % self.scratch)


if __name__ == "__main__":
    DRIVE, LUMRUN = (os.path.abspath(p) for p in sys.argv[1:3])
    designed.LUMRUN = LUMRUN
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:])
