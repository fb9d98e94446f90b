"""Source control in the IDE: the headless driver starts the IDE with the
test adaptor LUMVCSTest configured as its tool (the adaptor's folder given
to the driver), opens a copy of the orders sample, and runs the adaptor's
Commit from a form's context menu. The adaptor's record shows the project
told, its files' status read and the command run on the form's file; the
picture of the frame shows the adaptor's status icons beside the tree's
items and its popup in the menu bar. The explorer's renames, deletes and
edits and the files the New commands make are told to it.

    test_source_control_drive.py LUMIDE_DRIVE SAMPLE_APP ADAPTOR_LIBRARY
"""
import os
import re
import shutil
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "ui"))
from ide_scratch import Scratch  # noqa: E402

DRIVE = SAMPLE = ADAPTOR = None

CONFIGURED = ('<SourceControl type="LUMVCSTest"><LUMVCSTest optname="Check LUMVCSTest status when opened project" '
              'optvalue="True"/></SourceControl>')


def read_png(path):
    sys.path.insert(0, os.path.join(os.path.dirname(SAMPLE), "tests"))
    from test_ide_designer_paint import read_png as read  # noqa: E402
    return read(path)


def rect_of(out, name):
    found = re.search(re.escape(name) + r"=(-?\d+),(-?\d+),(-?\d+),(-?\d+)", out)
    return tuple(int(v) for v in found.groups()) if found else None


class SourceControlInTheIde(unittest.TestCase):
    def setUp(self):
        self.scratch = Scratch(SAMPLE, "lum-scm-drive-")
        self.adaptors = os.path.join(self.scratch.folder, "adaptors")
        os.makedirs(self.adaptors)
        shutil.copy(ADAPTOR, self.adaptors)
        os.chmod(os.path.join(self.adaptors, os.path.basename(ADAPTOR)), 0o755)
        # A first start writes the configuration; the tool goes into it.
        first = subprocess.run([DRIVE, "settle", "quit"], env=self.scratch.env, capture_output=True, text=True,
                               timeout=120)
        self.assertEqual(first.returncode, 0, first.stderr)
        config = os.path.join(self.scratch.home, ".config/lumetra/14/lumetra_configure.xml")
        with open(config) as file:
            text = file.read()
        self.assertIn('<SourceControl type=""/>', text)
        with open(config, "w") as file:
            file.write(text.replace('<SourceControl type=""/>', CONFIGURED))

    def tearDown(self):
        self.scratch.remove()

    def record(self):
        with open(os.path.join(self.adaptors, "LUMVCSTest.record")) as file:
            return file.read().splitlines()

    def test_a_form_command_from_the_context_menu(self):
        app = self.scratch.app
        picture = os.path.join(self.scratch.folder, "tree.png")
        entry = "tree:Project 'start'/Form/entry"
        run = subprocess.run(
            [DRIVE, "--adaptors", self.adaptors, "open", os.path.join(app, "start.jadl"), "settle",
             "click", "tree:Project 'start'/Form", "key", "RIGHT", "settle", "png", picture,
             "rect", "frame", "rect", "tree:Project 'start'", "rect", entry, "rect", "menu:View", "rect", "menu:LUMVCSTest", "rect", "menu:Assist",
             "rclick", entry, "settle", "click", "menu:LUMVCSTest", "settle",
             "click", "menu:LUMVCSTest/Commit", "settle", "title", "quit"],
            env=self.scratch.env, capture_output=True, text=True, timeout=180)
        self.assertEqual(run.returncode, 0, run.stderr)
        record = self.record()
        form = os.path.join(app, "forms", "entry.jfdl")
        self.assertIn('SetProjectInfo("%s", "start", "%s") -> 1' % (os.path.dirname(DRIVE), app), record)
        self.assertIn("ProjectOpen() -> 1", record)
        self.assertIn('IsUnderSourceControl("%s") -> 1' % app, record)
        self.assertIn('RefreshStatus("%s", 0) status 131072' % form, record)
        self.assertIn('Execute(39002, ["%s"]) -> 1' % form, record)
        self.assertIn("status=Ready", run.stdout)
        # The adaptor's popup is the menu bar's fourth item, after View.
        before, menu, after = (rect_of(run.stdout, "menu:" + name) for name in ("View", "LUMVCSTest", "Assist"))
        self.assertLessEqual(before[2], menu[0])
        self.assertLessEqual(menu[2], after[0])

        # Each item's icon: the adaptor's square at the text moved 20
        # pixels left, green for the project file, red for a form.
        width, height, size, rows = read_png(picture)
        origin = rect_of(run.stdout, "frame")

        def colours_left_of(rect):
            # Screen coordinates made the picture's.
            left, top, bottom = rect[0] - origin[0], rect[1] - origin[1], rect[3] - origin[1]
            found = set()
            for y in range(max(top, 0), min(bottom, height)):
                for x in range(max(left - 20, 0), min(left, width)):
                    found.add(tuple(rows[y][x * size:x * size + 3]))
            return found

        self.assertIn((0, 160, 0), colours_left_of(rect_of(run.stdout, "tree:Project 'start'")))
        self.assertIn((200, 0, 0), colours_left_of(rect_of(run.stdout, entry)))

    def test_the_explorer_and_the_designer_tell_the_adaptor(self):
        app = self.scratch.app
        forms = "tree:Project 'start'/Form"
        # A form renamed with F2 and another deleted with Delete.
        run = subprocess.run(
            [DRIVE, "--adaptors", self.adaptors, "open", os.path.join(app, "start.jadl"), "settle",
             "click", forms, "key", "RIGHT", "settle", "click", forms + "/help", "key", "F2", "settle",
             "key", "ctrl+a", "type", "about", "key", "ENTER", "settle",
             "click", forms + "/list", "answer", "ok", "key", "DELETE", "settle", "quit"],
            env=self.scratch.env, capture_output=True, text=True, timeout=180)
        self.assertEqual(run.returncode, 0, run.stderr)
        record = self.record()
        help_form, about, listed = (os.path.join(app, "forms", name + ".jfdl") for name in ("help", "about", "list"))
        told = [line for line in record if line.startswith(("FileRename", "FileDelete"))]
        self.assertEqual(told, ['FileRename("%s", "%s") -> 1' % (help_form, about),
                                'FileDelete("%s") -> 1' % listed])
        self.assertFalse(os.path.exists(listed))

        # A form's script typed into twice tells the adaptor of the edit
        # once; its save reads the file's status again. The form is opened
        # as a file and its item only selected (opening the item from the
        # tree would tell the adaptor itself).
        os.remove(os.path.join(self.adaptors, "LUMVCSTest.record"))
        entry = forms + "/entry"
        run = subprocess.run(
            [DRIVE, "--adaptors", self.adaptors, "open", os.path.join(app, "start.jadl"), "settle",
             "open", os.path.join(app, "forms", "entry.jfdl"), "settle",
             "click", forms, "key", "RIGHT", "settle", "click", entry, "settle", "click", "page:Script", "settle",
             "click", "canvas", "settle", "key", "ctrl+END", "type", "// one", "settle", "type", " two", "settle",
             "key", "ctrl+s", "settle", "quit"],
            env=self.scratch.env, capture_output=True, text=True, timeout=180)
        self.assertEqual(run.returncode, 0, run.stderr)
        record = self.record()
        form = os.path.join(app, "forms", "entry.jfdl")
        edits = [i for i, line in enumerate(record) if line.startswith('FileEdit("%s", ' % form)]
        self.assertEqual(len(edits), 1, [line for line in record if line.startswith("File")])
        with open(form) as file:
            self.assertIn("// one two", file.read())
        # One read after the edit's notice, one after the save.
        refreshed = [i for i, line in enumerate(record) if line == 'RefreshStatus("%s", 0) -> 1' % form]
        self.assertEqual(len([i for i in refreshed if i > edits[0]]), 2, refreshed)

    def test_new_items_are_told_to_the_adaptor(self):
        """A form by the new form wizard, a script by the new file dialog
        and a user object by its dialog: each new file is told once."""
        app = self.scratch.app
        run = subprocess.run(
            [DRIVE, "--adaptors", self.adaptors, "open", os.path.join(app, "start.jadl"), "settle",
             "command", "32950", "settle", "click", "dialog:1144", "type", "made", "click", "dialog:1", "settle",
             "command", "33275", "settle", "click", "dialog:1144", "type", "tool", "click", "dialog:1", "settle",
             "command", "32965", "settle", "click", "dialog:1228", "settle", "type", "D", "key", "ENTER",
             "key", "DOWN", "click", "dialog:1124", "type", "Card", "click", "dialog:1", "settle", "quit"],
            env=self.scratch.env, capture_output=True, text=True, timeout=180)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        told = [line for line in self.record() if line.startswith("FileNew")]
        self.assertEqual(told, ['FileNew("%s") -> 1' % os.path.join(app, "forms", name)
                                for name in ("made.jfdl", "tool.jjs", "Card.jjs")])


if __name__ == "__main__":
    DRIVE, SAMPLE, ADAPTOR = (os.path.abspath(a) for a in sys.argv[1:4])
    del sys.argv[1:4]
    unittest.main()
