#!/usr/bin/env python3
"""A button copied in one IDE and pasted in another, on the GTK back end by
real X input, pastes what a copy and paste within one IDE pastes.

Two IDE processes (lumide_drive --backend gtk) run under one X server, each
on its own scratch copy of the orders sample with two small forms added:
copy.jfdl holding Button00 and paste.jfdl beside it. The first opens
copy.jfdl; xdotool clicks Button00 and presses Ctrl+C over it, so that the
first IDE owns the desktop clipboard. The second opens paste.jfdl; xdotool
clicks its form at an empty place and presses Ctrl+V, then Ctrl+S. The saved
paste.jfdl is compared byte for byte with the one an IDE saves after the
same clicks and keys within itself, headless.

    test_ide_clipboard_gtk.py DRIVE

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
SAMPLE = os.path.dirname(HERE)
FORMS = os.path.join(HERE, "clipboard")
DRIVE = None

OPEN_PROJECT = ["settle", "size", "0,0,1280,1000", "settle", "open", "app/start.jadl", "settle"]
COPY_FORM = ["open", "app/forms/copy.jfdl", "settle"]
PASTE_FORM = ["open", "app/forms/paste.jfdl", "settle"]
# An empty place of paste.jfdl, from the form's top left corner.
EMPTY = (250, 60)


def environment(home):
    for sub in ("config", "runtime", "documents", "data"):
        os.makedirs(os.path.join(home, sub), exist_ok=True)
    os.chmod(os.path.join(home, "runtime"), 0o700)
    env = dict(os.environ)
    env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"), XDG_RUNTIME_DIR=os.path.join(home, "runtime"),
               XDG_DATA_HOME=os.path.join(home, "data"), XDG_DOCUMENTS_DIR=os.path.join(home, "documents"))
    env.pop("LUM_WINDOW_BACKEND", None)
    env.setdefault("ASAN_OPTIONS", "detect_leaks=0")
    return env


def xdotool(*arguments):
    subprocess.run(["xdotool"] + [str(a) for a in arguments], check=True, timeout=30, capture_output=True)


def centre(rect):
    return (rect[0] + rect[2]) // 2, (rect[1] + rect[3]) // 2


def click(x, y):
    xdotool("mousemove", x, y)
    time.sleep(0.2)
    xdotool("click", 1)
    time.sleep(0.4)


def key_at(x, y, key):
    """A key pressed with the pointer over x, y (there is no window manager:
    keys go to the window under the pointer)."""
    xdotool("mousemove", x, y)
    time.sleep(0.2)
    xdotool("key", key)
    time.sleep(0.5)


class Host:
    """One IDE process on the GTK back end, its rectangles read as printed."""

    def __init__(self, test, folder, steps):
        self.test = test
        self.process = subprocess.Popen([DRIVE, "--backend", "gtk"] + steps, cwd=folder,
                                        env=environment(os.path.join(folder, "home")), stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, text=True)

    def rect(self, name):
        line = self.process.stdout.readline().strip()
        key, _, value = line.partition("=")
        if key != name:
            self.process.kill()
            self.test.fail("expected the rectangle of %s, the IDE said %r: %s" %
                           (name, line, self.process.stderr.read()[-2000:]))
        return tuple(int(v) for v in value.split(","))

    def finish(self):
        try:
            self.process.wait(60)
        finally:
            if self.process.poll() is None:
                self.process.kill()
                self.process.wait()
        errors = self.process.stderr.read()
        self.process.stdout.close()
        self.process.stderr.close()
        self.test.assertEqual(self.process.returncode, 0, errors[-2000:])


class ClipboardBetweenTwoIdes(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="lumide-clipboard-gtk-")
        self.passed = False

    def tearDown(self):
        # A failed run's copies and screen stay for a look (any run's with
        # LUM_KEEP_PICTURES=1).
        if self.passed and not os.environ.get("LUM_KEEP_PICTURES"):
            shutil.rmtree(self.scratch, ignore_errors=True)

    def copy(self, name):
        folder = os.path.join(self.scratch, name)
        shutil.copytree(os.path.join(SAMPLE, "app"), os.path.join(folder, "app"))
        for form in ("copy.jfdl", "paste.jfdl"):
            shutil.copy(os.path.join(FORMS, form), os.path.join(folder, "app", "forms", form))
        return folder

    def pasted(self, folder):
        with open(os.path.join(folder, "app", "forms", "paste.jfdl"), "rb") as file:
            return file.read()

    def within_one_ide(self):
        folder = self.copy("one")
        env = environment(os.path.join(folder, "home"))
        env["LUM_WINDOW_BACKEND"] = "headless"
        steps = (OPEN_PROJECT + COPY_FORM + ["click", "Button00", "settle", "key", "ctrl+c", "settle"] + PASTE_FORM +
                 ["click", "form@%d,%d" % EMPTY, "settle", "key", "ctrl+v", "settle", "key", "ctrl+s", "settle",
                  "quit"])
        run = subprocess.run([DRIVE] + steps, cwd=folder, env=env, capture_output=True, text=True, timeout=120)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        return self.pasted(folder)

    def between_two_ides(self):
        done = os.path.join(self.scratch, "pasted")
        source = Host(self, self.copy("source"),
                      OPEN_PROJECT + COPY_FORM + ["rect", "Button00", "run", "2000", "settle", "wait", done, "quit"])
        try:
            button = centre(source.rect("Button00"))
            click(*button)
            key_at(*button, "ctrl+c")
            if shutil.which("xclip"):
                shown = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True, timeout=30)
                self.assertIn(b'<QdFormClipBoard version="1.5">', shown.stdout)
                self.assertIn(b'<Button id="Button00"', shown.stdout)
            # The copying IDE stays up, the clipboard's owner, while the
            # other one pastes.
            target_folder = self.copy("target")
            target = Host(self, target_folder,
                          OPEN_PROJECT + PASTE_FORM + ["rect", "form", "run", "3000", "settle", "quit"])
            form = target.rect("form")
            at = (form[0] + EMPTY[0], form[1] + EMPTY[1])
            click(*at)
            key_at(*at, "ctrl+v")
            key_at(*at, "ctrl+s")
            if shutil.which("import"):
                subprocess.run(["import", "-window", "root", os.path.join(self.scratch, "screen.png")], timeout=60)
            target.finish()
        finally:
            with open(done, "w"):
                pass
            source.finish()
        return self.pasted(target_folder)

    @unittest.skipUnless(os.environ.get("DISPLAY") and shutil.which("xdotool"),
                         "needs an X display and xdotool (scripts/test.sh runs it under xvfb-run)")
    def test_a_paste_from_another_ide_is_the_paste_within_one(self):
        expected = self.within_one_ide()
        # The paste takes the next tab order of the form it goes into.
        self.assertIn(b'<Button id="Button00" left="40" top="30" width="120" height="32" text="Send" taborder="1"/>',
                      expected)
        pasted = self.between_two_ides()
        self.assertEqual(pasted, expected,
                         "the other IDE's paste saved other bytes (the copies and the screen are in %s)" %
                         self.scratch)
        self.passed = True


if __name__ == "__main__":
    DRIVE = os.path.abspath(sys.argv.pop(1))
    unittest.main()
