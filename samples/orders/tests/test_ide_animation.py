#!/usr/bin/env python3
"""The Animation Editor pane in the whole IDE, headless, as a user works
with it: on a scratch copy of the orders sample with a form of
animations, View > Animation Editor brings the pane up; a click on ani1
in the form's invisible-object pane shows it there; a duration typed into
the pane's common page and Ctrl+S write it into the form, and after a
second one a click on the form, Edit > Undo and Ctrl+S put the first
back; the Preview button moves
the button b on the design surface, and the stop timer (500 ms past the
animation's 1000) puts it back where it was. With the animation classes in
the type definition, the effect editor opened from b's showeffect row
replaces its entry by a move entry of 500 ms easing sineIn. Dragged from
the invisible-object pane onto the Edit e, ani1 becomes e's show effect
through the trigger dialog.

    test_ide_animation.py DRIVE

On GTK by real X input (xdotool at the rectangles lumide_drive prints,
under xvfb-run): View > Animation Editor from the menu bar, the click on
ani1, the duration typed and Ctrl+S, then the Preview button; the saved
form is the headless run's bytes and b is back where it was.

    test_ide_animation.py DRIVE [AnimationPaneInTheIde|AnimationPaneOnGtk]

The fonts are the bundled set (FONTCONFIG_FILE, which CTest sets).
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
SAMPLE = os.path.dirname(HERE)
ROOT = os.path.dirname(os.path.dirname(SAMPLE))
FORM = os.path.join(ROOT, "lumide", "tests", "fixtures", "animation", "animations.jfdl")
DRIVE = None

sys.path.insert(0, HERE)
import test_ide_drive as headless  # noqa: E402  (the sample's environment)
import test_ide_gtk as gtk  # noqa: E402  (X input at the printed rectangles)

OPEN = ["settle", "size", "0,0,1280,1000", "settle", "open", "app/start.jadl", "settle",
        "open", "app/forms/animations.jfdl", "settle", "command", "3917", "settle",
        "click", "object:ani1", "settle"]
# The effect editor from Button b's showeffect row (its button at the
# right of the value): the loaded entry removed ("-", 1238), a move entry
# added from the menu of "+" (1231), its duration (1990) and easing (1836:
# "s" picks sineIn, the first easing of that letter) set, and OK.
EFFECT_EDITED = ["click", "b", "settle", "click", "property:showeffect", "settle",
                 "click", "property:showeffect@53,10", "settle", "click", "dialog:1238", "settle",
                 "click", "dialog:1231", "settle", "click", "menu:MoveAnimation", "settle",
                 "click", "dialog:1990", "key", "ctrl+a", "type", "500", "key", "TAB", "settle",
                 "click", "dialog:1836", "settle", "type", "s", "key", "ENTER", "settle", "click", "dialog:1", "settle"]
ANIMATION_CLASSES = ["MoveAnimation", "PropertyAnimation", "TransitionAnimation", "CompositeAnimation"]


def with_animation_classes(app):
    """The type definition with the animation classes, which the effect
    editor's "+" offers."""
    path = os.path.join(app, "td.xml")
    with open(path, encoding="utf-8") as file:
        text = file.read()
    rows = "".join('    <Component id="%s" type="BIN" classname="%s" module="lumwidgets"/>\n' % (name, name)
                   for name in ANIMATION_CLASSES)
    with open(path, "w", encoding="utf-8") as file:
        file.write(text.replace("  </Components>", rows + "  </Components>"))


# The frame's picture once the pane's graph has grown, with the pane's
# caption bar, whose top PANE_ROWS rows of the pane are compared.
PANE_PICTURE = ["run", "2500", "settle", "rect", "pane:Animation Editor", "png"]
PANE_ROWS = 300


def pane_picture(frame, grip):
    """The pixels of the pane's top in the frame's picture, as raw RGB."""
    left, top, right, _ = grip
    return subprocess.run(["convert", frame, "-crop", "%dx%d+%d+%d" % (right - left, PANE_ROWS, left, top), "+repage",
                           "rgb:-"], check=True, capture_output=True, timeout=60).stdout


# The common page's Duration box (1781) and the preview group's button (1090).
def duration_typed(text):
    return ["click", "animation:1781", "settle", "key", "ctrl+a", "type", text, "key", "TAB", "settle"]


class AnimationPaneInTheIde(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="lumide-animation-")
        shutil.copytree(os.path.join(SAMPLE, "app"), os.path.join(self.scratch, "app"))
        self.form = os.path.join(self.scratch, "app", "forms", "animations.jfdl")
        shutil.copyfile(FORM, self.form)
        self.env = headless.environment(os.path.join(self.scratch, "home"))

    def tearDown(self):
        shutil.rmtree(self.scratch, ignore_errors=True)

    def drive(self, steps):
        run = subprocess.run([DRIVE] + steps + ["quit"], cwd=self.scratch, env=self.env, capture_output=True,
                             text=True, timeout=240)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        return run.stdout

    def duration(self):
        with open(self.form, encoding="utf-8-sig") as saved:
            found = re.search(r'<MoveAnimation id="ani1" duration="(\d+)"', saved.read())
        self.assertIsNotNone(found)
        return found.group(1)

    def test_edit_undo_and_preview(self):
        output = self.drive(OPEN + ["rect", "animation:1781"] + duration_typed("1200") + ["key", "ctrl+s", "settle"])
        self.assertIn("animation:1781=", output, "the pane shows ani1's common page")
        self.assertEqual(self.duration(), "1200")

        # Saved, then, the focus back on the form, undone from the Edit
        # menu and saved again: the duration of before.
        self.drive(OPEN + duration_typed("1500") + ["key", "ctrl+s", "settle", "click", "form", "settle", "command", "57643", "settle",
                                                    "key", "ctrl+s", "settle"])
        self.assertEqual(self.duration(), "1200")

        lines = self.drive_rects(OPEN + ["rect", "b", "click", "animation:1090", "run", "500", "rect", "b",
                                         "run", "1500", "settle", "rect", "b"], "b")
        self.assertEqual(len(lines), 3, lines)
        start, moving, after = lines
        self.assertNotEqual(moving, start, "the preview moves b")
        self.assertEqual(after, start, "the stop timer puts b back")

    def test_the_effect_editor_writes_a_move_entry(self):
        with_animation_classes(os.path.join(self.scratch, "app"))
        opening = OPEN[:OPEN.index("command")]
        self.drive(opening + EFFECT_EDITED + ["key", "ctrl+s", "settle"])
        with open(self.form, encoding="utf-8-sig") as saved:
            button = re.search(r'<Button id="b"[^>]*>', saved.read())
        self.assertIsNotNone(button)
        self.assertIn('style="color:#ff0000;showeffect:move 500 sineIn;"', button.group(0))

    def test_an_animation_dropped_on_the_edit_becomes_its_show_effect(self):
        # Dragged from the invisible-object pane onto the Edit e; the
        # trigger dialog (377) lists e's effect properties, Home picks the
        # first, showeffect, and OK binds it.
        self.drive(OPEN + ["drag", "object:ani1", "e", "settle", "click", "dialog:1506", "key", "HOME", "settle",
                           "click", "dialog:1", "settle", "key", "ctrl+s", "settle"])
        with open(self.form, encoding="utf-8-sig") as saved:
            edit = re.search(r'<Edit id="e"[^>]*>', saved.read())
        self.assertIsNotNone(edit)
        self.assertIn('style="showeffect:ani1;"', edit.group(0))

    def drive_rects(self, steps, name):
        output = self.drive(steps)
        return [line for line in output.splitlines() if line.startswith(name + "=")]


class AnimationPaneOnGtk(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="lumide-animation-gtk-")
        self.passed = False

    def tearDown(self):
        # A failed run's copies and screen stay for a look.
        if self.passed:
            shutil.rmtree(self.scratch, ignore_errors=True)

    def copy(self, name):
        folder = os.path.join(self.scratch, name)
        shutil.copytree(os.path.join(SAMPLE, "app"), os.path.join(folder, "app"))
        shutil.copyfile(FORM, os.path.join(folder, "app", "forms", "animations.jfdl"))
        return folder, headless.environment(os.path.join(folder, "home"))

    def saved(self, folder):
        with open(os.path.join(folder, "app", "forms", "animations.jfdl"), "rb") as file:
            return file.read()

    def edit_headless(self):
        folder, environment = self.copy("headless")
        picture = os.path.join(folder, "frame.png")
        run = subprocess.run([DRIVE] + OPEN + duration_typed("1200") + PANE_PICTURE + [picture] +
                             ["key", "ctrl+s", "settle", "quit"],
                             cwd=folder, env=environment, capture_output=True, text=True, timeout=240)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.headless_pane = pane_picture(picture, headless.rects(run.stdout)["pane:Animation Editor"])
        return self.saved(folder)

    def edit_on_gtk(self):
        folder, environment = self.copy("gtk")
        environment.pop("LUM_WINDOW_BACKEND", None)
        opening = OPEN[:OPEN.index("command")]
        steps = (["--backend", "gtk"] + opening + ["rect", "menu:View"] + gtk.WINDOW +
                 ["rect", "menu:View/Animation Editor"] + gtk.WINDOW + ["rect", "object:ani1"] + gtk.WINDOW +
                 ["rect", "animation:1781"] + gtk.WINDOW + PANE_PICTURE + [os.path.join(folder, "frame.png")] +
                 ["rect", "canvas"] + gtk.WINDOW +
                 ["rect", "b", "rect", "animation:1090"] + gtk.WINDOW + ["run", "2000", "settle", "rect", "b", "quit"])
        host = subprocess.Popen([DRIVE] + steps, cwd=folder, env=environment, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, text=True)
        try:
            def rect(name):
                line = host.stdout.readline().strip()
                key, _, value = line.partition("=")
                if key != name:
                    self.fail("expected the rectangle of %s, the host said %r: %s" %
                              (name, line, host.stderr.read()[-2000:]))
                return tuple(int(v) for v in value.split(","))

            gtk.click(*gtk.centre(rect("menu:View")))
            gtk.click(*gtk.centre(rect("menu:View/Animation Editor")))
            gtk.click(*gtk.centre(rect("object:ani1")))
            gtk.click(*gtk.centre(rect("animation:1781")))
            gtk.xdotool("key", "ctrl+a")
            gtk.xdotool("type", "--delay", "30", "1200")
            gtk.xdotool("key", "Tab")
            time.sleep(0.3)
            grip = rect("pane:Animation Editor")
            self.assertEqual(host.stdout.readline().strip(), "png: " + os.path.join(folder, "frame.png"))
            self.gtk_pane = pane_picture(os.path.join(folder, "frame.png"), grip)
            canvas = rect("canvas")
            gtk.xdotool("mousemove", canvas[2] - 40, canvas[3] - 40)
            time.sleep(0.2)
            gtk.xdotool("key", "ctrl+s")
            time.sleep(0.5)
            start = rect("b")
            gtk.click(*gtk.centre(rect("animation:1090")))
            after = rect("b")
            subprocess.run(["import", "-window", "root", os.path.join(self.scratch, "gtk.png")], timeout=60)
            host.wait(120)
        finally:
            code, errors = gtk.ended(host)
        self.assertEqual(code, 0, errors)
        self.assertEqual(after, start, "the preview put b back")
        return self.saved(folder)

    def effect_headless(self):
        folder, environment = self.copy("effect-headless")
        with_animation_classes(os.path.join(folder, "app"))
        opening = OPEN[:OPEN.index("command")]
        ok = EFFECT_EDITED.index("dialog:1") - 1
        picture = os.path.join(folder, "move-page.png")
        # The picture once the graph has grown to its whole curve.
        steps = (opening + EFFECT_EDITED[:ok] + ["run", "2500", "settle", "dialogpng", picture] + EFFECT_EDITED[ok:] +
                 ["key", "ctrl+s", "settle"])
        run = subprocess.run([DRIVE] + steps + ["quit"], cwd=folder, env=environment, capture_output=True, text=True,
                             timeout=240)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        with open(picture, "rb") as file:
            return self.saved(folder), file.read()

    def effect_on_gtk(self):
        """EFFECT_EDITED by real X input: each click at the rectangle the
        host prints for it, the keys pressed where the pointer is."""
        folder, environment = self.copy("effect-gtk")
        with_animation_classes(os.path.join(folder, "app"))
        environment.pop("LUM_WINDOW_BACKEND", None)
        picture = os.path.join(folder, "move-page.png")
        actions = [("click", "b"), ("click", "property:showeffect"), ("click", "property:showeffect", (53, 10)),
                   ("click", "dialog:1238"), ("click", "dialog:1231"), ("click", "menu:MoveAnimation"),
                   ("click", "dialog:1990"), ("key", "ctrl+a"), ("type", "500"), ("key", "Tab"),
                   ("click", "dialog:1836"), ("type", "s"), ("key", "Return"), ("picture",),
                   ("click", "dialog:1"), ("click", "canvas", (-40, -40)), ("key", "ctrl+s")]
        opening = OPEN[:OPEN.index("command")]
        steps = ["--backend", "gtk"] + opening
        for action in actions:
            if action[0] == "click":
                steps += ["rect", action[1]] + gtk.WINDOW
            elif action[0] == "picture":
                steps += gtk.WINDOW + ["dialogpng", picture]
        steps += gtk.WINDOW + ["quit"]
        host = subprocess.Popen([DRIVE] + steps, cwd=folder, env=environment, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, text=True)
        try:
            for action in actions:
                if action[0] == "click":
                    line = host.stdout.readline().strip()
                    key, _, value = line.partition("=")
                    if key != action[1]:
                        self.fail("expected the rectangle of %s, the host said %r: %s" %
                                  (action[1], line, host.stderr.read()[-2000:]))
                    rect = tuple(int(v) for v in value.split(","))
                    if len(action) == 3:
                        dx, dy = action[2]
                        gtk.click(rect[0] + dx if dx >= 0 else rect[2] + dx, rect[1] + dy if dy >= 0 else rect[3] + dy)
                    else:
                        gtk.click(*gtk.centre(rect))
                elif action[0] == "key":
                    gtk.xdotool("key", action[1])
                    time.sleep(0.3)
                elif action[0] == "type":
                    gtk.xdotool("type", "--delay", "30", action[1])
                    time.sleep(0.3)
                else:
                    line = host.stdout.readline().strip()
                    self.assertEqual(line, "png: " + picture, host.stderr.read()[-2000:] if not line else line)
            host.wait(120)
        finally:
            code, errors = gtk.ended(host)
        self.assertEqual(code, 0, errors)
        with open(picture, "rb") as file:
            return self.saved(folder), file.read()

    @unittest.skipUnless(os.environ.get("DISPLAY") and shutil.which("xdotool"),
                         "needs an X display and xdotool (run it under xvfb-run)")
    def test_the_effect_editor_by_x_input_writes_the_headless_entry(self):
        expected, headless_page = self.effect_headless()
        self.assertIn(b'showeffect:move 500 sineIn;', expected)
        edited, gtk_page = self.effect_on_gtk()
        self.assertEqual(edited, expected, "the GTK run saved other bytes (kept in %s)" % self.scratch)
        self.assertEqual(gtk_page, headless_page,
                         "the Move page shows other pixels on GTK (both pictures are in %s)" % self.scratch)
        self.passed = True

    @unittest.skipUnless(os.environ.get("DISPLAY") and shutil.which("xdotool") and shutil.which("import"),
                         "needs an X display, xdotool and ImageMagick (run it under xvfb-run)")
    def test_the_edit_by_x_input_saves_the_headless_bytes(self):
        expected = self.edit_headless()
        self.assertIn(b'<MoveAnimation id="ani1" duration="1200"', expected)
        edited = self.edit_on_gtk()
        self.assertEqual(edited, expected,
                         "the GTK run saved other bytes (both copies and the screen are in %s)" % self.scratch)
        self.assertEqual(self.gtk_pane, self.headless_pane,
                         "the pane shows other pixels on GTK (both frames are in %s)" % self.scratch)
        self.passed = True


if __name__ == "__main__":
    DRIVE = os.path.abspath(sys.argv.pop(1))
    unittest.main()
