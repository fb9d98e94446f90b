#!/usr/bin/env python3
"""The four-page test wizard (lumide_wizard_demo) end to end on the GTK
back end, under an X server (xvfb-run), driven with real X input through
xdotool: the headless run of WizardEndToEndTest.cpp, by hand. Page 1 is
shot and must equal the headless picture pixel for pixel; a value is
typed; Next on page 2 with its edit empty brings the message box, answered
by a click on OK; the focus is back in page 2's edit, where a value is
typed; Next, Next and Finish end the wizard with the four values.

    test_wizard_e2e.py PROGRAM REFERENCE.png

The reference is drawn with the bundled font set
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

PROGRAM = None
REFERENCE = None
IDOK, IDNEXT = 1, 1232


def read_bytes(path):
    with open(path, "rb") as file:
        return file.read()


def png_rows(data):
    """Width, height and the RGBA rows of a PNG the layer's encoder wrote."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    at, idat, width, height = 8, b"", 0, 0
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height = struct.unpack(">II", body[:8])
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    raw = zlib.decompress(idat)
    stride = 1 + width * 4
    return width, height, [raw[row * stride + 1:(row + 1) * stride] for row in range(height)]


def differing_pixels(a, b):
    wa, ha, ra = png_rows(a)
    wb, hb, rb = png_rows(b)
    if (wa, ha) != (wb, hb):
        return "sizes differ: %dx%d and %dx%d" % (wa, ha, wb, hb)
    return "%d pixels differ" % sum(1 for x, y in zip(ra, rb) for k in range(0, len(x), 4) if x[k:k + 4] != y[k:k + 4])


class Program:
    """A running program and its report lines, read on a thread; the
    lines "rect NAME=l,t,r,b" it says are kept in rects. The other GTK
    drivers of the IDE's tests start theirs through it."""

    def __init__(self, argv, environment):
        self.process = subprocess.Popen(argv, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                        text=True, env=environment)
        self.rects = {}
        self.lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            self.lines.put(line.strip())
        self.lines.put(None)

    def wait_for(self, wanted, timeout=30):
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

    def centre(self, name, fresh=False):
        if fresh or name not in self.rects:
            self.rects.pop(name, None)
            self.wait_for(lambda line: line.startswith("rect %s=" % name))
        left, top, right, bottom = self.rects[name]
        return (left + right) // 2, (top + bottom) // 2

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        return self.process.stderr.read()


class Wizard(Program):
    """The wizard demo on the GTK back end."""

    def __init__(self, snapshot):
        super().__init__([PROGRAM, snapshot], dict(os.environ, LUM_WINDOW_BACKEND="gtk"))


def xdotool(*arguments):
    subprocess.run(["xdotool"] + [str(a) for a in arguments], check=True, timeout=30)
    time.sleep(0.3)


def click(point):
    xdotool("mousemove", *point)
    xdotool("click", "1")


class WizardEndToEnd(unittest.TestCase):
    @unittest.skipUnless(os.environ.get("DISPLAY") and shutil.which("xdotool"),
                         "needs an X display and xdotool (scripts/test.sh runs it under xvfb-run)")
    def test_gtk_real_input_runs_the_wizard_as_headless(self):
        folder = tempfile.mkdtemp(prefix="lum-wizard-")
        snapshot = os.path.join(folder, "page1.png")
        wizard = Wizard(snapshot)
        try:
            edit1 = wizard.centre("page.1")
            finish = wizard.centre("wizard.%d" % IDOK)
            next_button = wizard.centre("wizard.%d" % IDNEXT)
            # The pointer rests on the header (no button under it), where
            # keys go without a window manager; F12 shoots page 1.
            header = (finish[0], wizard.rects["page.1"][1] - 60)
            xdotool("mousemove", *header)
            xdotool("key", "F12")
            line = wizard.wait_for(lambda l: l.startswith("snapshot "))
            self.assertTrue(line.startswith("snapshot written"), line)
            picture = read_bytes(snapshot)
            expected = read_bytes(REFERENCE)
            if picture != expected:
                kept = os.path.join(tempfile.gettempdir(), "lum-wizard-gtk-page1.png")
                shutil.copyfile(snapshot, kept)
                self.fail("page 1 differs from the headless picture (%s); this run's: %s" %
                          (differing_pixels(picture, expected), kept))

            click(edit1)
            xdotool("type", "--delay", "50", "one")
            click(next_button)
            wizard.centre("page.2")
            click(next_button)
            click(wizard.centre("msgbox.1"))
            # The check put the focus back into page 2's edit.
            xdotool("mousemove", *wizard.centre("page.2"))
            xdotool("type", "--delay", "50", "two")
            click(next_button)
            wizard.centre("page.3")
            click(next_button)
            wizard.centre("page.4")
            click(finish)
            line = wizard.wait_for(lambda l: l.startswith("finished "))
            self.assertEqual(line, "finished one|two|three|four")
            self.assertEqual(wizard.wait_for(lambda l: l.startswith("result ")), "result 1")
        finally:
            errors = wizard.stop()
            shutil.rmtree(folder, ignore_errors=True)
        self.assertEqual(wizard.process.returncode, 0, errors)


if __name__ == "__main__":
    REFERENCE = os.path.abspath(sys.argv.pop(2))
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main()
