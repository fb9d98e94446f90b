#!/usr/bin/env python3
"""Projects and files that cannot be opened or saved as they are, in the
IDE headless (lumide_drive), on scratch copies of the orders sample:

  - the sample without its type definition: the IDE asks once whether to
    write the default; Cancel leaves the project closed (the Output pane
    says which file) and the IDE running, able to open another project;
    the frame closed while the question shows closes once it is answered,
    with status 0;
  - a project the user may not write (files 0444, folders 0555; as root,
    as CI runs, the drive runs as the nobody user, who has no such right):
    its title and the status bar say read only; a form opens read-only
    (said), a property edit of it is refused with a line naming the project, Ctrl+S writes nothing, the
    file is as it was and closing asks nothing; one never opened, whose
    project file cannot be written, opens read-only all the same, built in
    memory (said), with its forms, and no project file is written;
  - files that cannot be used, opened with a project open: a truncated
    form (the parser's reason and line, on the load and on the open), a
    project file of garbage and one of another root (each named with its
    reason; the open project stays open), a form path that is a folder;
    the project's other forms still open in the designer;
  - a second project opened over the first: the IDE goes on with it;
  - the temporary file a save killed midway left beside a form is removed
    as the project opens (and said); a file only like it stays, and so does
    a temporary modified just now (another IDE's save under way).

    test_open_faults.py DRIVE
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

    def drive(self, *steps, prefix=(), env=None):
        run = subprocess.run(list(prefix) + [DRIVE] + list(steps), cwd=self.scratch, env=env or self.env,
                             capture_output=True, text=True, timeout=300)
        self.lines = run.stdout.splitlines()
        return run

    def output(self):
        return [line[len("output: "):] for line in self.lines if line.startswith("output: ")]

    def test_cancelled_type_definition_leaves_the_project_closed(self):
        app = self.sample("app")
        os.remove(os.path.join(app, "td.xml"))
        other = self.sample("other")
        run = self.drive("answer", "cancel", "open", os.path.join(app, "start.jadl"), "settle", "output", "title",
                         "open", os.path.join(other, "start.jadl"), "settle", "title", "rect", "tree:Project 'start'/Form",
                         "quit")
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertEqual(self.lines.count(MISSING_TYPES), 1, run.stdout)
        self.assertIn('[Error:] Fail to open \'TypeDefinition\' file : "%s"' % os.path.join(app, "td.xml"),
                      self.output())
        self.assertIn("title=lumetra studio", self.lines)
        self.assertIn("title=start", self.lines)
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

    def without_write_right(self):
        """The command prefix and environment of a user who may not write
        what this user made read-only: this user, unless it is root, who
        writes anything; then the nobody user with a home of its own."""
        if os.geteuid() != 0:
            return [], self.env
        home = os.path.join(self.scratch, "nobody")
        os.mkdir(home)
        os.chown(home, 65534, 65534)
        os.chmod(self.scratch, 0o755)
        prefix = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"]
        if shutil.which("setpriv") is None or subprocess.run(prefix + ["test", "-x", DRIVE]).returncode != 0:
            self.skipTest("root cannot drop the right to write here (no setpriv, or %s not open to nobody)" % DRIVE)
        return prefix, dict(self.env, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"))

    def test_a_read_only_project_refuses_edits(self):
        app = self.sample("app")
        form = os.path.join(app, "forms", "entry.jfdl")
        prefix, env = self.without_write_right()
        # The project file is written by a first open, while it may be.
        self.assertEqual(self.drive("open", os.path.join(app, "start.jadl"), "settle", "quit").returncode, 0)
        with open(form, "rb") as source:
            before = source.read()
        for folder, dirs, files in os.walk(app):
            for name in files:
                os.chmod(os.path.join(folder, name), 0o444)
            os.chmod(folder, 0o555)
        run = self.drive("open", os.path.join(app, "start.jadl"), "settle", "title", "open", form, "settle",
                         "click", "stTitle", "settle", "click", "property:text", "settle", "type", "Changed", "key",
                         "ENTER", "settle", "click", "canvas", "settle", "key", "ctrl+s", "settle", "output",
                         "answer", "no", "quit", prefix=prefix, env=env)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertIn("title=start (read only)", self.lines)
        status = [line for line in self.lines if line.startswith("status=")]
        self.assertIn("Read only", status[0].split(" | "), status)
        self.assertIn('The form opens read only, its project is read only : "%s"' % form, self.output())
        self.assertIn('[Error:] The project is read only, the change is not made : "%s"'
                      % os.path.join(app, "start.jprj"), self.output())
        self.assertFalse(any(line.startswith("box: Confirm: Save changes") for line in self.lines), run.stdout)
        self.assertFalse(any("Fail to save file" in line for line in self.output()), run.stdout)
        with open(form, "rb") as source:
            self.assertEqual(source.read(), before)

        # Never opened, the read-only application has no project file, and
        # none can be written beside it: the project is built in memory and
        # opens read-only, its forms with it.
        bare = self.sample("bare")
        for folder, dirs, files in os.walk(bare):
            for name in files:
                os.chmod(os.path.join(folder, name), 0o444)
            os.chmod(folder, 0o555)
        run = self.drive("open", os.path.join(bare, "start.jadl"), "settle", "output", "title",
                         "dblclick", "tree:Project 'start'/Form/entry", "settle", "title", "quit",
                         prefix=prefix, env=env)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertIn('The project file cannot be written; the project opens read only : "%s"'
                      % os.path.join(bare, "start.jprj"), self.output())
        self.assertIn("title=start (read only)", self.lines)
        self.assertIn("title=start (read only) - entry.jfdl", self.lines)
        self.assertFalse(os.path.exists(os.path.join(bare, "start.jprj")))

    def test_unusable_files_are_said_and_the_project_stays(self):
        app = self.sample("app")
        truncated = os.path.join(app, "forms", "cut.jfdl")
        with open(truncated, "w", encoding="utf-8") as out:
            out.write('<?xml version="1.0" encoding="utf-8"?>\n<FDL version="1.5">\n  <Form id="cut">\n    <Layout>\n')
        garbage = os.path.join(app, "garbage.jprj")
        with open(garbage, "wb") as out:
            out.write(b"\x00\xffnot a project at all")
        other_root = os.path.join(app, "other.jprj")
        with open(other_root, "w", encoding="utf-8") as out:
            out.write("<Application/>\n")
        folder = os.path.join(app, "forms", "folder.jfdl")
        os.mkdir(folder)
        tree = "tree:Project 'start'/Form/"
        run = self.drive("open", os.path.join(app, "start.jadl"), "settle", "dblclick", tree + "cut", "settle",
                         "open", garbage, "settle", "open", other_root, "settle", "open", folder, "settle", "output",
                         "title", "dblclick", tree + "entry", "settle", "rect", "stTitle", "quit")
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        output = self.output()
        cut = [line for line in output if line.startswith('[Error:] Form file is not valid XML : "%s" (' % truncated)]
        self.assertEqual(len(cut), 2, output)  # on the load and on the open
        self.assertRegex(cut[1], r"\[on line \d+\]\)$")
        garbage_line = '[Error:] Project file is not valid XML : "%s" (' % garbage
        self.assertTrue(any(line.startswith(garbage_line) for line in output), output)
        self.assertIn('[Error:] Project file is not valid : "%s" (the root element is <Application>, expected '
                      '<Project>)' % other_root, output)
        self.assertIn('Fail to open file (it is a folder) : "%s"' % folder, output)
        self.assertIn("title=start - cut.jfdl", self.lines)  # the project is still the one open
        self.assertTrue(any(line.startswith("stTitle=") for line in self.lines), run.stdout)

    def test_a_second_project_opens_over_the_first(self):
        first, second = self.sample("first"), self.sample("second")
        run = self.drive("open", os.path.join(first, "start.jadl"), "settle", "open", os.path.join(second, "start.jadl"),
                         "settle", "open", os.path.join(second, "forms", "entry.jfdl"), "settle", "rect", "stTitle",
                         "quit")
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertTrue(any(line.startswith("stTitle=") for line in self.lines), run.stdout)

    def test_temporaries_of_a_killed_save_go_as_the_project_opens(self):
        app = self.sample("app")
        left = os.path.join(app, "forms", ".entry.jfdl.lumsave-Q7x2Lm")
        lookalike = os.path.join(app, "forms", "entry.jfdl.Q7x2Lm")
        # Another IDE's save under way: modified just now, it stays.
        saving = os.path.join(app, "forms", ".orders.jfdl.lumsave-N0w1ng")
        for path in (left, lookalike, saving):
            with open(path, "w", encoding="utf-8") as out:
                out.write("<FDL")
        an_hour_ago = time.time() - 3600
        os.utime(left, (an_hour_ago, an_hour_ago))
        run = self.drive("open", os.path.join(app, "start.jadl"), "settle", "output", "quit")
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertFalse(os.path.exists(left))
        self.assertTrue(os.path.exists(lookalike))
        self.assertTrue(os.path.exists(saving))
        self.assertIn('Removed the temporary file of an interrupted save : "%s"' % left, self.output())


if __name__ == "__main__":
    DRIVE = sys.argv.pop(1)
    unittest.main()
