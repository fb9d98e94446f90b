#!/usr/bin/env python3
"""The orders sample designed in the IDE, headless, as a user does it: on a
scratch copy of the sample the IDE (lumide_drive, the IDE under a script of
steps with mouse and key input through the window back end) opens
start.jadl as a project and forms/entry.jfdl in the form designer; a click
on edtCustomer selects it and the property grid shows it; its value and
width are typed into the grid's rows; btnSave is dragged 16 pixels to the
right; a Static is dragged from the toolbox onto the form; Ctrl+S saves. A second start
of the IDE shows the four changes and has no undo history. Then lumrun
runs the saved sample against its server (its picture against the
reference kept here), and lumemit generates it into a folder whose
start.json the runtime host loads with the least framework (-FJ, -CJ),
its main window's picture against reference/generated.png.

    test_ide_drive.py DRIVE LUMRUN LUMEMIT LUMETRA_DRIVER LIBRARY

LIBRARY is the build's lumetra14lib/ (the least framework). The pictures
are drawn with the bundled font set (FONTCONFIG_FILE, which CTest sets);
LUM_UPDATE_REFERENCES=1 writes the reference anew from this run (look at
it before committing it).
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLE = os.path.dirname(HERE)
REFERENCE = os.path.join(HERE, "reference", "designed.png")
GENERATED = os.path.join(HERE, "reference", "generated.png")
DRIVE = LUMRUN = LUMEMIT = LUMETRA = LIBRARY = None

# The frame is made larger first, so that the form shows down to its
# buttons; its corner at the screen's top left.
OPEN = ["settle", "size", "0,0,1280,1000", "settle", "open", "app/start.jadl", "settle",
        "open", "app/forms/entry.jfdl", "settle"]
# The Edit's "text" row is read-only in the grid (the engine derives it
# from "value"), so the customer gets its value typed.
DESIGN = ["click", "edtCustomer", "settle", "rect", "property:value",
          "click", "property:value", "settle", "type", "ACME Corp", "key", "ENTER", "settle",
          "click", "property:width", "settle", "type", "240", "key", "ENTER", "settle",
          "drag", "btnSave", "by", "16,0", "settle",
          "command", "3904", "settle", "drag", "toolbox:Static", "form@126,398", "settle",
          "key", "ctrl+s", "settle"]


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


def rects(output):
    found = {}
    for line in output.splitlines():
        name, sign, numbers = line.partition("=")
        if sign and numbers.count(",") == 3:
            found[name] = tuple(int(n) for n in numbers.split(","))
    return found


def strip(tree):
    """The element tree without the text between elements."""
    for element in tree.iter():
        if element.text is not None and not element.text.strip():
            element.text = None
        element.tail = None
    return tree


def element_text(element):
    return ET.tostring(element, encoding="unicode")


class IdeDesignsTheSample(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="lumide-designed-")
        shutil.copytree(os.path.join(SAMPLE, "app"), os.path.join(self.scratch, "app"))
        self.env = environment(os.path.join(self.scratch, "home"))
        self.form = os.path.join(self.scratch, "app", "forms", "entry.jfdl")

    def tearDown(self):
        shutil.rmtree(self.scratch, ignore_errors=True)

    def drive(self, steps):
        run = subprocess.run([DRIVE] + steps + ["quit"], cwd=self.scratch, env=self.env, capture_output=True,
                             text=True, timeout=240)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        return run.stdout

    def expected_form(self):
        """The sample's form with the four changes, as the designer writes
        them: the Static takes the next free id, the next tab order and its
        class's default size, its corner where it was dropped."""
        tree = strip(ET.parse(os.path.join(SAMPLE, "app", "forms", "entry.jfdl")).getroot())
        form = tree.find("Form")
        customer = form.find(".//Edit[@id='edtCustomer']")
        customer.set("width", "240")
        customer.set("value", "ACME Corp")
        # 16 pixels to the right of 230, and 2 more: the designer's magnet
        # holds the button there, as it does under the user's hand.
        form.find(".//Button[@id='btnSave']").set("left", "248")
        layout = form.find("Layout")
        ET.SubElement(layout, "Static", {"id": "Static00", "taborder": "4", "text": "Static00", "left": "126",
                                         "top": "398", "width": "120", "height": "60"})
        return tree

    def test_design_save_restart_run_and_generate(self):
        before = self.drive(OPEN + DESIGN)
        self.assertIn("property:value=", before)
        with open(self.form, "rb") as saved:
            data = saved.read()
        self.assertTrue(data.startswith(b"\xEF\xBB\xBF"), data[:16])
        written = strip(ET.fromstring(data[3:]))
        self.assertEqual(element_text(written), element_text(self.expected_form()))

        # A second start: the form opens with the changes on the canvas,
        # and Undo has nothing to take back (the view stays unmodified, so
        # a second Ctrl+S writes nothing).
        after = rects(self.drive(OPEN + ["rect", "form", "rect", "btnSave", "rect", "Static00", "rect", "edtCustomer",
                                         "click", "btnSave", "settle", "key", "ctrl+z", "settle",
                                         "key", "ctrl+s", "settle"]))
        left, top = after["form"][0], after["form"][1]
        self.assertEqual(after["btnSave"], (left + 248, top + 398, left + 358, top + 428))
        self.assertEqual(after["Static00"], (left + 126, top + 398, left + 246, top + 458))
        self.assertEqual(after["edtCustomer"][2] - after["edtCustomer"][0], 240)
        with open(self.form, "rb") as again:
            self.assertEqual(again.read(), data, "the restart had no undo history to replay")

        self.run_lumrun()
        self.generate_and_load()

    def test_refreshing_the_shown_project_reopens_it(self):
        # The property pane shows the project item when Refresh (32912)
        # reopens the project: the pane lets it go with the old tree.
        project = "tree:Project 'start'"
        shown = self.drive(OPEN[:OPEN.index("app/start.jadl") + 2] +
                           ["click", project, "settle", "command", "32912", "settle", "rect", project])
        self.assertIn(project + "=", shown)

    @unittest.skipUnless(os.environ.get("DISPLAY"), "needs an X display (scripts/test.sh runs it under xvfb-run)")
    def test_gtk_the_same_design_saves_the_same_bytes(self):
        # The driver on the GTK back end: its rectangles are the screen's
        # and its input goes through the GTK windows; the saved form is the
        # headless run's, byte for byte, and lumetra's picture of the
        # generated sample is the headless one.
        self.drive(OPEN + DESIGN)
        with open(self.form, "rb") as saved:
            headless = saved.read()
        shutil.rmtree(os.path.join(self.scratch, "app"))
        shutil.copytree(os.path.join(SAMPLE, "app"), os.path.join(self.scratch, "app"))
        self.env = environment(os.path.join(self.scratch, "home-gtk"))
        self.env["LUM_WINDOW_BACKEND"] = "gtk"
        self.env["ASAN_OPTIONS"] = "allocator_may_return_null=1:detect_leaks=0"
        shown = rects(self.drive(OPEN + ["rect", "frame"] + DESIGN))
        self.assertEqual(shown["frame"][:2], (0, 0))
        with open(self.form, "rb") as saved:
            self.assertEqual(saved.read(), headless)
        # The runtime host draws the generated sample's main window in a GTK
        # window as it does headless.
        self.generate_and_load()

    def run_lumrun(self, reference=REFERENCE, kept_name="lumide-designed-mainframe.png"):
        """lumrun runs the copy in self.scratch against the sample's server;
        its main window's picture against reference."""
        server = subprocess.Popen([sys.executable, os.path.join(SAMPLE, "server.py"), "--port", "0", "--db",
                                   os.path.join(self.scratch, "orders.db"), "--app", os.path.join(self.scratch, "app")],
                                  stdout=subprocess.PIPE, text=True)
        try:
            line = server.stdout.readline().strip()
            self.assertTrue(line.startswith("READY http://127.0.0.1:"), line)
            base = line.split(" ", 1)[1]
            shots = os.path.join(self.scratch, "shots")
            run = subprocess.run([LUMRUN, "--png", shots, "--seconds", "0", base + "app/start.jadl"],
                                 cwd=self.scratch, env=self.env, capture_output=True, text=True, timeout=180)
            self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        finally:
            server.stdout.close()
            server.terminate()
            try:
                server.wait(timeout=5)
            except subprocess.TimeoutExpired:
                server.kill()
                server.wait()
        self.compare_picture(os.path.join(shots, "mainframe.png"), reference, kept_name, "lumrun's")

    def generate_and_load(self):
        output = os.path.join(self.scratch, "output")
        run = subprocess.run([LUMEMIT, "-A", os.path.join(self.scratch, "app", "start.jadl"), "-O", output],
                             cwd=self.scratch, env=self.env, capture_output=True, text=True, timeout=180)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        start = os.path.join(output, "start", "start.json")
        self.assertTrue(os.path.isfile(start), run.stdout + run.stderr)
        with open(os.path.join(output, "start", "forms", "entry.jfdl.js"), encoding="utf-8-sig") as script:
            generated = script.read()
        for change in ("Static00", "ACME Corp", "248", "240"):
            self.assertIn(change, generated)
        # The runtime host loads the start file with the least framework, as
        # the IDE's launch points it there, and draws the main window: the
        # frame set's two forms, the entry form with the four changes. Its
        # driver writes the picture once it has settled; the application
        # has no way out of its own, so the test ends it then.
        picture = os.path.join(self.scratch, "lumetra.png")
        said_path = os.path.join(self.scratch, "lumetra.txt")
        with open(said_path, "w") as said_file:
            host = subprocess.Popen([LUMETRA, "--png", picture, "--", "-K", "start", "-S", "file://" + start,
                                     "-FJ", os.path.join(LIBRARY, "framework") + "/",
                                     "-CJ", os.path.join(LIBRARY, "component") + "/"],
                                    cwd=self.scratch, env=self.env, stdout=said_file, stderr=subprocess.STDOUT)
            try:
                written = self.wait_for_png(picture, host, 120)
            finally:
                if host.poll() is None:
                    host.terminate()
                try:
                    host.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    host.kill()
                    host.wait()
        with open(said_path, encoding="utf-8", errors="replace") as said_file:
            said = said_file.read()
        self.assertTrue(written, "lumetra wrote no picture of its main window: " + said)
        # (Its own lines are buffered and go with it; the window layer says
        # at once when it falls back to the headless back end.)
        self.assertNotIn("using the headless back end", said)
        self.assertNotIn("not in the least framework", said)
        self.assertNotIn("Uncaught", said)
        self.compare_picture(picture, GENERATED, "lumetra-generated-mainframe.png", "lumetra's")

    @staticmethod
    def wait_for_png(picture, process, seconds):
        """True once the picture is whole (its IEND chunk written)."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if os.path.isfile(picture):
                with open(picture, "rb") as shown:
                    if shown.read().endswith(b"IEND\xaeB`\x82"):
                        return True
            if process.poll() is not None:
                return False
            time.sleep(0.2)
        return False

    def compare_picture(self, picture, reference, kept_name, whose):
        if os.environ.get("LUM_UPDATE_REFERENCES") == "1":
            shutil.copyfile(picture, reference)
        with open(picture, "rb") as shown, open(reference, "rb") as kept:
            same = shown.read() == kept.read()
        if not same:
            kept_copy = os.path.join(tempfile.gettempdir(), kept_name)
            shutil.copyfile(picture, kept_copy)
            self.fail("%s picture differs from %s (kept as %s)" % (whose, reference, kept_copy))

if __name__ == "__main__":
    DRIVE, LUMRUN, LUMEMIT, LUMETRA, LIBRARY = (os.path.abspath(p) for p in sys.argv[1:6])
    unittest.main(argv=[sys.argv[0]] + sys.argv[6:])
