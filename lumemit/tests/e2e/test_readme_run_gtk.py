#!/usr/bin/python3
"""The README's road to the generated application, on an X display: the
generator and the runtime started with relative paths (-A, -O, -B; -S as
file://out/..., -FJ, -CJ), the runtime without --backend or
LUM_WINDOW_BACKEND, so on the desktop because there is a display. Its main
window shows and closes by Alt+F4 (real X input through xdotool) and by its
close button (the window manager's WM_DELETE_WINDOW, sent as one would),
the program ending with 0 each time.

  test_readme_run_gtk.py LUMEMIT LUMETRA LIBRARY PROJECT [unittest arguments]

LIBRARY is the least framework's folder (lumetra14lib), PROJECT the
application to generate."""

import ctypes
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

LUMEMIT = LUMETRA = LIBRARY = PROJECT = None


def visible_windows(pid):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], capture_output=True,
                           text=True, timeout=30).stdout.split()
    sizes = []
    for window in found:
        shape = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], capture_output=True, text=True,
                               timeout=30).stdout
        values = dict(line.split("=", 1) for line in shape.split() if "=" in line)
        sizes.append((int(values.get("WIDTH", 0)) * int(values.get("HEIGHT", 0)), window, values))
    return sorted(sizes, reverse=True)


def main_window(pid, timeout=60):
    """The process's largest shown window once it is the size of a main
    frame (the splash and the hidden windows are smaller)."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        windows = visible_windows(pid)
        if windows and windows[0][0] >= 300 * 200:
            return windows[0][1], windows[0][2]
        time.sleep(0.3)
    return None, None


def send_delete_window(window):
    """WM_DELETE_WINDOW to the window, as a window manager's close button
    sends it."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class Event(ctypes.Union):
        _fields_ = [("client", ClientMessage), ("pad", ctypes.c_long * 24)]

    display = x11.XOpenDisplay(None)
    event = Event()
    event.client.type = 33  # ClientMessage
    event.client.window = int(window)
    event.client.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.client.format = 32
    event.client.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(display, int(window), 0, 0, ctypes.byref(event))
    x11.XSync(display, 0)
    x11.XCloseDisplay(display)


class RuntimeOnTheDesktop(unittest.TestCase):
    @unittest.skipUnless(os.environ.get("DISPLAY") and shutil.which("xdotool"),
                         "needs an X display and xdotool (scripts/test.sh runs it under xvfb-run)")
    def test_the_readme_command_shows_the_window_and_it_closes(self):
        scratch = tempfile.mkdtemp(prefix="lumetra-close-")
        env = {k: v for k, v in os.environ.items() if k != "LUM_WINDOW_BACKEND"}
        env.update(HOME=scratch, XDG_DATA_HOME=os.path.join(scratch, "data"),
                   XDG_CACHE_HOME=os.path.join(scratch, "cache"), XDG_RUNTIME_DIR=os.path.join(scratch, "run"))
        os.makedirs(os.path.join(scratch, "run"), mode=0o700)
        shutil.copytree(PROJECT, os.path.join(scratch, "project"))
        library = os.path.relpath(LIBRARY, scratch)
        generated = subprocess.run([LUMEMIT, "-A", "project/app.jadl", "-O", "out", "-P", "first", "-B", library,
                                    "-M"], cwd=scratch, env=dict(env, LUM_WINDOW_BACKEND="headless"),
                                   capture_output=True, text=True, timeout=180)
        self.assertEqual(generated.returncode, 0, generated.stdout + generated.stderr)
        command = [LUMETRA, "-K", "first", "-S", "file://out/first/start.json", "-FJ", library + "/framework/",
                   "-CJ", library + "/component/"]
        for way in ("alt+F4", "close button"):
            with self.subTest(way=way):
                run = subprocess.Popen(command, cwd=scratch, env=env, stdout=subprocess.PIPE,
                                       stderr=subprocess.PIPE, text=True)
                try:
                    window, shape = main_window(run.pid)
                    self.assertIsNotNone(window, "the main window never showed")
                    if way == "alt+F4":
                        # Without a window manager keys go to the window
                        # under the pointer.
                        subprocess.run(["xdotool", "mousemove", str(int(shape["X"]) + 300),
                                        str(int(shape["Y"]) + 300)], check=True, timeout=30)
                        time.sleep(0.5)
                        subprocess.run(["xdotool", "key", "alt+F4"], check=True, timeout=30)
                    else:
                        send_delete_window(window)
                    out, errors = run.communicate(timeout=60)
                finally:
                    if run.poll() is None:
                        run.kill()
                        run.communicate()
                self.assertEqual(run.returncode, 0, errors)
                self.assertNotIn("Bootstrap:FAIL", errors)
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    LUMEMIT, LUMETRA, LIBRARY, PROJECT = (os.path.abspath(a) for a in sys.argv[1:5])
    del sys.argv[1:5]
    unittest.main()
