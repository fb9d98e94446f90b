#!/usr/bin/env python3
"""Help > About in the IDE program on the GTK back end under an X server
(xvfb-run), by real X input through xdotool: Alt+H and A open the About
box (a new window, its orange product name on the screen), Space on its
focused EULA button opens the agreement (another window, its grey edit
ground), Escape closes each in turn and Alt+F4 ends the program with 0.
The screen with the About box is kept as lum-ide-gtk-about.png in the
temporary folder.

"stats: first-paint-ms" comes once the frame is painted in the program,
which on GTK is before the X server has it: the frame's mapping and the
splash's going out reach the server at the program's next wait. So the
road first waits until the frame is the only window shown, and takes the
windows that open later against that.

    test_lumide_gtk_about.py PROGRAM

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
import test_lumide_gtk as ide_gtk  # noqa: E402  (the IDE's runner)

PRODUCT_NAME = bytes((252, 176, 64))
AGREEMENT_GROUND = bytes((206, 206, 206))
# Without a window manager keys go to the window under the pointer: the
# frame's tab area right of where the boxes open, then inside each box.
ON_FRAME = (900, 450)
# The frame's title without a project.
FRAME_TITLE = "lumetra studio"


def key(*keys):
    ide_gtk.xdotool("key", *keys)
    time.sleep(0.8)


def point(at):
    ide_gtk.xdotool("mousemove", *at)
    time.sleep(0.3)


def screen_count(colour, keep=None):
    """How many pixels of the screen have the colour (RGB bytes)."""
    raw = subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"], check=True, timeout=30,
                         capture_output=True).stdout
    if keep:
        subprocess.run(["import", "-window", "root", keep], check=True, timeout=30)
    return sum(1 for i in range(0, len(raw) - 2, 3) if raw[i:i + 3] == colour)


def visible_windows():
    """The shown top-level windows as {id: (left, top, width, height)}."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "."], timeout=30,
                           capture_output=True, text=True).stdout.split()
    windows = {}
    for window in found:
        shape = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], timeout=30,
                               capture_output=True, text=True).stdout
        values = dict(line.split("=", 1) for line in shape.split() if "=" in line)
        windows[window] = tuple(int(values.get(k, 0)) for k in ("X", "Y", "WIDTH", "HEIGHT"))
    return windows


def window_name(window):
    return subprocess.run(["xdotool", "getwindowname", window], timeout=30, capture_output=True,
                          text=True).stdout.strip()


def frame_alone():
    """The shown windows once the frame is the only one (the splash gone)."""
    return wait_until(visible_windows, lambda shown: len(shown) == 1 and
                      window_name(next(iter(shown))) == FRAME_TITLE)


def wait_until(probe, wanted, timeout=20):
    deadline = time.monotonic() + timeout
    value = probe()
    while not wanted(value) and time.monotonic() < deadline:
        time.sleep(0.5)
        value = probe()
    return value


def opened_since(before):
    return {w: shape for w, shape in visible_windows().items() if w not in before}


class AboutOnGtk(unittest.TestCase):
    @unittest.skipUnless(os.environ.get("DISPLAY") and shutil.which("xdotool") and shutil.which("import"),
                         "needs an X display, xdotool and import (scripts/test.sh runs it under xvfb-run)")
    def test_help_about_then_the_agreement_and_back(self):
        folder = tempfile.mkdtemp(prefix="lum-ide-about-")
        ide = ide_gtk.Ide(folder)
        try:
            ide.wait_for("stats: first-paint-ms ")
            frame = frame_alone()
            self.assertEqual(1, len(frame), "the frame never showed alone: %s" % frame)
            point(ON_FRAME)
            key("alt+h")
            key("a")
            about = wait_until(lambda: opened_since(frame), lambda new: len(new) == 1)
            self.assertEqual(1, len(about), "Help > About opened no single box: %s" % about)
            left, top, width, height = next(iter(about.values()))
            shot = os.path.join(tempfile.gettempdir(), "lum-ide-gtk-about.png")
            self.assertGreater(wait_until(lambda: screen_count(PRODUCT_NAME, keep=shot), lambda count: count > 0), 0,
                               "the product name in orange")
            with_about = visible_windows()
            ground = screen_count(AGREEMENT_GROUND)
            point((left + width // 2, top + height // 2))
            key("space")
            eula = wait_until(lambda: opened_since(with_about), lambda new: len(new) == 1)
            self.assertEqual(1, len(eula), "the EULA button opened no agreement: %s" % eula)
            # A window shows before it has painted: its ground is watched for.
            painted = wait_until(lambda: screen_count(AGREEMENT_GROUND), lambda count: count > ground + 1000)
            self.assertGreater(painted, ground + 1000, "the agreement's grey ground")
            e_left, e_top, e_width, e_height = next(iter(eula.values()))
            point((e_left + e_width // 2, e_top + e_height // 2))
            key("Escape")
            self.assertEqual({}, wait_until(lambda: opened_since(with_about), lambda new: not new),
                             "Escape left the agreement open")
            point((left + width // 2, top + height // 2))
            key("Escape")
            self.assertEqual({}, wait_until(lambda: opened_since(frame), lambda new: not new),
                             "Escape left the About box open")
            point(ON_FRAME)
            key("alt+F4")
            ide.process.wait(60)
        finally:
            errors = ide.stop()
            shutil.rmtree(folder, ignore_errors=True)
        self.assertEqual(ide.process.returncode, 0, errors)


if __name__ == "__main__":
    ide_gtk.PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main()
