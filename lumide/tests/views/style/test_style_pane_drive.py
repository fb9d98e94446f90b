#!/usr/bin/env python3
"""The Style Property Editor in the IDE, as a user works it on a scratch
copy of the orders sample: the entry form open, View > Style Property
Editor (3915) chosen from the menu, the pane made wider by its strip's
edge, btnSave clicked on the surface, then four edits (stylepane:PAGE/ID):
Bold on the text page, a colour picked at the text swatch (the picker's
answer scripted by "pick", alpha 128), the opacity slider of the
appearance page dragged to 50 (the background group collapsed and the
appearance group expanded by their captions) and Round on the border
page. Each edit is one edit of the form: one undo over the canvas takes
the last away, four take them all (the form is left as it was, nothing to
save), four redos bring them back, and the saved style attribute of
btnSave is exactly the four written values. Ctrl+S on the border page
after Round saves them too (the page offers the key to the main frame).
On the GTK back end under an X server the same clicks, drags and Ctrl+S
go in by real X input (xdotool, at the rectangles the host prints) and
the saved bytes are the headless run's.

    test_style_pane_drive.py DRIVE
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLE = os.path.join(HERE, "..", "..", "..", "..", "samples", "orders", "app")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "samples", "orders", "tests"))
import test_ide_gtk as xinput  # noqa: E402  (xdotool's clicks and drags)

DRIVE = None
EDGE = "pane:Style Property Editor/edge"
BOLD = "stylepane:text/34342"
SWATCH = "stylepane:text/1618"
BACKGROUND = "stylepane:background"
APPEARANCE = "stylepane:appearance"
THUMB = "stylepane:appearance/1662/thumb"
HALF = "stylepane:appearance/1662/50"
ROUND = "stylepane:border/1676"
PICKED = "51,102,153,128"
STYLE = b'style="color:#33669980;bordertype:round 0 0 ;font:antialias bold 9 DejaVu Sans;opacity:50;"'
VIEW = "menu:View"
VIEW_PANE = "menu:View/Style Property Editor"
FORM = ["settle", "size", "0,0,1280,1000", "settle", "open", "app/start.jadl", "settle",
        "open", "app/forms/entry.jfdl", "settle"]
# View > Style Property Editor.
OPEN = FORM + ["click", VIEW, "settle", "click", VIEW_PANE, "settle"]
# The pane is narrower than its pages: its strip is dragged 120 pixels wider.
WIDER = ["drag", EDGE, "by", "-120,0", "settle"]
EDITS = ["click", "btnSave", "settle", "click", BOLD, "settle", "pick", PICKED, "click", SWATCH, "settle",
         "click", BACKGROUND, "settle", "click", APPEARANCE, "settle", "drag", THUMB, HALF, "settle",
         "click", ROUND, "settle"]
SAVE = ["command", "57603", "settle"]
# Ctrl+S on the border page after Round: the page offers the key to the
# main frame's accelerators.
CTRL_S = ["key", "ctrl+s", "settle"]


def environment(home):
    for sub in ("config", "runtime", "documents", "data"):
        os.makedirs(os.path.join(home, sub), exist_ok=True)
    os.chmod(os.path.join(home, "runtime"), 0o700)
    env = dict(os.environ)
    env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"), XDG_RUNTIME_DIR=os.path.join(home, "runtime"),
               XDG_DATA_HOME=os.path.join(home, "data"), XDG_DOCUMENTS_DIR=os.path.join(home, "documents"),
               LUM_WINDOW_BACKEND="headless")
    env.setdefault("ASAN_OPTIONS", "detect_leaks=0")
    return env


def button_of(form):
    """btnSave's element as the file holds it."""
    found = re.search(rb'<Button id="btnSave".*?/>', form, re.S)
    return found.group(0) if found else b""


class StylePaneDrive(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="lum-style-pane-")
        self.addCleanup(shutil.rmtree, self.work, True)

    def copy(self, name):
        folder = os.path.join(self.work, name)
        shutil.copytree(SAMPLE, os.path.join(folder, "app"))
        return folder

    def drive(self, folder, steps):
        return subprocess.run([DRIVE] + steps, cwd=folder, env=environment(os.path.join(folder, "home")),
                              capture_output=True, text=True, timeout=240)

    @staticmethod
    def form(folder):
        with open(os.path.join(folder, "app", "forms", "entry.jfdl"), "rb") as f:
            return f.read()

    def test_edits_write_undo_redo_and_save(self):
        original = self.form(self.copy("original"))
        self.assertNotIn(b"style=", button_of(original))
        # The canvas takes the keys after a click on the form's free corner
        # (a second click on the selected button would edit its text).
        written = OPEN + WIDER + EDITS + ["click", "form@5,5", "settle"]
        undo, redo = ["key", "ctrl+z", "settle"], ["key", "ctrl+y", "settle"]
        # One undo takes the last edit's value away, and only it.
        folder = self.copy("one")
        run = self.drive(folder, written + undo + SAVE + ["quit"])
        self.assertEqual(run.returncode, 0, run.stdout[-2000:] + run.stderr[-2000:])
        self.assertIn(b'style="color:#33669980;font:antialias bold 9 DejaVu Sans;opacity:50;"',
                      button_of(self.form(folder)))
        # Four undos leave the form as it was: nothing to save, nothing
        # asked at the close. Four redos bring all back, and Save writes
        # exactly the four values.
        folder = self.copy("all")
        run = self.drive(folder, written + undo * 4 + SAVE + ["quit"])
        self.assertEqual(run.returncode, 0, run.stdout[-2000:] + run.stderr[-2000:])
        self.assertNotIn("box:", run.stdout)
        self.assertEqual(self.form(folder), original)
        run = self.drive(folder, written + undo * 4 + redo * 4 + SAVE + ["quit"])
        self.assertEqual(run.returncode, 0, run.stdout[-2000:] + run.stderr[-2000:])
        saved = self.form(folder)
        self.assertIn(STYLE, button_of(saved))
        self.assertEqual(button_of(saved).replace(b'\n        ' + STYLE, b""), button_of(original))

    # Only the display entry (LUM_X_INPUT=1) drives the screen.
    @unittest.skipUnless(os.environ.get("LUM_X_INPUT") == "1" and os.environ.get("DISPLAY") and shutil.which("xdotool"),
                         "needs an X display and xdotool (the display entry, run under xvfb-run by scripts/test.sh)")
    def test_x_input_saves_the_headless_bytes(self):
        headless = self.copy("headless")
        run = self.drive(headless, OPEN + WIDER + EDITS + CTRL_S + ["quit"])
        self.assertEqual(run.returncode, 0, run.stdout[-2000:] + run.stderr[-2000:])
        expected = self.form(headless)
        self.assertIn(STYLE, button_of(expected))
        folder = self.copy("gtk")
        env = environment(os.path.join(folder, "home"))
        env.pop("LUM_WINDOW_BACKEND", None)
        window = ["run", "2500", "settle"]
        # Each action by X input: a click at a rectangle, or a drag from
        # the first rectangle to the second.
        # a drag from the first rectangle to the second, Ctrl+S at the end
        # (its rectangle, the frame's, only says when).
        actions = [("click", VIEW), ("click", VIEW_PANE), ("drag", EDGE), ("click", "btnSave"), ("click", BOLD),
                   ("click", SWATCH), ("click", BACKGROUND), ("click", APPEARANCE), ("drag", THUMB, HALF),
                   ("click", ROUND), ("key", "frame")]
        steps = ["--backend", "gtk"] + FORM
        for action in actions:
            if action[1] == SWATCH:
                steps += ["pick", PICKED]
            for name in action[1:]:
                steps += ["rect", name]
            steps += window
        steps += ["quit"]
        host = subprocess.Popen([DRIVE] + steps, cwd=folder, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                text=True)
        try:
            for action in actions:
                rects = []
                for name in action[1:]:
                    line = host.stdout.readline().strip()
                    key, _, value = line.partition("=")
                    self.assertEqual(key, name, line)
                    rects.append(tuple(int(v) for v in value.split(",")))
                if action[0] == "click":
                    xinput.click(*xinput.centre(rects[0]))
                elif action[0] == "key":
                    xinput.xdotool("key", "ctrl+s")
                elif len(rects) == 1:
                    start = xinput.centre(rects[0])
                    xinput.drag(start, (start[0] - 120, start[1]))
                else:
                    xinput.drag(xinput.centre(rects[0]), rects[1][:2])
            host.wait(120)
        finally:
            if host.poll() is None:
                host.kill()
                host.wait()
        errors = host.stderr.read()
        host.stdout.close()
        host.stderr.close()
        self.assertEqual(host.returncode, 0, errors[-2000:])
        self.assertEqual(self.form(folder), expected)


if __name__ == "__main__":
    DRIVE = sys.argv.pop(1)
    unittest.main()
