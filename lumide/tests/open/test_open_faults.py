#!/usr/bin/env python3
"""Projects and files that cannot be opened or saved as they are, in the
IDE headless (lumide_drive), on scratch copies of the orders sample:

  - the sample without its type definition: the IDE asks once whether to
    write the default; Cancel leaves the project closed (the Output pane
    says which file) and the IDE running, able to open another project;
    the frame closed while the question shows closes once it is answered,
    with status 0.

    test_open_faults.py DRIVE
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ORDERS = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(HERE))), "samples", "orders", "app")
DRIVE = None
MISSING_TYPES = "box: Warning: TypeDefinition is not exist. Automatically TypeDefinition will be created."


class OpenFaults(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="lumide-open-faults-")
        self.env = dict(os.environ, HOME=self.scratch, XDG_CONFIG_HOME=os.path.join(self.scratch, ".config"),
                        LUM_WINDOW_BACKEND="headless")

    def tearDown(self):
        for folder, dirs, _ in os.walk(self.scratch):
            for name in dirs:
                os.chmod(os.path.join(folder, name), 0o755)
        shutil.rmtree(self.scratch, ignore_errors=True)

    def sample(self, name):
        app = os.path.join(self.scratch, name)
        shutil.copytree(ORDERS, app)
        return app

    def drive(self, *steps):
        run = subprocess.run([DRIVE] + list(steps), cwd=self.scratch, env=self.env, capture_output=True, text=True,
                             timeout=300)
        self.lines = run.stdout.splitlines()
        return run

    def output(self):
        return [line[len("output: "):] for line in self.lines if line.startswith("output: ")]

    def test_cancelled_type_definition_leaves_the_project_closed(self):
        app = self.sample("app")
        os.remove(os.path.join(app, "td.xml"))
        other = self.sample("other")
        run = self.drive("answer", "cancel", "open", os.path.join(app, "start.jadl"), "settle", "output", "title",
                         "open", os.path.join(other, "start.jadl"), "settle", "rect", "tree:Project 'start'/Form",
                         "quit")
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertEqual(self.lines.count(MISSING_TYPES), 1, run.stdout)
        self.assertIn('[Error:] Fail to open \'TypeDefinition\' file : "%s"' % os.path.join(app, "td.xml"),
                      self.output())
        self.assertIn("title=lumetra studio", self.lines)
        self.assertFalse(os.path.exists(os.path.join(app, "td.xml")))
        # The IDE goes on: the other project opens with its forms.
        self.assertTrue(any(line.startswith("tree:Project 'start'/Form=") for line in self.lines), run.stdout)

    def test_frame_closed_under_the_question(self):
        app = self.sample("app")
        os.remove(os.path.join(app, "td.xml"))
        for answer in ("cancel", "ok"):
            run = self.drive("open", os.path.join(app, "start.jadl"), "run", "200", "quit", "answer", answer)
            self.assertEqual(run.returncode, 0, answer + ": " + run.stdout + run.stderr)
            self.assertIn(MISSING_TYPES, self.lines)
            self.assertIn("quit: the IDE closes once its box is answered", self.lines)


if __name__ == "__main__":
    DRIVE = sys.argv.pop(1)
    unittest.main()
