#!/usr/bin/env python3
"""A form, a script and a user object made through the IDE's New commands,
headless, by lumide_drive, in a project the new project wizard made.

First run: the project App1 is made as in test_newproject_drive.py, then
File > New Form names Form0 and adds two layouts from screen templates
on its last page, New Script
names main, and New User-Object makes Customer extending Div. The files
made must equal the fixture folder byte for byte (LUM_UPDATE_REFERENCES=1
writes it anew). Second run: the IDE opens App1.jprj again, the form opens
from the explorer, a Button is dragged from the toolbox onto it, "Save"
typed into its text row and Ctrl+S: the saved form is the fixture's form
with exactly that Button. A third start shows the form with the Button;
then, with the form chosen for the application's child frame in the
explorer's property pane, the generator takes
the project, the generated application starts under the runtime and
lumrun draws the form (pictures lumrun.png, lumetra.png),
and a fourth refuses Add Property on the plain script and makes a style
sheet registered in the form, a theme and an XML file.

    test_newitems_drive.py LUMIDE_DRIVE FIXTURE_FOLDER
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import xml.etree.ElementTree as ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import test_newproject_drive as newproject  # noqa: E402

DRIVE = sys.argv[1] if len(sys.argv) > 1 else "lumide_drive"
FIXTURE = sys.argv[2] if len(sys.argv) > 2 else os.path.join(HERE, "..", "..", "fixtures", "wizards", "newitems")
# The generator, the runner, the runtime under its test driver and the
# least framework's library, from the build.
LUMEMIT = os.environ.get("LUMEMIT", "lumemit")
LUMRUN = os.environ.get("LUMRUN", "lumrun")
LUMETRA_DRIVER = os.environ.get("LUMETRA_DRIVER", "lumetra_driver")
LIBRARY = os.environ.get("LUM_LIBRARY", "lumetra14lib")
MADE = ["Base/Form0.jfdl", "Base/main.jjs", "Base/Customer.jjs", "default_typedef.xml"]


class NewItemsByTheDriver(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="lumide-newitems-")
        shutil.copytree(os.path.join(newproject.SAMPLE, "app"), os.path.join(self.scratch, "app"))
        self.env = newproject.environment(os.path.join(self.scratch, "home"))
        self.location = os.path.join(self.scratch, "projects", "App1")

    def tearDown(self):
        shutil.rmtree(self.scratch, ignore_errors=True)

    def drive(self, steps, boxes=False, close=("quit",)):
        run = subprocess.run([DRIVE, "size", "0,0,1280,1000", "settle"] + steps + list(close), cwd=self.scratch,
                             env=self.env, capture_output=True, text=True, timeout=240)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        if not boxes:
            self.assertNotIn("box:", run.stdout)
        return run.stdout.splitlines()

    def read(self, name):
        with open(os.path.join(self.location, name), "rb") as f:
            return f.read()

    def test_new_form_script_and_user_object_then_a_button_on_the_form(self):
        project = ["open", os.path.join(self.scratch, "app", "start.jadl"), "settle",
                   "key", "ctrl+shift+n", "settle",
                   "click", "dialog:1140", "settle", "key", "DOWN", "key", "ENTER", "settle",
                   "click", "dialog:1144", "type", "App1",
                   "click", "dialog:1126", "key", "ctrl+a", "type", self.location,
                   "click", "dialog:1232", "settle", "click", "dialog:1232", "settle",
                   "click", "dialog:1", "settle"]
        # The base class list is sorted: "D" takes DatePicker, the next
        # entry is Div.
        # The form goes through every page: two tablet templates picked on
        # the layout page (the catalogue gives them no height, so their
        # heights are typed).
        items = ["command", "32950", "settle", "rect", "dialog:title",
                 "click", "dialog:1144", "type", "Form0",
                 "click", "dialog:1232", "settle", "click", "dialog:1232", "settle",
                 "click", "dialog:1650", "settle", "click", "dialog:1232", "settle",
                 "click", "dialog:1831", "settle", "click", "dialog:grid#1,0@6,10", "settle",
                 "click", "dialog:grid#6,0/icon", "settle", "click", "dialog:grid#7,0/icon", "settle",
                 "click", "dialog:1", "settle",
                 "click", "dialog:grid#0,4", "settle", "type", "720", "key", "ENTER", "settle",
                 "click", "dialog:grid#1,4", "settle", "type", "1280", "key", "ENTER", "settle",
                 "click", "dialog:1", "settle", "title",
                 "rect", "tree:Project 'App1'/Base/Form0",
                 "command", "33275", "settle", "rect", "dialog:title",
                 "click", "dialog:1144", "type", "main", "click", "dialog:1", "settle", "title",
                 "command", "32965", "settle", "rect", "dialog:title",
                 "click", "dialog:1228", "settle", "type", "D", "key", "ENTER", "key", "DOWN",
                 "click", "dialog:1124", "type", "Customer", "click", "dialog:1", "settle", "title",
                 "rect", "tree:Project 'App1'/Base/Customer",
                 "rect", "tree:Project 'App1'/TypeDefinition/Components/Customer"]
        lines = self.drive(project + items)
        titles = [line for line in lines if line.startswith("dialog:title=") and line.count(",") != 3]
        self.assertEqual(titles, ["dialog:title=Craete New Form Wizard",
                                  "dialog:title=Create a new Java script file (.jjs)",
                                  "dialog:title=New User-Object"])
        # Each new file opens in its view.
        self.assertEqual([line for line in lines if line.startswith("title=")],
                         ["title=App1 - Form0.jfdl", "title=App1 - main.jjs", "title=App1 - Customer.jjs"])
        # Finish had the new application generated.
        generated = os.path.join(self.scratch, "home", "documents", "lumetra", "outputs", "App1", "start.json")
        self.assertTrue(os.path.isfile(generated), "\n".join(lines))
        for tree in ("Base/Form0", "Base/Customer", "TypeDefinition/Components/Customer"):
            self.assertTrue(any(line.startswith("tree:Project 'App1'/%s=" % tree) for line in lines), tree)
        if os.environ.get("LUM_UPDATE_REFERENCES") == "1":
            os.makedirs(os.path.join(FIXTURE, "Base"), exist_ok=True)
            for name in MADE:
                shutil.copyfile(os.path.join(self.location, name), os.path.join(FIXTURE, name))
        for name in MADE:
            with open(os.path.join(FIXTURE, name), "rb") as f:
                self.assertEqual(self.read(name), f.read(), name)
        layouts = ElementTree.fromstring(self.read("Base/Form0.jfdl")).findall("Form/Layouts/Layout")
        self.assertEqual([layout.get("name") for layout in layouts], [None, "tablet_HD720_L", "tablet_HD720_P"])
        # The position page was shown: the form's units are kept in the
        # project's environment file (the defaults, as none was changed).
        entries, options = [], []
        for root, dirs, names in os.walk(os.path.join(self.scratch, "home")):
            if os.path.basename(root) == "ProjectEnvironment":
                for name in names:
                    environment = ElementTree.parse(os.path.join(root, name)).getroot()
                    if environment.get("projectpath") == os.path.join(self.location, "App1.jprj"):
                        entries += environment.findall("Services/Service[@id='Base']/FDL")
                        options += environment.findall("Options")
        units = {"left": "%", "top": "px", "width": "%", "height": "px", "right": "%", "bottom": "px"}
        self.assertEqual([entry.attrib for entry in entries],
                         [dict(units, url=os.path.join(self.location, "Base", "Form0.jfdl"))])
        # " Save position in options." was ticked: they are the defaults too.
        self.assertEqual(len(options), 1)
        self.assertEqual({name: options[0].get(name) for name in units}, units)

        project_file = os.path.join(self.location, "App1.jprj")
        form = "tree:Project 'App1'/Base/Form0"
        self.drive(["open", project_file, "settle", "dblclick", form, "settle", "command", "3904", "settle",
                    "drag", "toolbox:Button", "form@100,100", "settle",
                    "click", "property:text", "settle", "type", "Save", "key", "ENTER", "settle",
                    "key", "ctrl+s", "settle"])
        saved = self.read("Base/Form0.jfdl")
        lint = subprocess.run(["xmllint", "--noout", "-"], input=saved, capture_output=True)
        self.assertEqual(lint.returncode, 0, lint.stderr)
        with open(os.path.join(FIXTURE, "Base", "Form0.jfdl"), "rb") as f:
            made = f.read()
        button = ElementTree.fromstring(saved).find("Form/Layouts/Layout/Button")
        self.assertIsNotNone(button, saved)
        self.assertEqual(button.attrib, {"id": "Button00", "taborder": "0", "text": "Save", "left": "100",
                                         "top": "100", "width": "120", "height": "50"})
        # The fixture's form with exactly that Button in its default layout.
        line = [text for text in saved.split(b"\n") if b"<Button " in text]
        self.assertEqual(len(line), 1, saved)
        default = b'      <Layout width="1024" height="768"'
        expected = made.replace(default + b"/>\n", default + b">\n" + line[0] + b"\n      </Layout>\n")
        self.assertEqual(saved, expected)

        lines = self.drive(["open", project_file, "settle", "dblclick", form, "settle", "rect", button.get("id")])
        self.assertTrue(any(line.startswith(button.get("id") + "=") for line in lines), lines)

        self.generate_and_run()

        # The explorer's Add > Property on the new script; then a new style
        # sheet registered in the form, which is not open: the
        # form gains the sheet's reference and is saved by Yes in the
        # save-all list as the IDE closes.
        script = "tree:Project 'App1'/Base/main"
        lines = self.drive(["open", project_file, "settle",
                            "answer", "ok", "click", script, "settle", "rclick", script, "settle",
                            "click", "menu:Add", "settle", "click", "menu:Add/Property", "settle", "title",
                            "command", "33273", "settle", "rect", "dialog:title",
                            "click", "dialog:1144", "type", "look", "click", "dialog:1651", "settle",
                            "click", "dialog:1781", "settle", "key", "DOWN", "key", "ENTER", "settle",
                            "click", "dialog:1", "settle", "title",
                            "command", "34607", "settle", "rect", "dialog:title",
                            "click", "dialog:1144", "type", "blue", "click", "dialog:1", "settle", "title",
                            "command", "33274", "settle", "rect", "dialog:title",
                            "click", "dialog:1144", "type", "data", "click", "dialog:1", "settle", "title"],
                           boxes=True, close=("quit", "rect", "dialog:title", "click", "dialog:1"))
        # Add Property on the script, which declares no class, says so and
        # opens the script.
        self.assertIn("box: Message: Property can not be added. because the file is not userobject.", lines)
        self.assertEqual([line for line in lines if line.startswith("title=")][0], "title=App1 - main.jjs")
        # A theme goes beside the project file and into its Themes; an XML
        # file into the service's folder; each opens.
        for kind, title in (("Cascading Style Sheet (.css)", "look.css"), ("JTheme file (.jtheme)", "blue.jtheme"),
                            ("XML file (.xml)", "data.xml")):
            self.assertIn("dialog:title=Create a new " + kind, lines)
            self.assertIn("title=App1 - " + title, lines)
        self.assertEqual(self.read("Base/data.xml"), b"")
        self.assertGreater(len(self.read("blue.jtheme")), 0)
        themes = ElementTree.fromstring(self.read("App1.jprj")).findall("Themes//Theme")
        self.assertIn("blue.jtheme", [theme.get("url") for theme in themes])
        self.assertEqual(self.read("Base/look.css"), b"")
        self.assertEqual(self.read("Base/Form0.jfdl"),
                         saved.replace(b"    </Layouts>\n", b'    </Layouts>\n    <Style url="Base::look.css"/>\n'))

    def generate_and_run(self):
        """The project as made runs: with Form0 in its child frame, the
        generator takes it and the generated application shows the form
        under the runtime, and lumrun draws it from the definition."""
        adl = os.path.join(self.location, "App1.jadl")
        # The child frame's rows edited in the explorer's property pane:
        # Save All writes them into the application's file.
        frame = "tree:Project 'App1'/ADL 'App1'"
        self.drive(["open", os.path.join(self.location, "App1.jprj"), "settle", "click", frame + "@-8,8", "settle",
                    "click", frame + "/MainFrame@-8,8", "settle", "click", frame + "/MainFrame/childframe", "settle",
                    "click", "property:formurl", "settle", "type", "Base::Form0.jfdl", "key", "ENTER", "settle",
                    "click", "property:titletext", "settle", "type", "Orders", "key", "ENTER", "settle",
                    "command", "32774", "settle"])
        with open(adl, "rb") as f:
            text = f.read()
        self.assertIn(b'<ChildFrame id="childframe" formurl="Base::Form0.jfdl" showtitlebar="false" '
                      b'showstatusbar="false" openeffect="" closeeffect="" titletext="Orders"/>', text)
        out = os.path.join(self.scratch, "generated")
        made = subprocess.run([LUMEMIT, "-A", adl, "-O", out], cwd=self.scratch, env=self.env, capture_output=True,
                              text=True, timeout=120)
        self.assertEqual(made.returncode, 0, made.stdout + made.stderr)
        # The default type definition's modules name the shipped component
        # scripts: the standard components' and the grid's.
        with open(os.path.join(out, "App1", "start.json"), encoding="utf-8-sig") as f:
            start = json.load(f)
        self.assertEqual(start["runtime"]["component"],
                         ["./lumetra14lib/component/%s.js" % name
                          for name in ("Div", "Button", "Combo", "CheckBox", "Edit", "MaskEdit", "Tab", "Radio",
                                       "Calendar", "Static", "Grid")])
        generated = os.path.join(self.scratch, "generated.png")
        said = self.run_generated(os.path.join(out, "App1", "start.json"), generated)
        self.assertNotIn("Uncaught", said)
        self.assertNotIn("not in the least framework", said)
        shots = os.path.join(self.scratch, "shots")
        run = subprocess.run([LUMRUN, "--png", shots, "--seconds", "0", adl], cwd=self.scratch, env=self.env,
                             capture_output=True, text=True, timeout=120)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertEqual(run.stdout, "png: %s\n" % os.path.join(shots, "mainframe.png"))
        # The main frame's title bar with the frame's and the form's
        # titles, the form with the Button "Save" at 100,100, the status
        # bar.
        for picture, reference in ((os.path.join(shots, "mainframe.png"), "lumrun.png"), (generated, "lumetra.png")):
            if os.environ.get("LUM_UPDATE_REFERENCES") == "1":
                shutil.copyfile(picture, os.path.join(FIXTURE, reference))
            with open(picture, "rb") as made_picture, open(os.path.join(FIXTURE, reference), "rb") as expected:
                self.assertTrue(made_picture.read() == expected.read(), "%s differs from %s" % (picture, reference))

    def run_generated(self, start, picture):
        """Runs the generated start file under the runtime until its main
        window's picture is written (the application itself never ends);
        what it said."""
        said = os.path.join(self.scratch, "runtime.txt")
        with open(said, "w") as output:
            runtime = subprocess.Popen([LUMETRA_DRIVER, "--png", picture, "--", "-K", "app1", "-S", "file://" + start,
                                        "-FJ", os.path.join(LIBRARY, "framework") + "/",
                                        "-CJ", os.path.join(LIBRARY, "component") + "/"],
                                       cwd=self.scratch, env=self.env, stdout=output, stderr=subprocess.STDOUT)
        try:
            deadline = time.monotonic() + 90
            while runtime.poll() is None and time.monotonic() < deadline and not self.written(picture):
                time.sleep(0.1)
        finally:
            runtime.kill()
            runtime.wait()
        with open(said) as f:
            text = f.read()
        self.assertTrue(self.written(picture), text)
        return text

    @staticmethod
    def written(picture):
        """Whether the PNG is there up to its end chunk."""
        try:
            with open(picture, "rb") as f:
                return f.read().endswith(b"IEND\xaeB`\x82")
        except OSError:
            return False

if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
