#!/usr/bin/env python3
"""The sample's type definition edited in the whole IDE, headless, by the
user's mouse and keys (lumide_drive). On a scratch copy of the sample a
double-click on the project tree's TypeDefinition opens the editor on its
Objects tab; JavaScript typed into Button's Type cell and OK write td.xml
with exactly that attribute changed and the two sections the editor adds
when missing; Cancel after the same edit leaves the file's bytes.

The whole road: Button renamed MyButton in the Objects grid, the Form
service's URL changed to "pages/" on Services, OK, "Rename" chosen in
"Service URL Changed", the rename window's Rename, Save All: the type
definition, the project file and the moved form equal the committed
references (reference/typedef-road/), the other forms moved unchanged;
the generator builds the result, and the frame's picture above the output
pane equals reference/typedef-road.png. On GTK (TypeDefinitionRoadOnGtk, under an
X server) the same road saves the same bytes, by the driver's input and
by a user's real input (xdotool at the rectangles the driver prints), and
its windows draw as they do headless.

    test_ide_typedef.py DRIVE LUMEMIT [CLASS]
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import test_ide_drive as designed  # noqa: E402  (the environment)
from test_ide_gtk import centre, click, ended, xdotool  # noqa: E402  (X input)
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "lumide", "tests", "views"))
import viewpictures  # noqa: E402  (a rectangle of the frame's picture)

DRIVE = LUMEMIT = None
HERE = os.path.dirname(os.path.abspath(__file__))
ROAD_REFERENCE = os.path.join(HERE, "reference", "typedef-road")
ROAD_PICTURE = os.path.join(HERE, "reference", "typedef-road.png")
START = ["settle", "size", "0,0,1280,1000", "settle", "open", "app/start.jadl", "settle"]
# Button's row is the 15th; the grid's first shown column is the row number.
EDIT = ["dblclick", "tree:TypeDefinition", "settle", "rect", "dialog:title", "click", "dialog:grid#14,1", "settle",
        "key", "F2", "settle", "key", "ctrl+a", "type", "JavaScript", "key", "ENTER", "settle"]
BUTTON = b'<Component id="Button" type="BIN" classname="Button" module="lumwidgets"/>'


class TypeDefinitionInTheIde(unittest.TestCase):

    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="lumide-typedef-")
        shutil.copytree(os.path.join(designed.SAMPLE, "app"), os.path.join(self.scratch, "app"))
        self.path = os.path.join(self.scratch, "app", "td.xml")
        with open(self.path, "rb") as file:
            self.original = file.read()
        self.env = designed.environment(os.path.join(self.scratch, "home"))

    def tearDown(self):
        shutil.rmtree(self.scratch, ignore_errors=True)

    def drive(self, *steps):
        run = subprocess.run([DRIVE] + START + list(steps) + ["quit"],
                             cwd=self.scratch, env=self.env, capture_output=True, text=True, timeout=240)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        return run.stdout

    def written(self):
        with open(self.path, "rb") as file:
            return file.read()

    def test_ok_writes_the_edited_type(self):
        output = self.drive(*EDIT, "click", "dialog:1", "settle")
        self.assertIn("dialog:title=Edit TypeDefinition", output)
        self.assertEqual(self.original.count(BUTTON), 1)
        expected = self.original.replace(BUTTON, BUTTON.replace(b'type="BIN"', b'type="JavaScript"')).replace(
            b"</TypeDefinition>", b"  <Update/>\n  <Modules/>\n</TypeDefinition>")
        self.assertEqual(self.written(), expected)

    def test_cancel_keeps_the_file(self):
        self.drive(*EDIT, "click", "dialog:2", "settle")
        self.assertEqual(self.written(), self.original)


# The ID column is the grid's third shown one, the URL the Services grid's
# fourth. OK on the editor asks about the Form service's folder (1634:
# "Rename 'forms/' to 'pages/'"); the rename window searches once it shows
# and Rename (1297) applies to the views; Save All (32774) writes them.
ROAD = ["dblclick", "tree:TypeDefinition", "settle", "click", "dialog:grid#14,2", "settle",
        "key", "F2", "settle", "key", "ctrl+a", "type", "MyButton", "key", "ENTER", "settle",
        "click", "dialog:2008/Services", "settle", "click", "dialog:grid#0,3", "settle",
        "key", "F2", "settle", "key", "ctrl+a", "type", "pages/", "key", "ENTER", "settle",
        "click", "dialog:1", "settle", "rect", "dialog:title", "click", "dialog:1634", "click", "dialog:1", "settle",
        "rect", "dialog:title", "run", "500", "settle", "rect", "dialog:1883",
        "click", "dialog:1297", "settle", "command", "32774", "settle"]


class RoadCopy(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="lumide-typedef-road-")
        shutil.copytree(os.path.join(designed.SAMPLE, "app"), os.path.join(self.scratch, "app"))
        self.app = os.path.join(self.scratch, "app")
        self.env = designed.environment(os.path.join(self.scratch, "home"))

    def tearDown(self):
        shutil.rmtree(self.scratch, ignore_errors=True)

    def drive(self, env, *steps):
        run = subprocess.run([DRIVE] + START + list(steps) + ["quit"],
                             cwd=self.scratch, env=env, capture_output=True, text=True, timeout=300)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        return run.stdout

    def saved(self):
        """Every file of the copy, by its path in the copy."""
        files = {}
        for folder, _, names in os.walk(self.app):
            for name in names:
                path = os.path.join(folder, name)
                with open(path, "rb") as file:
                    files[os.path.relpath(path, self.app)] = file.read()
        return files


class TypeDefinitionRoadInTheIde(RoadCopy):

    def test_rename_move_save_all_generate(self):
        picture = os.path.join(self.scratch, "frame.png")
        output = self.drive(self.env, *ROAD, "settle", "rect", "frame", "rect", "pane:3901", "rect", "pane:3903",
                            "png", picture)
        self.assertIn("dialog:title=Service URL Changed", output)
        self.assertIn("dialog:title=Rename", output)
        files = self.saved()
        sample = os.path.join(designed.SAMPLE, "app")
        for name in ("td.xml", "start.jprj", os.path.join("pages", "entry.jfdl")):
            with open(os.path.join(ROAD_REFERENCE, name), "rb") as file:
                self.assertEqual(files.pop(name), file.read(), name)
        # The folder moved whole; the forms without a Button kept their bytes.
        self.assertFalse(os.path.exists(os.path.join(self.app, "forms")))
        for name in ("help.jfdl", "list.jfdl"):
            with open(os.path.join(sample, "forms", name), "rb") as file:
                self.assertEqual(files.pop(os.path.join("pages", name)), file.read(), name)
        for name, data in files.items():
            with open(os.path.join(sample, name), "rb") as file:
                self.assertEqual(data, file.read(), name)
        # No Button tag is left in the moved form.
        form = ET.fromstring(self.saved()[os.path.join("pages", "entry.jfdl")][3:])
        self.assertEqual(form.findall(".//Button"), [])
        self.assertEqual(len(form.findall(".//MyButton")), 2)

        built = os.path.join(self.scratch, "output")
        run = subprocess.run([LUMEMIT, "-A", os.path.join(self.app, "start.jadl"), "-O", built],
                             cwd=self.scratch, env=self.env, capture_output=True, text=True, timeout=180)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        with open(os.path.join(built, "start", "pages", "entry.jfdl.js"), encoding="utf-8-sig") as script:
            generated = script.read()
        self.assertIn("btnSave", generated)
        self.assertFalse(os.path.exists(os.path.join(built, "start", "forms")))

        # The frame from the project tree's window down to the output pane's
        # (the tool bar's Stop follows the generator the save started; the
        # output's lines carry process ids and the scratch path).
        frame = viewpictures.rect_of(output, "frame")
        tree = viewpictures.rect_of(output, "pane:3901")
        messages = viewpictures.rect_of(output, "pane:3903")
        viewpictures.expect_reference(self, picture, (0, tree[1] - frame[1], frame[2] - frame[0], messages[1] - frame[1]),
                                      ROAD_PICTURE)


class TypeDefinitionRoadOnGtk(RoadCopy):
    """The same road on GTK under an X server (xvfb-run)."""

    @unittest.skipUnless(os.environ.get("DISPLAY"), "needs an X display (scripts/test.sh runs it under xvfb-run)")
    def test_the_road_saves_the_headless_bytes(self):
        self.drive(self.env, *ROAD)
        headless = self.saved()
        shutil.rmtree(self.app)
        shutil.copytree(os.path.join(designed.SAMPLE, "app"), self.app)
        env = designed.environment(os.path.join(self.scratch, "home-gtk"))
        env["LUM_WINDOW_BACKEND"] = "gtk"
        env["ASAN_OPTIONS"] = "allocator_may_return_null=1:detect_leaks=0"
        shown = designed.rects(self.drive(env, "rect", "frame", *ROAD))
        self.assertEqual(shown["frame"][:2], (0, 0))
        self.assertEqual(sorted(self.saved()), sorted(headless))
        for name, data in self.saved().items():
            self.assertEqual(data, headless[name], name)

    @unittest.skipUnless(os.environ.get("DISPLAY"), "needs an X display (scripts/test.sh runs it under xvfb-run)")
    def test_the_windows_draw_on_gtk_as_headless(self):
        # The editor on its tabs, the URL question, the rename window after
        # its search and the options dialog, written by the host headless
        # and on GTK (the host's own input): the same pictures.
        names = ("modules", "objects", "services", "update", "service-url", "rename", "options")

        def pictures(backend):
            shutil.rmtree(self.app, ignore_errors=True)
            shutil.copytree(os.path.join(designed.SAMPLE, "app"), self.app)
            files = [os.path.join(self.scratch, "%s-%s.png" % (backend, name)) for name in names]
            steps = ["--backend", backend, "dblclick", "tree:TypeDefinition", "settle"]
            for tab, file in zip(("Modules", "Objects", "Services", "Update"), files):
                steps += ["click", "dialog:2008/" + tab, "settle", "dialogpng", file]
            # Back to Objects for the road; the rename lists the moved
            # form's lines under the copy's path, the same in both runs.
            steps += ["click", "dialog:2008/Objects", "settle"] + ROAD[3:ROAD.index("dialog:1634") - 1]
            steps += ["dialogpng", files[4], "click", "dialog:1634", "click", "dialog:1", "settle", "run", "500", "settle",
                      "dialogpng", files[5], "click", "dialog:1029", "settle",
                      "click", "menu:Tools", "settle", "click", "menu:Tools/Options...", "settle",
                      "dialogpng", files[6], "click", "dialog:1029", "settle"]
            env = dict(self.env)
            env.pop("LUM_WINDOW_BACKEND", None)
            env["ASAN_OPTIONS"] = "allocator_may_return_null=1:detect_leaks=0"
            run = subprocess.run([DRIVE] + steps[:2] + START + steps[2:] + ["quit"], cwd=self.scratch, env=env,
                                 capture_output=True, text=True, timeout=300)
            self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
            shown = []
            for file in files:
                with open(file, "rb") as picture:
                    shown.append(picture.read())
            return shown

        headless = pictures("headless")
        for name, gtk, kept in zip(names, pictures("gtk"), headless):
            self.assertEqual(gtk, kept, "the GTK picture of %s differs (both are in %s)" % (name, self.scratch))

    @unittest.skipUnless(os.environ.get("DISPLAY") and shutil.which("xdotool"),
                         "needs an X display and xdotool (scripts/test.sh runs it under xvfb-run)")
    def test_the_road_by_x_input_saves_the_headless_bytes(self):
        self.drive(self.env, *ROAD)
        headless = self.saved()
        shutil.rmtree(self.app)
        shutil.copytree(os.path.join(designed.SAMPLE, "app"), self.app)
        env = designed.environment(os.path.join(self.scratch, "home-gtk"))
        env.pop("LUM_WINDOW_BACKEND", None)
        env["ASAN_OPTIONS"] = "allocator_may_return_null=1:detect_leaks=0"
        # The host prints where to touch and serves its loop while xdotool
        # clicks and types there; Save All is its command.
        window = ["run", "2500", "settle"]
        targets = ["tree:TypeDefinition", "dialog:grid#14,2", "dialog:2008/Services", "dialog:grid#0,3", "dialog:1",
                   "dialog:1634", "dialog:1", "dialog:1297"]
        steps = ["--backend", "gtk"] + START
        for target in targets:
            steps += ["rect", target] + window
        steps += ["command", "32774", "settle", "quit"]
        host = subprocess.Popen([DRIVE] + steps, cwd=self.scratch, env=env, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, text=True)
        try:
            def rect(name):
                while True:
                    line = host.stdout.readline()
                    if not line:
                        self.fail("the host ended before %s: %s" % (name, host.stderr.read()[-2000:]))
                    key, _, value = line.strip().partition("=")
                    if key == name and value.count(",") == 3:
                        return tuple(int(v) for v in value.split(","))

            def retype(text):
                xdotool("key", "F2")
                time.sleep(0.3)
                xdotool("key", "ctrl+a")
                xdotool("type", "--delay", "30", text)
                xdotool("key", "Return")
                time.sleep(0.3)

            xdotool("mousemove", *centre(rect("tree:TypeDefinition")))
            time.sleep(0.2)
            xdotool("click", "--repeat", 2, "--delay", 80, 1)
            click(*centre(rect("dialog:grid#14,2")))
            retype("MyButton")
            click(*centre(rect("dialog:2008/Services")))
            click(*centre(rect("dialog:grid#0,3")))
            retype("pages/")
            for target in targets[4:]:
                click(*centre(rect(target)))
            host.wait(120)
        finally:
            code, errors = ended(host)
        self.assertEqual(code, 0, errors)
        self.assertEqual(sorted(self.saved()), sorted(headless))
        for name, data in self.saved().items():
            self.assertEqual(data, headless[name], "%s (the copy is in %s)" % (name, self.scratch))


if __name__ == "__main__":
    DRIVE, LUMEMIT = (os.path.abspath(p) for p in sys.argv[1:3])
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:])
