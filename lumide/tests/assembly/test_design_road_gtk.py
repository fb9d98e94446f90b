#!/usr/bin/env python3
"""A form designed in the IDE on the GTK back end by real X input, saved
byte for byte as the same steps save it headless.

The IDE's scripted host (lumide_drive) opens a scratch copy of the orders
sample as a project and its entry form in the designer, twice: once
headless with the steps as injected input, once on GTK under an X server
(xvfb-run), where it only prints the screen rectangles of what to touch
and runs its loop while xdotool does the rest as a user would: a click on
edtCustomer on the surface, its value and width typed into the property
pane's rows (each committed by Enter), btnSave dragged 16 pixels right and
Ctrl+S over the surface. Both saved forms carry the edits and are the
same bytes.

    test_design_road_gtk.py DRIVER SAMPLE_APP

The fonts are the bundled set (FONTCONFIG_FILE, which CTest sets).
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

DRIVER = None
SAMPLE = None

# The frame is moved to the screen's corner and made this large, so that
# the whole entry form shows on the surface of a 1280x1024 screen.
FRAME_SIZE = "1270,1014"
VALUE = "Buyer"
WIDTH = "240"
# How long the host runs its loop for the X input of one step (the input
# itself takes well under a second).
WINDOW = ["run", "2500", "settle"]


def scratch(folder, name):
    """A fresh copy of the sample and the per-user folders of one run."""
    root = os.path.join(folder, name)
    shutil.copytree(SAMPLE, os.path.join(root, "app"))
    environment = dict(os.environ)
    for key, sub in (("XDG_CONFIG_HOME", "config"), ("XDG_RUNTIME_DIR", "runtime"),
                     ("XDG_DOCUMENTS_DIR", "documents"), ("XDG_DATA_HOME", "data")):
        os.makedirs(os.path.join(root, sub), mode=0o700)
        environment[key] = os.path.join(root, sub)
    return os.path.join(root, "app"), environment


def opening(app):
    return ["open", os.path.join(app, "start.jadl"), "open", os.path.join(app, "forms", "entry.jfdl"), "settle"]


def xdotool(*arguments):
    return subprocess.run(["xdotool"] + [str(a) for a in arguments], check=True, timeout=30,
                          capture_output=True, text=True).stdout


def rectangle(line, name):
    """NAME=LEFT,TOP,RIGHT,BOTTOM as the host prints it."""
    key, _, value = line.strip().partition("=")
    if key != name:
        raise AssertionError("expected the rectangle of %s, the host said %r" % (name, line))
    return tuple(int(v) for v in value.split(","))


def centre(rect):
    return (rect[0] + rect[2]) // 2, (rect[1] + rect[3]) // 2


def frame_window(left, top):
    """The frame's X window: the one of its title at its place."""
    for window in xdotool("search", "--onlyvisible", "--name", "lumetra studio").split():
        if "Position: %d,%d " % (left, top) in xdotool("getwindowgeometry", window):
            return window
    return None


def wait_until(test, timeout=10):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if test():
            return True
        time.sleep(0.1)
    return test()


def click_at(rect):
    x, y = centre(rect)
    xdotool("mousemove", x, y)
    time.sleep(0.2)
    xdotool("click", 1)
    time.sleep(0.4)


class DesignRoadOnGtk(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="lum-design-road-")
        self.passed = False

    def tearDown(self):
        # A failed run's copies and screen stay for a look.
        if self.passed:
            shutil.rmtree(self.folder, ignore_errors=True)

    def headless_form(self):
        app, environment = scratch(self.folder, "headless")
        steps = opening(app) + [
            "size", FRAME_SIZE, "settle",
            "click", "edtCustomer", "settle",
            "click", "property:value", "settle", "type", VALUE, "key", "ENTER", "settle",
            "click", "property:width", "settle", "key", "ctrl+a", "type", WIDTH, "key", "ENTER", "settle",
            "drag", "btnSave", "by", "16,0", "settle",
            "key", "ctrl+s", "settle", "quit"]
        environment.pop("DISPLAY", None)
        run = subprocess.run([DRIVER] + steps, env=environment, timeout=120, capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stderr[-2000:])
        with open(os.path.join(app, "forms", "entry.jfdl"), "rb") as file:
            return file.read()

    def gtk_form(self):
        app, environment = scratch(self.folder, "gtk")
        steps = (["--backend", "gtk"] + opening(app) + ["rect", "frame"] + WINDOW +
                 ["size", FRAME_SIZE, "settle", "rect", "edtCustomer"] + WINDOW +
                 ["rect", "property:value"] + WINDOW + ["rect", "property:width"] + WINDOW +
                 ["rect", "btnSave"] + WINDOW + ["rect", "canvas"] + WINDOW + ["quit"])
        host = subprocess.Popen([DRIVER] + steps, env=environment, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, text=True)
        try:
            def next_rect(name):
                line = host.stdout.readline()
                if not line:
                    self.fail("the host ended before %s: %s" % (name, host.stderr.read()[-2000:]))
                return rectangle(line, name)

            # Without a window manager the frame goes where it is put.
            frame = next_rect("frame")
            window = frame_window(frame[0], frame[1])
            self.assertIsNotNone(window, "no X window of the frame at %d,%d" % frame[:2])
            xdotool("windowmove", window, 0, 0)
            self.assertTrue(wait_until(lambda: "Position: 0,0 " in xdotool("getwindowgeometry", window)))

            # Keys go to the window under the pointer: each step's keys
            # are pressed with the pointer where it clicked.
            click_at(next_rect("edtCustomer"))
            click_at(next_rect("property:value"))
            xdotool("type", "--delay", "30", VALUE)
            xdotool("key", "Return")
            click_at(next_rect("property:width"))
            xdotool("key", "ctrl+a")
            xdotool("type", "--delay", "30", WIDTH)
            xdotool("key", "Return")

            x, y = centre(next_rect("btnSave"))
            xdotool("mousemove", x, y)
            time.sleep(0.2)
            xdotool("mousedown", 1)
            time.sleep(0.2)
            for step in (4, 10, 16):
                xdotool("mousemove", x + step, y)
                time.sleep(0.15)
            xdotool("mouseup", 1)
            time.sleep(0.3)

            canvas = next_rect("canvas")
            xdotool("mousemove", canvas[2] - 40, canvas[3] - 40)
            time.sleep(0.2)
            xdotool("key", "ctrl+s")
            time.sleep(0.5)
            subprocess.run(["import", "-window", "root", os.path.join(self.folder, "gtk.png")], timeout=60)
            host.wait(120)
        finally:
            if host.poll() is None:
                host.kill()
                host.wait()
        errors = host.stderr.read()
        host.stdout.close()
        host.stderr.close()
        self.assertEqual(host.returncode, 0, errors[-2000:])
        with open(os.path.join(app, "forms", "entry.jfdl"), "rb") as file:
            return file.read()

    @unittest.skipUnless(os.environ.get("DISPLAY") and shutil.which("xdotool") and shutil.which("import"),
                         "needs an X display, xdotool and ImageMagick (scripts/test.sh runs it under xvfb-run)")
    def test_the_same_edits_by_x_input_save_the_same_bytes(self):
        with open(os.path.join(SAMPLE, "forms", "entry.jfdl"), "rb") as file:
            original = file.read()
        headless = self.headless_form()
        self.assertNotEqual(headless, original, "the headless steps saved nothing")
        customer = [line for line in headless.splitlines() if b'id="edtCustomer"' in line]
        self.assertEqual(len(customer), 1)
        self.assertIn(b'value="%s"' % VALUE.encode(), customer[0])
        self.assertIn(b'width="%s"' % WIDTH.encode(), customer[0])
        save = [line for line in headless.splitlines() if b'id="btnSave"' in line]
        self.assertEqual(len(save), 1)
        self.assertNotIn(b'left="230"', save[0], "btnSave was not moved")

        gtk = self.gtk_form()
        if gtk != headless:
            with open(os.path.join(self.folder, "headless.jfdl"), "wb") as file:
                file.write(headless)
            with open(os.path.join(self.folder, "gtk.jfdl"), "wb") as file:
                file.write(gtk)
        self.assertEqual(gtk, headless, "the GTK run saved other bytes (both files and the screen in %s)" % self.folder)
        self.passed = True


if __name__ == "__main__":
    DRIVER = os.path.abspath(sys.argv.pop(1))
    SAMPLE = os.path.abspath(sys.argv.pop(1))
    unittest.main()
