#!/usr/bin/env python3
"""The object list view in the IDE, headless, as a user works it
(lumide_drive), on a scratch copy of the orders sample, which has no
variables: Insert Variable from the tree's context menu opens the list of
variables and adds Variable0, Add adds Variable1, the first row deleted
with Del, the second's id typed anew in its cell, Ctrl+S. The saved
globals.xml is the sample's bytes (behind the UTF-8 mark the IDE writes)
with exactly the Variables section added, and xmllint takes it.

    test_objlist_drive.py DRIVE
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLE = os.path.join(HERE, "..", "..", "..", "..", "samples", "orders", "app")
FONTS = os.path.join(HERE, "..", "..", "..", "..", "lumcore", "tests", "fonts", "fonts.conf")
DRIVE = None
OPEN_VARIABLES = ["rclick", "tree:GlobalVariables", "settle", "click", "menu:Insert GlobalVariables Item", "settle",
                  "click", "menu:Insert GlobalVariables Item/Variable", "settle"]
VARIABLES = b'  <Variables>\n    <Variable id="total"/>\n  </Variables>\n'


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


def expected_bytes():
    with open(os.path.join(SAMPLE, "globals.xml"), "rb") as file:
        original = file.read()
    end = original.rindex(b"</GlobalVariables>")
    return b"\xef\xbb\xbf" + original[:end] + VARIABLES + original[end:]


class ObjectListDrive(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="lum-objlist-")
        self.addCleanup(shutil.rmtree, self.work, True)
        shutil.copytree(SAMPLE, os.path.join(self.work, "app"))
        self.globals = os.path.join(self.work, "app", "globals.xml")

    def test_two_variables_added_one_deleted_one_renamed(self):
        steps = ["settle", "size", "0,0,1280,900", "settle", "open", "app/start.jadl", "settle"] + OPEN_VARIABLES + [
            "click", "button:Add", "settle", "png", os.path.join(self.work, "two.png"),
            "click", "grid:0,1", "click", "button:Del", "settle",
            "click", "grid:0,1", "settle", "key", "F2", "settle", "key", "ctrl+a", "type", "total", "key", "ENTER",
            "settle", "key", "ctrl+s", "settle", "quit"]
        run = subprocess.run([DRIVE] + steps, cwd=self.work, env=environment(os.path.join(self.work, "home")),
                             capture_output=True, text=True, timeout=280)
        self.assertEqual(run.returncode, 0, run.stdout[-2000:] + run.stderr[-3000:])
        with open(self.globals, "rb") as file:
            saved = file.read()
        self.assertEqual(saved, expected_bytes())
        lint = subprocess.run(["xmllint", "--noout", self.globals], capture_output=True, text=True)
        self.assertEqual(lint.returncode, 0, lint.stderr)


if __name__ == "__main__":
    DRIVE = sys.argv.pop(1)
    unittest.main()
