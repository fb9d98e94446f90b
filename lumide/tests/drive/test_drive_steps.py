"""The driver's steps for dialogs and menus: a control of the topmost modal
dialog by its id and the dialog's caption (dialog:ID, dialog:title), a
right click that opens a context menu (rclick) and the items of its
drop-downs at any depth (menu:Generate/Generate Application); the clock
and until steps a bench times a command by.

    test_drive_steps.py LUMIDE_DRIVE SAMPLE_APP
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

DRIVE = SAMPLE = None


def drive(*steps):
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0", LUM_WINDOW_BACKEND="headless")
    return subprocess.run([DRIVE, *steps], env=env, capture_output=True, text=True, timeout=240)


def rect_of(out, name):
    found = re.search("^" + re.escape(name) + r"=(-?\d+),(-?\d+),(-?\d+),(-?\d+)$", out, re.M)
    return tuple(int(v) for v in found.groups()) if found else None


class DialogTargets(unittest.TestCase):
    def test_about_box_caption_control_and_click(self):
        # Help > About is a modal dialog over the frame; its OK (id 1) sits
        # inside the dialog, and clicking it closes the box so the run ends.
        run = drive("command", "57664", "settle", "rect", "dialog:title", "rect", "dialog:1", "click", "dialog:1",
                    "settle")
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertIn("dialog:title=About lumetra studio\n", run.stdout)
        box, ok = rect_of(run.stdout, "dialog:title"), rect_of(run.stdout, "dialog:1")
        self.assertIsNotNone(box, run.stdout)
        self.assertIsNotNone(ok, run.stdout)
        self.assertTrue(box[0] <= ok[0] < ok[2] <= box[2] and box[1] <= ok[1] < ok[3] <= box[3], (box, ok))

    def test_clock_and_until_time_a_command_to_its_end(self):
        # until holds once the About box's OK shows enabled and prints the
        # clock then, between the clocks before and after it.
        run = drive("clock", "command", "57664", "until", "enabled:1", "clock", "click", "dialog:1", "settle")
        self.assertEqual(run.returncode, 0, run.stderr)
        times = [float(t) for t in re.findall(r"^(?:clock|until)=(\d+\.\d{3})$", run.stdout, re.M)]
        self.assertEqual(len(times), 3, run.stdout)
        self.assertTrue(times[0] <= times[1] <= times[2], times)

    def test_missing_targets_fail_with_their_name(self):
        rows = [
            # (steps, the failing step's reason)
            (["rect", "dialog:1"], "rect dialog:1: nothing at dialog:1\n"),
            (["command", "57664", "settle", "rect", "dialog:4321"], "rect dialog:4321: nothing at dialog:4321\n"),
            (["command", "57664", "settle", "rect", "dialog:x1"], "rect dialog:x1: nothing at dialog:x1\n"),
            (["command", "57664", "settle", "click", "dialog:1/General"],
             "click dialog:1/General: nothing at dialog:1/General\n"),
            # The About box has no table; no form view, no layout strip.
            (["command", "57664", "settle", "rect", "dialog:grid#0,0"],
             "rect dialog:grid#0,0: nothing at dialog:grid#0,0\n"),
            (["rect", "layout:0"], "rect layout:0: nothing at layout:0\n"),
            (["until", "dialog:1"], "until dialog:1: until takes output:TEXT, enabled:ID, disabled:ID or text:ID:TEXT\n"),
        ]
        for steps, reason in rows:
            with self.subTest(steps=steps):
                run = drive(*steps)
                self.assertEqual(run.returncode, 1, run.stdout)
                self.assertIn("lumide_drive: " + reason, run.stderr)


class ContextMenus(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="lum-drive-steps-")
        self.app = os.path.join(self.folder, "app")
        shutil.copytree(SAMPLE, self.app)

    def tearDown(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    def test_right_click_opens_the_menu_and_its_drop_down(self):
        run = drive("open", os.path.join(self.app, "start.jadl"), "settle", "rclick", "tree:ADL 'start'", "settle",
                    "rect", "menu:Refresh", "click", "menu:Generate", "settle",
                    "rect", "menu:Generate/Generate Application", "key", "ESCAPE", "key", "ESCAPE", "settle")
        self.assertEqual(run.returncode, 0, run.stderr)
        item, inner = rect_of(run.stdout, "menu:Refresh"), rect_of(run.stdout, "menu:Generate/Generate Application")
        self.assertIsNotNone(item, run.stdout)
        self.assertIsNotNone(inner, run.stdout)
        # The drop-down opens beside its menu.
        self.assertGreaterEqual(inner[0], item[2] - 4, (item, inner))

    def test_an_item_of_a_menu_not_open_is_nothing(self):
        run = drive("open", os.path.join(self.app, "start.jadl"), "settle", "rclick", "tree:ADL 'start'", "settle",
                    "rect", "menu:Generate/Generate Application")
        self.assertEqual(run.returncode, 1, run.stdout)
        self.assertIn("nothing at menu:Generate/Generate Application", run.stderr)


if __name__ == "__main__":
    DRIVE, SAMPLE = (os.path.abspath(a) for a in sys.argv[1:3])
    del sys.argv[1:3]
    unittest.main()
