#!/usr/bin/env python3
"""The new project wizard through the IDE, headless, by lumide_drive.

The IDE starts on a scratch copy of the orders sample; Ctrl+Shift+N opens
the wizard, the name App1 is typed with a scratch location, Next twice,
one desktop screen is ticked in the screen template picker, and Finish
makes the project (LUM_UPDATE_REFERENCES=1 writes the fixture anew): its folder must equal the fixture byte for byte, and
the project explorer must show it. The locale is pinned, since the new
application's language follows the user's.

    test_newproject_drive.py LUMIDE_DRIVE FIXTURE_FOLDER
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

DRIVE = sys.argv[1] if len(sys.argv) > 1 else "lumide_drive"
FIXTURE = sys.argv[2] if len(sys.argv) > 2 else os.path.join(os.path.dirname(__file__), "..", "..", "fixtures",
                                                              "wizards", "newproject")
SAMPLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "..", "samples", "orders")


def environment(home):
    for sub in ("config", "runtime", "documents", "data"):
        os.makedirs(os.path.join(home, sub), exist_ok=True)
    os.chmod(os.path.join(home, "runtime"), 0o700)
    env = dict(os.environ)
    env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"), XDG_RUNTIME_DIR=os.path.join(home, "runtime"),
               XDG_DATA_HOME=os.path.join(home, "data"), XDG_DOCUMENTS_DIR=os.path.join(home, "documents"),
               LUM_WINDOW_BACKEND="headless", LC_ALL="C", LANG="C")
    env.setdefault("ASAN_OPTIONS", "detect_leaks=0")
    return env


def files(folder):
    """Every file and folder under folder (folders ending in "/"), sorted,
    with the files' bytes."""
    found = {}
    for root, dirs, names in os.walk(folder):
        for name in dirs:
            found[os.path.relpath(os.path.join(root, name), folder) + "/"] = None
        for name in names:
            with open(os.path.join(root, name), "rb") as f:
                found[os.path.relpath(os.path.join(root, name), folder)] = f.read()
    return found


class NewProjectByTheDriver(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="lumide-newproject-")
        shutil.copytree(os.path.join(SAMPLE, "app"), os.path.join(self.scratch, "app"))
        self.env = environment(os.path.join(self.scratch, "home"))
        self.location = os.path.join(self.scratch, "projects", "App1")

    def tearDown(self):
        shutil.rmtree(self.scratch, ignore_errors=True)

    def test_the_wizard_makes_the_project_and_the_explorer_shows_it(self):
        steps = ["open", os.path.join(self.scratch, "app", "start.jadl"), "settle",
                 "key", "ctrl+shift+n", "settle",
                 "rect", "dialog:title",
                 "click", "dialog:1140", "settle", "key", "DOWN", "key", "ENTER", "settle", "rect", "dialog:title",
                 "click", "dialog:1144", "type", "App1",
                 "click", "dialog:1126", "key", "ctrl+a", "type", self.location,
                 "click", "dialog:1232", "settle",
                 "rect", "dialog:title",
                 "click", "dialog:1232", "settle",
                 "click", "dialog:1078", "settle",
                 "click", "dialog:grid#0,0@6,10", "settle",
                 "click", "dialog:grid#1,0/icon", "settle",
                 "click", "dialog:1", "settle",
                 "click", "dialog:1", "settle",
                 "rect", "tree:Project 'App1'",
                 "quit"]
        run = subprocess.run([DRIVE] + steps, cwd=self.scratch, env=self.env, capture_output=True, text=True,
                             timeout=240)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertNotIn("box:", run.stdout)
        titles = [line for line in run.stdout.splitlines()
                  if line.startswith("dialog:title=") and line.count(",") != 3]
        self.assertEqual(titles, ["dialog:title=Add Project", "dialog:title=New Project",
                                  "dialog:title=New Project Wizard - Step2"])
        self.assertIn("tree:Project 'App1'=", run.stdout)
        if os.environ.get("LUM_UPDATE_REFERENCES") == "1":
            shutil.rmtree(FIXTURE, ignore_errors=True)
            shutil.copytree(self.location, FIXTURE, ignore=lambda folder, names: ["Base"] if folder == self.location
                            else [])
        made = files(self.location)
        expected = files(FIXTURE)
        expected["Base/"] = None  # the forms' folder, made empty: no fixture can hold it
        self.assertEqual(sorted(made), sorted(expected))
        for name, data in expected.items():
            self.assertEqual(made[name], data, name)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
