#!/usr/bin/env python3
"""The form designer's Source tab on the orders sample, headless, as a user
clicks it: on a scratch copy of the sample the IDE (lumide_drive) opens
each form, shows its source and goes on to the design and the script
pages. A source left untouched is let go of without a word and the file
stays as it was; an edit the form cannot take asks whether to go back to
the last valid design (Yes: the design shows, nothing is left to save) or
to stay in Source (No: the design does not show). The IDE asked to close
while that question is up closes only once it is answered, and asks then
what a close asks.

    test_ide_source_tab.py DRIVE
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLE = os.path.dirname(HERE)
DRIVE = None

OPEN_PROJECT = ["settle", "size", "0,0,1280,1000", "settle", "open", "app/start.jadl", "settle"]
FORMS = ["entry.jfdl", "list.jfdl", "help.jfdl"]
# The design page shows exactly when the form's rectangle can be found.
DESIGN_SHOWN = ["rect", "form"]
# A tag cut short typed into the source text: it no longer parses.
BAD_EDIT = ["click", "page:Source", "settle", "click", "canvas", "type", "<Bad", "settle",
            "click", "page:Design", "settle"]


def environment(home):
    for sub in ("config", "runtime", "documents", "data"):
        os.makedirs(os.path.join(home, sub), exist_ok=True)
    os.chmod(os.path.join(home, "runtime"), 0o700)
    env = dict(os.environ)
    env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"), XDG_RUNTIME_DIR=os.path.join(home, "runtime"),
               XDG_DATA_HOME=os.path.join(home, "data"), XDG_DOCUMENTS_DIR=os.path.join(home, "documents"),
               LUM_WINDOW_BACKEND="headless")
    env.setdefault("ASAN_OPTIONS", "detect_leaks=0")
    return env


class SourceTab(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="lum-source-tab-")
        self.addCleanup(shutil.rmtree, self.work, True)
        shutil.copytree(os.path.join(SAMPLE, "app"), os.path.join(self.work, "app"))

    def drive(self, steps):
        return subprocess.run([DRIVE] + steps, cwd=self.work, env=environment(os.path.join(self.work, "home")),
                              capture_output=True, text=True, timeout=240)

    def form_bytes(self, name):
        with open(os.path.join(self.work, "app", "forms", name), "rb") as f:
            return f.read()

    def test_an_untouched_source_lets_go_of_every_form(self):
        for name in FORMS:
            with self.subTest(form=name):
                before = self.form_bytes(name)
                steps = OPEN_PROJECT + ["open", "app/forms/" + name, "settle"]
                steps += ["click", "page:Source", "settle", "click", "page:Design", "settle"] + DESIGN_SHOWN
                steps += ["click", "page:Source", "settle", "click", "page:Script", "settle",
                          "click", "page:Design", "settle"] + DESIGN_SHOWN + ["quit"]
                run = self.drive(steps)
                self.assertEqual(run.returncode, 0, run.stderr[-3000:])
                self.assertEqual(run.stdout.count("form="), 2, run.stdout)
                self.assertEqual(self.form_bytes(name), before)

    def test_a_bad_edit_goes_back_to_the_design_or_stays_by_choice(self):
        before = self.form_bytes("entry.jfdl")
        opened = OPEN_PROJECT + ["open", "app/forms/entry.jfdl", "settle"]
        # Yes: the design as it was, nothing to save on the way out.
        run = self.drive(opened + BAD_EDIT + ["key", "alt+y", "settle"] + DESIGN_SHOWN + ["quit"])
        self.assertEqual(run.returncode, 0, run.stderr[-3000:])
        self.assertIn("form=", run.stdout)
        self.assertEqual(self.form_bytes("entry.jfdl"), before)
        # No: still in Source, the design hidden.
        run = self.drive(opened + BAD_EDIT + ["key", "alt+n", "settle"] + DESIGN_SHOWN)
        self.assertEqual(run.returncode, 1)
        self.assertIn("lumide_drive: rect form: nothing at form", run.stderr)
        self.assertEqual(self.form_bytes("entry.jfdl"), before)

    def test_a_quit_while_the_question_is_up_waits_for_its_answer(self):
        before = self.form_bytes("entry.jfdl")
        opened = OPEN_PROJECT + ["open", "app/forms/entry.jfdl", "settle"]
        # Yes: back to the design, nothing to save, the IDE closes. No: the
        # edit stays, so the close shows the save-all list (No: not saved).
        listed = "dialog:title=lumetra studio\n"
        for answer, then, lists in (("alt+y", [], False), ("alt+n", ["rect", "dialog:title", "click", "dialog:7"], True)):
            with self.subTest(answer=answer):
                run = self.drive(opened + BAD_EDIT + ["quit", "key", answer] + then)
                self.assertEqual(run.returncode, 0, run.stderr[-3000:])
                self.assertNotIn("AddressSanitizer", run.stderr)
                self.assertIn("quit: the IDE closes once its box is answered\n", run.stdout)
                # The source's question (the IDE's own box) first, then
                # what the close asks.
                shown = [line for line in run.stdout.splitlines() if line.startswith("box: ")]
                self.assertTrue(shown and shown[0].startswith('box: Error: Fail to load xml.\\n"entry.jfdl"'), shown)
                self.assertEqual(shown[1:], [])
                self.assertEqual(listed in run.stdout, lists, run.stdout)
                self.assertEqual(self.form_bytes("entry.jfdl"), before)


if __name__ == "__main__":
    DRIVE = sys.argv[1]
    unittest.main(argv=sys.argv[:1] + sys.argv[2:])
