#!/usr/bin/env python3
"""Large forms in the whole IDE, headless (lumide_drive), on a scratch copy
of the orders sample with a generated form beside its own:

- a form of many Statics opens on the design canvas whole: its first and
  last components stand where the file puts them, and the Output pane
  holds no complaint;
- a form of one component more than the designer opens is refused with
  one line naming the file and the limit, opens as source, and the rest of
  the project stays usable (the entry form opens on the canvas after it).

    test_ide_large_form.py DRIVE
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import test_ide_drive as designed  # noqa: E402  (the sample's copy, environment and steps)

# The bench's generator writes the forms.
sys.path.insert(0, os.path.join(designed.SAMPLE, "..", "..", "lumide", "formdesigner", "bench"))
import make_large_form  # noqa: E402

DRIVE = None
# The designer's limit (FormSize.h's kMaxDesignedComponents).
LIMIT = 50000


class LargeForms(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="lumide-large-")
        shutil.copytree(os.path.join(designed.SAMPLE, "app"), os.path.join(self.scratch, "app"))
        self.env = designed.environment(os.path.join(self.scratch, "home"))
        self.form = os.path.join(self.scratch, "app", "forms", "big.jfdl")

    def tearDown(self):
        shutil.rmtree(self.scratch, ignore_errors=True)

    def drive(self, steps):
        run = subprocess.run([DRIVE] + steps + ["quit"], cwd=self.scratch, env=self.env, capture_output=True,
                             text=True, timeout=240)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        return run.stdout

    @staticmethod
    def output_lines(stdout):
        return [line[len("output: "):] for line in stdout.splitlines() if line.startswith("output: ")]

    def test_a_form_of_many_components_opens_whole(self):
        count = 3000
        make_large_form.write_form(self.form, count)
        last = "s%d" % (count - 1)
        stdout = self.drive(["settle", "open", "app/start.jadl", "settle", "open", "app/forms/big.jfdl", "settle",
                             "rect", "form", "rect", "s0", "rect", last, "output"])
        rects = designed.rects(stdout)
        left, top = rects["form"][0], rects["form"][1]
        self.assertEqual(rects["s0"], (left + 8, top + 8, left + 64, top + 28))
        x, y = make_large_form.place(count - 1)
        self.assertEqual(rects[last], (left + x, top + y, left + x + 56, top + y + 20))
        self.assertFalse([line for line in self.output_lines(stdout) if "big.jfdl" in line], stdout)

    def test_past_the_limit_the_form_opens_as_source_and_the_project_goes_on(self):
        make_large_form.write_form(self.form, LIMIT + 1, bare=True)
        stdout = self.drive(["settle", "open", "app/start.jadl", "settle", "open", "app/forms/big.jfdl", "settle",
                             "open", "app/forms/entry.jfdl", "settle", "rect", "btnSave", "output"])
        refusal = ('The form "%s" holds more than %d components, more than the designer opens; it opens as source.'
                   % (os.path.realpath(self.form), LIMIT))
        lines = self.output_lines(stdout)
        # Once as the project loads its forms, once as the form is opened.
        self.assertEqual([line for line in lines if "big.jfdl" in line], ["[Error:] " + refusal, refusal], stdout)
        self.assertIn("btnSave=", stdout)
        # The file is left as it was.
        with open(self.form, encoding="utf-8") as form:
            self.assertEqual(form.read().count("<Static "), LIMIT + 1)


if __name__ == "__main__":
    DRIVE = os.path.abspath(sys.argv.pop(1))
    unittest.main()
