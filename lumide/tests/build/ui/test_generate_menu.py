"""The IDE generates through its Build menu: the headless driver opens a
copy of the orders sample, chooses Build > Generate Application, and the
real generator writes the project's start files and reports to the output
pane. A form saved with Ctrl+S in the designer is generated alone.

    test_generate_menu.py LUMIDE_DRIVE SAMPLE_APP
"""
import os
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ide_scratch import Scratch, children  # noqa: E402

DRIVE = SAMPLE = None


class GenerateThroughTheMenu(unittest.TestCase):
    def setUp(self):
        self.scratch = Scratch(SAMPLE, "lum-generate-menu-")
        self.folder, self.app, self.env = self.scratch.folder, self.scratch.app, self.scratch.env
        self.output = self.scratch.output

    def tearDown(self):
        self.scratch.remove()

    # The driver's output once the generator has written `written` and
    # exited (it is the driver's child), the steps between opening the
    # project and the output.
    def generate(self, steps, written):
        done = os.path.join(self.folder, "generated")
        run = subprocess.Popen(
            [DRIVE, "open", os.path.join(self.app, "start.jadl"), "settle", *steps, "wait", done, "settle",
             "output"], env=self.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        deadline = time.monotonic() + 120
        seen = False
        while time.monotonic() < deadline and run.poll() is None:
            if os.path.exists(os.path.join(self.output, written)) and not children(run.pid):
                seen = True
                break
            time.sleep(0.05)
        open(done, "w").close()
        out, err = run.communicate(timeout=120)
        self.assertTrue(seen, err)
        self.assertEqual(run.returncode, 0, err)
        return out

    def test_build_menu_generates_the_application(self):
        out = self.generate(["click", "menu:Build", "settle", "click", "menu:Build/Generate Application"],
                            "start.json")
        for name in ("start.json", "index.html", "QuickView.html"):
            self.assertTrue(os.path.exists(os.path.join(self.output, name)), name)
        self.assertRegex(out, r"output: lumetra generator \(\d+\): ====== Generate Project \[start\] : "
                              r"Success \d+, Fail 0, Copy \d+ ======\n")

    def test_a_form_saved_in_the_designer_is_generated(self):
        out = self.generate(["open", os.path.join(self.app, "forms/entry.jfdl"), "settle", "drag", "stTitle", "by",
                             "16,8", "settle", "key", "ctrl+s"], "forms/entry.jfdl.js")
        self.assertRegex(out, r"output: lumetra generator \(\d+\): Loading\.\.\. : .*/forms/entry\.jfdl\n")
        self.assertRegex(out, r"output: lumetra generator \(\d+\): ====== Generate : Success 1, Fail 0, "
                              r"Copy 0 ======\n")
        self.assertFalse(os.path.exists(os.path.join(self.output, "start.json")), "only the form")


if __name__ == "__main__":
    DRIVE, SAMPLE = (os.path.abspath(a) for a in sys.argv[1:3])
    del sys.argv[1:3]
    unittest.main()
