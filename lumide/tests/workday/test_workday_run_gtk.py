#!/usr/bin/env python3
"""The day after the wizard on the GTK back end with real X input: the road
of test_workday_run.py, every user's input of it (the clicks, the drag
from the toolbox, the typing and the keys) given by xdotool at the
rectangles the driver prints, the runtime's Button clicked by xdotool too
(lumetra_driver on a display). The debugger's stop and the deployed run
draw as the headless references; the files the road saves (the project,
the deployed folder, the working copy after the commit and the rename, the
options) are byte for byte the headless road's, which runs first. A
display test (scripts/test.sh runs it under xvfb-run).

    test_workday_run_gtk.py DRIVE LUMETRA_DRIVER SVN_ADAPTOR SAVE_LOGIN
"""
import os
import re
import shutil
import subprocess
import sys
import threading
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import workday_run as road  # noqa: E402
from workday_run import viewpictures  # noqa: E402

DRIVE = RUNTIME_DRIVER = ADAPTOR = SAVE_LOGIN = None
# The host runs its loop this long for one input.
WINDOW = ["run", "2500", "settle"]
# The rectangle printed before a key or typing: a name no step prints.
SYNC = "menu:Help"
KEYS = {"ENTER": "Return", "ESCAPE": "Escape", "RIGHT": "Right", "DOWN": "Down"}


def xdotool(*arguments):
    subprocess.run(["xdotool"] + [str(a) for a in arguments], check=True, timeout=30, capture_output=True)


def target(name):
    """NAME@X,Y: NAME and the offset from its top-left corner (None for its
    centre)."""
    base, sign, offset = name.rpartition("@")
    if sign and re.fullmatch(r"-?\d+,-?\d+", offset):
        return base, tuple(int(v) for v in offset.split(","))
    return name, None


def point(rect, offset):
    if offset is None:
        return (rect[0] + rect[2]) // 2, (rect[1] + rect[3]) // 2
    return rect[0] + offset[0], rect[1] + offset[1]


def by_x_input(steps):
    """The driver's steps, each user's input made a rectangle printed and a
    window of the loop; and the inputs xdotool gives in their order."""
    drive, inputs = [], []
    for step in steps:
        if not isinstance(step, tuple):
            drive.append(step)
            continue
        verb = step[0]
        if verb in ("click", "dblclick", "rclick"):
            name, offset = target(step[1])
            drive += ["rect", name] + WINDOW
            inputs.append((verb, [name], offset))
        elif verb == "drag":
            (start, start_offset), (end, end_offset) = target(step[1]), target(step[2])
            drive += ["rect", start, "rect", end] + WINDOW
            inputs.append((verb, [start, end], (start_offset, end_offset)))
        else:
            window = ["run", str(1500 + 60 * len(step[1])), "settle"] if verb == "type" else WINDOW
            drive += ["rect", SYNC] + window
            inputs.append((verb, [SYNC], step[1]))
    return drive, inputs


class Host:
    """The driver on GTK and the X input its steps wait for."""

    def __init__(self, test, day, steps, adaptors=False):
        drive, self.inputs = by_x_input(steps)
        arguments = [day.drive_program, "--backend", "gtk"] + (["--adaptors", day.adaptors] if adaptors else [])
        self.process = subprocess.Popen(arguments + drive + ["quit"], cwd=day.folder, env=day.env,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.test, self.lines, self.failure = test, [], None
        self.thread = threading.Thread(target=self.give, daemon=True)
        self.thread.start()

    def rect(self, name):
        while True:
            line = self.process.stdout.readline()
            if not line:
                raise RuntimeError("the host ended before printing %s" % name)
            self.lines.append(line)
            key, _, value = line.strip().partition("=")
            if key == name and re.fullmatch(r"-?\d+,-?\d+,-?\d+,-?\d+", value):
                return tuple(int(v) for v in value.split(","))

    def give(self):
        try:
            for verb, names, extra in self.inputs:
                rects = [self.rect(name) for name in names]
                time.sleep(0.3)
                if verb in ("click", "dblclick", "rclick"):
                    xdotool("mousemove", *point(rects[0], extra))
                    time.sleep(0.2)
                    if verb == "dblclick":
                        xdotool("click", "--repeat", "2", "--delay", "80", "1")
                    else:
                        xdotool("click", "3" if verb == "rclick" else "1")
                elif verb == "drag":
                    start, end = point(rects[0], extra[0]), point(rects[1], extra[1])
                    xdotool("mousemove", *start)
                    time.sleep(0.2)
                    xdotool("mousedown", "1")
                    time.sleep(0.2)
                    length = max(abs(end[0] - start[0]), abs(end[1] - start[1]), 1)
                    for part in (min(1.0, 4 / length), min(1.0, 8 / length), 0.25, 0.6, 1.0):
                        xdotool("mousemove", start[0] + round((end[0] - start[0]) * part),
                                start[1] + round((end[1] - start[1]) * part))
                        time.sleep(0.15)
                    xdotool("mouseup", "1")
                elif verb == "type":
                    xdotool("type", "--delay", "30", extra)
                else:
                    xdotool("key", "+".join(KEYS.get(part, part) for part in extra.split("+")))
            rest = self.process.stdout.read()
            self.lines.append(rest)
        except Exception as error:  # the test reports it with the host's end
            self.failure = error

    def ended(self, seconds=280):
        try:
            self.process.wait(seconds)
        except subprocess.TimeoutExpired:
            pass
        finally:
            if self.process.poll() is None:
                self.process.kill()
                self.process.wait()
            self.thread.join(30)
        errors = self.process.stderr.read()
        self.process.stderr.close()
        self.process.stdout.close()
        out = "".join(self.lines)
        self.test.assertIsNone(self.failure, "%s\n%s" % (out[-2000:], errors[-2000:]))
        self.test.assertEqual(self.process.returncode, 0, out[-2000:] + errors[-3000:])
        return out


def aside(day):
    """The stopped runtime's windows moved off the IDE's (no window manager
    stacks them under Xvfb: the IDE's panes would lie under the runtime's
    main window)."""
    for pid in day.runtimes():
        found = subprocess.run(["xdotool", "search", "--pid", pid], capture_output=True, text=True, timeout=30)
        for window in found.stdout.split():
            subprocess.run(["xdotool", "windowmove", window, "1400", "0"], capture_output=True, timeout=30)
    time.sleep(0.5)


@unittest.skipUnless(os.environ.get("DISPLAY") and shutil.which("xdotool"),
                     "needs an X display and xdotool (scripts/test.sh runs it under xvfb-run)")
class WorkdayRunOnGtk(unittest.TestCase):
    maxDiff = None

    def headless(self, day, steps, adaptors=False):
        arguments = [day.drive_program] + (["--adaptors", day.adaptors] if adaptors else [])
        run = subprocess.run(arguments + road.plain(steps) + ["quit"], cwd=day.folder, env=day.env,
                             capture_output=True, text=True, timeout=280)
        self.assertEqual(run.returncode, 0, run.stdout[-2000:] + run.stderr[-3000:])
        return run.stdout

    def gtk(self, day, steps, adaptors=False):
        return Host(self, day, steps, adaptors)

    def test_the_same_day_by_x_input(self):
        headless = road.Day(DRIVE, RUNTIME_DRIVER, ADAPTOR, SAVE_LOGIN)
        self.addCleanup(headless.remove)
        shown = road.Day(DRIVE, RUNTIME_DRIVER, ADAPTOR, SAVE_LOGIN, backend="gtk")
        self.addCleanup(shown.remove)
        saved = {}
        for day in (headless, shown):
            saved[day.backend] = self.walk(day)
        for what in saved["headless"]:
            made, expected = saved["gtk"][what], saved["headless"][what]
            self.assertEqual(sorted(made), sorted(expected), what)
            for name, data in expected.items():
                self.assertEqual(made[name], data, "%s: %s" % (what, name))

    def run_stage(self, day, steps, adaptors=False):
        if day.backend == "headless":
            return self.headless(day, steps, adaptors)
        return self.gtk(day, steps, adaptors).ended()

    def walk(self, day):
        """The road on one back end: what it saved, by stage."""
        saved = {}
        self.run_stage(day, day.making_steps())
        saved["the project"] = road.files(day.location)

        stop, stack = day.path("debug_stop.png"), day.path("debug_stack.png")
        signals = road.DebugSignals(day, stop, None if day.backend == "headless" else lambda: aside(day))
        try:
            out = self.run_stage(day, day.debug_steps(signals.marks, stop, stack))
        finally:
            signals.stop()
        self.assertIn("status=Ready | 5,1 | INS", out)
        self.assertIn("total 42", day.said())
        self.assertFalse(signals.trace_at_stop)
        width, height, _, _ = viewpictures.read_png(stop)
        viewpictures.expect_reference(self, stop, (0, 0, width, height), road.STOP_PICTURE)

        site = day.path("site")
        os.makedirs(site)
        application, forms = day.path("deployed-application"), day.path("deployed-files")
        steps = day.deploy_steps(site, application, forms)
        if day.backend == "headless":
            process = subprocess.Popen([day.drive_program] + road.plain(steps) + ["quit"], cwd=day.folder,
                                       env=day.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        else:
            host = self.gtk(day, steps)
            process = host.process
        for mark, made in ((application, "start.json"), (forms, os.path.join("Base", "Form1.jfdl.js"))):
            road.wait_until(road.deployed_when(process, os.path.join(site, made)), 120)
            open(mark, "w").close()
        if day.backend == "headless":
            _, errors = process.communicate(timeout=280)
            self.assertEqual(process.returncode, 0, errors[-3000:])
        else:
            host.ended()
        saved["the deployed folder"] = road.files(site)
        self.deployed_run(day, site)

        url, working_copy = day.prepare_subversion(SAVE_LOGIN)
        pictures = {name: day.path("svn_%s.png" % name) for name in ("opened", "modified", "committed")}
        committed = day.path("committed")
        steps = day.svn_steps(working_copy, pictures, day.path("svn_log.png"), committed)
        waiter = threading.Thread(target=lambda: (
            road.wait_until(lambda: road.svn("info", "--show-item", "revision", url).strip() == "2", 120),
            time.sleep(2.0), open(committed, "w").close()), daemon=True)
        waiter.start()
        self.run_stage(day, steps, adaptors=True)
        waiter.join(30)
        self.assertEqual(road.svn("status", working_copy), "")
        self.assertEqual(road.svn("log", "-q", "-r", "2", "--incremental", url).count("r2 |"), 1)

        out = self.run_stage(day, day.find_steps(working_copy), adaptors=True)
        self.assertIn("lines: 2 occurrence(s) have been found.", out)
        self.run_stage(day, day.rename_steps(working_copy, day.path("rename.png")), adaptors=True)
        saved["the working copy"] = road.files(working_copy)
        self.run_stage(day, day.options_steps(working_copy), adaptors=True)
        with open(os.path.join(day.home, "config", "lumetra", "14", "lumetra_configure.xml"), "rb") as f:
            saved["the options"] = {"recent files": road.RECENT.findall(f.read())}
        return saved

    def deployed_run(self, day, site):
        server, address, _ = road.serve(site)
        picture = day.path("deployed_run.png")
        try:
            runtime = subprocess.Popen([RUNTIME_DRIVER, "--png", picture, "--", "-K", "app1",
                                        "-S", address + "/start.json"], cwd=day.folder, env=day.env,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                road.wait_until(lambda: os.path.exists(picture) or runtime.poll() is not None, 120)
            finally:
                road.stop(runtime)
        finally:
            road.stop(server)
        width, height, _, _ = viewpictures.read_png(picture)
        viewpictures.expect_reference(self, picture, (0, 0, width, height),
                                      os.path.join(road.EXPECTED, "deployed_run.png"))


if __name__ == "__main__":
    DRIVE, RUNTIME_DRIVER, ADAPTOR, SAVE_LOGIN = (os.path.abspath(a) for a in sys.argv[1:5])
    del sys.argv[1:5]
    unittest.main()
