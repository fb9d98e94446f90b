#!/usr/bin/env python3
"""The script debugger in the IDE, headless, as a user works it: on a
scratch copy of the debugger's fixture project (calc.jfdl holds a loop,
a nested object and a call two deep) the IDE (lumide_drive) opens the
project and the form's script page, sets a breakpoint on the loop's body
with F9 and starts debugging with F5: the generator runs, the runtime
starts under the debugger and stops there. The variables hold the
script's values and a watch typed into the watch pane is evaluated; F10
steps to the loop's line, Shift+F11 steps out (and meets the breakpoint
again), F9 clears it and F5 runs the script to its end, after which the
normal layout is back. The pictures at the stop and after the step are
the committed ones (drawn with lumcore/tests/fonts/fonts.conf), and the
line-marker store keeps the watch for the project. Besides: Restart stops
again in a new run, the next session keeps the breakpoint and the watch,
F6 debugs the view's form alone, and the same stop comes by real X input
on GTK.

    test_debug_drive.py DRIVE LIBRARY_FOLDER
Set LUM_WRITE_EXPECTED=1 to write the pictures anew.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURE = os.path.join(HERE, "..", "..", "fixtures", "debugger", "my prj")
EXPECTED = os.path.join(HERE, "expected")
DRIVE = None
LIBRARY = None
# The project environment's file name drops these characters of the
# project file's path (without its extension).
REMOVED = "\t\n\r\\/:;'*?\"<>|!@#$%^&()-+=~"


def environment(home):
    for sub in ("config", "runtime", "documents", "data"):
        os.makedirs(os.path.join(home, sub), exist_ok=True)
    os.chmod(os.path.join(home, "runtime"), 0o700)
    env = dict(os.environ)
    env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"), XDG_RUNTIME_DIR=os.path.join(home, "runtime"),
               XDG_DATA_HOME=os.path.join(home, "data"), XDG_DOCUMENTS_DIR=os.path.join(home, "documents"),
               LUM_WINDOW_BACKEND="headless")
    env.setdefault("ASAN_OPTIONS", "detect_leaks=0")
    return env


def runtimes(marker, lines=None):
    """The runtime processes whose command line holds marker; lines (when
    given) takes each one's arguments."""
    found = []
    for pid in os.listdir("/proc"):
        if not pid.isdigit():
            continue
        try:
            with open("/proc/%s/comm" % pid) as f:
                if f.read().strip() != "lumetra":
                    continue
            with open("/proc/%s/cmdline" % pid, "rb") as f:
                line = f.read()
                if marker.encode() in line:
                    found.append(pid)
                    if lines is not None:
                        lines.append(line.decode(errors="replace").split("\0"))
        except OSError:
            pass
    return found


def signal_the_runtimes_ends(marker, folder, stop, lines):
    """Writes folder/endedN as the Nth runtime of marker ends (the headless
    IDE's clock is its own, so an end is waited for as a file)."""
    alive = set()
    ends = 0
    while not stop.is_set():
        now = set(runtimes(marker, lines))
        # By process: a restart's new runtime may start before the old one
        # is seen gone.
        for _ in alive - now:
            ends += 1
            open(os.path.join(folder, "ended%d" % ends), "w").close()
        alive = now
        time.sleep(0.02)


def bottom_group(layout):
    """The bottom strip's group of a printed layout ("group 100 ACTIVE IDS...")."""
    match = re.search(r"strip 3 \d+;(group [^;]*);", layout)
    return match.group(1) if match else ""


class DebugDrive(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="lumdebug")
        self.addCleanup(shutil.rmtree, self.work, True)
        self.project = os.path.join(self.work, "prj")
        shutil.copytree(FIXTURE, self.project)
        self.home = os.path.join(self.work, "home")
        self.env = environment(self.home)
        # No option names the runtime's library: the IDE finds the build's
        # (LIBRARY_FOLDER) by itself and keeps it as the project's option.
        start = os.path.join(self.project, "start.jprj")
        name = "".join(c for c in os.path.splitext(start)[0] if c not in REMOVED)
        self.environment_file = os.path.join(self.home, "config", "lumetra", "14", "ProjectEnvironment", name)

    def drive(self, steps):
        stop = threading.Event()
        self.started = []
        watcher = threading.Thread(target=signal_the_runtimes_ends, args=(self.home, self.work, stop, self.started))
        watcher.start()
        try:
            return subprocess.run([DRIVE] + steps, cwd=self.work, env=self.env, capture_output=True, text=True,
                                  timeout=240)
        finally:
            stop.set()
            watcher.join()

    def picture(self, name, expected_name=None):
        written = os.path.join(self.work, name)
        expected = os.path.join(EXPECTED, expected_name or name)
        if os.environ.get("LUM_WRITE_EXPECTED"):
            shutil.copyfile(written, expected)
        with open(written, "rb") as a, open(expected, "rb") as b:
            self.assertTrue(a.read() == b.read(), "%s differs from the committed picture (kept in %s)" % (name, written))

    OPENING = ["open", "prj/start.jadl", "open", "prj/forms/calc.jfdl", "settle"]

    def test_a_breakpoint_hit_the_panes_filled_steps_and_the_run_to_the_end(self):
        steps = self.OPENING + ["layout",
                 "click", "page:Script", "settle",
                 # The loop's body, line 5.
                 "click", "canvas@60,109", "key", "F9", "settle",
                 # The generated project is missing: the IDE generates it.
                 "answer", "yes", "key", "F5", "run", "3000", "settle",
                 "command", "3909", "settle", "click", "frame@70,603", "key", "F2", "type", "total+i",
                 "key", "ENTER", "run", "1000", "settle",
                 "command", "3908", "settle", "png", "stop_variables.png",
                 "key", "F10", "run", "1000", "settle", "command", "3909", "settle", "png", "step_watch.png",
                 "key", "shift+F11", "run", "1000", "settle",
                 "key", "F9", "key", "F5", "wait", "ended1", "settle", "layout", "output", "quit"]
        run = self.drive(steps)
        self.assertEqual(run.returncode, 0, run.stderr[-3000:])
        layouts = [line[len("layout="):] for line in run.stdout.splitlines() if line.startswith("layout=")]
        self.assertEqual(len(layouts), 2, run.stdout[-3000:])
        self.assertIn("Generate Project [start] : Success", run.stdout)
        self.picture("stop_variables.png")
        self.picture("step_watch.png")
        # The run ended: the normal layout is back.
        self.assertEqual(bottom_group(layouts[1]), bottom_group(layouts[0]))
        self.assertIn("3903", bottom_group(layouts[1]))
        with open(os.path.join(self.home, "config", "lumetra", "14", "lumetra_linemarkers.xml"), encoding="utf-8-sig") as f:
            store = f.read()
        self.assertIn('filename="%s/"' % self.project, store)
        self.assertIn("total+i", store)
        self.assertNotIn("<Breakpoint ", store)
        # The library the runtime was given is the project's option now.
        with open(self.environment_file, encoding="utf-8-sig") as f:
            self.assertIn('baselibpath="%s"' % LIBRARY, f.read())

    def test_the_next_session_keeps_the_breakpoint_and_the_watch(self):
        """A breakpoint and a watch set in one session are the project's in
        the next: F5 alone stops on the breakpoint, the watch evaluated."""
        first = self.drive(self.OPENING + ["click", "page:Script", "settle", "click", "canvas@60,109", "key", "F9",
                                           "settle", "command", "3909", "settle", "click", "frame@70,603", "key",
                                           "F2", "type", "total+i", "key", "ENTER", "settle", "quit"])
        self.assertEqual(first.returncode, 0, first.stderr[-3000:])
        second = self.drive(["open", "prj/start.jadl", "settle", "answer", "yes", "key", "F5", "run", "3000",
                             "settle", "command", "3909", "settle", "png", "next_session_watch.png", "quit"])
        self.assertEqual(second.returncode, 0, second.stderr[-3000:])
        self.picture("next_session_watch.png")

    def test_restart_ends_the_run_and_stops_again_in_a_new_one(self):
        """Restart ends the runtime, waits for the run's end and starts the
        project again, which stops on the breakpoint as the first run did;
        Stop Debugging then brings the normal layout back."""
        steps = self.OPENING + ["layout", "click", "page:Script", "settle", "click", "canvas@60,109", "key", "F9",
                                "settle", "answer", "yes", "key", "F5", "run", "3000", "settle",
                                "command", "33021", "run", "3000", "settle", "command", "3908", "settle",
                                "png", "restart_variables.png", "command", "33020", "wait", "ended2", "settle",
                                "layout", "quit"]
        run = self.drive(steps)
        self.assertEqual(run.returncode, 0, run.stderr[-3000:])
        ports = {line[line.index("-D") + 1] for line in self.started if "-D" in line}
        self.assertEqual(len(ports), 2, self.started)
        self.picture("restart_variables.png", "stop_variables.png")
        layouts = [line[len("layout="):] for line in run.stdout.splitlines() if line.startswith("layout=")]
        self.assertIn("3903", bottom_group(layouts[-1]))
        self.assertNotIn("3912", bottom_group(layouts[-1]))

    def test_f6_debugs_the_form_of_the_view(self):
        """Start Form Debugging runs the view's form alone (its quick view)
        under the debugger, in the debugging layout."""
        steps = self.OPENING + ["layout", "answer", "yes", "key", "F6", "wait", "ended1", "settle", "layout", "quit"]
        run = self.drive(steps)
        self.assertEqual(run.returncode, 0, run.stderr[-3000:])
        forms = [line for line in self.started if "-D" in line and any(a.endswith("::calc.jfdl") for a in line)]
        self.assertTrue(forms, self.started)
        arguments = forms[0]
        port = arguments[arguments.index("-D") + 1]
        self.assertTrue(port.isdigit() and int(port) > 0, arguments)
        self.assertIn("-i", arguments)

    # Only the display entry (LUM_X_INPUT=1) drives the screen: the headless
    # entry runs beside other tests and must not type into a real display.
    @unittest.skipUnless(os.environ.get("LUM_X_INPUT") == "1" and os.environ.get("DISPLAY") and shutil.which("xdotool"),
                         "needs an X display and xdotool (the display entry, run under xvfb-run by scripts/test.sh)")
    def test_x_input_reaches_the_headless_stop(self):
        """The same road by real X input on GTK: the script tab, the loop's
        line, F9 and F5 typed by xdotool; the stop's picture is the
        headless one."""
        env = dict(self.env)
        env.pop("LUM_WINDOW_BACKEND", None)
        go = os.path.join(self.work, "go")
        steps = self.OPENING + ["rect", "page:Script", "rect", "canvas", "answer", "yes", "wait", "go", "settle",
                                "command", "3908", "settle", "png", "stop_variables.png", "quit"]
        host = subprocess.Popen([DRIVE, "--backend", "gtk"] + steps, cwd=self.work, env=env, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, text=True)
        try:
            rects = {}
            while len(rects) < 2:
                line = host.stdout.readline()
                self.assertTrue(line, "the IDE ended before printing its rectangles")
                key, _, value = line.strip().partition("=")
                if key in ("page:Script", "canvas"):
                    rects[key] = [int(v) for v in value.split(",")]

            def click(x, y):
                subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True, timeout=30)
                subprocess.run(["xdotool", "click", "1"], check=True, timeout=30)
                time.sleep(0.3)

            tab = rects["page:Script"]
            click((tab[0] + tab[2]) // 2, (tab[1] + tab[3]) // 2)
            canvas = rects["canvas"]
            click(canvas[0] + 60, canvas[1] + 109)
            subprocess.run(["xdotool", "key", "F9"], check=True, timeout=30)
            time.sleep(0.3)
            subprocess.run(["xdotool", "key", "F5"], check=True, timeout=30)
            # The generator and the runtime run; the stop comes within a
            # few seconds.
            deadline = time.time() + 60
            while not runtimes(self.home) and time.time() < deadline:
                time.sleep(0.1)
            time.sleep(5)
            open(go, "w").close()
            host.wait(120)
        finally:
            if host.poll() is None:
                host.kill()
                host.wait()
        errors = host.stderr.read()
        host.stdout.close()
        host.stderr.close()
        self.assertEqual(host.returncode, 0, errors[-2000:])
        self.picture("stop_variables.png")


if __name__ == "__main__":
    DRIVE = os.path.abspath(sys.argv.pop(1))
    LIBRARY = os.path.abspath(sys.argv.pop(1))
    unittest.main()
