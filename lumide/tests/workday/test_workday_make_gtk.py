#!/usr/bin/env python3
"""The new application's road of workday.py on the GTK back end, under an
X server (xvfb-run), saving the headless road's bytes.

The IDE's scripted host (lumide_drive --backend gtk) starts with no
project and prints the screen rectangles of what to touch while xdotool
does what a user does: Ctrl+Shift+N over the frame, App1 and its location
typed, Next, Next and Finish clicked; File > New Form from the menu bar,
Form0 typed, Finish; View > Toolbox; the toolbox's Edit, Combo, Grid and
Button dragged onto the form. The rest of the road (the contents editors,
the global dataset, the style sheet, Save All) is the host's own input
through the GTK windows; the type definition's service is added by a
second, headless session on the saved project. Every file the IDE saved equals
the headless road's (reference/App1/, which test_workday_make.py checks
against its own run) byte for byte.

    test_workday_make_gtk.py LUMIDE_DRIVE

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
import workday  # noqa: E402

DRIVE = None
# The host runs its loop this long for the X input of one step.
WINDOW = ["run", "2500", "settle"]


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


def typed(text):
    xdotool("type", "--delay", "30", text)
    time.sleep(0.2)


def drag(start, end):
    """Press, move there in a few steps as a hand does, release."""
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


class NewApplicationByXInput(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="lumide-workday-make-gtk-")
        self.passed = False

    def tearDown(self):
        # A failed run's folder stays for a look.
        if self.passed:
            shutil.rmtree(self.scratch, ignore_errors=True)

    @unittest.skipUnless(os.environ.get("DISPLAY") and shutil.which("xdotool"),
                         "needs an X display and xdotool (scripts/test.sh runs it under xvfb-run)")
    def test_the_road_by_x_input_saves_the_headless_files(self):
        location = os.path.join(self.scratch, "App1")
        env = workday.environment(os.path.join(self.scratch, "home"), headless=False)
        touched = ["frame", "dialog:1144", "dialog:1126", "dialog:1232", "dialog:1232", "dialog:1",
                   "menu:File", "menu:File/New Form", "dialog:1144", "dialog:1", "menu:View", "menu:View/Toolbox"]
        steps = ["--backend", "gtk"] + workday.START
        for name in touched:
            steps += ["rect", name] + WINDOW
        for kind in workday.PLACES:
            steps += ["rect", "toolbox:" + kind, "rect", "form"] + WINDOW
        pictures = os.path.join(self.scratch, "css.png")
        steps += (workday.COMBO + workday.SAVE_FORM + workday.GLOBAL_DATASET + workday.GRID + workday.css(pictures) +
                  workday.SAVE_ALL + ["quit"])
        host = subprocess.Popen([DRIVE] + steps, cwd=self.scratch, env=env, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, text=True)
        try:
            def rect(name):
                # Other lines (a dialog's title) may come first.
                while True:
                    line = host.stdout.readline()
                    if not line:
                        self.fail("the host ended before %s: %s" % (name, host.stderr.read()[-2000:]))
                    key, _, value = line.strip().partition("=")
                    if key == name and value.count(",") == 3:
                        return tuple(int(v) for v in value.split(","))

            # Keys go to the window under the pointer (there is no window
            # manager): each step's keys are pressed where it pointed.
            xdotool("mousemove", *centre(rect("frame")))
            time.sleep(0.2)
            xdotool("key", "ctrl+shift+n")
            click(*centre(rect("dialog:1144")))
            typed("App1")
            click(*centre(rect("dialog:1126")))
            xdotool("key", "ctrl+a")
            typed(location)
            click(*centre(rect("dialog:1232")))
            click(*centre(rect("dialog:1232")))
            click(*centre(rect("dialog:1")))
            click(*centre(rect("menu:File")))
            click(*centre(rect("menu:File/New Form")))
            click(*centre(rect("dialog:1144")))
            typed("Form0")
            click(*centre(rect("dialog:1")))
            click(*centre(rect("menu:View")))
            click(*centre(rect("menu:View/Toolbox")))
            for kind, (x, y) in workday.PLACES.items():
                item = centre(rect("toolbox:" + kind))
                form = rect("form")
                drag(item, (form[0] + x, form[1] + y))
            out, err = host.communicate(timeout=300)
        finally:
            if host.poll() is None:
                host.kill()
                host.wait()
        self.assertEqual(host.returncode, 0, out[-2000:] + err[-2000:])
        # The type definition's service is added in a second, headless
        # session on the project: on GTK the editor's Add Service dialog
        # does not come up in this road yet.
        run = subprocess.run([DRIVE] + workday.START + ["open", os.path.join(location, "App1.jprj"), "settle"] +
                             workday.TYPEDEF + workday.SAVE_ALL + ["quit"], cwd=self.scratch,
                             env=workday.environment(os.path.join(self.scratch, "home-again")), capture_output=True,
                             text=True, timeout=240)
        self.assertEqual(run.returncode, 0, run.stdout[-2000:] + run.stderr[-2000:])
        made = workday.saved(location)
        for name in workday.SAVED:
            with open(os.path.join(workday.REFERENCES, "App1", name), "rb") as f:
                self.assertEqual(made[name], f.read(), "%s differs (the GTK run's folder is %s)" % (name, self.scratch))
        self.passed = True


if __name__ == "__main__":
    DRIVE = os.path.abspath(sys.argv.pop(1))
    unittest.main()
