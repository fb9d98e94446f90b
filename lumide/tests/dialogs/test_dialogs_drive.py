#!/usr/bin/env python3
"""The form's Save As and Open File in Project in the IDE, as a user works
them on a scratch copy of the orders sample: the entry form open, Save As
from its project item's context menu, "entry2" typed over the offered
name and Enter: the form is written beside the old one (the old bytes
after the byte-order mark the form view writes) and the view shows the
new file. Then Open File in Project (41003), "list" typed and Enter:
forms/list.jfdl opens, the frame as scenes/frame_save_as_open_file.png. Import (34531) of a form from inside the project is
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

The dialogs one after another on one copy: the entry form's hotkeys (two
buttons and an item of a menu the copy gives it), Save As, Open File in
Project and an import, each step's files read while the IDE waits; one
Undo in the saved-as form then takes the hotkeys back.

What's New under a Korean locale: the pages at the first start and from
the Help menu, the option the check box keeps; under an English one there
are none.

On GTK (DialogsByXInput, with LUM_X_INPUT=1 under an X server) the import,
the hotkey list and the form's Save As are worked by a user's real input, xdotool at the
rectangles the driver prints: the written files equal the headless run's.

    test_dialogs_drive.py DRIVE
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "views"))
import viewpictures  # noqa: E402  (a rectangle of the frame's picture)
IMPORT = os.path.join(HERE, "..", "fixtures", "dialogs", "import")
HOTKEYS = os.path.join(HERE, "..", "fixtures", "dialogs", "hotkeys")
CHAIN = os.path.join(HERE, "..", "fixtures", "dialogs", "chain")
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
                          "settle", "title", "rect", "frame", "rect", "properties",
                          "png", os.path.join(self.work, "frame.png"), "quit"])
        self.assertIn("dialog:title=Save As", out)
        self.assertIn("title=start - entry2.jfdl", out)
        with open(os.path.join(SAMPLE, "forms", "entry.jfdl"), "rb") as f:
            original = f.read()
        with open(os.path.join(forms, "entry2.jfdl"), "rb") as f:
            saved = f.read()
        self.assertEqual(saved, BOM + original)
        self.assertIn("dialog:title=Open File in Project", out)
        self.assertIn("title=start - list.jfdl", out)
        # The frame with both views, left of the property grid (which shows
        # the file's modified time and path): the tree has list selected.
        frame, grid = viewpictures.rect_of(out, "frame"), viewpictures.rect_of(out, "properties")
        viewpictures.expect_reference(self, os.path.join(self.work, "frame.png"), (0, 0, grid[0], frame[3]),
                                      os.path.join(HERE, "scenes", "frame_save_as_open_file.png"))
        # The grid's object line names the list form, not the entry form.
        viewpictures.expect_reference(self, os.path.join(self.work, "frame.png"),
                                      (grid[0], grid[1], grid[2], grid[1] + 45),
                                      os.path.join(HERE, "scenes", "frame_save_as_open_file_grid.png"))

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

    def test_one_copy_hotkeys_save_as_open_file_import_and_undo(self):
        # The dialogs one after another on one copy, each step's files read
        # while the IDE waits: the hotkeys of two buttons and a menu item
        # set on the entry form (given a menu over a form dataset first),
        # Save As "entry2", Open File in Project "list", the import of a
        # form from outside, then one Undo in entry2 taking the hotkeys
        # back as the one step they were recorded as.
        forms = os.path.join(self.work, "app", "forms")
        entry = os.path.join(forms, "entry.jfdl")
        with open(entry, "rb") as f:
            original = f.read()
        with open(os.path.join(CHAIN, "entry_menu.txt"), "rb") as f:
            dataset, menu = f.read().split(b"\n\n")
        given = original.replace(b"    </Objects>", dataset + b"    </Objects>", 1)
        anchor = b'        onclick="btnSave_onclick"/>\n'
        given = given.replace(anchor, anchor + menu, 1)
        self.assertNotEqual(given, original)
        with open(entry, "wb") as f:
            f.write(given)
        source = os.path.join(self.work, "other", "forms", "notes.jfdl")
        os.makedirs(os.path.dirname(source))
        shutil.copy(os.path.join(IMPORT, "notes.jfdl"), source)

        def read(name):
            with open(os.path.join(forms, name), "rb") as f:
                return f.read()

        def expected(folder, name):
            with open(os.path.join(folder, name), "rb") as f:
                return f.read()

        def after_hotkeys(out):
            self.assertIn("dialog:title=HotKey List - entry", out)
            self.assertEqual(read("entry.jfdl"), given, "OK writes into the view, not the file")
            viewpictures.expect_reference(self, os.path.join(self.work, "hotkeys.png"), whole(self.work, "hotkeys.png"),
                                          os.path.join(HERE, "scenes", "chain_hotkeys_entry.png"))

        def after_save_as(out):
            self.assertIn("dialog:title=Save As", out)
            self.assertIn("title=start - entry2.jfdl", out)
            self.assertEqual(read("entry2.jfdl"), expected(CHAIN, "entry2.saved.jfdl"))
            self.assertEqual(read("entry.jfdl"), given)

        def after_open_file(out):
            self.assertIn("dialog:title=Open File in Project", out)
            self.assertIn("title=start - list.jfdl", out)
            self.assertEqual(read("list.jfdl"), expected(os.path.join(SAMPLE, "forms"), "list.jfdl"))

        def after_import(out):
            self.assertIn("dialog:title=Import", out)
            self.assertIn("dialog:title=Layout List - 'notes'", out)
            self.assertIn("title=start - imported.jfdl", out)
            self.assertIn("tree:Form/imported=", out)
            self.assertEqual(read("imported.jfdl"), expected(IMPORT, "imported.jfdl"))

        out = self.drive_checked([
            "open", "app/forms/entry.jfdl", "settle", "command", "34672", "settle", "rect", "dialog:title",
            "dialogpng", os.path.join(self.work, "hotkeys.png"),
            "click", "dialog:2326:btnNew", "settle", "type", "alt+n", "key", "ENTER", "settle",
            "click", "dialog:2326:btnSave", "settle", "type", "alt+s", "key", "ENTER", "settle",
            "click", "dialog:2326:Orders", "settle", "type", "CTRL+L", "key", "ENTER", "settle",
            "click", "dialog:1", "settle", after_hotkeys,
            "rclick", "tree:Form/entry", "settle", "click", "menu:Save As...", "settle", "rect", "dialog:title",
            "type", "entry2", "key", "ENTER", "settle", "title", after_save_as,
            "command", "41003", "settle", "rect", "dialog:title", "type", "list", "key", "ENTER", "settle", "title",
            after_open_file,
            "command", "34531", "settle", "rect", "dialog:title", "click", "dialog:1145", "type", source,
            "click", "dialog:1881", "type", "imported", "key", "ENTER", "settle", "rect", "dialog:title",
            "key", "ESCAPE", "settle", "title", "rect", "tree:Form/imported", after_import,
            "open", "app/forms/entry2.jfdl", "settle", "title", "click", "canvas", "settle", "key", "ctrl+z", "settle",
            "key", "ctrl+s", "settle", "rect", "frame", "rect", "properties",
            "png", os.path.join(self.work, "frame.png"), "quit"])
        self.assertIn("title=start - entry2.jfdl", out.rsplit("tree:Form/imported=", 1)[1])
        self.assertEqual(read("entry2.jfdl"), expected(CHAIN, "entry2.undone.jfdl"))
        # The other files as the steps left them.
        self.assertEqual(read("entry.jfdl"), given)
        self.assertEqual(read("list.jfdl"), expected(os.path.join(SAMPLE, "forms"), "list.jfdl"))
        self.assertEqual(read("imported.jfdl"), expected(IMPORT, "imported.jfdl"))
        frame, grid = viewpictures.rect_of(out, "frame"), viewpictures.rect_of(out, "properties")
        viewpictures.expect_reference(self, os.path.join(self.work, "frame.png"), (0, 0, grid[0], frame[3]),
                                      os.path.join(HERE, "scenes", "chain_frame.png"))

    def drive_in(self, steps, **variables):
        """The IDE over steps with its data folder in the copy and the
        locale variables given (None unsets one); (status, out, err)."""
        env = dict(os.environ)
        env["XDG_CONFIG_HOME"] = os.path.join(self.work, "config")
        for name, value in variables.items():
            env.pop(name, None)
            if value is not None:
                env[name] = value
        run = subprocess.run([DRIVE] + steps, cwd=self.work, env=env, capture_output=True, text=True, timeout=240)
        return run.returncode, run.stdout, run.stderr

    def test_whats_new_by_the_locale(self):
        # A Korean locale gives the Korean pages: they show as the IDE
        # first starts, and Help > What's New shows them again. Close keeps
        # the option the check box negates; the list file is the built-in
        # one. An English locale has no pages: nothing at the start, the
        # menu item disabled.
        data = os.path.join(self.work, "config", "lumetra", "14")
        korean = {"LC_ALL": None, "LC_MESSAGES": "ko_KR.UTF-8", "LANG": "en_US.UTF-8"}

        def option():
            with open(os.path.join(data, "lumetra_configure.xml"), encoding="utf-8") as f:
                text = f.read()
            return text.split('whatsnew="', 1)[1].split('"', 1)[0]

        status, out, err = self.drive_in(["settle", "rect", "dialog:title",
                                          "dialogpng", os.path.join(self.work, "start.png"), "click", "dialog:2",
                                          "settle", "size", "0,0,1280,1000", "settle",
                                          "click", "menu:Help", "settle", "click", "menu:Help/What's New", "settle",
                                          "rect", "dialog:title", "click", "dialog:1650", "click", "dialog:2", "settle",
                                          "quit"], **korean)
        self.assertEqual(status, 0, err)
        self.assertEqual(out.count("dialog:title=What's New ?"), 2, out)
        with open(os.path.join(HERE, "..", "..", "resources", "modeldata", "HTML", "524.xml"), "rb") as f:
            document = f.read()
        with open(os.path.join(data, "lumetra_whats_new.xml"), "rb") as f:
            self.assertEqual(f.read(), document)
        self.assertEqual(option(), "1", "the box at Help was unticked")
        # The page window names the help page beside the program: that line
        # of the picture is left out.
        masked = os.path.join(self.work, "start.masked.png")
        width, height, size, rows = viewpictures.read_png(os.path.join(self.work, "start.png"))
        rows = [b"".join(b"\xff\xff\xff" if 40 <= y < 75 and 16 <= x < width - 16 else row[x * size:x * size + 3]
                         for x in range(width)) for y, row in enumerate(rows)]
        viewpictures.write_png(masked, width, height, rows)
        viewpictures.expect_reference(self, masked, (0, 0, width, height),
                                      os.path.join(HERE, "scenes", "whatsnew_start.png"))

        # The next start shows them for the option kept; the start clears it.
        status, out, err = self.drive_in(["settle", "rect", "dialog:title", "click", "dialog:2", "settle", "quit"],
                                         **korean)
        self.assertEqual(status, 0, err)
        self.assertIn("dialog:title=What's New ?", out)
        self.assertEqual(option(), "0")

        english = {"LC_ALL": None, "LC_MESSAGES": None, "LANG": "en_US.UTF-8"}
        status, out, err = self.drive_in(["settle", "click", "menu:Help", "settle", "click", "menu:Help/What's New",
                                          "settle", "rect", "dialog:title", "quit"], **english)
        self.assertEqual(status, 1)
        self.assertNotIn("What's New ?", out)
        self.assertIn("nothing at dialog:title", err)

    def drive_checked(self, steps):
        """Runs the IDE over steps, where a function is a check of what the
        steps before it did: the IDE waits while it runs over their output
        so far."""
        argv, checks = [DRIVE] + OPEN, []
        for step in steps:
            if callable(step):
                go = os.path.join(self.work, "go%d" % len(checks))
                checks.append((step, go))
                argv += ["rect", "frame", "wait", go, "settle"]
            else:
                argv.append(step)
        host = subprocess.Popen(argv, cwd=self.work, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        seen = []
        try:
            for check, go in checks:
                while True:
                    line = host.stdout.readline()
                    if not line:
                        self.fail("the IDE ended before %s: %s" % (check.__name__, host.stderr.read()[-3000:]))
                    seen.append(line)
                    if line.startswith("frame="):
                        break
                check("".join(seen))
                open(go, "w").close()
            seen.append(host.stdout.read())
            host.wait(240)
        finally:
            if host.poll() is None:
                host.kill()
                host.wait()
            errors = host.stderr.read()
            host.stdout.close()
            host.stderr.close()
        self.assertEqual(host.returncode, 0, errors[-3000:])
        return "".join(seen)


def whole(folder, name):
    """The rectangle of a whole picture."""
    width, height, _, _ = viewpictures.read_png(os.path.join(folder, name))
    return 0, 0, width, height


def xdotool(*words):
    subprocess.run(["xdotool"] + [str(w) for w in words], check=True, timeout=30, capture_output=True)


def centre(rect):
    return (rect[0] + rect[2]) // 2, (rect[1] + rect[3]) // 2


@unittest.skipUnless(os.environ.get("LUM_X_INPUT") == "1" and os.environ.get("DISPLAY") and shutil.which("xdotool"),
                     "needs LUM_X_INPUT=1, an X display and xdotool")
class DialogsByXInput(DialogsDrive):
    """The import and the hotkey list by X input on the GTK back end. The
    host prints where to touch, then waits for the go file the test writes
    once xdotool has clicked and typed there (keys go to the window under
    the pointer: there is no window manager)."""

    def x_road(self, steps, touches):
        """Runs the host on GTK over steps, where ("at", NAME) prints NAME's
        rectangle and waits; touches(NAME, rect) works it."""
        env = dict(os.environ)
        env.pop("LUM_WINDOW_BACKEND", None)
        env["ASAN_OPTIONS"] = "allocator_may_return_null=1:detect_leaks=0"
        argv, names = [DRIVE, "--backend", "gtk"] + OPEN, []
        for step in steps:
            if isinstance(step, tuple):
                go = os.path.join(self.work, "go%d" % len(names))
                names.append((step[1], go))
                argv += ["rect", step[1], "wait", go, "settle"]
            else:
                argv.append(step)
        host = subprocess.Popen(argv, cwd=self.work, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                text=True)
        try:
            for name, go in names:
                while True:
                    line = host.stdout.readline()
                    if not line:
                        self.fail("the host ended before %s: %s" % (name, host.stderr.read()[-2000:]))
                    key, _, value = line.strip().partition("=")
                    if key == name and value.count(",") == 3:
                        break
                touches(name, tuple(int(v) for v in value.split(",")))
                time.sleep(0.3)
                open(go, "w").close()
            host.wait(120)
        finally:
            if host.poll() is None:
                host.kill()
                host.wait()
            errors = host.stderr.read()
            host.stdout.close()
            host.stderr.close()
        self.assertEqual(host.returncode, 0, errors[-2000:])

    @staticmethod
    def type_into(rect, text, enter=False):
        xdotool("mousemove", *centre(rect))
        time.sleep(0.2)
        xdotool("click", 1)
        time.sleep(0.3)
        xdotool("key", "ctrl+a")
        xdotool("type", "--delay", 30, text)
        if enter:
            time.sleep(0.2)
            xdotool("key", "Return")

    def test_import_a_form_of_another_project(self):
        forms = os.path.join(self.work, "app", "forms")
        source = os.path.join(self.work, "other", "forms", "notes.jfdl")
        os.makedirs(os.path.dirname(source))
        shutil.copy(os.path.join(IMPORT, "notes.jfdl"), source)
        # Headless first: the source and the name typed, Enter, the layout
        # list the new form offers closed.
        self.drive(["command", "34531", "settle", "click", "dialog:1145", "type", source,
                    "click", "dialog:1881", "type", "imported", "key", "ENTER", "settle",
                    "rect", "dialog:title", "key", "ESCAPE", "settle", "quit"])
        with open(os.path.join(forms, "imported.jfdl"), "rb") as f:
            headless = f.read()
        with open(os.path.join(IMPORT, "imported.jfdl"), "rb") as f:
            self.assertEqual(headless, f.read())
        os.remove(os.path.join(forms, "imported.jfdl"))
        shutil.rmtree(os.path.join(self.work, "app"))
        shutil.copytree(SAMPLE, os.path.join(self.work, "app"))

        def touches(name, rect):
            if name == "dialog:1145":
                self.type_into(rect, source)
            elif name == "dialog:1881":
                self.type_into(rect, "imported", enter=True)
            else:
                xdotool("mousemove", *centre(rect))
                time.sleep(0.2)
                xdotool("key", "Escape")

        self.x_road(["command", "34531", "settle", ("at", "dialog:1145"), ("at", "dialog:1881"),
                     ("at", "dialog:title"), "title", "quit"], touches)
        with open(os.path.join(forms, "imported.jfdl"), "rb") as f:
            self.assertEqual(f.read(), headless, "the copy is in " + self.work)

    def test_hotkey_list_writes_components_and_menu_items(self):
        # The headless road's bytes are the committed fixture's.
        self.drive(self.hotkey_steps() + ["key", "ctrl+s", "settle", "quit"])
        self.saved("menus.saved.jfdl")
        shutil.rmtree(os.path.join(self.work, "app"))
        shutil.copytree(SAMPLE, os.path.join(self.work, "app"))
        shutil.copy(os.path.join(HOTKEYS, "menus.jfdl"), os.path.join(self.work, "app", "forms"))
        keys = {"dialog:2326:btnGo": "alt+g", "dialog:2326:Open": "CTRL+O", "dialog:2326:Help": "F1"}

        def touches(name, rect):
            if name in keys:
                xdotool("mousemove", *centre(rect))
                time.sleep(0.2)
                xdotool("click", 1)
                time.sleep(0.4)
                xdotool("type", "--delay", 30, keys[name])
                xdotool("key", "Return")
            elif name == "dialog:1":
                xdotool("mousemove", *centre(rect))
                time.sleep(0.2)
                xdotool("click", 1)
            else:
                xdotool("mousemove", *centre(rect))
                time.sleep(0.2)
                xdotool("key", "ctrl+s")

        self.x_road(["open", "app/forms/menus.jfdl", "settle", "command", "34672", "settle"] +
                    [("at", name) for name in keys] + [("at", "dialog:1"), ("at", "canvas"), "quit"], touches)
        self.saved("menus.saved.jfdl")

    def test_save_as_from_the_project_item(self):
        # The item's context menu by a right click, Save As..., the new name
        # typed over the offered one and Enter: the headless run's bytes.
        with open(os.path.join(SAMPLE, "forms", "entry.jfdl"), "rb") as f:
            original = f.read()

        def touches(name, rect):
            xdotool("mousemove", *centre(rect))
            time.sleep(0.2)
            if name == "tree:Form/entry":
                xdotool("click", 3)
            elif name == "dialog:title":
                xdotool("key", "ctrl+a")
                xdotool("type", "--delay", 30, "entry2")
                xdotool("key", "Return")
            else:
                xdotool("click", 1)

        self.x_road(["open", "app/forms/entry.jfdl", "settle", ("at", "tree:Form/entry"), ("at", "menu:Save As..."),
                     ("at", "dialog:title"), "title", "quit"], touches)
        with open(os.path.join(self.work, "app", "forms", "entry2.jfdl"), "rb") as f:
            self.assertEqual(f.read(), BOM + original)

    # The headless roads are DialogsDrive's; only the X ones run here.
    test_save_as_then_open_file_in_project = None
    test_opening_a_form_of_another_project_imports_it = None
    test_hotkey_list_edits_undo_as_one_step = None
    test_insert_global_object_of_a_chosen_class = None
    test_one_copy_hotkeys_save_as_open_file_import_and_undo = None
    test_whats_new_by_the_locale = None


if __name__ == "__main__":
    DRIVE = os.path.abspath(sys.argv.pop(1))
    unittest.main()
