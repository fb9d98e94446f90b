"""The CVS adaptor's commit road on the GTK back end by real X input: the
IDE (lumide_drive on GTK, under an X server) opens the checked-out copy
of the orders sample and only prints the screen rectangles of what to
touch while xdotool does the rest as a user would: the Form folder opened,
a right click on the changed form, CVS > Commit from the context menu,
the message typed into the commit dialog, OK, and OK of the execution
dialog once its job is done. The repository holds the commit, and the
form's status icon on GTK is the headless one's. The history road the
same way: CVS > History, "*" on HEAD, a click on the REL_1 row, "Get
this revision" from its menu, OK of the execution dialog, Close: the file
holds the tagged revision.

    test_cvs_gtk.py LUMIDE_DRIVE SAMPLE_APP ADAPTOR_LIBRARY PICTURES RECORDER
"""
import os
import shutil
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import test_cvs_drive as base  # noqa: E402

# The X input helpers of the sample's own GTK test.
sys.path.insert(0, os.path.join(base.VCS, "..", "samples", "orders", "tests"))
from test_ide_gtk import WINDOW, centre, click, xdotool  # noqa: E402


def right_click(x, y):
    xdotool("mousemove", x, y)
    time.sleep(0.2)
    xdotool("click", 3)
    time.sleep(0.4)


@unittest.skipUnless(os.environ.get("DISPLAY") and shutil.which("xdotool"),
                     "needs an X display and xdotool (run it under xvfb-run)")
class CvsCommitOnGtk(base.CvsProject):
    def test_commit_by_x_input(self):
        app = self.scratch.app
        with open(os.path.join(app, "forms", "entry.jfdl"), "a") as file:
            file.write("\n")
        forms = "tree:Project 'start'/Form"
        entry = forms + "/entry"
        listed = forms + "/list"
        picture = os.path.join(base.PICTURES, "gtk-tree.png")
        environment = dict(self.scratch.env)
        environment.pop("LUM_WINDOW_BACKEND", None)
        steps = (["--backend", "gtk", "--adaptors", self.adaptors, "open", os.path.join(app, "start.jadl"),
                  "settle", "rect", forms] + WINDOW + ["rect", entry] + WINDOW + ["rect", "menu:CVS"] + WINDOW +
                 ["rect", "menu:CVS/Commit"] + WINDOW + ["rect", "dialog:21017"] + WINDOW +
                 ["rect", "dialog:1"] + WINDOW * 3 + ["rect", "dialog:1"] + WINDOW +
                 ["png", picture, "rect", "frame", "rect", entry, "rect", listed, "quit"])
        host = subprocess.Popen([base.DRIVE] + steps, env=environment, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, text=True)
        printed = []
        try:
            def rect(name):
                while True:
                    line = host.stdout.readline()
                    if not line:
                        self.fail("the host ended before the rectangle of %s: %s" % (name, host.stderr.read()))
                    printed.append(line)
                    key, _, value = line.strip().partition("=")
                    if key == name:
                        return tuple(int(v) for v in value.split(","))

            # Keys go to the window under the pointer (no window manager).
            click(*centre(rect(forms)))
            xdotool("key", "Right")
            time.sleep(0.3)
            right_click(*centre(rect(entry)))
            click(*centre(rect("menu:CVS")))
            click(*centre(rect("menu:CVS/Commit")))
            click(*centre(rect("dialog:21017")))
            xdotool("type", "--delay", "30", "entry: total")
            click(*centre(rect("dialog:1")))
            click(*centre(rect("dialog:1")))  # the execution dialog's, its job done
            for name in ("frame", entry, listed):
                rect(name)
            printed += host.stdout.readlines()
            host.wait(120)
        finally:
            if host.poll() is None:
                host.kill()
                host.wait()
            errors = host.stderr.read()
            host.stdout.close()
            host.stderr.close()
        self.assertEqual(host.returncode, 0, errors[-2000:])
        out = "".join(printed)
        log = self.cvs("-Q", "log", "forms/entry.jfdl", cwd=app)
        self.assertIn("entry: total", log)
        # Up to date again: the check mark, as the list form's and as the
        # headless IDE draws it.
        cell = self.icon_cell(picture, out, entry)
        self.assertEqual(cell, self.icon_cell(picture, out, listed))
        headless_picture = os.path.join(base.PICTURES, "headless-tree.png")
        run = subprocess.run(
            [base.DRIVE, "--adaptors", self.adaptors, "open", os.path.join(app, "start.jadl"), "settle",
             "click", forms, "key", "RIGHT", "settle", "png", headless_picture, "rect", "frame", "rect", entry,
             "quit"], env=self.scratch.env, capture_output=True, text=True, timeout=180)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(cell, self.icon_cell(headless_picture, run.stdout, entry))


    def test_history_by_x_input(self):
        app = self.scratch.app
        form = os.path.join(app, "forms", "entry.jfdl")
        for number in ("one", "two"):
            with open(form, "a") as file:
                file.write("<!-- %s -->\n" % number)
            self.cvs("-Q", "commit", "-m", number, "forms/entry.jfdl", cwd=app)
            if number == "one":
                self.cvs("-Q", "tag", "REL_1", "forms/entry.jfdl", cwd=app)
        tagged = self.cvs("-Q", "update", "-p", "-r", "REL_1", "forms/entry.jfdl", cwd=app)
        forms = "tree:Project 'start'/Form"
        entry = forms + "/entry"
        environment = dict(self.scratch.env)
        environment.pop("LUM_WINDOW_BACKEND", None)
        steps = (["--backend", "gtk", "--adaptors", self.adaptors, "open", os.path.join(app, "start.jadl"),
                  "settle", "rect", forms] + WINDOW + ["rect", entry] + WINDOW + ["rect", "menu:CVS"] + WINDOW +
                 ["rect", "menu:CVS/History"] + WINDOW + ["rect", "dialog:5017"] + WINDOW * 2 +
                 ["rect", "menu:Get this revision"] + WINDOW * 3 + ["rect", "dialog:1"] + WINDOW +
                 ["rect", "dialog:1"] + WINDOW + ["quit"])
        host = subprocess.Popen([base.DRIVE] + steps, env=environment, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, text=True)
        try:
            def rect(name):
                while True:
                    line = host.stdout.readline()
                    if not line:
                        self.fail("the host ended before the rectangle of %s: %s" % (name, host.stderr.read()))
                    key, _, value = line.strip().partition("=")
                    if key == name:
                        return tuple(int(v) for v in value.split(","))

            click(*centre(rect(forms)))
            xdotool("key", "Right")
            time.sleep(0.3)
            right_click(*centre(rect(entry)))
            click(*centre(rect("menu:CVS")))
            click(*centre(rect("menu:CVS/History")))
            left, top = rect("dialog:5017")[:2]
            click(left + 40, top + 28)  # HEAD
            xdotool("type", "*")
            time.sleep(0.3)
            click(left + 40, top + 64)  # REL_1
            right_click(left + 40, top + 64)
            click(*centre(rect("menu:Get this revision")))
            click(*centre(rect("dialog:1")))  # the execution dialog's, its job done
            click(*centre(rect("dialog:1")))  # Close
            host.stdout.readlines()
            host.wait(120)
        finally:
            if host.poll() is None:
                host.kill()
                host.wait()
            errors = host.stderr.read()
            host.stdout.close()
            host.stderr.close()
        self.assertEqual(host.returncode, 0, errors[-2000:])
        with open(form) as file:
            self.assertEqual(file.read(), tagged)


if __name__ == "__main__":
    base.DRIVE, base.SAMPLE, base.ADAPTOR, base.PICTURES, base.RECORDER = (os.path.abspath(a)
                                                                          for a in sys.argv[1:6])
    del sys.argv[1:6]
    unittest.main()
