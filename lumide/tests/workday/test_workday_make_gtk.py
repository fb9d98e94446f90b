#!/usr/bin/env python3
"""The new application's road of workday.py on the GTK back end, under an
X server (xvfb-run), saving the headless road's bytes and running as the
headless road's run.

The IDE's scripted host (lumide_drive --backend gtk) starts with no
project and prints the screen rectangles of what to touch while xdotool
does what a user does: Ctrl+Shift+N over the frame, App1 and its location
typed, Next, Next and Finish clicked; File > New Form from the menu bar,
Form0 typed, Finish; View > Toolbox; the toolbox's Edit, Combo, Grid and
Button dragged onto the form. The contents editors, the global dataset,
the style sheet and Save All are the host's own input through the GTK
windows. Then xdotool again: the type definition opened from the
explorer, its Services page, Add, the service Pages typed in the add
dialog, OK and OK; Build > Generate Application from the menu bar; the
form opened and QuickView from the tool bar. Every file the IDE saved
equals the headless road's (reference/App1/, which test_workday_make.py
checks against its own run) byte for byte, and the runtime QuickView
started, run with the same arguments under the runtime's picture-taking
driver on the display, draws reference/quickview.png (the headless run's
picture: without a window manager the window has no frame of its own).

    test_workday_make_gtk.py LUMIDE_DRIVE LUMETRA_DRIVER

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

DRIVE = LUMETRA_DRIVER = None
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


def double_click(x, y):
    xdotool("mousemove", x, y)
    time.sleep(0.2)
    xdotool("click", "--repeat", "2", "--delay", "80", 1)
    time.sleep(0.4)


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
        steps += workday.COMBO + workday.SAVE_FORM + workday.GLOBAL_DATASET + workday.GRID + workday.css(pictures)
        # The type definition's service, by X input: the editor from the
        # explorer, its Services page, Add; in the add dialog the id and
        # the folder; OK there and in the editor.
        for name in ("tree:TypeDefinition", "dialog:2008/Services", "dialog:2009", "dialog:1514", "dialog:1515",
                     "dialog:1", "dialog:1"):
            steps += ["rect", name] + WINDOW
        # Save All generates too: the host says when it is done, and waits
        # until the start file that generation wrote is gone.
        cleared, generated, seen = (os.path.join(self.scratch, name) for name in ("cleared", "generated", "seen"))
        steps += workday.SAVE_ALL + ["title", "wait", cleared]
        for name in ("menu:Build", "menu:Build/Generate Application"):
            steps += ["rect", name] + WINDOW
        steps += ["wait", generated, "settle", "output"]
        for name in ("tree:Base/Form0", "toolbar:25047"):
            steps += ["rect", name] + WINDOW
        steps += ["wait", seen, "settle", "quit"]
        host = subprocess.Popen([DRIVE] + steps, cwd=self.scratch, env=env, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, text=True)
        said = []
        try:
            def rect(name):
                # Other lines (a dialog's title) may come first.
                while True:
                    line = host.stdout.readline()
                    if not line:
                        self.fail("the host ended before %s: %s" % (name, host.stderr.read()[-2000:]))
                    said.append(line)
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
            double_click(*centre(rect("tree:TypeDefinition")))
            click(*centre(rect("dialog:2008/Services")))
            click(*centre(rect("dialog:2009")))
            click(*centre(rect("dialog:1514")))
            typed("Pages")
            click(*centre(rect("dialog:1515")))
            typed("./Pages/")
            click(*centre(rect("dialog:1")))
            click(*centre(rect("dialog:1")))
            while not any(line.startswith("title=") for line in said):
                line = host.stdout.readline()
                if not line:
                    self.fail("the host ended before Save All was done: %s" % host.stderr.read()[-2000:])
                said.append(line)
            # Once the generation Save All started is over, its start file
            # goes: Generate writes it anew.
            deadline = time.monotonic() + 120
            while host.poll() is None and time.monotonic() < deadline and workday.children(host.pid):
                time.sleep(0.05)
            start = os.path.join(workday.output_folder(os.path.join(self.scratch, "home")), "start.json")
            if os.path.exists(start):
                os.remove(start)
            open(cleared, "w").close()
            click(*centre(rect("menu:Build")))
            click(*centre(rect("menu:Build/Generate Application")))
            deadline = time.monotonic() + 120
            while host.poll() is None and time.monotonic() < deadline and not workday.generator_done(host.pid, start):
                time.sleep(0.05)
            open(generated, "w").close()
            double_click(*centre(rect("tree:Base/Form0")))
            click(*centre(rect("toolbar:25047")))
            runtime = None
            deadline = time.monotonic() + 60
            while host.poll() is None and time.monotonic() < deadline and runtime is None:
                runtime = workday.runtime_below(host.pid)
                time.sleep(0.01)
            self.assertIsNotNone(runtime, "QuickView started no runtime")
            # The same start under the picture-taking driver, while the IDE
            # that asked for it still runs.
            os.kill(runtime[0], 9)
            quickview = os.path.join(self.scratch, "quickview.png")
            ran = workday.run_picture(LUMETRA_DRIVER, runtime[1], quickview, self.scratch, env)
            open(seen, "w").close()
            out, err = host.communicate(timeout=120)
            out = "".join(said) + out
        finally:
            if host.poll() is None:
                host.kill()
                host.wait()
        self.assertEqual(host.returncode, 0, out[-2000:] + err[-2000:])
        self.assertRegex(out, r"output: lumetra generator \(\d+\): ====== Generate ADL \[App1\] : Success \d+, "
                              r"Fail 0, Copy \d+ ======\n")
        output = workday.output_folder(os.path.join(self.scratch, "home"))
        self.assertEqual(runtime[1][:6], ["-VQ", "true", "-S", "file://%s/start.json" % output, "-i",
                                          "Base::Form0.jfdl"])
        self.assertNotIn("Uncaught", ran, ran)
        workday.same_picture(self, quickview, "quickview.png")
        made = workday.saved(location)
        for name in workday.SAVED:
            with open(os.path.join(workday.REFERENCES, "App1", name), "rb") as f:
                self.assertEqual(made[name], f.read(), "%s differs (the GTK run's folder is %s)" % (name, self.scratch))
        self.passed = True


if __name__ == "__main__":
    DRIVE, LUMETRA_DRIVER = (os.path.abspath(a) for a in sys.argv[1:3])
    del sys.argv[1:3]
    unittest.main()
