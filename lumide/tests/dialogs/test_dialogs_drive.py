#!/usr/bin/env python3
"""The form's Save As and Open File in Project in the IDE, as a user works
them on a scratch copy of the orders sample: the entry form open, Save As
from its project item's context menu, "entry2" typed over the offered
name and Enter: the form is written beside the old one (the old bytes
after the byte-order mark the form view writes) and the view shows the
new file. Then Open File in Project (41003), "list" typed and Enter:
forms/list.jfdl opens. Import (34531) of a form from inside the project is
refused with the box naming it; a form of another project imported into
Form as "imported" is written with its type definition and global
variables pointing at the project's, gets its tree item and opens (the
layout list it offers closed). The hotkey list (34672) over a form with a
menu on a form dataset: a component's key and a menu item's typed, OK,
saved: the component's attribute and the item's cell are written, a
stored key not in the engine's spelling is written back in it, an item
without a hotkey cell keeps nothing; undone as one step. Insert
GlobalObject from the global variables' menu lists the engine's
non-visual classes: "AsyncHttpObject" typed, Enter narrows the list, the
row picked and Enter inserts the object, saved on quit.

    test_dialogs_drive.py DRIVE
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
IMPORT = os.path.join(HERE, "..", "fixtures", "dialogs", "import")
HOTKEYS = os.path.join(HERE, "..", "fixtures", "dialogs", "hotkeys")
SAMPLE = os.path.join(HERE, "..", "..", "..", "samples", "orders", "app")
DRIVE = None
OPEN = ["settle", "size", "0,0,1280,1000", "settle", "open", "app/start.jadl", "settle"]
BOM = b"\xef\xbb\xbf"


class DialogsDrive(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="dialogs_drive_")
        shutil.copytree(SAMPLE, os.path.join(self.work, "app"))

    def tearDown(self):
        shutil.rmtree(self.work, ignore_errors=True)

    def drive(self, steps):
        run = subprocess.run([DRIVE] + OPEN + steps, cwd=self.work, capture_output=True, text=True, timeout=240)
        self.assertEqual(run.returncode, 0, run.stderr)
        return run.stdout

    def test_save_as_then_open_file_in_project(self):
        forms = os.path.join(self.work, "app", "forms")
        out = self.drive(["open", "app/forms/entry.jfdl", "settle", "rclick", "tree:Form/entry", "settle",
                          "click", "menu:Save As...", "settle", "rect", "dialog:title", "type", "entry2",
                          "key", "ENTER", "settle", "title",
                          "command", "41003", "settle", "rect", "dialog:title", "type", "list", "key", "ENTER",
                          "settle", "title", "quit"])
        self.assertIn("dialog:title=Save As", out)
        self.assertIn("title=start - entry2.jfdl", out)
        with open(os.path.join(SAMPLE, "forms", "entry.jfdl"), "rb") as f:
            original = f.read()
        with open(os.path.join(forms, "entry2.jfdl"), "rb") as f:
            saved = f.read()
        self.assertEqual(saved, BOM + original)
        self.assertIn("dialog:title=Open File in Project", out)
        self.assertIn("title=start - list.jfdl", out)

    def test_import_a_form_of_another_project(self):
        forms = os.path.join(self.work, "app", "forms")
        inside = os.path.join(forms, "list.jfdl")
        source = os.path.join(self.work, "other", "forms", "notes.jfdl")
        os.makedirs(os.path.dirname(source))
        shutil.copy(os.path.join(IMPORT, "notes.jfdl"), source)
        out = self.drive(["command", "34531", "settle", "rect", "dialog:title",
                          "click", "dialog:1145", "type", inside, "click", "dialog:1881", "type", "again",
                          "answer", "ok", "key", "ENTER", "settle", "click", "dialog:1145", "key", "ctrl+a", "type", source,
                          "click", "dialog:1881", "key", "ctrl+a", "type", "imported", "key", "ENTER", "settle",
                          "rect", "dialog:title", "key", "ESCAPE", "settle", "title", "rect", "tree:Form/imported",
                          "quit"])
        self.assertIn("dialog:title=Import", out)
        self.assertFalse(os.path.exists(os.path.join(forms, "again.jfdl")))
        self.assertIn("dialog:title=Layout List - 'notes'", out)
        self.assertIn("title=start - imported.jfdl", out)
        self.assertIn("tree:Form/imported=", out)
        with open(os.path.join(IMPORT, "imported.jfdl"), "rb") as f:
            expected = f.read()
        with open(os.path.join(forms, "imported.jfdl"), "rb") as f:
            self.assertEqual(f.read(), expected)

    def test_opening_a_form_of_another_project_imports_it(self):
        # Yes to the question: the import offers the form type only, the
        # source and its name filled in.
        source = os.path.join(self.work, "other", "forms", "notes.jfdl")
        os.makedirs(os.path.dirname(source))
        shutil.copy(os.path.join(IMPORT, "notes.jfdl"), source)
        out = self.drive(["answer", "yes", "open", source, "settle", "rect", "dialog:title", "key", "ENTER", "settle",
                          "rect", "dialog:title", "key", "ESCAPE", "settle", "title", "quit"])
        self.assertIn("dialog:title=Import", out)
        self.assertIn("title=start - notes.jfdl", out)
        with open(os.path.join(IMPORT, "imported.jfdl"), "rb") as f:
            expected = f.read()
        with open(os.path.join(self.work, "app", "forms", "notes.jfdl"), "rb") as f:
            self.assertEqual(f.read(), expected)

    def hotkey_steps(self):
        shutil.copy(os.path.join(HOTKEYS, "menus.jfdl"), os.path.join(self.work, "app", "forms"))
        return ["open", "app/forms/menus.jfdl", "settle", "command", "34672", "settle", "rect", "dialog:title",
                "dialogpng", os.path.join(self.work, "hotkeys.png"),
                "click", "dialog:2326:btnGo", "settle", "type", "alt+g", "key", "ENTER", "settle",
                "click", "dialog:2326:Open", "settle", "type", "CTRL+O", "key", "ENTER", "settle",
                "click", "dialog:2326:Help", "settle", "type", "F1", "key", "ENTER", "settle",
                "click", "dialog:1", "settle"]

    def saved(self, name):
        with open(os.path.join(HOTKEYS, name), "rb") as f:
            expected = f.read()
        with open(os.path.join(self.work, "app", "forms", "menus.jfdl"), "rb") as f:
            self.assertEqual(f.read(), expected)

    def test_hotkey_list_writes_components_and_menu_items(self):
        out = self.drive(self.hotkey_steps() + ["key", "ctrl+s", "settle", "quit"])
        self.assertIn("dialog:title=HotKey List - menus", out)
        # The list as it opens, against its committed picture.
        with open(os.path.join(HERE, "scenes", "hotkeys_menus.png"), "rb") as f:
            reference = f.read()
        with open(os.path.join(self.work, "hotkeys.png"), "rb") as f:
            self.assertEqual(f.read(), reference)
        self.saved("menus.saved.jfdl")

    def test_hotkey_list_edits_undo_as_one_step(self):
        # Undone, the list again finds the first item's stored "ctrl+f"
        # and writes it in the engine's spelling.
        self.drive(self.hotkey_steps() + ["click", "canvas", "settle", "key", "ctrl+z", "settle",
                                          "command", "34672", "settle", "click", "dialog:1", "settle",
                                          "key", "ctrl+s", "settle", "quit"])
        self.saved("menus.undone.jfdl")

    def test_insert_global_object_of_a_chosen_class(self):
        out = self.drive(["rclick", "tree:GlobalVariables", "settle", "click", "menu:Insert GlobalVariables Item",
                          "settle", "click", "menu:Insert GlobalVariables Item/Object...", "settle",
                          "rect", "dialog:title", "type", "AsyncHttpObject", "key", "ENTER", "settle",
                          "click", "dialog:1294/AsyncHttpObject", "settle", "key", "ENTER", "settle",
                          "quit", "rect", "dialog:title", "click", "dialog:1"])
        self.assertIn("dialog:title=Insert GlobalObject", out)
        with open(os.path.join(SAMPLE, "globals.xml"), "rb") as f:
            original = f.read()
        end = b"</GlobalVariables>"
        expected = BOM + original.replace(end, b'  <AsyncHttpObject id="AsyncHttpObject_0"/>\n' + end)
        with open(os.path.join(self.work, "app", "globals.xml"), "rb") as f:
            self.assertEqual(f.read(), expected)


if __name__ == "__main__":
    DRIVE = sys.argv.pop(1)
    unittest.main()
