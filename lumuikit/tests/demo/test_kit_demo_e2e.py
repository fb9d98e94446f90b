#!/usr/bin/env python3
"""The kit's demonstration program (lumuikit_demo) end to end on the GTK
back end, under an X server (xvfb-run), driven with real X input through
xdotool: the same road as the headless driver (KitDemoTest.cpp) gives
through injected input. Two documents open from a folder; the Documents
pane's caption is dragged off (it floats) and the floating pane's caption
dragged to the frame's right edge (it docks there); the grid's Name row is
typed over; the report is sorted by a click on its Length caption; Upper
Case is picked from the menu bar's Edit menu and Append Line from the
view's context menu; the Options dialog, opened from the Tools menu, is
made larger by its size grip and closed with OK; File > Exit ends the run,
the save question answered No. A second run must show the layout the first
one left. The screen at each step (written by the program on F12 from what
ReadWindowPixels reads) must equal the headless pictures in reference/,
pixel for pixel.

    test_kit_demo_e2e.py DEMO        DEMO: the lumuikit_demo program

The references are drawn with the bundled font set
(FONTCONFIG_FILE=lumcore/tests/fonts/fonts.conf, which CTest sets). The
pictures of the popups themselves (the menus, the floating pane) are the
headless driver's alone: F12 writes the frame or the dialog.
"""
import os
import queue
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
# The framework demonstration's driver: its program runner and PNG reader.
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "lummfc", "tests", "demo"))
import test_demo_e2e as framework_driver  # noqa: E402

REFERENCES = os.path.join(HERE, "reference")
DEMO = None

TEXT_FILE = b"Hello from the text document.\nIts second line.\n"
NOTE_FILE = b"#name: Shopping\n#category: 2\nMilk\nBread\n"

# Ids of lumuikit/demo/KitDemoIds.h and the framework's.
IDP_DOCUMENTS = 32830
IDG_NAME = 200
ID_EDIT_APPEND_LINE, ID_EDIT_UPPER_CASE, ID_TOOLS_OPTIONS = 32801, 32802, 32820
ID_APP_EXIT = 57665
IDC_OPTIONS_LABEL = 1110
IDOK, IDNO = 1, 7

xdotool = framework_driver.xdotool
click = framework_driver.click


class KitDemo(framework_driver.Demo):
    """The running program; its places as it last told them."""

    def __init__(self, folder, shots, config):
        os.environ["XDG_CONFIG_HOME"] = config
        framework_driver.DEMO = DEMO
        super().__init__(folder, shots)

    def stop(self):
        errors = super().stop()
        return "%s(exit status %s)" % (errors, self.process.returncode)

    def fresh_rect(self, name):
        """The place the program tells next for the name."""
        self.wait_for(lambda line: line.startswith("rect %s=" % name))
        return self.rects[name]

    def settled(self, quiet=1.0):
        """The places once the program has told them after the last change
        (it tells them again, the frame's line last, when anything moved):
        lines are read until none came for `quiet` seconds."""
        while True:
            try:
                line = self.lines.get(timeout=quiet)
            except queue.Empty:
                return
            if line is None:
                return
            if line.startswith("rect "):
                name, _, value = line[5:].partition("=")
                self.rects[name] = [int(v) for v in value.split(",")]

    def point_fresh(self, name):
        """The centre of the place the program tells next for the name."""
        self.fresh_rect(name)
        return self.point(name)

    def rest_point(self):
        """Near the text view's top left corner, where nothing shows the
        mouse (the headless driver rests it there too)."""
        left, top = self.rects["view.0"][:2]
        return left + 20, top + 20

    def point(self, name, dx=None):
        left, top, right, bottom = self.rects[name]
        return (left + dx if dx is not None else (left + right) // 2), (top + bottom) // 2


def drag(start, end):
    xdotool("mousemove", *start)
    xdotool("mousedown", "1")
    xdotool("mousemove", (start[0] + end[0]) // 2, (start[1] + end[1]) // 2)
    xdotool("mousemove", *end)
    xdotool("mouseup", "1")


class KitDemoEndToEnd(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="lumuikit-demo-")
        self.documents = os.path.join(self.folder, "documents")
        self.shots = os.path.join(self.folder, "shots")
        self.config = os.path.join(self.folder, "config")
        for path in (self.documents, self.shots, self.config):
            os.makedirs(path)
        with open(os.path.join(self.documents, "a.txt"), "wb") as file:
            file.write(TEXT_FILE)
        with open(os.path.join(self.documents, "b.note"), "wb") as file:
            file.write(NOTE_FILE)
        self.steps = 0
        self.pictures = []

    def tearDown(self):
        # LUM_DEMO_KEEP=1 keeps the run's documents and pictures to look at.
        if os.environ.get("LUM_DEMO_KEEP") == "1":
            print("the run's files are in", self.folder)
        else:
            shutil.rmtree(self.folder, ignore_errors=True)

    def snapshot(self, demo, name, rest=None):
        """F12 with the mouse resting over the text's view (demo.rest_point)
        or at `rest`: keys go to the window under the pointer, there being
        no window manager."""
        xdotool("mousemove", *(rest or demo.rest_point()))
        xdotool("key", "F12")
        self.steps += 1
        line = demo.wait_for(lambda l: l.startswith("snapshot "))
        self.assertTrue(line.startswith("snapshot written"), line)
        self.pictures.append((name, os.path.join(self.shots, "step%d.png" % self.steps)))

    @unittest.skipUnless(os.environ.get("DISPLAY") and shutil.which("xdotool"),
                         "needs an X display and xdotool (scripts/test.sh runs it under xvfb-run)")
    def test_gtk_real_input_gives_the_headless_pictures(self):
        demo = KitDemo(self.documents, self.shots, self.config)
        try:
            demo.wait_rect("frame")
            self.snapshot(demo, "start", rest=demo.point("view.1"))
            click(demo.point("view.0"))

            # The Documents pane floats, then docks at the right edge.
            caption = demo.point("pane.%d" % IDP_DOCUMENTS, dx=30)
            drag(caption, (caption[0] + 250, caption[1] + 150))
            demo.settled()
            # A click on the report's empty part takes the focus from the pane.
            report = demo.rects["report"]
            click((report[2] - 150, report[3] - 15))
            self.snapshot(demo, "floating")
            client = demo.rects["client"]
            drag(demo.point("pane.%d" % IDP_DOCUMENTS, dx=30), (client[2] - 5, 300))
            demo.settled()
            self.snapshot(demo, "docked")

            # The grid's Name row typed over.
            click(demo.point("grid.%d" % IDG_NAME, dx=20))
            xdotool("key", "ctrl+a")
            xdotool("type", "--delay", "50", "Greeting")
            xdotool("key", "Return")
            demo.settled()
            self.snapshot(demo, "grid-edited")

            # The report sorted by its Length caption.
            click(demo.point("report.column.2", dx=20))
            self.snapshot(demo, "sorted")

            # Edit > Upper Case; the view's context menu: Append Line.
            click(demo.point("menu.1"))
            click(demo.point_fresh("popup.%d" % ID_EDIT_UPPER_CASE))
            self.snapshot(demo, "menu-command")
            click(demo.point("view.0"), button=3)
            click(demo.point_fresh("popup.%d" % ID_EDIT_APPEND_LINE))
            demo.settled()
            self.snapshot(demo, "context-command")

            # Tools > Options: the dialog made larger by its grip, then OK.
            click(demo.point("menu.2"))
            click(demo.point_fresh("popup.%d" % ID_TOOLS_OPTIONS))
            dialog = demo.fresh_rect("dialog")
            label = demo.rects["dialog.%d" % IDC_OPTIONS_LABEL]
            self.snapshot(demo, "options", rest=(label[0] + 4, label[1] + 4))
            drag((dialog[2] - 4, dialog[3] - 4), (dialog[2] + 76, dialog[3] + 36))
            self.snapshot(demo, "options-resized", rest=(dialog[2] + 76, dialog[3] + 36))
            ok = demo.rects["dialog.%d" % IDOK]
            click(((ok[0] + ok[2]) // 2 + 80, (ok[1] + ok[3]) // 2 + 40))

            # File > Exit: the changed text is not saved.
            click(demo.point("menu.0"))
            click(demo.point_fresh("popup.%d" % ID_APP_EXIT))
            click(demo.centre("msgbox.%d" % IDNO))
            demo.process.wait(30)
        finally:
            errors = demo.stop()
        self.assertEqual(TEXT_FILE, framework_driver.read_bytes(os.path.join(self.documents, "a.txt")), errors)

        # A new run shows the layout the first one left (its pictures are
        # numbered from 1 again, in a folder of their own).
        self.shots = os.path.join(self.folder, "shots-again")
        os.makedirs(self.shots)
        self.steps = 0
        demo = KitDemo(self.documents, self.shots, self.config)
        try:
            demo.wait_rect("frame")
            self.snapshot(demo, "reloaded")
        finally:
            errors = demo.stop()
        for name, picture in self.pictures:
            with self.subTest(picture=name):
                self.assertTrue(os.path.exists(picture), errors)
                self.compare_with_reference(name, picture)

    def compare_with_reference(self, name, picture):
        data = framework_driver.read_bytes(picture)
        expected = framework_driver.read_bytes(os.path.join(REFERENCES, name + ".png"))
        if data != expected:
            kept = os.path.join(tempfile.gettempdir(), "lumuikit-demo-gtk-" + name + ".png")
            shutil.copyfile(picture, kept)
            self.fail("%s differs from its reference (%s); this run's picture: %s" %
                      (name, framework_driver.differing_pixels(data, expected), kept))


if __name__ == "__main__":
    DEMO = os.path.abspath(sys.argv.pop(1))
    unittest.main()
