#!/usr/bin/env python3
"""A form dataset's contents edited in the whole IDE, headless, by the
user's mouse and keys (lumide_drive). On a scratch copy of the sample, a
double-click on dsCategory among list.jfdl's invisible objects shows it in
the dataset contents pane.

The short road: Add Column, Add Row and ZZ typed into the new row's first
cell, then Ctrl+S; the saved form differs from the sample only by the new
Column and Row (after the mark EF BB BF). On a fresh copy the same edits
and three Ctrl+Z on the canvas give the form back byte for byte, and
closing asks nothing.

The whole road, on a pane made wider: a column added, two cells typed,
two whole rows copied and pasted by Ctrl+C and Ctrl+V (the frame hands
them back to the focused list), the name column switched to BLOB from its
drop-down, a column's size edited on the Source tab and applied by going
back to Contents (the pane asks first). The saved form holds each change
and the pane's pictures of both tabs are the committed references; on a
fresh copy, the same road and Edit > Undo once per change give the form
back byte for byte.

Besides: Set Null and Set Empty from the rows list's context menu; a
column renamed to another's id in other case asks first; column widths
are remembered for each dataset.

On GTK under an X server (xvfb-run): the whole road by the host's own
input draws the same pictures; the short road by real X input (xdotool)
saves the headless run's bytes, and so does the whole road by real X
input, its pictures the headless ones.

    test_ide_dataset_contents.py DRIVE [CLASS]

LUM_UPDATE_REFERENCES=1 writes the pictures anew from this run (look at
them before committing them).
"""
import os
import shutil
import subprocess
import sys
import queue
import tempfile
import threading
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import test_ide_drive as designed  # noqa: E402  (the environment)
from test_ide_gtk import centre, click, drag, ended, xdotool  # noqa: E402  (X input)

HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURES = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(HERE))), "lumide", "tests", "fixtures",
                        "contents")
DRIVE = None
PANE = "pane:Dataset Contents Editor"
# The Add Column and Add Row buttons, from the pane's caption.
ADD_COLUMN = PANE + "@145,151"
ADD_ROW = PANE + "@145,243"
START = ["settle", "size", "0,0,1280,1000", "settle", "open", "app/start.jadl", "settle",
         "open", "app/forms/list.jfdl", "settle"]
EDITS = ["dblclick", "object:dsCategory", "settle", "click", ADD_COLUMN, "settle", "click", ADD_ROW, "settle",
         "type", "ZZ", "key", "ENTER", "settle", "click", "frame@700,350", "settle"]

# The whole road: a taller frame and the pane 160 pixels wider, so that
# every list shows its rows; points from the pane's caption.
TALL = ["size", "0,0,1280,1300", "settle"]
WIDE = ["dblclick", "object:dsCategory", "settle", "drag", PANE + "/edge", "by", "-160,0", "settle"]


def at(x, y):
    return "%s@%d,%d" % (PANE, x, y)


SOURCE_TAB, CONTENTS_TAB = at(90, 33), at(33, 33)
CANVAS = ["click", "frame@700,350", "settle"]
ROAD = [
    # A column, then a row with two typed cells.
    ["click", at(305, 197), "settle"],
    ["click", at(305, 334), "settle", "type", "ZZ", "key", "ENTER", "settle"],
    ["key", "TAB", "type", "Other", "key", "ENTER", "settle"],
    # The first two rows by their numbers, copied and pasted at the end.
    ["click", at(15, 376), "settle", "click", "shift+" + at(15, 396), "settle", "key", "ctrl+c", "settle",
     "key", "ctrl+v", "settle"],
    # The name column's type: its drop-down, the last entry.
    ["click", at(160, 259), "settle", "click", at(219, 259), "settle", "key", "END", "key", "ENTER", "settle"],
    # Column0's size, 256 on the Source tab's fourth line, made 32; going
    # back to Contents applies it once the pane's question is answered.
    ["click", SOURCE_TAB, "settle", "click", at(200, 80), "key", "ctrl+HOME"] + ["key", "DOWN"] * 3 +
    ["key", "END"] + ["key", "LEFT"] * 3 + ["key", "BACKSPACE"] * 3 + ["type", "32", "settle",
                                                                      "answer", "yes", "click", CONTENTS_TAB, "settle"],
]
UNDO = ["click", "menu:Edit", "settle", "click", "menu:Edit/Undo", "settle"]


def pane_picture(frame, grip, path):
    """The pane's part of the frame's picture, 356 x 500 from its caption."""
    left, top = grip
    subprocess.run(["convert", frame, "-crop", "356x500+%d+%d" % (left, top), "+repage", path], check=True,
                   timeout=60)


def pixels(path):
    return subprocess.run(["convert", path, "rgb:-"], check=True, capture_output=True, timeout=60).stdout


class DatasetSample(unittest.TestCase):
    """A scratch copy of the sample."""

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
        return run.stdout

    def saved(self):
        with open(self.form, "rb") as file:
            return file.read()

    def restore(self):
        with open(self.form, "wb") as file:
            file.write(self.original)


class DatasetContentsInTheIde(DatasetSample):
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

    def test_the_whole_road_saves_each_change_and_undo_takes_each_back(self):
        shots = {name: os.path.join(self.scratch, name + ".png") for name in ("contents", "source")}
        road = [step for change in ROAD for step in change]
        output = self.drive(*TALL, *WIDE, *road, "rect", PANE, "png", shots["contents"], "click", SOURCE_TAB,
                            "settle", "png", shots["source"], "click", CONTENTS_TAB, "settle", *CANVAS,
                            "key", "ctrl+s", "settle")
        self.assertIn("box: Confirm: 'dsCategory' has been changed. Do you want to apply?", output)
        grip = next(tuple(int(v) for v in line.split("=")[1].split(",")[:2]) for line in output.splitlines()
                    if line.startswith(PANE + "="))

        columns = (b'          <Column id="code" type="STRING" size="2"/>\n'
                   b'          <Column id="name" type="STRING" size="16"/>\n')
        rows = (b'          <Row><Col id="code">HW</Col><Col id="name">Hardware</Col></Row>\n'
                b'          <Row><Col id="code">SW</Col><Col id="name">Software</Col></Row>\n'
                b'          <Row><Col id="code">SV</Col><Col id="name">Services</Col></Row>\n')
        self.assertEqual(self.original.count(columns), 1)
        self.assertEqual(self.original.count(rows), 1)
        # The names as Base64 once their column is a BLOB; a pasted row
        # has a Col for every column.
        saved_columns = (b'          <Column id="code" type="STRING" size="2"/>\n'
                         b'          <Column id="name" type="BLOB" size="16"/>\n'
                         b'          <Column id="Column0" type="STRING" size="32"/>\n')
        saved_rows = (b'          <Row><Col id="code">HW</Col><Col id="name">SGFyZHdhcmU=</Col></Row>\n'
                      b'          <Row><Col id="code">SW</Col><Col id="name">U29mdHdhcmU=</Col></Row>\n'
                      b'          <Row><Col id="code">SV</Col><Col id="name">U2VydmljZXM=</Col></Row>\n'
                      b'          <Row><Col id="code">ZZ</Col><Col id="name">T3RoZXI=</Col></Row>\n'
                      b'          <Row><Col id="code">HW</Col><Col id="name">SGFyZHdhcmU=</Col><Col id="Column0"/></Row>\n'
                      b'          <Row><Col id="code">SW</Col><Col id="name">U29mdHdhcmU=</Col><Col id="Column0"/></Row>\n')
        expected = self.original.replace(columns, saved_columns).replace(rows, saved_rows)
        self.assertEqual(self.saved(), b"\xef\xbb\xbf" + expected)

        for name, path in shots.items():
            cropped = os.path.join(self.scratch, "pane-" + name + ".png")
            pane_picture(path, grip, cropped)
            reference = os.path.join(FIXTURES, "ide_dataset_%s.png" % name)
            if os.environ.get("LUM_UPDATE_REFERENCES") == "1":
                shutil.copyfile(cropped, reference)
            if pixels(cropped) != pixels(reference):
                kept = os.path.join(tempfile.gettempdir(), "lumide-ide_dataset_%s.png" % name)
                shutil.copyfile(cropped, kept)
                self.fail("the pane's %s picture differs from %s (kept as %s)" % (name, reference, kept))

        # A fresh copy and home (the pane's width is remembered): the same road, then Edit > Undo once for each
        # change the pane recorded; the form is as opened, so closing asks
        # nothing and the file keeps its bytes.
        self.restore()
        self.env = designed.environment(os.path.join(self.scratch, "home-again"))
        changes = 7
        self.drive(*TALL, *WIDE, *road, *CANVAS, *UNDO * changes, "key", "ctrl+s", "settle")
        self.assertEqual(self.saved(), self.original)

    def test_set_null_and_set_empty_from_the_rows_menu(self):
        # The first row's name made undefined (its Col goes), the second's
        # empty; one Ctrl+Z each gives the form back.
        menu = []
        for row, item in ((376, "Set Null"), (396, "Set Empty")):
            menu += ["click", at(160, row), "settle", "rclick", at(160, row), "settle", "click", "menu:" + item, "settle"]
        self.drive(*TALL, *WIDE, *menu, *CANVAS, "key", "ctrl+s", "settle")
        rows = (b'          <Row><Col id="code">HW</Col><Col id="name">Hardware</Col></Row>\n'
                b'          <Row><Col id="code">SW</Col><Col id="name">Software</Col></Row>\n')
        self.assertEqual(self.original.count(rows), 1)
        changed = (b'          <Row><Col id="code">HW</Col></Row>\n'
                   b'          <Row><Col id="code">SW</Col><Col id="name"/></Row>\n')
        self.assertEqual(self.saved(), b"\xef\xbb\xbf" + self.original.replace(rows, changed))
        self.restore()
        self.env = designed.environment(os.path.join(self.scratch, "home-again"))
        self.drive(*TALL, *WIDE, *menu, *CANVAS, *UNDO * 2, "key", "ctrl+s", "settle")
        self.assertEqual(self.saved(), self.original)

    def test_a_column_id_differing_only_in_case_asks_first(self):
        # "name" renamed "CODE": refused once (No), taken the second time
        # (Yes), the rows' cells following the column.
        rename = ["click", at(60, 259), "settle", "type", "CODE", "key", "ENTER", "settle"]
        output = self.drive(*TALL, *WIDE, "answer", "no", *rename, "answer", "yes", *rename, *CANVAS,
                            "key", "ctrl+s", "settle")
        question = "box: Confirm: Type with same id but different case exists. Do you want to use the Id?"
        self.assertEqual(output.count(question), 2, output)
        expected = self.original.replace(b'<Column id="name" type="STRING" size="16"/>',
                                         b'<Column id="CODE" type="STRING" size="16"/>')
        expected = expected.replace(b'<Col id="name">', b'<Col id="CODE">')
        self.assertEqual(self.original.count(b'<Col id="name">'), 3)
        self.assertEqual(self.saved(), b"\xef\xbb\xbf" + expected)

    def test_column_widths_are_remembered_for_each_dataset(self):
        # On entry.jfdl: the rows list's first column made 40 pixels wider
        # for dsCategory; dsPriority shows its own widths; back on
        # dsCategory the pane is drawn as right after the drag.
        shots = {name: os.path.join(self.scratch, name + ".png") for name in ("before", "dragged", "other", "back")}
        output = self.drive("open", "app/forms/entry.jfdl", "settle", *TALL, *WIDE, "rect", PANE,
                            "png", shots["before"], "drag", at(127, 355), "by", "40,0", "settle", "png", shots["dragged"],
                            "dblclick", "object:dsPriority", "settle", "png", shots["other"],
                            "dblclick", "object:dsCategory", "settle", "png", shots["back"])
        grip = next(tuple(int(v) for v in line.split("=")[1].split(",")[:2]) for line in output.splitlines()
                    if line.startswith(PANE + "="))
        shown = {}
        for name, path in shots.items():
            cropped = os.path.join(self.scratch, "pane-" + name + ".png")
            pane_picture(path, grip, cropped)
            shown[name] = pixels(cropped)
        self.assertNotEqual(shown["dragged"], shown["before"], "the drag made the column wider")
        self.assertNotEqual(shown["other"], shown["dragged"])
        self.assertEqual(shown["back"], shown["dragged"])


class DatasetContentsOnGtk(DatasetSample):
    """The pane on GTK under an X server (xvfb-run)."""

    def gtk_environment(self):
        environment = dict(self.env)
        environment.pop("LUM_WINDOW_BACKEND", None)
        environment["ASAN_OPTIONS"] = "allocator_may_return_null=1:detect_leaks=0"
        return environment

    @unittest.skipUnless(os.environ.get("DISPLAY"), "needs an X display (scripts/test.sh runs it under xvfb-run)")
    def test_the_whole_road_draws_on_gtk_as_headless(self):
        # The host's own input through the GTK windows: the pane's pictures
        # of both tabs are the headless references.
        shots = {name: os.path.join(self.scratch, name + ".png") for name in ("contents", "source")}
        road = [step for change in ROAD for step in change]
        steps = START + TALL + WIDE + road + ["rect", PANE, "png", shots["contents"], "click", SOURCE_TAB, "settle",
                                              "png", shots["source"], "click", CONTENTS_TAB, "settle"] + CANVAS
        run = subprocess.run([DRIVE, "--backend", "gtk"] + steps + ["key", "ctrl+s", "settle", "quit"],
                             cwd=self.scratch, env=self.gtk_environment(), capture_output=True, text=True, timeout=240)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        grip = next(tuple(int(v) for v in line.split("=")[1].split(",")[:2]) for line in run.stdout.splitlines()
                    if line.startswith(PANE + "="))
        for name, path in shots.items():
            cropped = os.path.join(self.scratch, "gtk-" + name + ".png")
            pane_picture(path, grip, cropped)
            self.assertEqual(pixels(cropped), pixels(os.path.join(FIXTURES, "ide_dataset_%s.png" % name)),
                             "the GTK %s picture differs (it is in %s)" % (name, self.scratch))

    @unittest.skipUnless(os.environ.get("DISPLAY") and shutil.which("xdotool"),
                         "needs an X display and xdotool (scripts/test.sh runs it under xvfb-run)")
    def test_the_short_road_by_x_input_saves_the_headless_bytes(self):
        # Headless first, by the host's own input: the bytes to match.
        self.drive(*EDITS, "key", "ctrl+s", "settle")
        wanted = self.saved()
        self.restore()

        # On GTK the host prints where to touch and serves its loop while
        # xdotool clicks, types and presses there as a user would.
        window = ["run", "2500", "settle"]
        steps = ["--backend", "gtk"] + START + ["rect", "object:dsCategory"] + window + ["rect", PANE] + window * 2
        host = subprocess.Popen([DRIVE] + steps + ["quit"], cwd=self.scratch, env=self.gtk_environment(),
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        try:
            def rect(name):
                while True:
                    line = host.stdout.readline()
                    if not line:
                        self.fail("the host ended before %s: %s" % (name, host.stderr.read()[-2000:]))
                    key, _, value = line.strip().partition("=")
                    if key == name and value.count(",") == 3:
                        return tuple(int(v) for v in value.split(","))

            xdotool("mousemove", *centre(rect("object:dsCategory")))
            time.sleep(0.2)
            xdotool("click", "--repeat", 2, "--delay", 80, 1)
            time.sleep(0.6)
            grip = rect(PANE)
            # The Add Column and Add Row buttons (ADD_COLUMN, ADD_ROW).
            click(grip[0] + 145, grip[1] + 151)
            click(grip[0] + 145, grip[1] + 243)
            xdotool("type", "--delay", "30", "ZZ")
            xdotool("key", "Return")
            time.sleep(0.3)
            click(700, 350)  # the frame's 700,350: the canvas, at the frame's corner 0,0
            xdotool("key", "ctrl+s")
            time.sleep(0.5)
            host.wait(120)
        finally:
            code, errors = ended(host)
        self.assertEqual(code, 0, errors)
        self.assertEqual(self.saved(), wanted, "the GTK run saved other bytes (the copy is in %s)" % self.scratch)

    @unittest.skipUnless(os.environ.get("DISPLAY") and shutil.which("xdotool"),
                         "needs an X display and xdotool (scripts/test.sh runs it under xvfb-run)")
    def test_the_whole_road_by_x_input_saves_and_draws_as_headless(self):
        # The bytes to match: the whole road headless.
        road = [step for change in ROAD for step in change]
        self.drive(*TALL, *WIDE, *road, *CANVAS, "key", "ctrl+s", "settle")
        wanted = self.saved()
        self.restore()
        # A home of its own: the pane's width is remembered.
        self.env = designed.environment(os.path.join(self.scratch, "home-gtk"))

        # On GTK the host opens the sample and makes the frame taller, then
        # at each "wait" serves its loop until the test says that xdotool
        # is done there; the pictures are its own.
        marks = {name: os.path.join(self.scratch, name) for name in ("opened", "widened", "road", "saved")}
        shots = {name: os.path.join(self.scratch, name + ".png") for name in ("contents", "source")}
        steps = (["--backend", "gtk"] + START + TALL + ["rect", "object:dsCategory", "wait", marks["opened"],
                                                        "rect", PANE + "/edge", "wait", marks["widened"],
                                                        "rect", PANE, "wait", marks["road"],
                                                        "png", shots["contents"], "click", SOURCE_TAB, "settle",
                                                        "png", shots["source"], "click", CONTENTS_TAB, "settle",
                                                        "rect", "frame", "wait", marks["saved"], "quit"])
        host = subprocess.Popen([DRIVE] + steps, cwd=self.scratch, env=self.gtk_environment(),
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        lines = queue.Queue()
        threading.Thread(target=lambda: [lines.put(line) for line in host.stdout], daemon=True).start()
        try:
            def rect(name):
                # The next rectangle printed under that name.
                while True:
                    try:
                        line = lines.get(timeout=120)
                    except queue.Empty:
                        self.fail("no %s from the host: %s" % (name, host.stderr.read()[-2000:]))
                    key, _, value = line.strip().partition("=")
                    if key == name and value.count(",") == 3:
                        return tuple(int(v) for v in value.split(","))

            def done(mark):
                open(marks[mark], "w").close()

            def key(*names):
                for name in names:
                    xdotool("key", name)
                    time.sleep(0.1)

            # WIDE: the pane opened by a double click and its edge dragged.
            xdotool("mousemove", *centre(rect("object:dsCategory")))
            time.sleep(0.2)
            xdotool("click", "--repeat", 2, "--delay", 80, 1)
            time.sleep(0.6)
            done("opened")
            edge = centre(rect(PANE + "/edge"))
            drag(edge, (edge[0] - 160, edge[1]))
            done("widened")
            left, top = rect(PANE)[:2]

            def touch(x, y):
                click(left + x, top + y)

            # ROAD, step by step, by the mouse and the keyboard.
            touch(305, 197)
            touch(305, 334)
            xdotool("type", "--delay", "30", "ZZ")
            key("Return", "Tab")
            xdotool("type", "--delay", "30", "Other")
            key("Return")
            touch(15, 376)
            xdotool("keydown", "shift")
            touch(15, 396)
            xdotool("keyup", "shift")
            key("ctrl+c", "ctrl+v")
            touch(160, 259)
            touch(219, 259)
            key("End", "Return")
            touch(90, 33)
            touch(200, 80)
            key("ctrl+Home", "Down", "Down", "Down", "End", "Left", "Left", "Left", "BackSpace", "BackSpace",
                "BackSpace")
            xdotool("type", "--delay", "30", "32")
            time.sleep(0.3)
            # Back to Contents: the pane's question, answered Yes.
            touch(33, 33)
            click(*centre(rect("box:yes")))
            time.sleep(0.5)
            done("road")
            # The host's pictures and tabs, then Ctrl+S over the canvas
            # (keys go to the window under the pointer).
            rect("frame")
            click(700, 350)
            xdotool("key", "ctrl+s")
            time.sleep(0.5)
            done("saved")
            host.wait(120)
        finally:
            code, errors = ended(host)
        self.assertEqual(code, 0, errors)
        self.assertEqual(self.saved(), wanted, "the GTK run saved other bytes (the copy is in %s)" % self.scratch)
        grip = (left, top)
        for name, path in shots.items():
            cropped = os.path.join(self.scratch, "xinput-" + name + ".png")
            pane_picture(path, grip, cropped)
            self.assertEqual(pixels(cropped), pixels(os.path.join(FIXTURES, "ide_dataset_%s.png" % name)),
                             "the X input %s picture differs (it is in %s)" % (name, self.scratch))


if __name__ == "__main__":
    DRIVE = sys.argv.pop(1)
    unittest.main(argv=[sys.argv[0]] + sys.argv[1:])
