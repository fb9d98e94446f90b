#!/usr/bin/env python3
"""Closing the IDE with an unsaved form: on a scratch copy of the orders
sample the IDE (lumide_drive) opens the project and the entry form,
btnSave is dragged 16 pixels to the right, and the IDE is asked to close.
The save-all list names the form; Yes writes the move, No leaves the file
as it was, Cancel keeps the IDE open with the edit (and its recovery copy,
written the moment the close was asked) and the user saves it later.
Closing the form's window alone asks about it in a box. While a question
is up the desktop's close of the frame closes nothing (keys typed then go
to the box, the active window, as on Windows).

Headless the answers are scripted ("answer" for a box, a click on the
list's button for the list); on GTK, under an X server, xdotool closes the
frame with Alt+F4 and answers as a user would: the box by clicks at the
rectangles the host prints, the list by its keys (Enter for its default
Yes, Escape for Cancel) over it.

    test_ide_exit.py DRIVE [TEST]

The pictures do not matter here; the fonts are the bundled set
(FONTCONFIG_FILE, which CTest sets) so that the form's layout is the
other tests' one.
"""
import ctypes
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import test_ide_drive as designed  # noqa: E402  (the sample's opening steps and helpers)
import test_ide_gtk as gtk  # noqa: E402  (the X input helpers)

DRIVE = None
MOVE = ["drag", "btnSave", "by", "16,0", "settle"]
# The designer's magnet holds the button 2 pixels past the 16 dragged.
MOVED_LEFT = "248"
ENTRY = os.path.join(designed.SAMPLE, "app", "forms", "entry.jfdl")


def read(path):
    with open(path, "rb") as file:
        return file.read()


def form_with_move():
    """The sample's form with btnSave moved, as the designer writes it."""
    tree = designed.strip(ET.parse(ENTRY).getroot())
    tree.find(".//Button[@id='btnSave']").set("left", MOVED_LEFT)
    return designed.element_text(tree)


def written_form(data):
    """The form a save wrote (UTF-8 with its byte-order mark)."""
    assert data.startswith(b"\xEF\xBB\xBF"), data[:16]
    return designed.element_text(designed.strip(ET.fromstring(data[3:])))


def boxes(output):
    return [line for line in output.splitlines() if line.startswith("box: ")]


class IdeScene(unittest.TestCase):
    """A scratch copy of the sample with auto-recovery switched on in the
    IDE's configuration (a first start writes the configuration)."""

    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="lumide-exit-")
        shutil.copytree(os.path.join(designed.SAMPLE, "app"), os.path.join(self.scratch, "app"))
        self.home = os.path.join(self.scratch, "home")
        self.env = designed.environment(self.home)
        self.form = os.path.join(self.scratch, "app", "forms", "entry.jfdl")
        self.copy = os.path.join(self.scratch, "app", "forms", "$entry.jfdl$")
        self.question = 'box: Confirm: Save changes to "%s"?' % os.path.realpath(self.form)
        # The save-all list (its caption) as the host prints it.
        self.listed = "dialog:title=lumetra studio\n"
        first = subprocess.run([DRIVE, "settle", "quit"], cwd=self.scratch, env=self.env, capture_output=True,
                               text=True, timeout=120)
        self.assertEqual(first.returncode, 0, first.stdout + first.stderr)
        configure = os.path.join(self.home, "config", "lumetra", "14", "lumetra_configure.xml")
        with open(configure, encoding="utf-8") as file:
            text, count = re.subn(r'useautorecovery="[^"]*"', 'useautorecovery="1"', file.read())
        self.assertEqual(count, 1, "the configuration names the auto-recovery option once")
        with open(configure, "w", encoding="utf-8") as file:
            file.write(text)
        self.passed = False

    def tearDown(self):
        # A failed run's copy stays for a look.
        if self.passed:
            shutil.rmtree(self.scratch, ignore_errors=True)

    def host(self, steps, env=None):
        return subprocess.Popen([DRIVE] + steps, cwd=self.scratch, env=env or self.env, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, text=True)

    def read_until(self, host, wanted):
        """The host's output lines up to the first that starts with wanted."""
        lines = []
        while True:
            line = host.stdout.readline()
            if not line:
                self.fail("the host ended before %r: %s\n%s" % (wanted, "".join(lines), host.stderr.read()[-3000:]))
            lines.append(line)
            if line.startswith(wanted):
                return lines

    def finish(self, host, failed):
        """The host's rest of output once it ended; a host whose test
        failed half way is killed rather than waited for."""
        if failed:
            host.kill()
        try:
            out, errors = host.communicate(timeout=120)
        finally:
            if host.poll() is None:
                host.kill()
                host.wait()
        return out, errors


class ExitAsksHeadless(IdeScene):
    def run_host(self, steps):
        run = subprocess.run([DRIVE] + steps, cwd=self.scratch, env=self.env, capture_output=True, text=True,
                             timeout=240)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        return run.stdout

    def test_quit_asks_for_the_modified_form_and_yes_saves_no_discards(self):
        original = read(self.form)
        # The frame's close as the window's close asks for it, and File >
        # Exit (57665).
        for button, close, expected in ((1, ["quit"], form_with_move()),
                                        (7, ["command", "57665"], None)):
            with self.subTest(button=button):
                shutil.copyfile(ENTRY, self.form)
                out = self.run_host(designed.OPEN + MOVE + close + ["rect", "dialog:title",
                                                                    "click", "dialog:%d" % button])
                self.assertIn(self.listed, out)
                self.assertEqual(boxes(out), [], out)
                if expected is None:
                    self.assertEqual(read(self.form), original, "No leaves the file as it was")
                else:
                    self.assertEqual(written_form(read(self.form)), expected)
                self.assertFalse(os.path.exists(self.copy), "the recovery copy goes with the closed view")
        self.passed = True

    def test_cancel_keeps_the_ide_open_with_the_edit_and_its_recovery_copy(self):
        original = read(self.form)
        done = os.path.join(self.scratch, "looked")
        host = self.host(designed.OPEN + MOVE + ["quit", "rect", "dialog:title", "click", "dialog:2", "wait", done,
                                                 "key", "ctrl+s", "settle", "quit"])
        try:
            seen = self.read_until(host, "quit: the IDE stays open")
            self.assertIn(self.listed, seen)
            self.assertIsNone(host.poll(), "the IDE runs on")
            self.assertEqual(read(self.form), original, "Cancel writes nothing")
            # The copy was written as the close was asked, before the
            # question: the edit is in it.
            self.assertTrue(os.path.exists(self.copy), "a recovery copy at once")
            copy = ET.fromstring(read(self.copy).decode("utf-8-sig"))
            self.assertEqual(copy.find(".//Button[@id='btnSave']").get("left"), MOVED_LEFT)
            open(done, "w").close()
        except BaseException:
            self.finish(host, True)
            raise
        out, errors = self.finish(host, False)
        self.assertEqual(host.returncode, 0, out + errors)
        self.assertEqual(boxes(out), [], "saved after the Cancel: the second quit asks nothing")
        self.assertEqual(written_form(read(self.form)), form_with_move(), "the edit survived the Cancel")
        self.assertFalse(os.path.exists(self.copy))
        self.passed = True

    def test_closing_the_form_alone_asks_naming_it(self):
        original = read(self.form)
        out = self.run_host(designed.OPEN + MOVE + ["answer", "no", "command", "57602", "settle", "quit"])
        self.assertEqual(boxes(out), [self.question], "one question, by the form's window; none at the quit")
        self.assertEqual(read(self.form), original)
        self.passed = True


def rectangles(lines):
    return designed.rects("".join(lines))


class XClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


def ask_to_close(window):
    """What a window manager's close button sends: WM_DELETE_WINDOW."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x11.XFlush.argtypes = x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    assert display, "no X display"
    try:
        event = XClientMessage(type=33, send_event=1, display=display, window=window,  # ClientMessage
                               message_type=x11.XInternAtom(display, b"WM_PROTOCOLS", 0), format=32)
        event.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        event.data[1] = 0  # CurrentTime
        assert x11.XSendEvent(display, window, 0, 0, ctypes.byref(event)), "XSendEvent failed"
        x11.XFlush(display)
    finally:
        x11.XCloseDisplay(display)


def main_frame_of(pid):
    """The X window of the IDE's main frame (its title names the studio, or
    the sample's project "start" once it is open)."""
    return int(gtk.xdotool("search", "--all", "--pid", pid, "--name", "^(lumetra studio|start)").split()[0])


class ExitAsksOnGtk(IdeScene):
    @unittest.skipUnless(os.environ.get("DISPLAY") and shutil.which("xdotool"),
                         "needs an X display and xdotool (scripts/test.sh runs it under xvfb-run)")
    def test_alt_f4_asks_cancel_keeps_the_ide_and_yes_saves(self):
        env = dict(self.env)
        env.pop("LUM_WINDOW_BACKEND", None)
        original = read(self.form)
        never = os.path.join(self.scratch, "never")
        host = self.host(["--backend", "gtk"] + designed.OPEN + ["rect", "btnSave", "rect", "canvas", "wait", never],
                         env)
        try:
            found = rectangles(self.read_until(host, "canvas="))
            x, y = gtk.centre(found["btnSave"])
            gtk.drag((x, y), (x + 16, y))
            canvas = found["canvas"]

            def close_and_answer(key):
                # Keys go to the window under the pointer (no window manager).
                gtk.xdotool("mousemove", canvas[2] - 40, canvas[3] - 40)
                time.sleep(0.2)
                gtk.xdotool("key", "alt+F4")
                # The list, centred over the frame (0,0,1280,1000), shows
                # by its caption; the keys go to it under the pointer.
                gtk.xdotool("search", "--sync", "--pid", str(host.pid), "--name", "^lumetra studio$")
                gtk.xdotool("mousemove", 640, 500)
                time.sleep(0.3)
                gtk.xdotool("key", key)

            close_and_answer("Escape")
            time.sleep(1.0)
            self.assertIsNone(host.poll(), "Cancel keeps the IDE open")
            self.assertEqual(read(self.form), original)
            self.assertTrue(os.path.exists(self.copy), "a recovery copy at once")
            close_and_answer("Return")
        except BaseException:
            self.finish(host, True)
            raise
        out, errors = self.finish(host, False)
        self.assertEqual(host.returncode, 0, errors[-3000:])
        self.assertEqual(written_form(read(self.form)), form_with_move())
        self.assertFalse(os.path.exists(self.copy))
        self.passed = True

    @unittest.skipUnless(os.environ.get("DISPLAY") and shutil.which("xdotool"),
                         "needs an X display and xdotool (scripts/test.sh runs it under xvfb-run)")
    def test_nothing_closes_the_ide_while_a_question_is_up(self):
        env = dict(self.env)
        env.pop("LUM_WINDOW_BACKEND", None)
        original = read(self.form)
        output = os.path.join(self.scratch, "host.out")
        never = os.path.join(self.scratch, "never")
        # The form modified and closed alone (File > Close): its question
        # comes up and stays, the steps wait.
        with open(output, "w") as sink:
            host = subprocess.Popen([DRIVE, "--backend", "gtk"] + designed.OPEN + MOVE +
                                    ["rect", "canvas", "command", "57602", "wait", never],
                                    cwd=self.scratch, env=env, stdout=sink, stderr=subprocess.PIPE, text=True)

        def shown():
            with open(output) as file:
                return file.read()

        def wait_for(wanted, seconds=60):
            until = time.time() + seconds
            while wanted not in shown():
                if host.poll() is not None or time.time() > until:
                    self.fail("no %r: %s" % (wanted, shown()))
                time.sleep(0.1)

        try:
            wait_for("box:no=")
            found = designed.rects(shown())
            canvas = found["canvas"]
            # Over the frame, off the box.
            gtk.xdotool("mousemove", canvas[0] + 20, canvas[1] + 20)
            time.sleep(0.3)
            # (Keys typed now go to the box, the active window, as on
            # Windows: Alt+F4 would answer it.)
            ask_to_close(main_frame_of(host.pid))
            time.sleep(1.5)
            self.assertIsNone(host.poll(), "the IDE runs on under its question")
            self.assertEqual(boxes(shown()), [self.question], "the question is the only one, still up")
            # No: the form closes unsaved (the question was still up, or the
            # click would land on the form and the close below ask again).
            gtk.click(*gtk.centre(found["box:no"]))
            time.sleep(0.5)
            gtk.xdotool("mousemove", canvas[0] + 20, canvas[1] + 20)
            time.sleep(0.3)
            gtk.xdotool("key", "alt+F4")
            host.wait(timeout=60)
        except BaseException:
            self.finish(host, True)
            raise
        errors = host.stderr.read()
        self.assertEqual(host.returncode, 0, errors[-3000:])
        self.assertEqual(boxes(shown()), [self.question], "nothing left to ask at the close")
        self.assertEqual(read(self.form), original)
        self.passed = True


if __name__ == "__main__":
    DRIVE = os.path.abspath(sys.argv.pop(1))
    unittest.main()
