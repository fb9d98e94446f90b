#!/usr/bin/env python3
"""Input too quick or too rare for the IDE to miss, by real X input
(xdotool) on the GTK back end under an X server (xvfb-run), on a scratch
copy of the orders sample opened as a project in lumide_drive:

- the toolbox's Static dragged onto the entry form in one quick stroke
  (press, one move onto the form, release, with no pause between) is
  dropped where it was let go, as a slow drag drops it;
- a right click on a form's project-tree item shows the tree's context
  menu (a pop-up window more on the screen), and Escape closes it.

    test_ide_quick_hand_gtk.py DRIVE

The fonts are the bundled set (FONTCONFIG_FILE, which CTest sets).
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import test_ide_drive as headless  # noqa: E402  (the sample's copy, environment and steps)
import test_ide_gtk as xinput  # noqa: E402  (xdotool)

DRIVE = None
OPEN_PROJECT = xinput.OPEN_PROJECT
WINDOW = xinput.WINDOW


def visible_windows():
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", ""], timeout=30, capture_output=True,
                           text=True).stdout.split()
    return set(found)


@unittest.skipUnless(os.environ.get("DISPLAY") and shutil.which("xdotool"),
                     "needs an X display and xdotool (scripts/test.sh runs it under xvfb-run)")
class QuickHandOnGtk(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="lumide-quick-hand-")
        shutil.copytree(os.path.join(headless.SAMPLE, "app"), os.path.join(self.scratch, "app"))
        self.env = headless.environment(os.path.join(self.scratch, "home"))
        self.env.pop("LUM_WINDOW_BACKEND", None)
        self.passed = False

    def tearDown(self):
        if self.passed:
            shutil.rmtree(self.scratch, ignore_errors=True)

    def host(self, steps):
        return subprocess.Popen([DRIVE, "--backend", "gtk"] + steps + ["quit"], cwd=self.scratch, env=self.env,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)

    def rect(self, host, name):
        line = host.stdout.readline().strip()
        key, _, value = line.partition("=")
        if key != name:
            self.fail("expected the rectangle of %s, the host said %r" % (name, line))
        return tuple(int(v) for v in value.split(","))

    def finish(self, host):
        try:
            host.wait(120)
        finally:
            if host.poll() is None:
                host.kill()
                host.wait()
        errors = host.stderr.read()
        host.stdout.close()
        host.stderr.close()
        self.assertEqual(host.returncode, 0, errors[-2000:])

    def test_a_quick_drag_from_the_toolbox_drops_where_it_is_let_go(self):
        host = self.host(OPEN_PROJECT + ["open", "app/forms/entry.jfdl", "settle", "command", "3904", "settle",
                                         "rect", "toolbox:Static", "rect", "form"] + WINDOW +
                         ["key", "ctrl+s", "settle"])
        try:
            static = xinput.centre(self.rect(host, "toolbox:Static"))
            form = self.rect(host, "form")
            xinput.xdotool("mousemove", *static)
            time.sleep(0.3)
            # One stroke, as a quick hand makes it.
            xinput.xdotool("mousedown", 1, "mousemove", form[0] + 126, form[1] + 398, "mouseup", 1)
        finally:
            self.finish(host)
        saved = ET.parse(os.path.join(self.scratch, "app", "forms", "entry.jfdl")).getroot()
        dropped = saved.find(".//Static[@id='Static00']")
        self.assertIsNotNone(dropped, "the quick drag dropped nothing")
        self.assertEqual((dropped.get("left"), dropped.get("top")), ("126", "398"))
        self.passed = True

    def test_a_right_click_on_the_project_tree_shows_its_menu(self):
        host = self.host(OPEN_PROJECT + ["rect", "tree:Form/entry"] + WINDOW)
        try:
            item = xinput.centre(self.rect(host, "tree:Form/entry"))
            xinput.xdotool("mousemove", *item)
            time.sleep(0.5)
            before = visible_windows()
            xinput.xdotool("click", 3)
            time.sleep(0.8)
            shown = visible_windows() - before
            subprocess.run(["import", "-window", "root", os.path.join(self.scratch, "menu.png")], timeout=60)
            xinput.xdotool("key", "Escape")
            time.sleep(0.5)
            left = visible_windows() - before
        finally:
            self.finish(host)
        self.assertTrue(shown, "no context menu (the screen is in %s)" % self.scratch)
        self.assertEqual(left, set(), "Escape closes the menu")
        self.passed = True


if __name__ == "__main__":
    DRIVE = os.path.abspath(sys.argv.pop(1))
    unittest.main()
