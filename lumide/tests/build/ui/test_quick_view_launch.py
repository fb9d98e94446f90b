"""The runtime's start from the IDE: the headless driver opens a copy of
the orders sample that was never generated. "&QuickView" on its entry
form generates what the form needs, waits for the generator and starts
the runtime on the form; Launch Project from the menu finds the project's
start file missing, asks to generate it, and Yes runs Generate Application
through the generate manager and waits for it before the runtime starts.
The test reads the runtime's arguments from the running child and ends it.

    test_quick_view_launch.py LUMIDE_DRIVE SAMPLE_APP
"""
import os
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ide_scratch import Scratch, children  # noqa: E402

DRIVE = SAMPLE = None


def runtime_below(pid):
    """The argument vector of a runtime child of pid, or None."""
    for child in children(pid):
        try:
            with open("/proc/%s/cmdline" % child, "rb") as listed:
                args = listed.read().split(b"\0")[:-1]
        except OSError:
            continue
        if args and os.path.basename(args[0].decode()) == "lumetra":
            return int(child), [a.decode() for a in args]
    return None


class QuickViewLaunch(unittest.TestCase):
    def setUp(self):
        self.scratch = Scratch(SAMPLE, "lum-quick-view-")

    def tearDown(self):
        self.scratch.remove()

    def start(self, steps):
        """The driver run over the project with steps, the runtime child's
        arguments (after its name) and the driver's output."""
        done = os.path.join(self.scratch.folder, "seen")
        run = subprocess.Popen(
            [DRIVE, "open", self.scratch.project, "settle"] + steps + ["settle", "wait", done, "quit"],
            env=self.scratch.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        found = None
        deadline = time.monotonic() + 120
        while found is None and time.monotonic() < deadline and run.poll() is None:
            found = runtime_below(run.pid)
            time.sleep(0.05)
        if found is not None:
            os.kill(found[0], 9)
        with open(done, "w"):
            pass
        out, err = run.communicate(timeout=120)
        self.assertEqual(run.returncode, 0, err[-3000:])
        self.assertIsNotNone(found, out)
        return found[1][1:], out

    def test_the_form_and_project_are_generated_then_the_runtime_starts(self):
        output = self.scratch.output
        args, out = self.start(["click", "tree:Project 'start'/Form", "key", "RIGHT", "settle",
                                "dblclick", "tree:Project 'start'/Form/entry", "settle", "command", "25047"])
        # Generated before the start: the form's script and the project's;
        # the form by its service ("forms", shown as "Form") and file.
        self.assertTrue(os.path.exists(os.path.join(output, "forms", "entry.jfdl.js")))
        self.assertTrue(os.path.exists(os.path.join(output, "start.jadl.js")))
        self.assertEqual(args[:6], ["-VQ", "true", "-S", "file://%s/start.json" % output, "-i", "forms::entry.jfdl"])
        self.assertEqual(args[6], "-SCR")
        self.assertEqual(args[8:12], ["-q", args[9], "-k", "srb"])
        self.assertEqual(args[12:14], ["-C", os.path.dirname(DRIVE)])

    def test_launch_project_from_the_menu(self):
        output = self.scratch.output
        args, out = self.start(["answer", "yes", "command", "33081"])
        self.assertIn("box: Confirm: Generate Project not found. Generate?", out)
        self.assertTrue(os.path.exists(os.path.join(output, "start.jadl.js")))
        self.assertEqual(args[:5], ["-VQ", "true", "-S", "file://%s/start.json" % output, "-q"])
        self.assertEqual(args[6:10], ["-k", "srb", "-C", os.path.dirname(DRIVE)])


if __name__ == "__main__":
    DRIVE, SAMPLE = (os.path.abspath(a) for a in sys.argv[1:3])
    del sys.argv[1:3]
    unittest.main()
