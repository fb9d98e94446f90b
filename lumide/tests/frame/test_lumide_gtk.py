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
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "wizards", "base", "demo"))
import test_wizard_e2e as wizard_e2e  # noqa: E402  (the program runner)

PROGRAM = None


class Ide(wizard_e2e.Program):
    """The IDE on the GTK back end with a fresh data, runtime and documents
    folder."""

    def __init__(self, folder):
        environment = dict(os.environ,
                           XDG_CONFIG_HOME=os.path.join(folder, "config"),
                           XDG_RUNTIME_DIR=os.path.join(folder, "runtime"),
                           XDG_DOCUMENTS_DIR=os.path.join(folder, "documents"),
                           XDG_DATA_HOME=os.path.join(folder, "data"))
        for name in ("config", "runtime", "documents", "data"):
            os.makedirs(os.path.join(folder, name), mode=0o700, exist_ok=True)
        super().__init__([PROGRAM, "--backend", "gtk", "--stats"], environment)

    def wait_for(self, prefix, timeout=60):
        return super().wait_for(lambda line: line.startswith(prefix), timeout)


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
