#!/usr/bin/env python3
"""The entry form's layout list in the whole IDE, headless, by the user's
mouse and keys (lumide_drive): on a scratch copy of the sample whose
start.jadl is given a Phone and a Tablet screen, the canvas menu's Layout
List opens the list; Template opens the picker, where Phone's HD720_P is
checked; its row gets a height and the Phone screen; Add Layout adds a
second row; OK and Ctrl+S save the form with the two layouts (the
fixture's bytes). The layout strip shows Default, the two layouts and
"+"; the phone layout's tab is drawn at the phone's size (a reference
picture). One Ctrl+Z takes both layouts back: the form is as opened. The project tree's Layout
List on the entry form opens the same dialog. File > Screen Template
adds a user template that the picker lists next. lumrun runs the saved
sample and draws its entry form (a reference picture).

On GTK under an X server (LayoutListByXInput) the same road goes by real
X input through xdotool at the rectangles the host prints, and saves the
same bytes; the layout list, the picker and the Screen Template dialog
draw there as they draw headless.

    test_ide_layoutlist.py DRIVE LUMRUN [CLASS]

The pictures are drawn with the bundled font set (FONTCONFIG_FILE, which
CTest sets); LUM_UPDATE_REFERENCES=1 writes the references anew from this
run (look at them before committing them).
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import test_ide_drive as designed  # noqa: E402  (the opening steps, the environment, the pictures)
from test_ide_gtk import centre, click, ended, save_over, xdotool  # noqa: E402  (X input)

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
FIXTURE = os.path.join(ROOT, "lumide", "tests", "fixtures", "wizards", "entry-layouts.jfdl")
PHONE_TAB = os.path.join(HERE, "reference", "layoutlist-phone.png")
RUN_PICTURE = os.path.join(HERE, "reference", "layoutlist-run.png")
DRIVE = LUMRUN = None

SCREENS = ('    <ScreenInfo>\n      <Screen name="Phone" type="phone" screenwidth="720"/>\n'
           '      <Screen name="Tablet" type="tablet" screenwidth="1280"/>\n    </ScreenInfo>\n')

# The layout list's table: column 0 is the row number, then name,
# screenid, width, height. The picker's tree: Desktop, Tablet, Phone and
# User Template, Phone's HD720_P its sixth row once it is open.
OPEN_LIST = ["rclick", "canvas", "settle", "click", "menu:Layout List", "settle", "rect", "dialog:title"]
PICK = ["click", "dialog:1831", "settle", "rect", "dialog:title",
        "click", "dialog:grid#2,0", "key", "RIGHT", "settle", "click", "dialog:grid#8,0/icon", "settle",
        "click", "dialog:1", "settle"]
FILL = ["click", "dialog:grid#0,4", "key", "F2", "type", "1280", "key", "ENTER", "settle",
        # The screen is chosen from the cell's drop-down: its arrow at the
        # cell's right end, Phone the list's first entry under the cell.
        "click", "dialog:grid#0,2", "settle", "click", "dialog:grid#0,2@102,10", "settle",
        "click", "dialog:grid#0,2@40,30", "settle",
        "click", "dialog:2091", "settle", "click", "dialog:1", "settle"]


def titles(output):
    """The captions "rect dialog:title" printed (each before its rectangle)."""
    return [line[len("dialog:title="):] for line in output.splitlines()
            if line.startswith("dialog:title=") and not re.fullmatch(r"-?\d+(,-?\d+){3}", line[len("dialog:title="):])]


class SampleCopy(unittest.TestCase):
    """A scratch copy of the sample, its application given the screens."""

    # lumrun on the copy, and the pictures, as the designed sample's test has them.
    run_lumrun = designed.IdeDesignsTheSample.run_lumrun
    compare_picture = designed.IdeDesignsTheSample.compare_picture

    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="lumide-layoutlist-")
        shutil.copytree(os.path.join(designed.SAMPLE, "app"), os.path.join(self.scratch, "app"))
        start = os.path.join(self.scratch, "app", "start.jadl")
        with open(start, encoding="utf-8") as file:
            application = file.read()
        anchor = 'titletext="Orders desk">\n'
        self.assertIn(anchor, application)
        with open(start, "w", encoding="utf-8", newline="") as file:
            file.write(application.replace(anchor, anchor + SCREENS, 1))
        self.form = os.path.join(self.scratch, "app", "forms", "entry.jfdl")
        with open(self.form, "rb") as file:
            self.original = file.read()
        self.env = designed.environment(os.path.join(self.scratch, "home"))

    def tearDown(self):
        shutil.rmtree(self.scratch, ignore_errors=True)

    def drive(self, *steps):
        run = subprocess.run([DRIVE] + designed.OPEN + list(steps), cwd=self.scratch, env=self.env,
                             capture_output=True, text=True, timeout=240)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        return run.stdout

    def saved(self):
        with open(self.form, "rb") as file:
            return file.read()

class LayoutListInTheIde(SampleCopy):
    def test_the_list_saves_two_layouts_the_strip_shows_them_and_one_undo_takes_them_back(self):
        picture = os.path.join(self.scratch, "phone.png")
        output = self.drive(*OPEN_LIST, *PICK, *FILL,
                            "rect", "layout:3", "click", "layout:1", "settle", "png", picture,
                            "key", "ctrl+s", "settle")
        self.assertEqual(titles(output), ["Layout List - 'entry'", "lumetra studio"])
        rects = designed.rects(output)
        self.assertIn("layout:3", rects)  # Default, the two layouts, "+"
        with open(FIXTURE, "rb") as fixture:
            self.assertEqual(self.saved(), fixture.read())
        self.compare_picture(picture, PHONE_TAB, "lumide-layoutlist-phone.png", "the phone layout's")
        self.run_lumrun(RUN_PICTURE, "lumide-layoutlist-run.png")

        # A fresh start has no undo history: the road again, then one
        # Ctrl+Z gives the form back as it was opened, so that closing the
        # IDE asks nothing (a save question no step answers fails the run)
        # and the file keeps its bytes.
        with open(self.form, "wb") as file:
            file.write(self.original)
        self.drive(*OPEN_LIST, *PICK, *FILL, "key", "ctrl+z", "settle", "quit")
        self.assertEqual(self.saved(), self.original)

    def test_the_project_trees_layout_list_opens_the_same_dialog(self):
        output = self.drive("rclick", "tree:Form/entry", "settle", "click", "menu:Layout List", "settle",
                            "rect", "dialog:title", "click", "dialog:2", "settle")
        self.assertEqual(titles(output), ["Layout List - 'entry'"])

    def test_file_screen_template_adds_a_user_template_the_picker_then_lists(self):
        # File > Screen Template: Add gives a row (Screen0), OK writes the
        # user template file. The picker then has a fifth row, the
        # template under "User Template", open; checked and taken, it is
        # the layout list's row.
        output = self.drive("command", "34684", "settle", "rect", "dialog:title", "click", "dialog:1077", "settle",
                            "click", "dialog:1", "settle", *OPEN_LIST, "click", "dialog:1831", "settle",
                            "click", "dialog:grid#4,0/icon", "settle", "click", "dialog:1", "settle",
                            "rect", "dialog:grid#0,1", "click", "dialog:2", "settle")
        self.assertEqual(titles(output), ["Screen Template", "Layout List - 'entry'"])
        found = glob.glob(os.path.join(self.env["XDG_CONFIG_HOME"], "lumetra", "*", "UserTemplate",
                                       "lumetra_usertemplate.xml"))
        self.assertEqual(len(found), 1, output)
        with open(found[0], encoding="utf-8-sig") as file:
            self.assertIn('<ScreenTemplate>\n    <Screen name="Screen0" autozoom="false" zoommin="100%"/>\n',
                          file.read())
        self.assertIn("dialog:grid#0,1", designed.rects(output))

class LayoutListByXInput(SampleCopy):
    """The same road on GTK under an X server (xvfb-run): lumide_drive
    opens the project and the form, then only prints the rectangles of
    what to touch and runs its loop while xdotool clicks and types there
    as a user would. The saved form is the headless run's, byte for byte."""

    # The host runs its loop this long for the X input of one step.
    WINDOW = ["run", "2500", "settle"]
    TARGETS = ["canvas", "menu:Layout List", "dialog:1831", "dialog:grid#2,0", "dialog:grid#8,0/icon", "dialog:1",
               "dialog:grid#0,4", "dialog:grid#0,2", "dialog:2091", "dialog:1", "canvas"]

    def setUp(self):
        super().setUp()
        self.passed = False

    def tearDown(self):
        # A failed run's copy and screen stay for a look.
        if self.passed:
            super().tearDown()

    @unittest.skipUnless(os.environ.get("DISPLAY") and shutil.which("xdotool") and shutil.which("import"),
                         "needs an X display, xdotool and ImageMagick (scripts/test.sh runs it under xvfb-run)")
    def test_the_road_by_x_input_saves_the_headless_bytes(self):
        environment = dict(self.env)
        environment.pop("LUM_WINDOW_BACKEND", None)
        steps = ["--backend", "gtk"] + designed.OPEN
        for target in self.TARGETS:
            steps += ["rect", target] + self.WINDOW
        host = subprocess.Popen([DRIVE] + steps + ["quit"], cwd=self.scratch, env=environment,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        try:
            def rect(name):
                line = host.stdout.readline().strip()
                key, _, value = line.partition("=")
                if key != name:
                    self.fail("expected the rectangle of %s, the host said %r: %s" %
                              (name, line, host.stderr.read()[-2000:]))
                return tuple(int(v) for v in value.split(","))

            # Keys go to the window under the pointer (there is no window
            # manager): each step's keys are pressed where it clicked.
            x, y = centre(rect("canvas"))
            xdotool("mousemove", x, y)
            time.sleep(0.2)
            xdotool("click", 3)
            time.sleep(0.4)
            click(*centre(rect("menu:Layout List")))
            click(*centre(rect("dialog:1831")))
            click(*centre(rect("dialog:grid#2,0")))
            xdotool("key", "Right")
            time.sleep(0.3)
            click(*centre(rect("dialog:grid#8,0/icon")))
            click(*centre(rect("dialog:1")))
            click(*centre(rect("dialog:grid#0,4")))
            xdotool("key", "F2")
            xdotool("type", "--delay", "30", "1280")
            xdotool("key", "Return")
            time.sleep(0.3)
            screen = rect("dialog:grid#0,2")
            click(*centre(screen))
            click(screen[0] + 102, screen[1] + 10)
            click(screen[0] + 40, screen[1] + 30)
            click(*centre(rect("dialog:2091")))
            click(*centre(rect("dialog:1")))
            save_over(rect("canvas"), os.path.join(self.scratch, "gtk.png"))
            host.wait(120)
        finally:
            code, errors = ended(host)
        self.assertEqual(code, 0, errors)
        with open(FIXTURE, "rb") as fixture:
            self.assertEqual(self.saved(), fixture.read(),
                             "the GTK run saved other bytes (the copy and the screen are in %s)" % self.scratch)
        self.passed = True


    @unittest.skipUnless(os.environ.get("DISPLAY"), "needs an X display (scripts/test.sh runs it under xvfb-run)")
    def test_the_three_dialogs_draw_on_gtk_as_headless(self):
        # The layout list, the picker with Phone's HD720_P checked and the
        # Screen Template dialog, each written by the host headless and on
        # GTK (the host's own input): the same pictures.
        def pictures(backend):
            names = [os.path.join(self.scratch, "%s-%s.png" % (backend, name))
                     for name in ("layoutlist", "picker", "screentemplate")]
            environment = dict(self.env)
            environment.pop("LUM_WINDOW_BACKEND", None)
            run = subprocess.run([DRIVE, "--backend", backend] + designed.OPEN + OPEN_LIST +
                                 ["dialogpng", names[0]] + PICK[:-3] + ["dialogpng", names[1],
                                  "click", "dialog:2", "settle", "click", "dialog:2", "settle",
                                  "command", "34684", "settle", "dialogpng", names[2], "click", "dialog:2", "settle"],
                                 cwd=self.scratch, env=environment, capture_output=True, text=True, timeout=240)
            self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
            shown = []
            for name in names:
                with open(name, "rb") as file:
                    shown.append(file.read())
            return shown

        headless = pictures("headless")
        self.assertEqual(pictures("gtk"), headless, "the GTK pictures differ (both sets are in %s)" % self.scratch)
        self.passed = True


if __name__ == "__main__":
    DRIVE, LUMRUN = (os.path.abspath(p) for p in sys.argv[1:3])
    designed.LUMRUN = LUMRUN
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:])
