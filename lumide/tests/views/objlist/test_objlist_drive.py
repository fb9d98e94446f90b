#!/usr/bin/env python3
"""The object list view in the IDE, headless, as a user works it
(lumide_drive), on a scratch copy of the orders sample, which has no
variables: Insert Variable from the tree's context menu opens the list of
variables and adds Variable0, Add adds Variable1, the first row deleted
with Del, the second's id typed anew in its cell, Ctrl+S. The saved
globals.xml is the sample's bytes (behind the UTF-8 mark the IDE writes)
with exactly that variable added, and xmllint takes it. On the GTK back end
under an X server a user's real input (xdotool, at the rectangles the host
prints) on a project that has a variable: a double click on the Variables
item, Add, the new row's id typed anew, Enter, Ctrl+S; the saved bytes are the
headless run's. Ctrl+Z and Ctrl+Y in the list walk the file's steps: the
Variables item goes with the last variable and comes back with it, and the
list adds to the section it finds again.

    test_objlist_drive.py DRIVE
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import viewpictures  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLE = os.path.join(HERE, "..", "..", "..", "..", "samples", "orders", "app")
FONTS = os.path.join(HERE, "..", "..", "..", "..", "lumcore", "tests", "fonts", "fonts.conf")
DRIVE = None
OPEN_VARIABLES = ["rclick", "tree:GlobalVariables", "settle", "click", "menu:Insert GlobalVariables Item", "settle",
                  "click", "menu:Insert GlobalVariables Item/Variable", "settle"]
VARIABLES = b'  <Variable id="total"/>\n'


def environment(home):
    for sub in ("config", "runtime", "documents", "data"):
        os.makedirs(os.path.join(home, sub), exist_ok=True)
    os.chmod(os.path.join(home, "runtime"), 0o700)
    env = dict(os.environ)
    env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"), XDG_RUNTIME_DIR=os.path.join(home, "runtime"),
               XDG_DATA_HOME=os.path.join(home, "data"), XDG_DOCUMENTS_DIR=os.path.join(home, "documents"),
               LUM_WINDOW_BACKEND="headless", FONTCONFIG_FILE=FONTS)
    env.setdefault("ASAN_OPTIONS", "detect_leaks=0")
    return env


def expected_bytes():
    with open(os.path.join(SAMPLE, "globals.xml"), "rb") as file:
        original = file.read()
    end = original.rindex(b"</GlobalVariables>")
    return b"\xef\xbb\xbf" + original[:end] + VARIABLES + original[end:]


class ObjectListDrive(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="lum-objlist-")
        self.addCleanup(shutil.rmtree, self.work, True)
        shutil.copytree(SAMPLE, os.path.join(self.work, "app"))
        self.globals = os.path.join(self.work, "app", "globals.xml")

    def test_two_variables_added_one_deleted_one_renamed(self):
        steps = ["settle", "size", "0,0,1280,900", "settle", "open", "app/start.jadl", "settle"] + OPEN_VARIABLES + [
            "click", "button:Add", "settle", "rect", "canvas", "png", os.path.join(self.work, "two.png"),
            "click", "grid:0,1", "click", "button:Del", "settle",
            "click", "grid:0,1", "settle", "key", "F2", "settle", "key", "ctrl+a", "type", "total", "key", "ENTER",
            "settle", "key", "ctrl+s", "settle", "quit"]
        run = subprocess.run([DRIVE] + steps, cwd=self.work, env=environment(os.path.join(self.work, "home")),
                             capture_output=True, text=True, timeout=280)
        self.assertEqual(run.returncode, 0, run.stdout[-2000:] + run.stderr[-3000:])
        # Two variables listed, the second's row focused.
        viewpictures.expect_reference(self, os.path.join(self.work, "two.png"), viewpictures.rect_of(run.stdout, "canvas"),
                                      os.path.join(HERE, "expected", "variables.png"))
        with open(self.globals, "rb") as file:
            saved = file.read()
        self.assertEqual(saved, expected_bytes())
        lint = subprocess.run(["xmllint", "--noout", self.globals], capture_output=True, text=True)
        self.assertEqual(lint.returncode, 0, lint.stderr)

    def test_undo_and_redo_from_the_list(self):
        steps = ["settle", "size", "0,0,1280,900", "settle", "open", "app/start.jadl", "settle"] + OPEN_VARIABLES + [
            "click", "button:Add", "settle", "click", "grid:0,1",
            "key", "ctrl+z", "settle", "rect", "grid:0,1", "key", "ctrl+z", "settle",
            "key", "ctrl+s", "settle"]
        run = subprocess.run([DRIVE] + steps + ["quit"], cwd=self.work,
                             env=environment(os.path.join(self.work, "home")), capture_output=True, text=True,
                             timeout=280)
        self.assertEqual(run.returncode, 0, run.stdout[-2000:] + run.stderr[-3000:])
        with open(self.globals, "rb") as file:
            self.assertNotIn(b"<Variable", file.read())
        # Both undone: no variable, and the Variables item is gone with them.
        missing = subprocess.run([DRIVE] + steps + ["rect", "tree:Variables", "quit"], cwd=self.work,
                                 env=environment(os.path.join(self.work, "home")), capture_output=True, text=True,
                                 timeout=280)
        self.assertIn("nothing at tree:Variables", missing.stderr)

        shutil.rmtree(os.path.join(self.work, "app"))
        shutil.copytree(SAMPLE, os.path.join(self.work, "app"))
        run = subprocess.run([DRIVE] + steps[:-3] + [
            "key", "ctrl+y", "settle", "rect", "tree:Variables/Variable0",
            "click", "grid:0,1", "click", "button:Add", "settle", "key", "ctrl+s", "settle", "quit"],
            cwd=self.work, env=environment(os.path.join(self.work, "home")), capture_output=True, text=True,
            timeout=280)
        self.assertEqual(run.returncode, 0, run.stdout[-2000:] + run.stderr[-3000:])
        with open(self.globals, "rb") as file:
            saved = file.read()
        self.assertEqual(saved, expected_bytes().replace(VARIABLES, b'  <Variable id="Variable0"/>\n'
                                                                    b'  <Variable id="Variable1"/>\n'))

    def test_a_read_only_file_takes_no_add_or_delete(self):
        with open(self.globals, "rb") as file:
            original = file.read()
        end = original.rindex(b"</GlobalVariables>")
        with_variable = original[:end] + b'  <Variable id="count"/>\n' + original[end:]
        with open(self.globals, "wb") as file:
            file.write(with_variable)
        os.chmod(self.globals, 0o444)
        picture = os.path.join(self.work, "read-only.png")
        steps = ["settle", "size", "0,0,1280,900", "settle", "open", "app/start.jadl", "settle",
                 "dblclick", "tree:GlobalVariables", "settle", "dblclick", "tree:Variables", "settle",
                 "click", "button:Add", "settle", "click", "grid:0,1", "key", "DELETE", "settle",
                 "rect", "canvas", "png", picture, "title", "quit"]
        run = subprocess.run([DRIVE] + steps, cwd=self.work, env=environment(os.path.join(self.work, "home")),
                             capture_output=True, text=True, timeout=280)
        self.assertEqual(run.returncode, 0, run.stdout[-2000:] + run.stderr[-3000:])
        # Nothing changed: no unsaved mark, no question at the close, the
        # row still there and the buttons greyed.
        self.assertIn("title=start - globals.xml [Variables]\n", run.stdout)
        viewpictures.expect_reference(self, picture, viewpictures.rect_of(run.stdout, "canvas"),
                                      os.path.join(HERE, "expected", "read-only.png"))
        with open(self.globals, "rb") as file:
            self.assertEqual(file.read(), with_variable)

    def test_the_focused_row_shows_in_the_property_pane(self):
        # A click and the Up key both move the grid's focused row; the
        # property pane follows it (its picture, cut from the frame's).
        with open(self.globals, "rb") as file:
            original = file.read()
        end = original.rindex(b"</GlobalVariables>")
        with open(self.globals, "wb") as file:
            file.write(original[:end] + b'  <Variable id="count" initval="1"/>\n  <Variable id="total" initval="2"/>\n' +
                       original[end:])
        clicked, up = (os.path.join(self.work, name) for name in ("clicked.png", "up.png"))
        steps = ["settle", "size", "0,0,1280,900", "settle", "open", "app/start.jadl", "settle",
                 "dblclick", "tree:GlobalVariables", "settle", "dblclick", "tree:Variables", "settle",
                 "click", "grid:1,1", "settle", "rect", "pane:3902", "png", clicked,
                 "key", "UP", "settle", "png", up, "quit"]
        run = subprocess.run([DRIVE] + steps, cwd=self.work, env=environment(os.path.join(self.work, "home")),
                             capture_output=True, text=True, timeout=280)
        self.assertEqual(run.returncode, 0, run.stdout[-2000:] + run.stderr[-3000:])
        pane = viewpictures.rect_of(run.stdout, "pane:3902")
        viewpictures.expect_reference(self, clicked, pane, os.path.join(HERE, "expected", "focus-total.png"))
        viewpictures.expect_reference(self, up, pane, os.path.join(HERE, "expected", "focus-count.png"))

    def test_a_screen_renamed_and_its_theme_chosen_by_the_cell_button(self):
        # A project with a screen and an open form: the screen list's name
        # cell typed anew reaches the property pane, the launch bar's
        # screen list and the open form view; the themeid cell's button
        # opens the theme chooser, whose file is stored as a service URL.
        adl = os.path.join(self.work, "app", "start.jadl")
        with open(adl, "rb") as file:
            original = file.read()
        screens = (b'    <ScreenInfo>\n      <Screen name="desktop" type="desktop" themeid="" screenwidth="1024"'
                   b' zoommin="100%"/>\n    </ScreenInfo>\n')
        end = original.index(b"  </Application>")
        with open(adl, "wb") as file:
            file.write(original[:end] + screens + original[end:])
        theme = os.path.join(self.work, "app", "theme", "dark.jtheme")
        with open(theme, "w") as file:
            file.write('<?xml version="1.0" encoding="utf-8"?>\n<Theme/>\n')
        renamed = os.path.join(self.work, "renamed.png")
        steps = ["settle", "size", "0,0,1280,900", "settle", "open", "app/start.jadl", "settle",
                 "open", "app/forms/entry.jfdl", "settle", "dblclick", "tree:ADL 'start'/ScreenInfo", "settle",
                 "click", "grid:0,1", "settle", "key", "F2", "settle", "key", "ctrl+a", "type", "tablet", "key", "ENTER",
                 "settle", "rect", "pane:3902", "png", renamed,
                 # The cell's "..." stands left of its drop-down button.
                 "click", "grid:0,3", "settle", "file", theme, "click", "grid:0,3@114,10", "settle",
                 "key", "ctrl+s", "settle", "quit"]
        run = subprocess.run([DRIVE] + steps, cwd=self.work, env=environment(os.path.join(self.work, "home")),
                             capture_output=True, text=True, timeout=280)
        self.assertEqual(run.returncode, 0, run.stdout[-2000:] + run.stderr[-3000:])
        viewpictures.expect_reference(self, renamed, viewpictures.rect_of(run.stdout, "pane:3902"),
                                      os.path.join(HERE, "expected", "screen-renamed.png"))
        with open(adl, "rb") as file:
            saved = file.read()
        expected = screens.replace(b'name="desktop"', b'name="tablet"').replace(b'themeid=""',
                                                                               b'themeid="Theme::dark.jtheme"')
        self.assertIn(expected, saved)

    # Only the display entry (LUM_X_INPUT=1) drives the screen.
    @unittest.skipUnless(os.environ.get("LUM_X_INPUT") == "1" and os.environ.get("DISPLAY") and shutil.which("xdotool"),
                         "needs LUM_X_INPUT=1, an X display and xdotool")
    def test_x_input_saves_the_headless_bytes(self):
        with open(self.globals, "rb") as file:
            original = file.read()
        end = original.rindex(b"</GlobalVariables>")
        with_variable = original[:end] + b'  <Variable id="count"/>\n' + original[end:]
        opening = ["settle", "size", "0,0,1280,900", "settle", "open", "app/start.jadl", "settle",
                   "dblclick", "tree:GlobalVariables", "settle"]
        with open(self.globals, "wb") as file:
            file.write(with_variable)
        env = environment(os.path.join(self.work, "home"))
        run = subprocess.run([DRIVE] + opening + ["dblclick", "tree:Variables", "settle", "click", "button:Add",
                                                  "settle", "click", "grid:1,1", "settle", "key", "F2", "settle",
                                                  "key", "ctrl+a", "type", "total", "key", "ENTER", "settle", "key", "ctrl+s", "settle",
                                                  "quit"],
                             cwd=self.work, env=env, capture_output=True, text=True, timeout=280)
        self.assertEqual(run.returncode, 0, run.stderr[-2000:])
        with open(self.globals, "rb") as file:
            headless = file.read()
        self.assertIn(b'<Variable id="total"/>', headless)
        with open(self.globals, "wb") as file:
            file.write(with_variable)

        env.pop("LUM_WINDOW_BACKEND", None)
        go = [os.path.join(self.work, "go%d" % n) for n in range(4)]
        host = subprocess.Popen([DRIVE, "--backend", "gtk"] + opening +
                                ["rect", "tree:Variables", "wait", go[0], "settle",
                                 "rect", "button:Add", "wait", go[1], "settle",
                                 "rect", "grid:1,1", "wait", go[2], "settle",
                                 "wait", go[3], "settle", "quit"],
                                cwd=self.work, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)

        def place(name):
            while True:
                line = host.stdout.readline()
                self.assertTrue(line, "the host ended before " + name)
                key, _, value = line.strip().partition("=")
                if key == name:
                    return tuple(int(v) for v in value.split(","))

        def centre(rect):
            return str((rect[0] + rect[2]) // 2), str((rect[1] + rect[3]) // 2)

        def xdotool(*words):
            subprocess.run(["xdotool"] + list(words), check=True, timeout=30)

        try:
            # Keys go to the window under the pointer (no window manager).
            x, y = centre(place("tree:Variables"))
            xdotool("mousemove", x, y)
            xdotool("click", "--repeat", "2", "--delay", "80", "1")
            open(go[0], "w").close()
            x, y = centre(place("button:Add"))
            xdotool("mousemove", x, y)
            xdotool("click", "1")
            open(go[1], "w").close()
            x, y = centre(place("grid:1,1"))
            xdotool("mousemove", x, y)
            xdotool("click", "1")
            time.sleep(0.3)
            xdotool("key", "F2")
            time.sleep(0.3)
            xdotool("key", "ctrl+a")
            xdotool("type", "--delay", "30", "total")
            xdotool("key", "Return")
            time.sleep(0.3)
            xdotool("key", "ctrl+s")
            time.sleep(0.5)
            open(go[2], "w").close()
            open(go[3], "w").close()
            host.wait(120)
        finally:
            if host.poll() is None:
                host.kill()
                host.wait()
        errors = host.stderr.read()
        host.stdout.close()
        host.stderr.close()
        self.assertEqual(host.returncode, 0, errors[-2000:])
        with open(self.globals, "rb") as file:
            self.assertEqual(file.read(), headless)


if __name__ == "__main__":
    DRIVE = sys.argv.pop(1)
    unittest.main()
