#!/usr/bin/env python3
"""Make Project Archive by real X input on the GTK back end, the same
archive as the headless driver makes.

The IDE's scripted host (lumide_drive) runs twice on scratch copies of the
orders sample whose output folder lumemit filled. Headless it chooses
Archive > Make Project Archive, ticks the entry form and presses Finish
as injected input. On GTK, under an X server (xvfb-run), it only prints
the screen rectangles of what to touch and runs its loop while xdotool
opens the Archive menu, chooses Make Project Archive, ticks the entry
form in the wizard's tree and clicks Finish. Both archives hold the same
members with the same bytes.

    test_archive_gtk.py DRIVE LUMEMIT SAMPLE
"""
import os
import shutil
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "build", "ui"))
import ide_scratch  # noqa: E402

DRIVE = LUMEMIT = SAMPLE = None
WINDOW = ["run", "2500", "settle"]
TICK = "dialogtree:Form/entry#tick"
MENU = "menu:Archive"
ITEM = "menu:Archive/Make Project Archive"
FINISH = "dialog:1233"


def xdotool(*arguments):
    return subprocess.run(["xdotool"] + [str(a) for a in arguments], check=True, timeout=30,
                          capture_output=True, text=True).stdout


def click(rect):
    xdotool("mousemove", (rect[0] + rect[2]) // 2, (rect[1] + rect[3]) // 2)
    time.sleep(0.2)
    xdotool("click", 1)
    time.sleep(0.4)


class ArchiveOnGtk(unittest.TestCase):
    def setUp(self):
        self.copies = []

    def tearDown(self):
        for copy in self.copies:
            copy.remove()

    def copy(self):
        scratch = ide_scratch.Scratch(SAMPLE, "lumarchivegtk")
        self.copies.append(scratch)
        run = subprocess.run([LUMEMIT, "-A", scratch.project, "-O", os.path.dirname(scratch.output)],
                             env=scratch.env, capture_output=True, text=True, timeout=180)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        return scratch

    def members(self, scratch):
        archive = os.path.join(os.path.dirname(scratch.output), "Archive00.jzip")
        self.assertTrue(os.path.isfile(archive), archive)
        names = subprocess.run(["zipinfo", "-1", archive], capture_output=True, text=True).stdout.split()
        return {name: subprocess.run(["unzip", "-p", archive, name], capture_output=True).stdout for name in names}

    def archive_headless(self):
        scratch = self.copy()
        run = subprocess.run([DRIVE, "open", scratch.project, "settle", "command", "34412", "settle",
                              "click", TICK, "click", FINISH, "settle", "quit"],
                             env=scratch.env, capture_output=True, text=True, timeout=240)
        self.assertEqual(run.returncode, 0, run.stdout[-2000:] + run.stderr[-2000:])
        return self.members(scratch)

    def archive_on_gtk(self):
        scratch = self.copy()
        environment = dict(scratch.env)
        environment.pop("LUM_WINDOW_BACKEND", None)
        steps = (["--backend", "gtk", "open", scratch.project, "settle", "rect", MENU] + WINDOW + ["rect", ITEM] +
                 WINDOW + ["rect", TICK] + WINDOW + ["rect", FINISH] + WINDOW + ["quit"])
        host = subprocess.Popen([DRIVE] + steps, env=environment, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                text=True)
        try:
            def rect(name):
                line = host.stdout.readline().strip()
                key, _, value = line.partition("=")
                if key != name:
                    self.fail("expected the rectangle of %s, the host said %r: %s" %
                              (name, line, host.stderr.read()[-2000:]))
                return tuple(int(v) for v in value.split(","))

            for name in (MENU, ITEM, TICK, FINISH):
                click(rect(name))
            host.wait(120)
        finally:
            if host.poll() is None:
                host.kill()
                host.wait()
            errors = host.stderr.read()[-2000:]
            host.stdout.close()
            host.stderr.close()
        self.assertEqual(host.returncode, 0, errors)
        return self.members(scratch)

    @unittest.skipUnless(os.environ.get("DISPLAY") and shutil.which("xdotool"),
                         "needs an X display and xdotool (scripts/test.sh runs it under xvfb-run)")
    def test_the_archive_by_x_input_equals_the_headless_one(self):
        expected = self.archive_headless()
        self.assertEqual(sorted(expected), ["Include_Files.txt", "forms/entry.jfdl.js"])
        self.assertEqual(self.archive_on_gtk(), expected)


if __name__ == "__main__":
    DRIVE, LUMEMIT, SAMPLE = (os.path.abspath(p) for p in sys.argv[1:4])
    unittest.main(argv=sys.argv[:1])
