#!/usr/bin/env python3
"""The IDE program on the GTK back end under an X server (xvfb-run), driven
by real X input (xdotool): File > Open (Ctrl+O) three times, the path of
the generator fixture's form, script and style sheet put into GTK's file
chooser (Ctrl+L, Ctrl+V); the document area then shows the three windows exactly as the
headless run's picture does (tests/open/expected/three-views.png, the
document area below the tab strip); Ctrl+Tab as real keys makes another
window the active one (its tab lit), and three of them the last opened
one again. GTK complains of nothing on the way (no Gtk-CRITICAL).

    test_open_gtk.py PROGRAM FIXTURE_PROJECT REFERENCE_PNG

The fonts are the bundled set (FONTCONFIG_FILE, which CTest sets).
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "frame"))
import test_lumide_gtk as lumide_gtk  # noqa: E402  (the program runner)

PROGRAM = FIXTURE = REFERENCE = None
# The document area below the tab strip, left of the Properties pane and
# above the Output pane, in the frame's client (at 0,0, 1280 x 800).
AREA = "880x470+200+102"
# The tab strip above it, whose lit tab is the active window's.
TABS = "880x22+200+78"


def xdotool(*arguments):
    return subprocess.run(["xdotool"] + [str(a) for a in arguments], check=True, timeout=30,
                          capture_output=True, text=True).stdout


def found(name):
    """The X windows of that name, none yet being no error."""
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name], capture_output=True, text=True,
                          timeout=30).stdout.split()


def area_pixels(png, area=AREA):
    return subprocess.run(["convert", png, "-crop", area, "+repage", "rgba:-"], check=True, timeout=60,
                          capture_output=True).stdout


def screen_area(folder, name, area=AREA):
    shot = os.path.join(folder, name)
    subprocess.run(["import", "-window", "root", "-crop", "1280x800+0+0", "+repage", shot], check=True, timeout=60)
    return area_pixels(shot, area)


def wait_until(test, timeout=20):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if test():
            return True
        time.sleep(0.3)
    return False


def choose_path(title, path):
    """Puts the path into GTK's chooser of that title and confirms it; True
    once the chooser closed."""
    # The keys go to the chooser once the pointer is over it.
    xdotool("mousemove", "--window", found(title)[0], 60, 60)
    time.sleep(1)
    # The path goes in through the clipboard and Ctrl+V: typed key by key,
    # the entry's completion races the keys. xclip stays to serve the
    # selection: not on our pipes.
    subprocess.run(["xclip", "-selection", "clipboard"], input=path.encode(), stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, check=True, timeout=30)
    xdotool("key", "ctrl+l")
    time.sleep(0.3)
    xdotool("key", "ctrl+a", "ctrl+v")
    time.sleep(0.5)
    xdotool("key", "Return")
    return wait_until(lambda: not found(title))


class OpenOnGtk(unittest.TestCase):
    @unittest.skipUnless(os.environ.get("DISPLAY") and shutil.which("xdotool") and shutil.which("import") and shutil.which("xclip"),
                         "needs an X display, xdotool, xclip and ImageMagick (scripts/test.sh runs it under xvfb-run)")
    def test_three_opens_by_real_input_match_the_headless_picture(self):
        folder = tempfile.mkdtemp(prefix="lum-open-")
        project = os.path.join(folder, "project")
        shutil.copytree(FIXTURE, project)
        ide = lumide_gtk.Ide(folder)
        try:
            ide.wait_for("stats: first-paint-ms ")
            self.assertTrue(wait_until(lambda: found("lumetra studio")), "the frame never showed")
            window = found("lumetra studio")[0]
            xdotool("windowmove", window, 0, 0)
            xdotool("windowsize", window, 1280, 800)
            # Without a window manager keys go to the window under the
            # pointer: the frame's empty document area.
            xdotool("mousemove", 1000, 500)
            time.sleep(1)
            expected = area_pixels(REFERENCE)
            for name in ("Base/form1.jfdl", "Base/script1.jjs", "image/style.css"):
                xdotool("key", "ctrl+o")
                self.assertTrue(wait_until(lambda: found("Open File")), "the file chooser never showed")
                closed = choose_path("Open File", os.path.join(project, name))
                if not closed:
                    subprocess.run(["import", "-window", "root", os.path.join(folder, "chooser.png")], timeout=60)
                self.assertTrue(closed, "the file chooser never closed (%s)" % folder)
                xdotool("mousemove", 1000, 500)
            self.assertTrue(wait_until(lambda: screen_area(folder, "three.png") == expected),
                            "the document area differs from the headless picture (%s)" % folder)
            tabs = screen_area(folder, "tabs.png", TABS)
            xdotool("key", "ctrl+Tab")
            self.assertTrue(wait_until(lambda: screen_area(folder, "next.png", TABS) != tabs),
                            "Ctrl+Tab made no other window the active one")
            xdotool("key", "ctrl+Tab")
            xdotool("key", "ctrl+Tab")
            self.assertTrue(wait_until(lambda: screen_area(folder, "back.png", TABS) == tabs),
                            "three Ctrl+Tab did not come back to the last opened window")
            xdotool("key", "alt+F4")
            ide.process.wait(60)
        finally:
            errors = ide.stop()
        self.assertEqual(ide.process.returncode, 0, errors)
        # No key reached one of the chooser's widgets that was not realized
        # (its location entry, put in by Ctrl+L).
        self.assertEqual([line for line in errors.splitlines() if "Gtk-CRITICAL" in line], [])
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    PROGRAM, FIXTURE, REFERENCE = (os.path.abspath(a) for a in sys.argv[1:4])
    del sys.argv[1:4]
    lumide_gtk.PROGRAM = PROGRAM
    unittest.main()
