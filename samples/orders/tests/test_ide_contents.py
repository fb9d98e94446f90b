#!/usr/bin/env python3
"""A splitter's contents and a button's position edited in the whole IDE,
headless, by the user's mouse and keys (lumide_drive). A scratch copy of
the sample gets forms/split.jfdl (a Splitter whose items are still kept
directly under it, from lumide/tests/fixtures/contents) as a third frame
of start.jadl. In the IDE a double-click on splMain opens the splitter
contents editor: New twice on its item list, 12 typed into the new item's
offset, a format added by the "+" tab, OK, Ctrl+S. On entry.jfdl btnSave is
selected and the format toolbar's position button pressed: 20 typed into
Left and Enter, Ctrl+S. The saved split.jfdl is the added form (after the
mark EF BB BF) with its old items replaced by exactly the fixture's
Formats, and xmllint takes it; the saved entry.jfdl differs from the
sample's only by btnSave's left. On a fresh copy the same road with one
Ctrl+Z after each edit closes without a question and keeps both files'
bytes. lumrun runs the saved sample and draws its main window (a reference
picture).

    test_ide_contents.py DRIVE LUMRUN [CLASS]

The pictures are drawn with the bundled font set (FONTCONFIG_FILE, which
CTest sets); LUM_UPDATE_REFERENCES=1 writes the fixture and the reference
anew from this run (look at them before committing them).
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import test_ide_drive as designed  # noqa: E402  (the environment, lumrun and the pictures)
from test_ide_gtk import centre, click, ended, xdotool  # noqa: E402  (X input)

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
FIXTURES = os.path.join(ROOT, "lumide", "tests", "fixtures", "contents")
SPLIT_FORM = os.path.join(FIXTURES, "split.jfdl")
FORMATS = os.path.join(FIXTURES, "splitter-split-formats.xml")
RUN_PICTURE = os.path.join(FIXTURES, "splitter-run.png")
DRIVE = LUMRUN = None

# The item list's New button in the editor's window, from its top-left
# corner.
NEW = (152, 67)
NEW_ITEM = ["click", "dialog:title@%d,%d" % NEW, "settle"]
OPEN_SPLITTER = ["open", "app/forms/split.jfdl", "settle", "dblclick", "splMain", "settle", "rect", "dialog:title"]
OFFSET = ["click", "dialog:1020:offset", "settle", "type", "12", "key", "ENTER", "settle"]
SPLITTER = OPEN_SPLITTER + NEW_ITEM * 2 + OFFSET + ["click", "dialog:2046/+", "settle", "click", "dialog:1", "settle"]
POSITION = ["open", "app/forms/entry.jfdl", "settle", "click", "btnSave", "settle", "command", "25133", "settle",
            "rect", "dialog:title", "click", "dialog:2133", "settle", "key", "shift+HOME", "type", "20", "key", "ENTER",
            "settle"]
SAVE = ["key", "ctrl+s", "settle"]
UNDO = ["key", "ctrl+z", "settle"]
START = ["settle", "size", "0,0,1280,1000", "settle", "open", "app/start.jadl", "settle"]


class SampleCopy(unittest.TestCase):
    """A scratch copy of the sample with the splitter's form added."""

    run_lumrun = designed.IdeDesignsTheSample.run_lumrun
    compare_picture = designed.IdeDesignsTheSample.compare_picture

    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="lumide-contents-")
        app = os.path.join(self.scratch, "app")
        shutil.copytree(os.path.join(designed.SAMPLE, "app"), app)
        shutil.copyfile(SPLIT_FORM, os.path.join(app, "forms", "split.jfdl"))
        start = os.path.join(app, "start.jadl")
        with open(start, encoding="utf-8") as file:
            text = file.read()
        listed = '<ChildFrame id="list" formurl="Form::list.jfdl" titletext="" showtitlebar="false"/>\n'
        self.assertIn(listed, text)
        text = text.replace('separatesize="352,*"', 'separatesize="352,*,160"').replace(
            listed, listed + '          <ChildFrame id="split" formurl="Form::split.jfdl" titletext="" '
            'showtitlebar="false"/>\n')
        with open(start, "w", encoding="utf-8") as file:
            file.write(text)
        self.split = os.path.join(app, "forms", "split.jfdl")
        self.entry = os.path.join(app, "forms", "entry.jfdl")
        self.originals = {path: self.read(path) for path in (self.split, self.entry)}
        self.env = designed.environment(os.path.join(self.scratch, "home"))

    def tearDown(self):
        shutil.rmtree(self.scratch, ignore_errors=True)

    @staticmethod
    def read(path):
        with open(path, "rb") as file:
            return file.read()

    def drive(self, *steps):
        run = subprocess.run([DRIVE] + START + list(steps) + ["quit"],
                             cwd=self.scratch, env=self.env, capture_output=True, text=True, timeout=240)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        return run.stdout

    def restore(self):
        for path, original in self.originals.items():
            with open(path, "wb") as file:
                file.write(original)

    def expected_entry(self):
        original = self.originals[self.entry]
        old = b'<Button id="btnSave" taborder="2" cssclass="primary" left="230" top="398"'
        self.assertEqual(original.count(old), 1)
        return b"\xef\xbb\xbf" + original.replace(old, old.replace(b'left="230"', b'left="20"'))


class ContentsInTheIde(SampleCopy):
    def test_the_editors_save_the_formats_and_the_position_and_one_undo_each_gives_the_forms_back(self):
        output = self.drive(*SPLITTER, *SAVE, *POSITION, *SAVE)
        self.assertIn("dialog:title=Splitter Contents Editor - splMain", output)
        self.assertIn("dialog:title=Position Editor", output)
        saved = self.read(self.split)
        original = self.originals[self.split]
        self.assertEqual(saved[:3], b"\xef\xbb\xbf")
        # The old items' element and the Formats that took its place start
        # at the same byte; the Formats' end is found from the end.
        start = original.index(b"<SplitterItems")
        end = original.index(b"</SplitterItems>", start) + len(b"</SplitterItems>")
        formats = saved[3 + start:len(saved) - (len(original) - end)]
        if os.environ.get("LUM_UPDATE_REFERENCES") == "1":
            with open(FORMATS, "wb") as file:
                file.write(formats)
        expected = self.read(FORMATS)
        self.assertEqual(saved, b"\xef\xbb\xbf" + original[:start] + expected + original[end:])
        lint = subprocess.run(["xmllint", "--noout", self.split], capture_output=True, text=True)
        self.assertEqual(lint.returncode, 0, lint.stderr)
        self.assertEqual(self.read(self.entry), self.expected_entry())
        self.run_lumrun(RUN_PICTURE, "lumide-contents-run.png")

        # A fresh copy, the same roads, one Ctrl+Z after each: the forms are
        # as opened, so closing asks nothing (a question no step answers
        # fails the run) and the files keep their bytes.
        self.restore()
        self.drive(*SPLITTER, *UNDO, *POSITION, *UNDO)
        self.assertEqual(self.read(self.split), self.originals[self.split])
        self.assertEqual(self.read(self.entry), self.originals[self.entry])


class ContentsOnGtk(SampleCopy):
    """The same editors on GTK under an X server (xvfb-run)."""

    def gtk_environment(self):
        environment = dict(self.env)
        environment.pop("LUM_WINDOW_BACKEND", None)
        return environment

    @unittest.skipUnless(os.environ.get("DISPLAY"), "needs an X display (scripts/test.sh runs it under xvfb-run)")
    def test_the_editors_draw_on_gtk_as_headless(self):
        # Both dialogs written by the host headless and on GTK (the host's
        # own input): the same pictures.
        def pictures(backend):
            names = [os.path.join(self.scratch, "%s-%s.png" % (backend, name)) for name in ("splitter", "position")]
            run = subprocess.run([DRIVE, "--backend", backend] + START + OPEN_SPLITTER + NEW_ITEM +
                                 ["dialogpng", names[0], "click", "dialog:2", "settle",
                                  "open", "app/forms/entry.jfdl", "settle", "click", "btnSave", "settle",
                                  "command", "25133", "settle", "dialogpng", names[1], "click", "dialog:2", "settle",
                                  "quit"],
                                 cwd=self.scratch, env=self.gtk_environment(), capture_output=True, text=True,
                                 timeout=240)
            self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
            return [self.read(name) for name in names]

        headless = pictures("headless")
        self.assertEqual(pictures("gtk"), headless, "the GTK pictures differ (both sets are in %s)" % self.scratch)

    @unittest.skipUnless(os.environ.get("DISPLAY") and shutil.which("xdotool"),
                         "needs an X display and xdotool (scripts/test.sh runs it under xvfb-run)")
    def test_the_roads_by_x_input_save_the_headless_bytes(self):
        # Headless first, by the host's own input: the bytes to match.
        self.drive(*OPEN_SPLITTER, *NEW_ITEM * 2, "click", "dialog:1", "settle", *SAVE, *POSITION, *SAVE)
        wanted = {path: self.read(path) for path in (self.split, self.entry)}
        self.restore()

        # On GTK the host only prints where to touch and serves its loop
        # while xdotool clicks, types and presses there as a user would;
        # the toolbar's position button is its command, given by the host.
        window = ["run", "2500", "settle"]
        steps = ["--backend", "gtk"] + START + ["open", "app/forms/split.jfdl", "settle", "rect", "splMain"] + window
        for target in ("dialog:title", "dialog:1", "canvas"):
            steps += ["rect", target] + window
        steps += ["open", "app/forms/entry.jfdl", "settle", "rect", "btnSave"] + window
        steps += ["command", "25133", "settle", "rect", "dialog:2133"] + window + ["rect", "canvas"] + window
        host = subprocess.Popen([DRIVE] + steps + ["quit"], cwd=self.scratch, env=self.gtk_environment(),
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        try:
            def rect(name):
                # Other lines (a box's text) may come first.
                while True:
                    line = host.stdout.readline()
                    if not line:
                        self.fail("the host ended before %s: %s" % (name, host.stderr.read()[-2000:]))
                    key, _, value = line.strip().partition("=")
                    if key == name and value.count(",") == 3:
                        return tuple(int(v) for v in value.split(","))

            def save():
                canvas = rect("canvas")
                xdotool("mousemove", canvas[2] - 40, canvas[3] - 40)
                time.sleep(0.2)
                xdotool("key", "ctrl+s")
                time.sleep(0.5)

            xdotool("mousemove", *centre(rect("splMain")))
            time.sleep(0.2)
            xdotool("click", "--repeat", 2, "--delay", 80, 1)
            time.sleep(0.6)
            title = rect("dialog:title")
            click(title[0] + NEW[0], title[1] + NEW[1])
            click(title[0] + NEW[0], title[1] + NEW[1])
            click(*centre(rect("dialog:1")))
            save()
            click(*centre(rect("btnSave")))
            click(*centre(rect("dialog:2133")))
            xdotool("key", "shift+Home")
            xdotool("type", "--delay", "30", "20")
            xdotool("key", "Return")
            time.sleep(0.3)
            save()
            host.wait(120)
        finally:
            code, errors = ended(host)
        self.assertEqual(code, 0, errors)
        for path, bytes_wanted in wanted.items():
            self.assertEqual(self.read(path), bytes_wanted,
                             "the GTK run saved other bytes in %s (the copy is in %s)" % (path, self.scratch))


if __name__ == "__main__":
    DRIVE, LUMRUN = (os.path.abspath(p) for p in sys.argv[1:3])
    designed.LUMRUN = LUMRUN
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:])
