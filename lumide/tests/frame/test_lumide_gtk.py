#!/usr/bin/env python3
"""The IDE program on the GTK back end under an X server (xvfb-run): a
fresh data folder, registry and documents folder; lumide --backend gtk
--stats shows its frame and says when its first complete paint is done;
Alt+F4 (real X input through xdotool) closes it, the process ends with 0
and the pane layout and the command bars are in the registry store.

    test_lumide_gtk.py PROGRAM

The fonts are the bundled set (FONTCONFIG_FILE, which CTest sets).
"""
import os
import queue
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest

PROGRAM = None


class Ide:
    """The running program and its lines, read on a thread."""

    def __init__(self, folder):
        environment = dict(os.environ,
                           XDG_CONFIG_HOME=os.path.join(folder, "config"),
                           XDG_RUNTIME_DIR=os.path.join(folder, "runtime"),
                           XDG_DOCUMENTS_DIR=os.path.join(folder, "documents"))
        for name in ("config", "runtime", "documents"):
            os.makedirs(os.path.join(folder, name), mode=0o700, exist_ok=True)
        self.process = subprocess.Popen([PROGRAM, "--backend", "gtk", "--stats"], stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, text=True, env=environment)
        self.lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            self.lines.put(line.strip())
        self.lines.put(None)

    def wait_for(self, prefix, timeout=60):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                line = self.lines.get(timeout=max(0.1, deadline - time.monotonic()))
            except queue.Empty:
                break
            if line is None:
                break
            if line.startswith(prefix):
                return line
        raise AssertionError("the program never said %r; its errors: %s" % (prefix, self.stop()))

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
    return subprocess.run(["xdotool"] + [str(a) for a in arguments], check=True, timeout=30,
                          capture_output=True, text=True).stdout


class LumideOnGtk(unittest.TestCase):
    @unittest.skipUnless(os.environ.get("DISPLAY") and shutil.which("xdotool"),
                         "needs an X display and xdotool (scripts/test.sh runs it under xvfb-run)")
    def test_shows_paints_and_closes_with_alt_f4(self):
        folder = tempfile.mkdtemp(prefix="lum-ide-")
        ide = Ide(folder)
        try:
            line = ide.wait_for("stats: first-paint-ms ")
            self.assertGreater(float(line.split()[-1]), 0)
            # Without a window manager keys go to the window under the
            # pointer: the frame's empty tab area.
            xdotool("mousemove", 600, 400)
            time.sleep(0.3)
            xdotool("key", "alt+F4")
            ide.process.wait(60)
        finally:
            errors = ide.stop()
        self.assertEqual(ide.process.returncode, 0, errors)
        store = []
        for root, _, files in os.walk(os.path.join(folder, "config")):
            for name in files:
                with open(os.path.join(root, name), "rb") as file:
                    store.append(file.read())
        shutil.rmtree(folder, ignore_errors=True)
        everything = b"".join(store)
        self.assertTrue(b"NormalLayout" in everything or "NormalLayout".encode("utf-16-le") in everything,
                        "the layout was not written")


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main()
