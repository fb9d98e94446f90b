#!/usr/bin/env python3
"""The CSS view in the IDE, headless, as a user works it: on a scratch copy
of the orders sample the IDE (lumide_drive) opens the project, then the
theme's orders.css by a double click on its tree item; a click on the
"Button" selector shows a Button in the preview with the sheet's colours
(P, 3 pixels inside the button's top-left corner, and Q, on the form
outside it, read from the frame's picture); the Button rule's background
typed anew shows only after a second's pause; a value edited in the
property pane reaches the preview; a rule typed at the end; Ctrl+S. The
saved file is the sample as UTF-8 with its mark and exactly the edited
bytes changed, and a form view of the entry form, open all along, paints
its Button with the saved colour. On the GTK back end under an X server a user's real input
(xdotool, at the rectangles the host prints) double-clicks the sheet's
tree item, clicks the Button item, types a rule at the end of the text,
waits a second and saves: the saved bytes are the headless run's, and
the presented picture shows the sheet's colours at P and Q.

    test_css_view_drive.py DRIVE
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import viewpictures  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLE = os.path.join(HERE, "..", "..", "..", "..", "samples", "orders", "app")
DRIVE = None
# The Button rule's background, on line 477 of the sample's sheet.
BUTTON_LINE = 476
P = (84, 70)
Q = (20, 20)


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


def read_png(path):
    """(width, size, rows) of an 8-bit RGB or RGBA PNG."""
    width, _, size, rows = viewpictures.read_png(path)
    return width, size, rows


def rgb(text):
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))


class CssViewDrive(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="lum-css-view-")
        self.addCleanup(shutil.rmtree, self.work, True)
        shutil.copytree(SAMPLE, os.path.join(self.work, "app"))
        self.sheet = os.path.join(self.work, "app", "theme", "orders.css")

    def drive(self, steps):
        return subprocess.run([DRIVE] + steps, cwd=self.work, env=environment(os.path.join(self.work, "home")),
                              capture_output=True, text=True, timeout=280)

    def picture(self, name):
        return os.path.join(self.work, name + ".png")

    def test_edits_reach_the_preview_and_save_only_their_bytes(self):
        with open(self.sheet, "rb") as file:
            original = file.read()
        lines = original.decode().split("\n")
        self.assertEqual(lines[BUTTON_LINE], "\tbackground: #f7f9fb;")
        # A form view of the entry form stays open behind the sheet's.
        steps = ["settle", "size", "0,0,1280,1000", "settle", "open", "app/start.jadl", "settle",
                 "dblclick", "tree:Form/entry", "settle",
                 "dblclick", "tree:orders.css", "settle", "click", "csstree:Button", "settle",
                 "rect", "preview@%d,%d" % P, "rect", "preview@%d,%d" % Q, "png", self.picture("selected"),
                 # The caret to the end of the Button rule's background,
                 # its value typed anew.
                 "click", "editor", "key", "ctrl+HOME"] + ["key", "DOWN"] * BUTTON_LINE + \
                ["key", "END"] + ["key", "BACK"] * len("#f7f9fb;") + ["type", "#ff0000;",
                 # The driver's steps take 20 ms ticks: the exact second is
                 # the view's own tests'.
                 "run", "900", "png", self.picture("typed"), "run", "100", "png", self.picture("paused"),
                 # The pane's background row of the Button rule.
                 "click", "property:background", "settle", "key", "ctrl+a", "type", "#00ff00", "key", "ENTER",
                 "settle", "png", self.picture("pane"),
                 # The typed "{" writes the block's body, the caret on
                 # its tab line.
                 "click", "editor", "key", "ctrl+END", "type", "\nShape {", "type", "background: #ff00ff;", "settle",
                 "key", "ctrl+s", "settle",
                 # The saved sheet restyles the open form.
                 "dblclick", "tree:Form/entry", "settle", "rect", "btnNew", "png", self.picture("form"), "quit"]
        run = self.drive(steps)
        self.assertEqual(run.returncode, 0, run.stderr[-3000:])
        places = {}
        for line in run.stdout.splitlines():
            name, sign, numbers = line.partition("=")
            if sign and (name.startswith("preview@") or name == "btnNew"):
                places[name] = tuple(int(n) for n in numbers.split(",")[:2])

        def pixel(step, at):
            width, size, rows = read_png(self.picture(step))
            x, y = places["preview@%d,%d" % at]
            return tuple(rows[y][x * size:x * size + 3])

        # The sheet's Button and Form rules; no re-parse before the second
        # is up; the pane's value read back in the engine's form.
        table = [("selected", "#f7f9fb", "#f3f5f8"), ("typed", "#f7f9fb", "#f3f5f8"),
                 ("paused", "#ff0000", "#f3f5f8"), ("pane", "#00ff00", "#f3f5f8")]
        for step, at_p, at_q in table:
            self.assertEqual(pixel(step, P), rgb(at_p), step)
            self.assertEqual(pixel(step, Q), rgb(at_q), step)

        # Inside the form's Button, clear of its border: the saved colour.
        width, size, rows = read_png(self.picture("form"))
        x, y = places["btnNew"][0] + 5, places["btnNew"][1] + 5
        self.assertEqual(tuple(rows[y][x * size:x * size + 3]), rgb("#00ff00"))

        lines[BUTTON_LINE] = "\tbackground: #00ff00ff;"
        expected = b"\xef\xbb\xbf" + "\n".join(lines).encode() + b"\nShape {\n\tbackground: #ff00ff;\n}\n"
        with open(self.sheet, "rb") as file:
            saved = file.read()
        self.assertEqual(saved, expected)

    # Only the display entry (LUM_X_INPUT=1) drives the screen.
    @unittest.skipUnless(os.environ.get("LUM_X_INPUT") == "1" and os.environ.get("DISPLAY") and shutil.which("xdotool"),
                         "needs LUM_X_INPUT=1, an X display and xdotool")
    def test_x_input_saves_the_headless_bytes(self):
        # The "{" brings the block's closing brace.
        typed = "Shape {background: #ff00ff;"
        opening = ["settle", "size", "0,0,1280,1000", "settle", "open", "app/start.jadl", "settle"]
        run = self.drive(opening + ["dblclick", "tree:orders.css", "settle", "click", "csstree:Button", "settle",
                                    "click", "editor", "key", "ctrl+END", "key", "ENTER", "type", typed, "key", "ENTER",
                                    "run", "1000", "settle",
                                    "key", "ctrl+s", "settle", "quit"])
        self.assertEqual(run.returncode, 0, run.stderr[-2000:])
        with open(self.sheet, "rb") as file:
            headless = file.read()
        shutil.copy(os.path.join(SAMPLE, "theme", "orders.css"), self.sheet)

        env = environment(os.path.join(self.work, "home"))
        env.pop("LUM_WINDOW_BACKEND", None)
        go = [os.path.join(self.work, "go%d" % n) for n in range(4)]
        picture = self.picture("presented")
        host = subprocess.Popen([DRIVE, "--backend", "gtk"] + opening +
                                ["rect", "tree:orders.css", "wait", go[0], "settle",
                                 "rect", "csstree:Button", "wait", go[1], "settle",
                                 "rect", "editor", "wait", go[2], "settle", "run", "1000", "settle",
                                 "rect", "preview@%d,%d" % P, "rect", "preview@%d,%d" % Q, "png", picture,
                                 "wait", go[3], "settle", "quit"],
                                cwd=self.work, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)

        def place(name):
            while True:
                line = host.stdout.readline()
                self.assertTrue(line, "the host ended before " + name)
                key, _, value = line.strip().partition("=")
                if key == name:
                    return tuple(int(v) for v in value.split(","))

        def centre(rect):
            return str((rect[0] + rect[2]) // 2), str((rect[1] + rect[3]) // 2)

        def xdotool(*words):
            subprocess.run(["xdotool"] + list(words), check=True, timeout=30)

        try:
            # Keys go to the window under the pointer (no window manager).
            x, y = centre(place("tree:orders.css"))
            xdotool("mousemove", x, y)
            xdotool("click", "--repeat", "2", "--delay", "80", "1")
            open(go[0], "w").close()
            x, y = centre(place("csstree:Button"))
            xdotool("mousemove", x, y)
            xdotool("click", "1")
            open(go[1], "w").close()
            x, y = centre(place("editor"))
            xdotool("mousemove", x, y)
            xdotool("click", "1")
            time.sleep(0.2)
            xdotool("key", "ctrl+End")
            xdotool("key", "Return")
            xdotool("type", "--delay", "30", typed)
            xdotool("key", "Return")
            open(go[2], "w").close()
            p, q = place("preview@%d,%d" % P), place("preview@%d,%d" % Q)
            for _ in range(300):
                if os.path.exists(picture):
                    break
                time.sleep(0.1)
            time.sleep(0.5)
            xdotool("key", "ctrl+s")
            open(go[3], "w").close()
            host.wait(120)
        finally:
            if host.poll() is None:
                host.kill()
                host.wait()
        errors = host.stderr.read()
        host.stdout.close()
        host.stderr.close()
        self.assertEqual(host.returncode, 0, errors[-2000:])
        with open(self.sheet, "rb") as file:
            self.assertEqual(file.read(), headless)
        width, size, rows = read_png(picture)
        for (x, y), expected in ((p[:2], "#f7f9fb"), (q[:2], "#f3f5f8")):
            self.assertEqual(tuple(rows[y][x * size:x * size + 3]), rgb(expected))


if __name__ == "__main__":
    DRIVE = sys.argv.pop(1)
    unittest.main()
