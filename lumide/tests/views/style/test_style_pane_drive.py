#!/usr/bin/env python3
"""The Style Property Editor in the IDE, as a user works it on a scratch
copy of the orders sample: the entry form open, View > Style Property
Editor (3915) shown, btnSave clicked on the surface, Bold clicked on the
text page and Round on the border page (stylepane:PAGE/ID). Each click is
one edit of the form: one undo over the canvas takes the last away, two
take both (the form is left as it was, nothing to save), two redos bring
them back, and the saved style attribute of btnSave is exactly the two
written values. On the GTK back end under an X server the same clicks go
in by real X input (xdotool, at the rectangles the host prints) and the
saved bytes are the headless run's.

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
DRIVE = None
BOLD = "stylepane:text/34342"
ROUND = "stylepane:border/1676"
STYLE = b'style="bordertype:round 0 0 ;font:antialias 9 DejaVu Sans bold;"'
OPEN = ["settle", "size", "0,0,1280,1000", "settle", "open", "app/start.jadl", "settle",
        "open", "app/forms/entry.jfdl", "settle", "command", "3915", "settle"]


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

    def test_clicks_write_undo_redo_and_save(self):
        original = self.form(self.copy("original"))
        self.assertNotIn(b"style=", button_of(original))
        # The canvas takes the keys after a click on the form's free corner
        # (a second click on the selected button would edit its text).
        written = ["click", "btnSave", "settle", "click", BOLD, "settle", "click", ROUND, "settle",
                   "click", "form@5,5", "settle"]
        # One undo takes the last click's value away, and only it.
        folder = self.copy("one")
        run = self.drive(folder, OPEN + written + ["key", "ctrl+z", "settle", "command", "57603", "settle", "quit"])
        self.assertEqual(run.returncode, 0, run.stdout[-2000:] + run.stderr[-2000:])
        self.assertIn(b'style="font:antialias 9 DejaVu Sans bold;"', button_of(self.form(folder)))
        # Two undos leave the form as it was: nothing to save, nothing
        # asked at the close. Two redos bring both back, and Save writes
        # exactly the two values.
        folder = self.copy("both")
        run = self.drive(folder, OPEN + written + ["key", "ctrl+z", "settle", "key", "ctrl+z", "settle",
                                                   "command", "57603", "settle", "quit"])
        self.assertEqual(run.returncode, 0, run.stdout[-2000:] + run.stderr[-2000:])
        self.assertNotIn("box:", run.stdout)
        self.assertEqual(self.form(folder), original)
        run = self.drive(folder, OPEN + written + ["key", "ctrl+z", "settle", "key", "ctrl+z", "settle",
                                                   "command", "57603", "settle", "key", "ctrl+y", "settle",
                                                   "key", "ctrl+y", "settle", "command", "57603", "settle", "quit"])
        self.assertEqual(run.returncode, 0, run.stdout[-2000:] + run.stderr[-2000:])
        saved = self.form(folder)
        self.assertIn(STYLE, button_of(saved))
        self.assertEqual(button_of(saved).replace(b'\n        ' + STYLE, b""), button_of(original))

    # Only the display entry (LUM_X_INPUT=1) drives the screen.
    @unittest.skipUnless(os.environ.get("LUM_X_INPUT") == "1" and os.environ.get("DISPLAY") and shutil.which("xdotool"),
                         "needs an X display and xdotool (the display entry, run under xvfb-run by scripts/test.sh)")
    def test_x_input_saves_the_headless_bytes(self):
        headless = self.copy("headless")
        run = self.drive(headless, OPEN + ["click", "btnSave", "settle", "click", BOLD, "settle", "click", ROUND,
                                           "settle", "command", "57603", "settle", "quit"])
        self.assertEqual(run.returncode, 0, run.stdout[-2000:] + run.stderr[-2000:])
        expected = self.form(headless)
        folder = self.copy("gtk")
        env = environment(os.path.join(folder, "home"))
        env.pop("LUM_WINDOW_BACKEND", None)
        window = ["run", "2500", "settle"]
        steps = (["--backend", "gtk"] + OPEN + ["rect", "btnSave"] + window + ["rect", BOLD] + window +
                 ["rect", ROUND] + window + ["command", "57603", "settle", "quit"])
        host = subprocess.Popen([DRIVE] + steps, cwd=folder, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                text=True)
        try:
            for name in ("btnSave", BOLD, ROUND):
                line = host.stdout.readline().strip()
                key, _, value = line.partition("=")
                self.assertEqual(key, name, line)
                left, top, right, bottom = (int(v) for v in value.split(","))
                subprocess.run(["xdotool", "mousemove", str((left + right) // 2), str((top + bottom) // 2)],
                               check=True, timeout=30)
                time.sleep(0.2)
                subprocess.run(["xdotool", "click", "1"], check=True, timeout=30)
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
