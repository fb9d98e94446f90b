#!/usr/bin/env python3
"""The IDE's options edited in the whole IDE, headless, by the user's mouse
and keys (lumide_drive). With the sample open, Tools > Options... opens the
options dialog on its General page; 8 typed as the recent-file count and
OK rewrite lumetra_configure.xml with exactly that value changed; Cancel
after the same edit leaves the file's bytes. A tool added on the External
Tools page shows in Tools > External Tools, and choosing it starts the
program with its argument vector. The driver's pane:ID names a docking
pane's window. On GTK (OptionsOnGtk, under an X server) the count set by
a user's real input (xdotool) writes the headless run's bytes.

    test_ide_options.py DRIVE [CLASS]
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
from test_ide_gtk import centre, click, ended, xdotool  # noqa: E402  (X input)

DRIVE = None
START = ["settle", "size", "0,0,1280,1000", "settle", "open", "app/start.jadl", "settle"]
EDIT = ["click", "menu:Tools", "settle", "click", "menu:Tools/Options...", "settle", "rect", "dialog:title", "rect", "dialog:1039",
        "click", "dialog:1039", "key", "ctrl+a", "type", "8", "settle"]
RECENT = re.compile(rb'<General recentfile="(\d+)"')


class OptionsCopy(unittest.TestCase):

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


class OptionsInTheIde(OptionsCopy):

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


class OptionsOnGtk(OptionsCopy):
    """The recent-file count set on GTK under an X server (xvfb-run)."""

    @unittest.skipUnless(os.environ.get("DISPLAY") and shutil.which("xdotool"),
                         "needs an X display and xdotool (scripts/test.sh runs it under xvfb-run)")
    def test_the_count_by_x_input_writes_the_headless_bytes(self):
        # Headless first by the host's own input, then on GTK a fresh home
        # and the same road by xdotool at the rectangles the host prints.
        self.drive(*EDIT, "click", "dialog:1089", "settle")
        headless = self.configuration()
        shutil.rmtree(self.home)
        self.env = designed.environment(self.home)
        self.env.pop("LUM_WINDOW_BACKEND", None)
        self.env["ASAN_OPTIONS"] = "allocator_may_return_null=1:detect_leaks=0"
        window = ["run", "2500", "settle"]
        targets = ["menu:Tools", "menu:Tools/Options...", "dialog:1039", "dialog:1089"]
        steps = ["--backend", "gtk"] + START
        for target in targets:
            steps += ["rect", target] + window
        host = subprocess.Popen([DRIVE] + steps + ["quit"], cwd=self.scratch, env=self.env, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, text=True)
        try:
            def rect(name):
                while True:
                    line = host.stdout.readline()
                    if not line:
                        self.fail("the host ended before %s: %s" % (name, host.stderr.read()[-2000:]))
                    key, _, value = line.strip().partition("=")
                    if key == name and value.count(",") == 3:
                        return tuple(int(v) for v in value.split(","))

            for target in targets[:3]:
                click(*centre(rect(target)))
            xdotool("key", "ctrl+a")
            xdotool("type", "--delay", "30", "8")
            time.sleep(0.3)
            click(*centre(rect(targets[3])))
            host.wait(120)
        finally:
            code, errors = ended(host)
        self.assertEqual(code, 0, errors)
        self.assertEqual(self.configuration(), headless)


if __name__ == "__main__":
    DRIVE = os.path.abspath(sys.argv[1])
    unittest.main(argv=[sys.argv[0]] + sys.argv[2:])
