#!/usr/bin/env python3
"""Projects written by hand, not by the IDE, opened in the IDE headless
(lumide_drive) as a user opens them. For each project of
tests/fixtures/projects/handwritten/ (one folder each, its start file
start.jadl), on a scratch copy:

  1. lumrun runs the application as written: its window pictures, and
     the value its check list waits for;
  2. the IDE opens start.jadl (a version older than the current one is
     converted, the user answering Yes); the project tree lists every form
     of the check list, each form opens in the designer and every one of
     its components is on the design surface; one property of one
     component is typed into the property grid and the form saved with
     Ctrl+S; the IDE is closed and exits with status 0;
  3. lumrun runs the saved application: the same pictures, byte for byte,
     and the same value.

And the IDE closed while the question of a conversion stands (the project
opened again under it) exits cleanly and leaves the files as they were; a
form of the corpus put in place of the orders sample's entry form opens
with its components; a form whose conversion is refused leaves no empty
design window.

The check list, check.txt beside start.jadl, one entry a line:

  form TREE-PATH FILE ID...    a form: its project-tree item below the
                               project ("Base/sub/side"), its file, its
                               components (dotted inside containers)
  edit FILE ID PROPERTY VALUE  the one edit: VALUE typed into PROPERTY's
                               row with ID selected; the saved file then
                               holds PROPERTY="VALUE"
  until PATH=VALUE             what lumrun waits for (its --until)
  tree TREE-PATH               another item the project tree lists (a
                               script file, a file of a file service)

    test_handwritten_projects.py DRIVE LUMRUN [NAME...]
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(os.path.dirname(HERE), "fixtures", "projects", "handwritten")
ORDERS = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(HERE))), "samples", "orders", "app")
DRIVE = LUMRUN = None
ONLY = []

# What each file kind asks to be converted below (the IDE's current
# versions).
CURRENT = {"ADL": 1.2, "TypeDefinition": 1.1, "FDL": 1.5}
UNTIL_SECONDS = 30


def version_below_current(path):
    """Whether the file's root carries a version the IDE converts."""
    with open(path, encoding="utf-8-sig") as source:
        text = source.read()
    found = re.search(r"<(ADL|FDL|TypeDefinition)\b([^>]*)>", text)
    if not found:
        return False
    written = re.search(r'\bversion="([^"]*)"', found.group(2))
    try:
        version = float(written.group(1)) if written else 0.0
    except ValueError:
        version = 0.0
    return version < CURRENT[found.group(1)]


def read_checks(folder):
    forms, edit, until, items = [], None, None, []
    with open(os.path.join(folder, "check.txt"), encoding="utf-8") as checks:
        for line in checks:
            words = line.split()
            if not words or words[0].startswith("#"):
                continue
            if words[0] == "form":
                forms.append((words[1], words[2], words[3:]))
            elif words[0] == "edit":
                edit = (words[1], words[2], words[3], " ".join(words[4:]))
            elif words[0] == "until":
                until = words[1]
            elif words[0] == "tree":
                items.append(words[1])
    return forms, edit, until, items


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


class HandWrittenProjects(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="lumide-handwritten-")
        self.env = environment(os.path.join(self.scratch, "home"))

    def tearDown(self):
        shutil.rmtree(self.scratch, ignore_errors=True)

    def run_lumrun(self, app, shots, until):
        arguments = [LUMRUN, "--png", shots, "--seconds", "0"]
        if until:
            arguments = [LUMRUN, "--png", shots, "--seconds", str(UNTIL_SECONDS), "--until", until]
        started = time.monotonic()
        run = subprocess.run(arguments + [os.path.join(app, "start.jadl")], cwd=self.scratch, env=self.env,
                             capture_output=True, text=True, timeout=180)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        # lumrun ends with 0 when the time runs out as well: the value must
        # have come well before.
        if until:
            self.assertLess(time.monotonic() - started, UNTIL_SECONDS - 5, until + " never held")
        pictures = {}
        for name in sorted(os.listdir(shots)):
            with open(os.path.join(shots, name), "rb") as picture:
                pictures[name] = picture.read()
        self.assertTrue(pictures, "lumrun wrote no picture")
        return pictures

    def drive_steps(self, app, forms, edit, items):
        steps = ["settle", "open", os.path.join(app, "start.jadl"), "settle"]
        # The conversion questions of the start file and the type
        # definition come one after the other; Yes is the key "y".
        td = os.path.join(app, "td.xml")
        for path in (os.path.join(app, "start.jadl"), td):
            if os.path.exists(path) and version_below_current(path):
                steps += ["key", "y", "settle"]
        for item in items:
            steps += ["rect", "tree:Project 'start'/" + item]
        for tree_path, file, components in forms:
            steps += ["rect", "tree:Project 'start'/" + tree_path, "open", os.path.join(app, file), "settle"]
            if version_below_current(os.path.join(app, file)):
                steps += ["key", "y", "settle"]
            for component in components:
                steps += ["rect", component]
            if edit and edit[0] == file:
                _, component, prop, value = edit
                # The save goes to the view with the focus: the canvas is
                # clicked after the grid's row, as a user does.
                steps += ["click", component, "settle", "click", "property:" + prop, "settle", "type", value,
                          "key", "ENTER", "settle", "click", "canvas", "settle", "key", "ctrl+s", "settle"]
        return steps + ["quit"]

    def check_project(self, name):
        source = os.path.join(CORPUS, name)
        app = os.path.join(self.scratch, name)
        shutil.copytree(source, app, ignore=shutil.ignore_patterns("check.txt"))
        forms, edit, until, items = read_checks(source)
        self.assertTrue(forms, name + ": the check list names no form")
        self.assertIsNotNone(edit, name + ": the check list names no edit")
        before = self.run_lumrun(app, os.path.join(self.scratch, name + "-before"), until)

        drive = subprocess.run([DRIVE] + self.drive_steps(app, forms, edit, items), cwd=self.scratch, env=self.env,
                               capture_output=True, text=True, timeout=600)
        self.assertEqual(drive.returncode, 0, name + ": " + drive.stdout + drive.stderr)
        shown = set(line.split("=", 1)[0] for line in drive.stdout.splitlines() if "=" in line)
        for item in items:
            self.assertIn("tree:Project 'start'/" + item, shown, name + ": the tree lists no " + item)
        for tree_path, file, components in forms:
            self.assertIn("tree:Project 'start'/" + tree_path, shown, name + ": the tree lists no " + tree_path)
            for component in components:
                self.assertIn(component, shown, name + ": " + file + " shows no " + component)
        with open(os.path.join(app, edit[0]), encoding="utf-8-sig") as saved:
            self.assertIn('%s="%s"' % (edit[2], edit[3]), saved.read(), name + ": the edit was not saved")

        after = self.run_lumrun(app, os.path.join(self.scratch, name + "-after"), until)
        self.assertEqual(sorted(before), sorted(after), name)
        for picture in before:
            if before[picture] != after[picture]:
                kept = os.path.join(tempfile.gettempdir(), "lumide-handwritten-" + name + "-" + picture)
                with open(kept, "wb") as out:
                    out.write(after[picture])
                self.fail("%s: lumrun draws %s otherwise after the IDE saved it (kept as %s)" % (name, picture, kept))

    def test_the_ide_closed_while_a_conversion_is_asked(self):
        # The IDE is closed while the question of the start file's
        # conversion stands: the close waits for the answer (the frame is
        # disabled under the box), No is answered, the IDE exits cleanly
        # and the files stay as they were.
        name = "01-frameset-tabs"
        app = os.path.join(self.scratch, name)
        shutil.copytree(os.path.join(CORPUS, name), app)
        start = os.path.join(app, "start.jadl")
        with open(start, "rb") as before:
            written = before.read()
        drive = subprocess.run([DRIVE, "settle", "open", start, "settle", "quit", "key", "alt+n"],
                               cwd=self.scratch, env=self.env, capture_output=True, text=True, timeout=600)
        self.assertEqual(drive.returncode, 0, drive.stdout + drive.stderr)
        with open(start, "rb") as after:
            self.assertEqual(after.read(), written)
        self.assertFalse(os.path.exists(os.path.join(app, "start.jprj")))

    def test_a_form_dropped_into_the_orders_sample_opens(self):
        # A hand-written form naming its type definition but no global
        # variables, put in place of the sample's entry form, opens with
        # its components (its conversion agreed to).
        app = os.path.join(self.scratch, "app")
        shutil.copytree(ORDERS, app)
        shutil.copy(os.path.join(CORPUS, "01-frameset-tabs", "forms", "main.jfdl"),
                    os.path.join(app, "forms", "entry.jfdl"))
        steps = ["settle", "open", os.path.join(app, "start.jadl"), "settle", "rect", "tree:Project 'start'/Form/entry",
                 "open", os.path.join(app, "forms", "entry.jfdl"), "settle", "key", "y", "settle"]
        for component in ("stTitle", "edName", "cboKind", "btnNext"):
            steps += ["rect", component]
        drive = subprocess.run([DRIVE] + steps + ["quit"], cwd=self.scratch, env=self.env, capture_output=True,
                               text=True, timeout=600)
        self.assertEqual(drive.returncode, 0, drive.stdout + drive.stderr)

    def test_a_form_whose_conversion_is_refused_is_not_opened(self):
        # No to the form's conversion: the form stays as it was and no empty
        # design window is left (the canvas of an active view is missing).
        name = "01-frameset-tabs"
        app = os.path.join(self.scratch, name)
        shutil.copytree(os.path.join(CORPUS, name), app)
        form = os.path.join(app, "forms", "main.jfdl")
        with open(form, "rb") as before:
            written = before.read()
        drive = subprocess.run([DRIVE, "settle", "open", os.path.join(app, "start.jadl"), "settle", "key", "y", "settle",
                                "key", "y", "settle", "open", form, "settle", "key", "n", "settle", "rect", "canvas"],
                               cwd=self.scratch, env=self.env, capture_output=True, text=True, timeout=600)
        self.assertEqual(drive.returncode, 1, drive.stdout + drive.stderr)
        self.assertIn("rect canvas: nothing at canvas", drive.stderr)
        with open(form, "rb") as after:
            self.assertEqual(after.read(), written)

    def test_every_project_opens_edits_saves_and_runs_the_same(self):
        names = ONLY or sorted(n for n in os.listdir(CORPUS) if os.path.isdir(os.path.join(CORPUS, n)))
        self.assertGreaterEqual(len(names), 1)
        for name in names:
            with self.subTest(project=name):
                self.check_project(name)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    DRIVE, LUMRUN = sys.argv[1], sys.argv[2]
    ONLY = sys.argv[3:]
    unittest.main(argv=sys.argv[:1])
