#!/usr/bin/env python3
"""The global dataset view in the IDE, headless, as a user works it, on a
scratch copy of the orders sample (lumide_drive):

1. the project opened, a double click on the tree's Datasets item lists
   the sample's datasets; Add makes Dataset0; the first dataset copied and
   pasted beside itself is dsOrders0; the fixture imported (its DSORDERS
   beside dsOrders becomes DSORDERS_0, its Variable fails); every dataset
   selected and exported; Ctrl+S; a form opened and the copied dataset
   pasted into it shows in its invisible-object pane;
2. a project without datasets: a dataset inserted from the tree's context
   menu, deleted again with the Delete key, the export imported, Ctrl+S:
   its datasets are the first project's, byte for byte;
3. Ctrl+Z and Ctrl+Y in the view: a paste undone and redone, a delete
   undone; the tree, the list and the saved file follow each step.

    test_globalds_drive.py DRIVE
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.dom.minidom

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import viewpictures  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLE = os.path.join(HERE, "..", "..", "..", "..", "samples", "orders", "app")
FIXTURE = os.path.join(HERE, "fixtures", "import.xml")
FONTS = os.path.join(HERE, "..", "..", "..", "..", "lumcore", "tests", "fonts", "fonts.conf")
NAMESPACE = "http://www.lumetra.org/platform/dataset"
DRIVE = None
# A dataset element of the saved file: one line when empty, else up to
# its closing tag at the same indent.
DATASET = re.compile(r"^  <(?:Dataset|FilteredDataset)\b[^>\n]*/>$|^  <(Dataset|FilteredDataset)\b[^>\n]*[^/]>$.*?^  </\1>$",
                     re.S | re.M)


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


def datasets_of(path):
    with open(path, encoding="utf-8-sig") as file:
        return [match.group(0) for match in DATASET.finditer(file.read())]


def ids_of(blocks):
    return [re.search(r'id="([^"]*)"', block).group(1) for block in blocks]


class GlobalDatasetDrive(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="lum-globalds-")
        self.addCleanup(shutil.rmtree, self.work, True)

    def project(self, name, strip=False):
        folder = os.path.join(self.work, name)
        shutil.copytree(SAMPLE, folder)
        if strip:
            globals_path = os.path.join(folder, "globals.xml")
            with open(globals_path, encoding="utf-8") as file:
                text = file.read()
            with open(globals_path, "w", encoding="utf-8") as file:
                file.write(re.sub(r"\s*<Dataset\b.*?</Dataset>", "", text, flags=re.S))
        return folder

    def drive(self, steps):
        run = subprocess.run([DRIVE] + steps, cwd=self.work, env=environment(os.path.join(self.work, "home")),
                             capture_output=True, text=True, timeout=280)
        self.assertEqual(run.returncode, 0, run.stdout[-2000:] + run.stderr[-3000:])
        return run.stdout

    def test_add_paste_import_export_and_back_again(self):
        first = self.project("first")
        exported = os.path.join(self.work, "all")
        shown = os.path.join(self.work, "datasets.png")
        out = self.drive(["settle", "size", "0,0,1280,900", "settle", "open", "first/start.jadl", "settle",
                          "dblclick", "tree:Datasets", "settle", "click", "grid:1,0", "settle",
                          "rect", "canvas", "png", shown,
                          "click", "button:Add a new Dataset", "settle",
                          "click", "grid:0,0", "key", "ctrl+c", "key", "ctrl+v", "settle",
                          "file", FIXTURE, "click", "button:Import Datasets", "settle",
                          "click", "grid:0,0", "click", "shift+grid:5,0", "settle",
                          "file", exported, "click", "button:Export Datasets", "settle",
                          "key", "ctrl+s", "settle", "output",
                          "dblclick", "tree:Project 'start'/Form/entry", "settle", "click", "form", "key", "ctrl+v",
                          "settle", "rect", "object:dsOrders", "key", "ctrl+s", "settle", "quit"])
        # The sample's datasets listed, the second shown in the editor.
        viewpictures.expect_reference(self, shown, viewpictures.rect_of(out, "canvas"),
                                      os.path.join(HERE, "expected", "datasets.png"))
        lines = [line for line in out.splitlines() if line.startswith("output: ")]
        self.assertIn("output: Import dataset : Success 2, Fail 1, Total 3.", lines)
        self.assertIn('output: Export dataset : "%s.xml"' % exported, lines)
        self.assertRegex(out, r"object:dsOrders=\d+,\d+,\d+,\d+")

        expected = ["dsOrders", "dsTotals", "Dataset0", "dsOrders0", "DSORDERS_0", "dsRegions"]
        saved = datasets_of(os.path.join(first, "globals.xml"))
        self.assertEqual(ids_of(saved), expected)
        lint = subprocess.run(["xmllint", "--noout", os.path.join(first, "globals.xml")], capture_output=True, text=True)
        self.assertEqual(lint.returncode, 0, lint.stderr)

        document = xml.dom.minidom.parse(exported + ".xml")
        root = document.documentElement
        self.assertEqual(root.tagName, "Root")
        self.assertEqual(root.getAttribute("xmlns"), NAMESPACE)
        self.assertEqual([child.getAttribute("id") for child in root.childNodes if child.nodeType == child.ELEMENT_NODE],
                         expected)

        # The export brought into a project without datasets.
        second = self.project("second", strip=True)
        self.assertEqual(datasets_of(os.path.join(second, "globals.xml")), [])
        self.drive(["settle", "size", "0,0,1280,900", "settle", "open", "second/start.jadl", "settle",
                    "rclick", "tree:GlobalVariables", "settle", "click", "menu:Insert GlobalVariables Item", "settle",
                    "click", "menu:Insert GlobalVariables Item/Dataset", "settle",
                    "click", "grid:0,0", "key", "DELETE", "settle",
                    "file", exported + ".xml", "click", "button:Import Datasets", "settle",
                    "key", "ctrl+s", "settle", "quit"])
        self.assertEqual(datasets_of(os.path.join(second, "globals.xml")), saved)

    def test_undo_and_redo_from_the_view(self):
        folder = self.project("undo")
        sample = datasets_of(os.path.join(SAMPLE, "globals.xml"))
        self.assertEqual(ids_of(sample), ["dsOrders", "dsTotals"])
        # The pasted dataset is the one the contents editor shows when its
        # paste is undone: the editor lets go of it before it is freed.
        self.drive(["settle", "size", "0,0,1280,900", "settle", "open", "undo/start.jadl", "settle",
                    "dblclick", "tree:Datasets", "settle",
                    "click", "grid:0,0", "key", "ctrl+c", "key", "ctrl+v", "settle",
                    "rect", "tree:Datasets/dsOrders0",
                    "key", "ctrl+z", "settle", "key", "ctrl+y", "settle", "rect", "tree:Datasets/dsOrders0",
                    # dsTotals deleted and brought back by Ctrl+Z, in its
                    # place in the tree and the list: the list's first row
                    # is still dsOrders, which the next Delete takes.
                    "click", "grid:1,0", "key", "DELETE", "settle", "key", "ctrl+z", "settle",
                    "rect", "tree:Datasets/dsTotals",
                    "click", "grid:0,0", "key", "DELETE", "settle",
                    "key", "ctrl+s", "settle", "quit"])
        saved = datasets_of(os.path.join(folder, "globals.xml"))
        self.assertEqual(ids_of(saved), ["dsTotals", "dsOrders0"])
        self.assertEqual(saved[0], sample[1])
        self.assertEqual(saved[1], sample[0].replace('id="dsOrders"', 'id="dsOrders0"', 1))

        # Undone back to the sample: nothing is left to save, and Ctrl+Z
        # with no step left does nothing.
        again = self.project("again")
        self.drive(["settle", "size", "0,0,1280,900", "settle", "open", "again/start.jadl", "settle",
                    "dblclick", "tree:Datasets", "settle", "click", "grid:0,0", "key", "ctrl+c", "key", "ctrl+v",
                    "settle", "click", "grid:2,0", "key", "DELETE", "settle",
                    "key", "ctrl+z", "settle", "key", "ctrl+z", "settle", "key", "ctrl+z", "settle",
                    "key", "ctrl+s", "settle", "quit"])
        with open(os.path.join(SAMPLE, "globals.xml"), "rb") as before, \
                open(os.path.join(again, "globals.xml"), "rb") as after:
            self.assertEqual(after.read(), before.read())


if __name__ == "__main__":
    DRIVE = sys.argv.pop(1)
    unittest.main()
