"""The HTML5 launch address dialog (4062) in the IDE: Launch Project
(HTML5) asks for the address with OK off while none is stored, OK stores
it and opens index.html below it in the desktop's browser; QuickView
(HTML5) then shows the stored address with QuickView.html after it. The
dialog's pictures equal the committed ones (drawn with the bundled fonts).

    test_launch_address.py LUMIDE_DRIVE SAMPLE_APP EXPECTED_FOLDER [--update]
"""
import os
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ide_scratch import Scratch, same_picture  # noqa: E402

DRIVE = SAMPLE = EXPECTED = None
UPDATE = False


class LaunchAddress(unittest.TestCase):
    def setUp(self):
        self.scratch = Scratch(SAMPLE, "lum-launch-url-")
        self.folder, self.app = self.scratch.folder, self.scratch.app
        bin_folder = os.path.join(self.folder, "bin")
        os.makedirs(bin_folder)
        # The desktop's opener records the address it was given.
        self.opened = os.path.join(self.folder, "opened")
        opener = os.path.join(bin_folder, "xdg-open")
        with open(opener, "w") as script:
            script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + self.opened + "'\n")
        os.chmod(opener, 0o755)
        self.env = dict(self.scratch.env, PATH=bin_folder + ":" + os.environ.get("PATH", "/usr/bin:/bin"))

    def tearDown(self):
        self.scratch.remove()

    def drive(self, *steps):
        run = subprocess.run([DRIVE, "open", os.path.join(self.app, "start.jadl"), "settle", *steps],
                             env=self.env, capture_output=True, text=True, timeout=240)
        self.assertEqual(run.returncode, 0, run.stderr)
        return run.stdout

    def same_picture(self, name):
        same_picture(self, os.path.join(self.folder, name), os.path.join(EXPECTED, name), UPDATE)

    def opened_lines(self):
        deadline = time.monotonic() + 10
        while not os.path.exists(self.opened) and time.monotonic() < deadline:
            time.sleep(0.02)
        with open(self.opened) as lines:
            return lines.read().splitlines()

    def test_address_stored_then_reused(self):
        out = self.drive("command", "32938", "settle", "rect", "dialog:title", "dialogpng",
                         os.path.join(self.folder, "launch_url_empty.png"), "type", "http://127.0.0.1:8000/start",
                         "settle", "dialogpng", os.path.join(self.folder, "launch_url_typed.png"),
                         "click", "dialog:1", "settle")
        self.assertIn("dialog:title=LaunchProject\n", out)
        self.same_picture("launch_url_empty.png")
        self.same_picture("launch_url_typed.png")
        self.assertEqual(self.opened_lines(), ["http://127.0.0.1:8000/start/index.html"])
        os.remove(self.opened)

        out = self.drive("command", "32930", "settle", "rect", "dialog:title", "dialogpng",
                         os.path.join(self.folder, "quickview_url.png"), "click", "dialog:1", "settle")
        self.assertIn("dialog:title=QuickView\n", out)
        self.same_picture("quickview_url.png")
        self.assertEqual(self.opened_lines(), ["http://127.0.0.1:8000/start/QuickView.html"])

    def test_cancel_opens_nothing(self):
        self.drive("command", "32938", "settle", "type", "http://127.0.0.1:8000/x", "click", "dialog:2", "settle")
        self.assertFalse(os.path.exists(self.opened))


if __name__ == "__main__":
    if "--update" in sys.argv:
        UPDATE = True
        sys.argv.remove("--update")
    DRIVE, SAMPLE, EXPECTED = (os.path.abspath(a) for a in sys.argv[1:4])
    del sys.argv[1:4]
    unittest.main()
