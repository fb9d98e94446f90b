#!/usr/bin/env python3
"""The IDE's options edited in the whole IDE, headless, by the user's mouse
and keys (lumide_drive). With the sample open, Tools > Options... opens the
options dialog on its General page; 8 typed as the recent-file count and
OK rewrite lumetra_configure.xml with exactly that value changed; Cancel
after the same edit leaves the file's bytes. A tool added on the External
Tools page shows in Tools > External Tools, and choosing it starts the
program with its argument vector. The driver's pane:ID names a docking
pane's window.

    test_ide_options.py DRIVE
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import test_ide_drive as designed  # noqa: E402  (the environment)

DRIVE = None
START = ["settle", "size", "0,0,1280,1000", "settle", "open", "app/start.jadl", "settle"]
EDIT = ["click", "menu:Tools", "settle", "click", "menu:Tools/Options...", "settle", "rect", "dialog:title", "rect", "dialog:1039",
        "click", "dialog:1039", "key", "ctrl+a", "type", "8", "settle"]
RECENT = re.compile(rb'<General recentfile="(\d+)"')


class OptionsInTheIde(unittest.TestCase):

    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="lumide-options-")
        shutil.copytree(os.path.join(designed.SAMPLE, "app"), os.path.join(self.scratch, "app"))
        self.home = os.path.join(self.scratch, "home")
        self.env = designed.environment(self.home)

    def tearDown(self):
        shutil.rmtree(self.scratch, ignore_errors=True)

    def drive(self, *steps):
        run = subprocess.run([DRIVE] + START + list(steps) + ["quit"],
                             cwd=self.scratch, env=self.env, capture_output=True, text=True, timeout=240)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        return run.stdout

    def configuration(self):
        for folder, _, files in os.walk(self.home):
            if "lumetra_configure.xml" in files:
                with open(os.path.join(folder, "lumetra_configure.xml"), "rb") as file:
                    return file.read()
        self.fail("no lumetra_configure.xml under " + self.home)

    def test_ok_stores_the_recent_file_count(self):
        self.drive()
        before = self.configuration()
        output = self.drive(*EDIT, "click", "dialog:1089", "settle")
        self.assertIn("dialog:title=Options", output)
        after = self.configuration()
        self.assertEqual(RECENT.findall(before), [b"4"])
        self.assertEqual(RECENT.findall(after), [b"8"])
        self.assertEqual(after, RECENT.sub(b'<General recentfile="8"', before))

    def test_an_added_tool_starts_from_the_menu(self):
        program = os.path.join(self.scratch, "logargs.sh")
        log = os.path.join(self.scratch, "args.log")
        with open(program, "w") as file:
            file.write('#!/bin/sh\nfor a in "$@"; do printf "%s\\n" "$a"; done > "' + log + '"\n')
        os.chmod(program, 0o755)
        output = self.drive("command", "45000", "settle", "rect", "dialog:title", "click", "dialog:1231", "settle",
                            "rect", "dialog:title",
                            "click", "dialog:1124", "type", "LogArgs", "click", "dialog:1126", "type", program,
                            "click", "dialog:2322", "type", '-v "two words"', "click", "dialog:1", "settle",
                            "click", "dialog:1089", "settle",
                            "click", "menu:Tools", "settle", "click", "menu:Tools/External Tools", "settle",
                            "click", "menu:Tools/External Tools/LogArgs", "settle")
        self.assertIn("dialog:title=Options", output)
        self.assertIn("dialog:title=Add External Tool", output)
        written = self.configuration()
        self.assertIn(b'<extrnaltool id="LogArgs" path="' + program.encode() + b'" arg="-v &quot;two words&quot;"/>',
                      written)
        for _ in range(100):
            if os.path.exists(log) and os.path.getsize(log) > 0:
                break
            time.sleep(0.05)
        with open(log) as file:
            self.assertEqual(file.read().splitlines(), ["-v", "two words"])

    def test_a_pane_by_its_id_is_its_window(self):
        found = designed.rects(self.drive("rect", "output", "rect", "pane:3903"))
        self.assertEqual(found["pane:3903"], found["output"])
        run = subprocess.run([DRIVE] + START + ["rect", "pane:39999", "quit"],
                             cwd=self.scratch, env=self.env, capture_output=True, text=True, timeout=240)
        self.assertEqual(run.returncode, 1)
        self.assertIn("nothing at pane:39999", run.stderr)

    def test_cancel_keeps_the_file(self):
        self.drive()
        before = self.configuration()
        self.drive(*EDIT, "click", "dialog:1029", "settle")
        self.assertEqual(self.configuration(), before)


if __name__ == "__main__":
    DRIVE = os.path.abspath(sys.argv[1])
    unittest.main(argv=[sys.argv[0]] + sys.argv[2:])
