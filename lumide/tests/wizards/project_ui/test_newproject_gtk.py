#!/usr/bin/env python3
"""A new project and a new form made by real X input on the GTK back end,
saved byte for byte as the same road saves them headless.

The IDE's scripted host (lumide_drive) starts with no project, twice.
Headless it carries out the road as injected input. On GTK, under an X
server (xvfb-run), it only prints the screen rectangles of what to touch
and runs its loop while xdotool does the rest as a user would: Ctrl+Shift+N
over the frame, the name and location typed, Next, Next and Finish
clicked; File > New Form from the menu bar, the form's name typed and
Finish clicked; View > Toolbox, the toolbox's Button dragged onto the
form, "Save" typed into its text row and Ctrl+S over the surface. The two
project folders hold the same files with the same bytes.

    test_newproject_gtk.py DRIVE

The fonts are the bundled set (FONTCONFIG_FILE, which CTest sets).
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import test_newproject_drive as newproject  # noqa: E402

DRIVE = None
# The host runs its loop this long for the X input of one step.
WINDOW = ["run", "2500", "settle"]
START = ["settle", "size", "0,0,1280,1000", "settle"]
DROP = (100, 100)  # from the form's top left corner
MADE = ["App1.jprj", "App1.jadl", "default_typedef.xml", "globalvars.xml", "Base/Form0.jfdl"]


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


def ended(host):
    if host.poll() is None:
        host.kill()
        host.wait()
    errors = host.stderr.read()
    host.stdout.close()
    host.stderr.close()
    return host.returncode, errors[-2000:]


class NewProjectByXInput(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="lumide-newproject-gtk-")
        self.passed = False

    def tearDown(self):
        # A failed run's folders stay for a look.
        if self.passed:
            shutil.rmtree(self.scratch, ignore_errors=True)

    def files(self, folder):
        found = {}
        for name in MADE:
            with open(os.path.join(folder, name), "rb") as f:
                found[name] = f.read()
        return found

    def headless(self):
        folder = os.path.join(self.scratch, "headless")
        location = os.path.join(folder, "App1")
        steps = (START + ["key", "ctrl+shift+n", "settle",
                          "click", "dialog:1144", "type", "App1",
                          "click", "dialog:1126", "key", "ctrl+a", "type", location,
                          "click", "dialog:1232", "settle", "click", "dialog:1232", "settle",
                          "click", "dialog:1", "settle",
                          "click", "menu:File", "settle", "click", "menu:File/New Form", "settle",
                          "click", "dialog:1144", "type", "Form0", "click", "dialog:1", "settle",
                          "click", "menu:View", "settle", "click", "menu:View/Toolbox", "settle",
                          "drag", "toolbox:Button", "form@%d,%d" % DROP, "settle",
                          "click", "property:text", "settle", "type", "Save", "key", "ENTER", "settle",
                          "key", "ctrl+s", "settle", "quit"])
        os.makedirs(folder)
        run = subprocess.run([DRIVE] + steps, cwd=folder, env=newproject.environment(os.path.join(folder, "home")),
                             capture_output=True, text=True, timeout=240)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        return self.files(location)

    def on_gtk(self):
        folder = os.path.join(self.scratch, "gtk")
        location = os.path.join(folder, "App1")
        os.makedirs(folder)
        environment = newproject.environment(os.path.join(folder, "home"))
        environment.pop("LUM_WINDOW_BACKEND", None)
        names = ["frame", "dialog:1144", "dialog:1126", "dialog:1232", "dialog:1232", "dialog:1",
                 "menu:File", "menu:File/New Form", "dialog:1144", "dialog:1",
                 "menu:View", "menu:View/Toolbox", "toolbox:Button", "form", "property:text", "canvas"]
        steps = ["--backend", "gtk"] + START
        for name in names:
            steps += ["rect", name] + ([] if name == "toolbox:Button" else WINDOW)
        host = subprocess.Popen([DRIVE] + steps + ["quit"], cwd=folder, env=environment, stdout=subprocess.PIPE,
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
            button = centre(rect("toolbox:Button"))
            form = rect("form")
            drag(button, (form[0] + DROP[0], form[1] + DROP[1]))
            click(*centre(rect("property:text")))
            typed("Save")
            xdotool("key", "Return")
            canvas = rect("canvas")
            xdotool("mousemove", canvas[2] - 40, canvas[3] - 40)
            time.sleep(0.2)
            xdotool("key", "ctrl+s")
            time.sleep(0.5)
            host.wait(120)
        finally:
            code, errors = ended(host)
        self.assertEqual(code, 0, errors)
        return self.files(location)

    @unittest.skipUnless(os.environ.get("DISPLAY") and shutil.which("xdotool"),
                         "needs an X display and xdotool (scripts/test.sh runs it under xvfb-run)")
    def test_the_road_by_x_input_makes_the_headless_files(self):
        expected = self.headless()
        self.assertIn(b'<Button id="Button00" taborder="0" text="Save"', expected["Base/Form0.jfdl"])
        made = self.on_gtk()
        for name in MADE:
            self.assertEqual(made[name], expected[name],
                             "%s differs (both folders are in %s)" % (name, self.scratch))
        self.passed = True


if __name__ == "__main__":
    DRIVE = os.path.abspath(sys.argv.pop(1))
    unittest.main()
