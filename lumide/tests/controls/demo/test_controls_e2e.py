#!/usr/bin/env python3
"""The controls' pane scene (lumide_controls_demo) end to end on the GTK
back end, under an X server (xvfb-run), driven with real X input through
xdotool: the headless run of PaneEndToEndTest.cpp, by hand. The filter
"ma" is typed and applied, manage.xfdl renamed with F2 in the filtered
copy, main.xfdl dragged onto Base, math.js copied and pasted onto Base,
200 % chosen from the zoom button's menu, and a record another client put
on the desktop clipboard (xclip) is not pasted; the log equals the
headless one, and the pictures before and after equal
the headless pictures pixel for pixel.

    test_controls_e2e.py PROGRAM START.png END.png

The references are drawn with the bundled font set
(FONTCONFIG_FILE=lumcore/tests/fonts/fonts.conf, which CTest sets).
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "wizards", "base", "demo"))
import test_wizard_e2e as wizard_e2e  # noqa: E402  (the program runner and the picture helpers)

PROGRAM = None
START = None
END = None

EXPECTED_LOG = [
    "filter ma",
    "posted 1058 copy Project 'orders'",
    "posted 1058 copy manage.xfdl",
    "rename manage.xfdl -> manager",
    "copy into Base: main.xfdl 38 move",
    "posted 1058 copy math.js",
    "copy math.js -> 0",
    "posted 1058 copy Base",
    "copy into Base: math.js 47 copy",
    "zoom 200",
]


class Demo(wizard_e2e.Wizard):
    def __init__(self, snapshot):
        wizard_e2e.PROGRAM = PROGRAM
        super().__init__(snapshot)
        self.log = []

    def wait_for(self, wanted, timeout=30):
        def seen(line):
            if line.startswith("log "):
                self.log.append(line[4:])
            return wanted(line)
        return super().wait_for(seen, timeout)

    def report(self):
        self.rects = {}
        wizard_e2e.xdotool("key", "F11")
        self.wait_for(lambda line: line == "reported")

    def centre_of(self, name):
        left, top, right, bottom = self.rects[name]
        return (left + right) // 2, (top + bottom) // 2

    def logged(self, text):
        if text not in self.log:
            self.wait_for(lambda line: line == "log " + text)


def xdotool(*arguments):
    wizard_e2e.xdotool(*arguments)


class ControlsEndToEnd(unittest.TestCase):
    def expect_picture(self, demo, snapshot, reference, kept_name):
        xdotool("key", "F12")
        line = demo.wait_for(lambda l: l.startswith("snapshot "))
        self.assertTrue(line.startswith("snapshot written"), line)
        picture = wizard_e2e.read_bytes(snapshot)
        expected = wizard_e2e.read_bytes(reference)
        if picture != expected:
            kept = os.path.join(tempfile.gettempdir(), kept_name)
            shutil.copyfile(snapshot, kept)
            self.fail("the picture differs from the headless one (%s); this run's: %s" %
                      (wizard_e2e.differing_pixels(picture, expected), kept))

    @unittest.skipUnless(os.environ.get("DISPLAY") and shutil.which("xdotool") and shutil.which("xclip"),
                         "needs an X display, xdotool and xclip (scripts/test.sh runs it under xvfb-run)")
    def test_gtk_real_input_filters_renames_drags_and_pastes_as_headless(self):
        folder = tempfile.mkdtemp(prefix="lum-controls-")
        snapshot = os.path.join(folder, "pane.png")
        demo = Demo(snapshot)
        try:
            demo.wait_for(lambda line: line == "reported")
            # Keys go to the window under the pointer without a window
            # manager: the pointer rests on the tree's empty lower part.
            tree_rest = (150, 200)
            xdotool("mousemove", *tree_rest)
            self.expect_picture(demo, snapshot, START, "lum-controls-gtk-start.png")

            filter_field = demo.centre_of("filter")
            wizard_e2e.click(filter_field)
            xdotool("type", "--delay", "50", "ma")
            xdotool("key", "Return")
            demo.logged("filter ma")

            demo.report()
            wizard_e2e.click(demo.centre_of("item.manage.xfdl"))
            xdotool("key", "F2")
            xdotool("type", "--delay", "50", "manager")
            xdotool("key", "Return")
            demo.logged("rename manage.xfdl -> manager")
            # The keys reach the window again after a click once the edit
            # is gone (GTK): one on the tree's empty part, which selects
            # nothing.
            wizard_e2e.click(tree_rest)

            demo.report()
            form = demo.centre_of("item.main.xfdl")
            base = demo.centre_of("item.Base")
            xdotool("mousemove", *form)
            xdotool("mousedown", "1")
            xdotool("mousemove", form[0] + 6, form[1] - 6)
            xdotool("mousemove", base[0], base[1] + 1)
            xdotool("mousemove", *base)
            xdotool("mouseup", "1")
            demo.logged("copy into Base: main.xfdl 38 move")

            demo.report()
            wizard_e2e.click(demo.centre_of("item.math.js"))
            xdotool("key", "ctrl+c")
            wizard_e2e.click(demo.centre_of("item.Base"))
            xdotool("key", "ctrl+v")
            demo.logged("copy into Base: math.js 47 copy")

            # The zoom menu from the button's arrow: 200 %, its third item.
            demo.report()
            wizard_e2e.click(demo.centre_of("zoom.arrow"))
            demo.wait_for(lambda line: line.startswith("rect menu.7="))
            wizard_e2e.click(demo.centre_of("menu.2"))
            demo.logged("zoom 200")

            # Another client puts a record of this tree's shape on the
            # desktop clipboard, as text: the paste onto Base (selected
            # already) takes nothing.
            # (xclip stays to serve the selection: it must not hold this
            # run's output open.)
            subprocess.run(["xclip", "-selection", "clipboard"], input=b"0000000001copy000000000547", check=True,
                           timeout=30, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            wizard_e2e.click(demo.centre_of("item.Base"))
            xdotool("key", "ctrl+v")
            xdotool("mousemove", *tree_rest)
            demo.report()
            self.assertEqual(demo.log, EXPECTED_LOG)

            xdotool("mousemove", *tree_rest)
            self.expect_picture(demo, snapshot, END, "lum-controls-gtk-end.png")
        finally:
            errors = demo.stop()
            shutil.rmtree(folder, ignore_errors=True)
        self.assertIn(demo.process.returncode, (0, -15), errors)


if __name__ == "__main__":
    END = os.path.abspath(sys.argv.pop(3))
    START = os.path.abspath(sys.argv.pop(2))
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main()
