#!/usr/bin/env python3
"""The demonstration program (lummfc_demo) end to end on the GTK back end,
under an X server (xvfb-run), driven with real X input through xdotool:
the same run as the headless driver (DemoProgramTest.cpp) gives through
injected input. Two documents open from a folder; the Properties dialog
(opened by the command bar's button) is filled by clicks, typing and keys
and closed with OK; the text view's context menu appends a line; Ctrl+S
saves; the note, changed through its context menu, is closed with Ctrl+F4
and the save question answered No by a click on its button. The saved
file must hold exactly the bytes the headless run writes, and the screen
at each step (written by the program on F12 from what ReadWindowPixels
reads) must equal the headless pictures in reference/, pixel for pixel.

A second run opens a script in the script view (the code editor) and
types into it, chooses a member from the list with the keyboard, undoes
with Ctrl+Z back to the save point and sets a breakpoint with a click in
the marker margin; its pictures are the headless script run's (the Hangul
composition of that run stays headless: xdotool has no input method).

    test_demo_e2e.py DEMO TEST       DEMO: the lummfc_demo program

The references are drawn with the bundled font set
(FONTCONFIG_FILE=lumcore/tests/fonts/fonts.conf, which CTest sets).
"""
import os
import queue
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
REFERENCES = os.path.join(HERE, "reference")
DEMO = None

TEXT_FILE = b"Hello from the text document.\nIts second line.\n"
NOTE_FILE = b"#name: Shopping\n#category: 2\nMilk\nBread\n"
SCRIPT_FILE = b"// totals\nvar total = 0;\nfunction add(n) {\n\tif (n) {\n\t\ttotal += n;\n\t}\n\treturn total;\n}\n"
SAVED_TEXT = (b"#name: Greeting\n#size: 17\n#bold: 1\n#align: 1\n#colour: 1\n#category: 1\n#priority: 7\n"
              b"Hello from the text document.\nIts second line.\nAnother line.\n")

# The dialog's controls (demo/DemoIds.h) and the answers' ids.
IDC_PROP_NAME, IDC_PROP_SIZE, IDC_PROP_SIZE_SPIN, IDC_PROP_BOLD = 1003, 1005, 1006, 1007
IDC_PROP_ALIGN_CENTER, IDC_PROP_COLOUR, IDC_PROP_PRIORITY = 1010, 1013, 1018
IDOK, IDNO = 1, 7
ID_DOC_PROPERTIES = 32800


def read_bytes(path):
    with open(path, "rb") as file:
        return file.read()


def png_pixels(data):
    """Width, height and the pixel rows of a PNG the program wrote (8-bit
    RGBA, unfiltered rows, as the layer's encoder writes them)."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    at, idat, width, height, kind_of_colour = 8, b"", 0, 0, 6
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height = struct.unpack(">II", body[:8])
            kind_of_colour = body[9]
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    raw = zlib.decompress(idat)
    size = 4 if kind_of_colour == 6 else 3
    stride = 1 + width * size
    return width, height, size, [raw[row * stride + 1:(row + 1) * stride] for row in range(height)]


def differing_pixels(a, b):
    wa, ha, sa, ra = png_pixels(a)
    wb, hb, sb, rb = png_pixels(b)
    if (wa, ha, sa) != (wb, hb, sb):
        return "sizes differ: %dx%d and %dx%d" % (wa, ha, wb, hb)
    count = 0
    for row_a, row_b in zip(ra, rb):
        if row_a != row_b:
            count += sum(1 for k in range(0, len(row_a), sa) if row_a[k:k + sa] != row_b[k:k + sa])
    return "%d pixels differ" % count


class Demo:
    """The running program: its reports (rect NAME=l,t,r,b and snapshot
    lines) read on a thread of their own."""

    def __init__(self, folder, shots):
        environment = dict(os.environ, LUM_WINDOW_BACKEND="gtk")
        self.process = subprocess.Popen([DEMO, "--report", "--snapshot-dir", shots, folder],
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, env=environment)
        self.rects = {}
        self.lines = queue.Queue()
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.process.stdout:
            self.lines.put(line.strip())
        self.lines.put(None)

    def wait_for(self, wanted, timeout=30):
        """Reads lines until `wanted(line)` holds; the line."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                line = self.lines.get(timeout=max(0.1, deadline - time.monotonic()))
            except queue.Empty:
                break
            if line is None:
                break
            if line.startswith("rect "):
                name, _, value = line[5:].partition("=")
                self.rects[name] = [int(v) for v in value.split(",")]
            if wanted(line):
                return line
        raise AssertionError("the program never said what was awaited; its errors: %s" % self.stop())

    def wait_rect(self, name):
        if name not in self.rects:
            self.wait_for(lambda line: line.startswith("rect %s=" % name))
        return self.rects[name]

    def centre(self, name, dy=None):
        left, top, right, bottom = self.wait_rect(name)
        return (left + right) // 2, top + dy if dy is not None else (top + bottom) // 2

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        return self.process.stderr.read()


def xdotool(*arguments):
    subprocess.run(["xdotool"] + [str(a) for a in arguments], check=True, timeout=30)
    time.sleep(0.3)


def click(point, button=1):
    xdotool("mousemove", *point)
    xdotool("click", str(button))


class DemoEndToEnd(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="lum-demo-")
        self.documents = os.path.join(self.folder, "documents")
        self.shots = os.path.join(self.folder, "shots")
        os.makedirs(self.documents)
        os.makedirs(self.shots)
        with open(os.path.join(self.documents, "a.txt"), "wb") as file:
            file.write(TEXT_FILE)
        with open(os.path.join(self.documents, "b.note"), "wb") as file:
            file.write(NOTE_FILE)

    def tearDown(self):
        # LUM_DEMO_KEEP=1 keeps the run's documents and pictures to look at.
        if os.environ.get("LUM_DEMO_KEEP") == "1":
            print("the run's files are in", self.folder)
        else:
            shutil.rmtree(self.folder, ignore_errors=True)

    def compare_with_reference(self, name, picture):
        data = read_bytes(picture)
        expected = read_bytes(os.path.join(REFERENCES, name + ".png"))
        if data != expected:
            kept = os.path.join(tempfile.gettempdir(), "lum-demo-gtk-" + name + ".png")
            shutil.copyfile(picture, kept)
            self.fail("%s differs from its reference (%s); this run's picture: %s" %
                      (name, differing_pixels(data, expected), kept))

    @unittest.skipUnless(os.environ.get("DISPLAY") and shutil.which("xdotool"),
                         "needs an X display and xdotool (scripts/test.sh runs it under xvfb-run)")
    def test_gtk_real_input_gives_the_headless_pictures(self):
        demo = Demo(self.documents, self.shots)
        pictures = []
        try:
            demo.wait_rect("frame")
            steps = [0]

            def snapshot(name):
                # The frame's accelerator writes the picture once everything
                # before it in the queue was handled.
                xdotool("key", "F12")
                steps[0] += 1
                line = demo.wait_for(lambda l: l.startswith("snapshot "))
                self.assertTrue(line.startswith("snapshot written"), line)
                pictures.append((name, os.path.join(self.shots, "step%d.png" % steps[0])))

            # Keys go to the window under the pointer (no window manager).
            xdotool("mousemove", *demo.centre("view.1"))
            snapshot("start")

            click(demo.centre("view.0"))
            click(demo.centre("toolbar.%d" % ID_DOC_PROPERTIES))
            demo.wait_rect("dialog")
            snapshot("dialog-open")
            click(demo.centre("dialog.%d" % IDC_PROP_NAME))
            xdotool("key", "ctrl+a")
            xdotool("type", "--delay", "50", "Greeting")
            click(demo.centre("dialog.%d" % IDC_PROP_SIZE))
            xdotool("key", "ctrl+a")
            xdotool("type", "--delay", "50", "1x6")
            click(demo.centre("dialog.%d" % IDC_PROP_SIZE_SPIN, dy=2))
            click(demo.centre("dialog.%d" % IDC_PROP_BOLD))
            click(demo.centre("dialog.%d" % IDC_PROP_ALIGN_CENTER))
            # The colour, as the headless driver picks it: a click opens
            # the list, Down moves to the next colour, Enter chooses it
            # and leaves the dialog open.
            click(demo.centre("dialog.%d" % IDC_PROP_COLOUR))
            xdotool("key", "Down")
            xdotool("key", "Return")
            click(demo.centre("dialog.category.1"))
            click(demo.centre("dialog.%d" % IDC_PROP_PRIORITY))
            xdotool("key", "Right")
            xdotool("key", "Right")
            snapshot("dialog-filled")
            click(demo.centre("dialog.tab.1"))
            snapshot("dialog-summary")
            click(demo.centre("dialog.%d" % IDOK))
            snapshot("properties")

            # The context menu (GTK's own popup): its first item, Append Line.
            click(demo.centre("view.0"), button=3)
            time.sleep(0.5)
            xdotool("key", "Down")
            xdotool("key", "Return")
            snapshot("popup")

            xdotool("key", "ctrl+s")
            snapshot("saved")
            self.assertEqual(SAVED_TEXT, read_bytes(os.path.join(self.documents, "a.txt")))

            # The note: Upper Case from its context menu, then closed with
            # Ctrl+F4 and the question answered with a click on No.
            click(demo.centre("view.1"))
            click(demo.centre("view.1"), button=3)
            time.sleep(0.5)
            xdotool("key", "Down")
            xdotool("key", "Down")
            xdotool("key", "Return")
            xdotool("key", "ctrl+F4")
            click(demo.centre("msgbox.%d" % IDNO))
            snapshot("closed")
            self.assertEqual(NOTE_FILE, read_bytes(os.path.join(self.documents, "b.note")))
        finally:
            errors = demo.stop()
        for name, picture in pictures:
            with self.subTest(picture=name):
                self.assertTrue(os.path.exists(picture), errors)
                self.compare_with_reference(name, picture)


class ScriptViewEndToEnd(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="lum-demo-script-")
        self.documents = os.path.join(self.folder, "documents")
        self.shots = os.path.join(self.folder, "shots")
        os.makedirs(self.documents)
        os.makedirs(self.shots)
        with open(os.path.join(self.documents, "s.js"), "wb") as file:
            file.write(SCRIPT_FILE)

    tearDown = DemoEndToEnd.tearDown
    compare_with_reference = DemoEndToEnd.compare_with_reference

    @unittest.skipUnless(os.environ.get("DISPLAY") and shutil.which("xdotool"),
                         "needs an X display and xdotool (scripts/test.sh runs it under xvfb-run)")
    def test_gtk_script_view_gives_the_headless_pictures(self):
        demo = Demo(self.documents, self.shots)
        pictures = []
        try:
            demo.wait_rect("frame")
            left, top, _, bottom = demo.wait_rect("script.line.0")
            height = bottom - top

            def on_line(line, x):
                return left + x, top + height * line + height // 2

            steps = [0]

            def snapshot(name):
                xdotool("key", "F12")
                steps[0] += 1
                line = demo.wait_for(lambda l: l.startswith("snapshot "))
                self.assertTrue(line.startswith("snapshot written"), line)
                pictures.append((name, os.path.join(self.shots, "step%d.png" % steps[0])))

            # Keys go to the window under the pointer (no window manager).
            xdotool("mousemove", *demo.centre("view.0"))
            snapshot("script-start")
            # The last line, typed into; "." brings the member list, "se"
            # narrows it, Down and Return choose setX.
            click(on_line(8, 60))
            xdotool("type", "--delay", "50", "var s = this.ds1.se")
            xdotool("key", "Down")
            xdotool("key", "Return")
            snapshot("script-chosen")
            xdotool("type", "--delay", "50", '("");')
            # Ctrl+Z back to the save point: presses past it change nothing.
            for _ in range(12):
                xdotool("key", "ctrl+z")
            snapshot("script-undone")
            click(on_line(4, 38))
            snapshot("script-breakpoint")
        finally:
            errors = demo.stop()
        self.assertEqual(4, len(pictures), errors)
        for name, picture in pictures:
            with self.subTest(picture=name):
                self.assertTrue(os.path.exists(picture), errors)
                self.compare_with_reference(name, picture)


if __name__ == "__main__":
    DEMO = os.path.abspath(sys.argv.pop(1))
    unittest.main()
