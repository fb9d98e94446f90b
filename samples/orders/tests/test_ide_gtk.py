#!/usr/bin/env python3
"""The orders sample designed in the IDE on the GTK back end by real X
input, saved byte for byte as the headless design saves it.

The IDE's scripted host (lumide_drive) runs twice on scratch copies of the
sample. Headless it carries out the design steps of test_ide_drive.py as
injected input. On GTK, under an X server (xvfb-run), it opens the project
the same way, then only prints the screen rectangles of what to touch and
runs its loop while xdotool does the rest as a user would: a double click
on the entry form's project-tree item, a click on edtCustomer on the
surface, its value and width typed into the property pane's rows (each
committed by Enter), btnSave dragged 16 pixels right, View > Toolbox from
the menu bar (at the rectangles the host prints for the menu's items), the
toolbox's Static dragged onto the form, Ctrl+S over the surface. The two
saved forms are the same bytes.

    test_ide_gtk.py DRIVE

The fonts are the bundled set (FONTCONFIG_FILE, which CTest sets).
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import test_ide_drive as headless  # noqa: E402  (the design's steps, headless)

DRIVE = None
# The host runs its loop this long for the X input of one step (the input
# itself takes well under a second).
WINDOW = ["run", "2500", "settle"]
# The headless run's opening steps up to the project; the GTK run opens
# the entry form from the project tree instead of its last "open".
OPEN_PROJECT = headless.OPEN[:headless.OPEN.index("app/forms/entry.jfdl") - 1]
ENTRY_ITEM = "tree:Form/entry"
# Where the Static is dropped, from the form's top left corner: the
# headless design's point (its "form@X,Y").
DROP = next(tuple(int(v) for v in word[len("form@"):].split(",")) for word in headless.DESIGN
            if word.startswith("form@"))


def xdotool(*arguments):
    return subprocess.run(["xdotool"] + [str(a) for a in arguments], check=True, timeout=30,
                          capture_output=True, text=True).stdout


def centre(rect):
    return (rect[0] + rect[2]) // 2, (rect[1] + rect[3]) // 2


def click(x, y):
    xdotool("mousemove", x, y)
    time.sleep(0.2)
    xdotool("click", 1)
    time.sleep(0.4)


def drag(start, end):
    """Press, move there in a few steps as a hand does (the first ones
    short, still over what was pressed), release."""
    xdotool("mousemove", *start)
    time.sleep(0.2)
    xdotool("mousedown", 1)
    time.sleep(0.2)
    length = max(abs(end[0] - start[0]), abs(end[1] - start[1]), 1)
    for part in (min(1.0, 4 / length), min(1.0, 8 / length), 0.25, 0.6, 1.0):
        xdotool("mousemove", start[0] + round((end[0] - start[0]) * part), start[1] + round((end[1] - start[1]) * part))
        time.sleep(0.15)
    xdotool("mouseup", 1)
    time.sleep(0.3)


def save_over(canvas, screen):
    """Ctrl+S with the pointer over the canvas (keys go to the window under
    it), then the screen's picture into the file screen."""
    xdotool("mousemove", canvas[2] - 40, canvas[3] - 40)
    time.sleep(0.2)
    xdotool("key", "ctrl+s")
    time.sleep(0.5)
    subprocess.run(["import", "-window", "root", screen], timeout=60)


def ended(host):
    """The host's exit status and the end of its standard error, once it
    has ended (killed when it still runs)."""
    if host.poll() is None:
        host.kill()
        host.wait()
    errors = host.stderr.read()
    host.stdout.close()
    host.stderr.close()
    return host.returncode, errors[-2000:]


class IdeDesignsTheSampleOnGtk(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="lumide-designed-gtk-")
        self.passed = False

    def tearDown(self):
        # A failed run's copies and screen stay for a look.
        if self.passed:
            shutil.rmtree(self.scratch, ignore_errors=True)

    def copy(self, name):
        folder = os.path.join(self.scratch, name)
        shutil.copytree(os.path.join(headless.SAMPLE, "app"), os.path.join(folder, "app"))
        return folder, headless.environment(os.path.join(folder, "home"))

    def saved(self, folder):
        with open(os.path.join(folder, "app", "forms", "entry.jfdl"), "rb") as file:
            return file.read()

    def design_headless(self):
        folder, environment = self.copy("headless")
        run = subprocess.run([DRIVE] + headless.OPEN + headless.DESIGN + ["quit"], cwd=folder, env=environment,
                             capture_output=True, text=True, timeout=240)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        return self.saved(folder)

    def design_on_gtk(self):
        folder, environment = self.copy("gtk")
        environment.pop("LUM_WINDOW_BACKEND", None)
        steps = (["--backend", "gtk"] + OPEN_PROJECT + ["rect", ENTRY_ITEM] + WINDOW +
                 ["rect", "edtCustomer"] + WINDOW + ["rect", "property:value"] + WINDOW +
                 ["rect", "property:width"] + WINDOW + ["rect", "btnSave"] + WINDOW +
                 ["rect", "menu:View"] + WINDOW + ["rect", "menu:View/Toolbox"] + WINDOW +
                 ["rect", "toolbox:Static", "rect", "form"] + WINDOW +
                 ["rect", "canvas"] + WINDOW + ["quit"])
        host = subprocess.Popen([DRIVE] + steps, cwd=folder, env=environment, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, text=True)
        try:
            def rect(name):
                line = host.stdout.readline().strip()
                key, _, value = line.partition("=")
                if key != name:
                    self.fail("expected the rectangle of %s, the host said %r: %s" %
                              (name, line, host.stderr.read()[-2000:]))
                return tuple(int(v) for v in value.split(","))

            # Keys go to the window under the pointer (there is no window
            # manager): each step's keys are pressed where it clicked.
            x, y = centre(rect(ENTRY_ITEM))
            xdotool("mousemove", x, y)
            time.sleep(0.2)
            xdotool("click", "--repeat", 2, "--delay", 80, 1)
            time.sleep(0.4)
            click(*centre(rect("edtCustomer")))
            click(*centre(rect("property:value")))
            xdotool("type", "--delay", "30", "ACME Corp")
            xdotool("key", "Return")
            click(*centre(rect("property:width")))
            xdotool("type", "--delay", "30", "240")
            xdotool("key", "Return")
            x, y = centre(rect("btnSave"))
            drag((x, y), (x + 16, y))
            click(*centre(rect("menu:View")))
            click(*centre(rect("menu:View/Toolbox")))
            static = centre(rect("toolbox:Static"))
            form = rect("form")
            drag(static, (form[0] + DROP[0], form[1] + DROP[1]))
            save_over(rect("canvas"), os.path.join(self.scratch, "gtk.png"))
            host.wait(120)
        finally:
            code, errors = ended(host)
        self.assertEqual(code, 0, errors)
        return self.saved(folder)

    @unittest.skipUnless(os.environ.get("DISPLAY") and shutil.which("xdotool") and shutil.which("import"),
                         "needs an X display, xdotool and ImageMagick (scripts/test.sh runs it under xvfb-run)")
    def test_the_design_by_x_input_saves_the_headless_bytes(self):
        expected = self.design_headless()
        self.assertIn(b'value="ACME Corp"', expected)
        self.assertIn(b'<Static id="Static00"', expected)
        designed = self.design_on_gtk()
        self.assertEqual(designed, expected,
                         "the GTK run saved other bytes (both copies and the screen are in %s)" % self.scratch)
        self.passed = True


if __name__ == "__main__":
    DRIVE = os.path.abspath(sys.argv.pop(1))
    unittest.main()
