#!/usr/bin/env python3
"""A dataset dragged from the project explorer onto the list form's grid,
in the whole IDE, as a user does it.

On a scratch copy of the orders sample the IDE (lumide_drive) opens
start.jadl as a project and forms/list.jfdl in the form designer, drags a
dataset's project-tree item onto grdOrders and saves with Ctrl+S: the grid
is bound at once, its binddataset the dataset's id and its Formats the ones
the grid makes from the dataset's columns, the rest of the form as it was.
Edit > Undo and a save write the form of before, byte for byte as the
designer writes it (the bytes of a save after a move of stTitle and its
undo); Edit > Redo and a save the bound form's bytes again. Both a global dataset
(dsTotals) and one of the form's own (dsCategory) are dragged.

The same drag by real X input on the GTK back end (xdotool, under an X
server) saves the headless run's bytes, and so does its Undo.

    test_ide_drop.py DRIVE [TEST...]

The fonts are the bundled set (FONTCONFIG_FILE, which CTest sets).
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
import test_ide_drive as designed  # noqa: E402  (the sample's copy, environment and tree helpers)
import test_ide_gtk as xinput  # noqa: E402  (xdotool's clicks and drags)

DRIVE = None
LIST = os.path.join("app", "forms", "list.jfdl")
OPEN_PROJECT = designed.OPEN[:designed.OPEN.index("app/forms/entry.jfdl") - 1]
OPEN = OPEN_PROJECT + ["open", LIST, "settle"]
MENU = {"Undo": ["click", "menu:Edit", "settle", "click", "menu:Edit/Undo", "settle"],
        "Redo": ["click", "menu:Edit", "settle", "click", "menu:Edit/Redo", "settle"]}
SAVE = ["key", "ctrl+s", "settle"]
# The datasets dragged: the project-tree item, the dataset's id and its
# columns in order.
CASES = [
    ("tree:dsTotals", "dsTotals", ["category", "amount", "orders", "name"]),
    ("tree:list/Objects/dsCategory", "dsCategory", ["code", "name"]),
]


def formats_of(columns):
    """The Formats the grid makes for a dataset of these columns: one
    column of 80 pixels each, a head row of the column ids and a body row
    bound to them."""
    formats = ET.Element("Formats")
    format_ = ET.SubElement(formats, "Format", {"id": "default"})
    cols = ET.SubElement(format_, "Columns")
    for _ in columns:
        ET.SubElement(cols, "Col", {"size": "80"})
    rows = ET.SubElement(format_, "Rows")
    ET.SubElement(rows, "Row", {"band": "head", "size": "24"})
    ET.SubElement(rows, "Row", {"band": "body", "size": "24"})
    for band, text in (("head", "%s"), ("body", "bind:%s")):
        element = ET.SubElement(format_, "Band", {"id": band})
        for i, column in enumerate(columns):
            ET.SubElement(element, "Cell", {"col": str(i), "disptype": "normal", "text": text % column})
    return formats


def tree_of(data):
    assert data.startswith(b"\xEF\xBB\xBF"), data[:16]
    return designed.strip(ET.fromstring(data[3:]))


def original():
    return designed.strip(ET.parse(os.path.join(designed.SAMPLE, LIST)).getroot())


def rect_line(test, process, name):
    """The rectangle the IDE prints for name next (other lines skipped)."""
    while True:
        line = process.stdout.readline()
        if not line:
            process.wait(60)
            test.fail("the IDE ended before %s: %s" % (name, process.stderr.read()[-2000:]))
        key, _, value = line.strip().partition("=")
        if key == name:
            return tuple(int(v) for v in value.split(","))


class Host:
    """The IDE under lumide_drive, its saves taken one by one: after each
    save the host prints the form's rectangle and waits until the test has
    read the file."""

    def __init__(self, test, folder, env, steps, saves):
        self.test = test
        self.folder = folder
        self.marks = [os.path.join(folder, "read%d" % n) for n in range(saves)]
        words = []
        for n, part in enumerate(steps):
            words += part
            if n < saves:
                words += ["rect", "form", "wait", self.marks[n]]
        self.process = subprocess.Popen([DRIVE] + words + ["quit"], cwd=folder, env=env, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, text=True)

    def line(self, name):
        return rect_line(self.test, self.process, name)

    def saves(self):
        """Each save's bytes in turn."""
        for mark in self.marks:
            self.line("form")
            with open(os.path.join(self.folder, LIST), "rb") as saved:
                yield saved.read()
            with open(mark, "w"):
                pass

    def finish(self):
        try:
            self.process.wait(120)
        finally:
            if self.process.poll() is None:
                self.process.kill()
                self.process.wait()
        errors = self.process.stderr.read()
        self.process.stdout.close()
        self.process.stderr.close()
        self.test.assertEqual(self.process.returncode, 0, errors[-2000:])


class DatasetDroppedOnTheGrid(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="lumide-drop-")
        self.passed = False

    def tearDown(self):
        # A failed run's copies and screen stay for a look (any run's with
        # LUM_KEEP_PICTURES=1).
        if self.passed and not os.environ.get("LUM_KEEP_PICTURES"):
            shutil.rmtree(self.scratch, ignore_errors=True)

    def copy(self, name):
        folder = os.path.join(self.scratch, name)
        shutil.copytree(os.path.join(designed.SAMPLE, "app"), os.path.join(folder, "app"))
        return folder, designed.environment(os.path.join(folder, "home"))

    def design(self, name, steps, saves):
        folder, env = self.copy(name)
        host = Host(self, folder, env, steps, saves)
        try:
            written = list(host.saves())
        finally:
            for mark in host.marks:
                with open(mark, "w"):
                    pass
            host.finish()
        return written

    def before_bytes(self):
        """The form as the designer writes it unchanged: a move of stTitle
        saved, then undone and saved again."""
        return self.design("before", [OPEN + ["drag", "stTitle", "by", "16,0", "settle"] + SAVE, MENU["Undo"] + SAVE],
                           2)[1]

    def test_a_dataset_dropped_on_the_grid_is_bound_and_one_undo_gives_the_form_back(self):
        before = self.before_bytes()
        self.assertEqual(designed.element_text(tree_of(before)), designed.element_text(original()))
        for item, dataset, columns in CASES:
            with self.subTest(dataset=dataset):
                bound, undone, redone = self.design(
                    dataset, [OPEN + ["drag", item, "grdOrders", "settle"] + SAVE, MENU["Undo"] + SAVE,
                              MENU["Redo"] + SAVE], 3)
                expected = original()
                grid = expected.find(".//Grid[@id='grdOrders']")
                grid.set("binddataset", dataset)
                grid.remove(grid.find("Formats"))
                grid.insert(0, formats_of(columns))
                self.assertEqual(designed.element_text(tree_of(bound)), designed.element_text(expected))
                self.assertEqual(undone, before)
                self.assertEqual(redone, bound)
        self.passed = True

    def bound_on_gtk(self, item):
        """The drag, its save, Edit > Undo and its save by real X input on
        the GTK back end; the two saves' bytes."""
        folder, env = self.copy("gtk")
        env.pop("LUM_WINDOW_BACKEND", None)
        env["ASAN_OPTIONS"] = "allocator_may_return_null=1:detect_leaks=0"
        window = xinput.WINDOW
        steps = (["--backend", "gtk"] + OPEN_PROJECT + ["rect", "tree:Form/list"] + window +
                 ["rect", item, "rect", "grdOrders"] + window + ["rect", "canvas"] + window +
                 ["rect", "menu:Edit"] + window + ["rect", "menu:Edit/Undo"] + window + ["rect", "canvas"] + window +
                 ["quit"])
        host = subprocess.Popen([DRIVE] + steps, cwd=folder, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                text=True)
        saves = []
        try:
            def rect(name):
                return rect_line(self, host, name)

            def save():
                canvas = rect("canvas")
                xdotool_key_at(canvas[2] - 40, canvas[3] - 40, "ctrl+s")
                with open(os.path.join(folder, LIST), "rb") as saved:
                    saves.append(saved.read())

            x, y = xinput.centre(rect("tree:Form/list"))
            xinput.xdotool("mousemove", x, y)
            time.sleep(0.2)
            xinput.xdotool("click", "--repeat", 2, "--delay", 80, 1)
            time.sleep(0.4)
            dragged = xinput.centre(rect(item))
            xinput.drag(dragged, xinput.centre(rect("grdOrders")))
            save()
            xinput.click(*xinput.centre(rect("menu:Edit")))
            xinput.click(*xinput.centre(rect("menu:Edit/Undo")))
            save()
            subprocess.run(["import", "-window", "root", os.path.join(self.scratch, "gtk.png")], timeout=60)
            host.wait(120)
        finally:
            if host.poll() is None:
                host.kill()
                host.wait()
        errors = host.stderr.read()
        host.stdout.close()
        host.stderr.close()
        self.assertEqual(host.returncode, 0, errors[-2000:])
        return saves

    @unittest.skipUnless(os.environ.get("DISPLAY") and shutil.which("xdotool") and shutil.which("import"),
                         "needs an X display, xdotool and ImageMagick (scripts/test.sh runs it under xvfb-run)")
    def test_the_drop_by_x_input_saves_the_headless_bytes(self):
        item, dataset, _ = CASES[0]
        expected = self.design("headless", [OPEN + ["drag", item, "grdOrders", "settle"] + SAVE, MENU["Undo"] + SAVE],
                               2)
        self.assertIn(b'binddataset="%s"' % dataset.encode(), expected[0])
        saves = self.bound_on_gtk(item)
        self.assertEqual(saves, expected,
                         "the GTK run saved other bytes (both copies and the screen are in %s)" % self.scratch)
        self.passed = True


def xdotool_key_at(x, y, key):
    """A key pressed with the pointer over x, y (there is no window
    manager: keys go to the window under the pointer), and a moment for
    the save it starts."""
    xinput.xdotool("mousemove", x, y)
    time.sleep(0.2)
    xinput.xdotool("key", key)
    time.sleep(0.8)


if __name__ == "__main__":
    DRIVE = os.path.abspath(sys.argv.pop(1))
    unittest.main()
