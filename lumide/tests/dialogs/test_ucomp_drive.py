#!/usr/bin/env python3
"""The member pages through the IDE, headless, by lumide_drive: on a
scratch copy of the orders sample with a user component (Orders.jjs, a
class Orders extending Div) in its forms service, the component's tree
item's Add > Function adds total(a:Number, b) through the function page
(its tree item added under the class's) and Add > Property a property
amount through the property page; the IDE
then quits, the save-all list lists the script and Yes saves it. The
saved script must equal Orders.saved.jjs byte for byte
(LUM_UPDATE_REFERENCES=1 writes it anew: read it before committing).

Then File > Close Project over two modified files: the same function and
property added to the script and, on forms/entry.jfdl, btnNew dragged twice and the second
drag undone (one Edit > Undo takes back one drag, whole). The save-all
list lists both paths, OK saves both: the script equals Orders.saved.jjs
and the form entry.moved.jfdl (btnNew's left 26, as after one drag; two
give 42), byte for byte. On GTK (with LUM_X_INPUT=1 under an X server)
the same Close Project road by real X input, xdotool at the rectangles
the driver prints, saves the headless run's bytes.

    test_ucomp_drive.py LUMIDE_DRIVE FIXTURE_FOLDER
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLE = os.path.join(HERE, "..", "..", "..", "samples", "orders", "app")
DRIVE = sys.argv[1] if len(sys.argv) > 1 else "lumide_drive"
FIXTURE = sys.argv[2] if len(sys.argv) > 2 else os.path.join(HERE, "..", "fixtures", "dialogs", "ucomp")
ITEM = "tree:Form/Orders"
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "samples", "orders", "tests"))
from test_ide_gtk import centre, click, drag, ended, xdotool  # noqa: E402  (X input)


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


def add(command):
    return ["click", ITEM, "settle", "rclick", ITEM, "settle", "click", "menu:Add", "settle",
            "click", "menu:Add/" + command, "settle", "rect", "dialog:title"]


class MemberPagesByTheDriver(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="lumide-ucomp-")
        shutil.copytree(SAMPLE, os.path.join(self.scratch, "app"))
        shutil.copy(os.path.join(FIXTURE, "Orders.jjs"), os.path.join(self.scratch, "app", "forms", "Orders.jjs"))
        self.env = environment(os.path.join(self.scratch, "home"))

    def tearDown(self):
        shutil.rmtree(self.scratch, ignore_errors=True)

    def test_a_function_and_a_property_written_and_saved_on_quit(self):
        steps = (["settle", "size", "0,0,1280,1000", "settle", "open", "app/start.jadl", "settle"] +
                 add("Function") +
                 ["click", "dialog:1514", "type", "total",
                  "click", "dialog:1515", "type", "a", "click", "dialog:1516", "type", "Number",
                  "click", "dialog:1231", "settle",
                  "click", "dialog:1515", "type", "b", "click", "dialog:1231", "settle",
                  "click", "dialog:1", "settle", "rect", ITEM + "/Orders/total"] +
                 add("Property") +
                 ["click", "dialog:1514", "type", "amount", "click", "dialog:1", "settle",
                  "quit", "rect", "dialog:title", "click", "dialog:1"])
        run = subprocess.run([DRIVE] + steps, cwd=self.scratch, env=self.env, capture_output=True, text=True,
                             timeout=240)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        lines = run.stdout.splitlines()
        self.assertNotIn("box:", run.stdout)
        # The class's item under the script's, the function's under it.
        self.assertTrue(any(line.startswith(ITEM + "/Orders/total=") for line in lines), run.stdout)
        titles = [line for line in lines if line.startswith("dialog:title=") and line.count(",") != 3]
        self.assertEqual(titles, ["dialog:title=Add Function", "dialog:title=Add Property",
                                  "dialog:title=lumetra studio"], run.stdout)
        with open(os.path.join(self.scratch, "app", "forms", "Orders.jjs"), "rb") as f:
            saved = f.read()
        expected = os.path.join(FIXTURE, "Orders.saved.jjs")
        if os.environ.get("LUM_UPDATE_REFERENCES") == "1":
            with open(expected, "wb") as f:
                f.write(saved)
        with open(expected, "rb") as f:
            self.assertEqual(saved, f.read())

    def test_close_project_saves_the_script_and_the_moved_form(self):
        self.close_project_road()

    @unittest.skipUnless(os.environ.get("LUM_X_INPUT") == "1" and os.environ.get("DISPLAY") and shutil.which("xdotool"),
                         "needs LUM_X_INPUT=1, an X display and xdotool")
    def test_close_project_by_x_input_saves_the_headless_bytes(self):
        app = os.path.join(self.scratch, "app")
        entry, script = os.path.join(app, "forms", "entry.jfdl"), os.path.join(app, "forms", "Orders.jjs")
        env = dict(self.env)
        env.pop("LUM_WINDOW_BACKEND", None)
        env["ASAN_OPTIONS"] = "allocator_may_return_null=1:detect_leaks=0"

        def member(command, fields):
            return ([("click", ITEM), ("rclick", ITEM), ("click", "menu:Add"), ("click", "menu:Add/" + command)] +
                    fields + [("click", "dialog:1")])

        touches = (member("Function", [("type", "dialog:1514", "total"), ("type", "dialog:1515", "a"),
                                       ("type", "dialog:1516", "Number"), ("click", "dialog:1231"),
                                       ("type", "dialog:1515", "b"), ("click", "dialog:1231")]) +
                   member("Property", [("type", "dialog:1514", "amount")]) +
                   [("open",), ("drag", "btnNew"), ("drag", "btnNew"),
                    ("click", "menu:Edit"), ("click", "menu:Edit/Undo"),
                    ("click", "menu:File"), ("click", "menu:File/Close Project"), ("click", "dialog:1")])
        argv = [DRIVE, "--backend", "gtk", "settle", "size", "0,0,1280,1000", "settle", "open", "app/start.jadl",
                "settle"]
        goes = []
        for n, touch in enumerate(touches):
            if touch[0] == "open":
                argv += ["open", "app/forms/entry.jfdl", "settle"]
                continue
            goes.append(os.path.join(self.scratch, "go%d" % n))
            argv += ["rect", touch[1], "wait", goes[-1], "settle"]
        argv += ["quit"]
        host = subprocess.Popen(argv, cwd=self.scratch, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                text=True)
        try:
            go = iter(goes)
            for touch in touches:
                if touch[0] == "open":
                    continue
                while True:
                    line = host.stdout.readline()
                    if not line:
                        self.fail("the host ended before %s: %s" % (touch[1], host.stderr.read()[-2000:]))
                    key, _, value = line.strip().partition("=")
                    if key == touch[1] and value.count(",") == 3:
                        rect = tuple(int(v) for v in value.split(","))
                        break
                at = centre(rect)
                if touch[0] == "rclick":
                    xdotool("mousemove", *at)
                    time.sleep(0.2)
                    xdotool("click", 3)
                    time.sleep(0.4)
                elif touch[0] == "drag":
                    drag(at, (at[0] + 16, at[1]))
                elif touch[0] == "type":
                    click(*at)
                    xdotool("type", "--delay", 30, touch[2])
                else:
                    click(*at)
                open(next(go), "w").close()
            host.wait(120)
        finally:
            code, errors = ended(host)
        self.assertEqual(code, 0, errors)
        for path, fixture in ((entry, "entry.moved.jfdl"), (script, "Orders.saved.jjs")):
            with open(os.path.join(FIXTURE, fixture), "rb") as f:
                expected = f.read()
            with open(path, "rb") as f:
                self.assertEqual(f.read(), expected, "%s (the copy is in %s)" % (path, self.scratch))

    def close_project_road(self):
        """The Close Project road headless: both files listed, both saved
        as their fixtures."""
        app = os.path.join(self.scratch, "app")
        entry, script = os.path.join(app, "forms", "entry.jfdl"), os.path.join(app, "forms", "Orders.jjs")
        undo = ["click", "menu:Edit", "settle", "click", "menu:Edit/Undo", "settle"]
        steps = (["settle", "size", "0,0,1280,1000", "settle", "open", "app/start.jadl", "settle"] +
                 add("Function") +
                 ["click", "dialog:1514", "type", "total",
                  "click", "dialog:1515", "type", "a", "click", "dialog:1516", "type", "Number",
                  "click", "dialog:1231", "settle",
                  "click", "dialog:1515", "type", "b", "click", "dialog:1231", "settle",
                  "click", "dialog:1", "settle"] + add("Property") +
                 ["click", "dialog:1514", "type", "amount", "click", "dialog:1", "settle",
                  "open", "app/forms/entry.jfdl", "settle", "drag", "btnNew", "by", "16,0", "settle",
                  "drag", "btnNew", "by", "16,0", "settle"] + undo +
                 ["command", "32922", "settle", "rect", "dialog:title",
                  "rect", "dialog:1294/" + os.path.realpath(entry), "rect", "dialog:1294/" + os.path.realpath(script),
                  "click", "dialog:1", "settle", "title", "quit"])
        run = subprocess.run([DRIVE] + steps, cwd=self.scratch, env=self.env, capture_output=True, text=True,
                             timeout=240)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertNotIn("box:", run.stdout)
        self.assertIn("dialog:title=lumetra studio", run.stdout)
        for path in (entry, script):
            self.assertIn("dialog:1294/%s=" % os.path.realpath(path), run.stdout)
        expected = {entry: os.path.join(FIXTURE, "entry.moved.jfdl"), script: os.path.join(FIXTURE, "Orders.saved.jjs")}
        for path, fixture in expected.items():
            with open(path, "rb") as f:
                saved = f.read()
            if os.environ.get("LUM_UPDATE_REFERENCES") == "1" and path == entry:
                with open(fixture, "wb") as f:
                    f.write(saved)
            with open(fixture, "rb") as f:
                self.assertEqual(saved, f.read(), path)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[3:])
