#!/usr/bin/env python3
"""The main road of test_database_tools_drive.py (the table made in the
table editor, a row added and edited in the record grid, the form's
statement queried and saved from the query pane, Find in Files) once more on the GTK back
end by real X input, as samples/orders/tests/test_ide_gtk.py drives the
design: the IDE's scripted host (lumide_drive) only prints the screen
rectangles of what to touch and runs its loop while xdotool clicks and
types there. The database (the sqlite3 shell's dump) and the saved form are
the headless run's, and so are the hits Find in Files lists for "items"
with whole word.

    test_database_tools_gtk.py DRIVE

Needs an X display (xvfb-run) and xdotool; the fonts are the bundled set
(FONTCONFIG_FILE, which CTest sets).
"""
import os
import shutil
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import test_database_tools_drive as headless  # noqa: E402  (the scratch copy and the headless road)

DRIVE = None
# The host runs its loop this long for the X input of one step.
WINDOW = ["run", "2000", "settle"]


def xdotool(*arguments):
    return subprocess.run(["xdotool"] + [str(a) for a in arguments], check=True, timeout=30,
                          capture_output=True, text=True).stdout


def centre(rect):
    return (rect[0] + rect[2]) // 2, (rect[1] + rect[3]) // 2


def click(rect, times=1, at=None):
    x, y = at if at is not None else centre(rect)
    xdotool("mousemove", x, y)
    time.sleep(0.2)
    xdotool("click", "--repeat", times, "--delay", 80, 1)
    time.sleep(0.4)


def typed(text):
    xdotool("type", "--delay", "30", text)
    time.sleep(0.2)


def key(name):
    xdotool("key", name)
    time.sleep(0.3)


# The road: the rectangle the host prints, then what the user does there.
# Keys go to the window under the pointer (there is no window manager), so
# each step's keys are pressed where it clicked.
ROAD = [
    ("tree:db", lambda r: click(r, 2)),
    ("dbview:1831", lambda r: click(r)),
    ("menu:Table", lambda r: click(r)),
    ("dbpanel:1914", lambda r: (click(r), typed("items"))),
    ("dbpanel:1831", lambda r: (click(r), typed("id"), key("Return"), key("Right"), typed("INTEGER"), key("Return"))),
    ("dbpanel:1831", lambda r: (click(r), typed("name"), key("Return"))),
    ("dbpanel:1939", lambda r: click(r)),
    ("dbtree:db/Tables/items", lambda r: click(r, 2)),
    ("dbgrid:Add", lambda r: click(r)),
    ("dbgrid:0,0", lambda r: (click(r, 2), typed("1"), key("Return"))),
    ("dbgrid:0,1", lambda r: (click(r, 2), typed("pen"), key("Return"))),
    ("dbgrid:Insert", lambda r: click(r)),
    ("dbgrid:0,1", lambda r: (click(r, 2), typed("it's a quill"), key("Return"))),
    ("tree:Form/entry", lambda r: click(r, 2)),
    ("object:stList", lambda r: click(r)),
    ("pane:3919", lambda r: (click(r, at=(r[0] + 120, r[1] + 60)), key("ctrl+a"), typed("select * from items"),
                             key("ctrl+q"), key("ctrl+s"))),
    # The form saved as File > Save does (the canvas under the pointer
    # takes no keys from a pane): the host's own step.
    (None, ["command", "57603", "settle"]),
    ("menu:Edit", lambda r: click(r)),
    ("menu:Edit/Find in Files", lambda r: click(r)),
    ("dialog:1010", lambda r: (click(r), typed("items"))),
    ("dialog:1002", lambda r: click(r)),
    ("dialog:1016", lambda r: click(r)),
    (None, ["lines", "3906"]),
]

HEADLESS_ROAD = ["settle", "size", "0,0,1280,900", "settle", "open", "app/start.jadl", "settle", "command", "3919",
                 "settle",
                 "dblclick", "tree:db", "settle", "click", "dbview:1831", "settle", "click", "menu:Table", "settle",
                 "click", "dbpanel:1914", "type", "items",
                 "click", "dbpanel:1831", "settle", "type", "id", "key", "ENTER", "settle",
                 "key", "RIGHT", "type", "INTEGER", "key", "ENTER", "settle",
                 "click", "dbpanel:1831", "settle", "type", "name", "key", "ENTER", "settle",
                 "click", "dbpanel:1939", "settle", "dblclick", "dbtree:db/Tables/items", "settle",
                 "click", "dbgrid:Add", "settle", "dblclick", "dbgrid:0,0", "settle", "type", "1", "key", "ENTER",
                 "settle", "dblclick", "dbgrid:0,1", "settle", "type", "pen", "key", "ENTER", "settle",
                 "click", "dbgrid:Insert", "settle",
                 "dblclick", "dbgrid:0,1", "settle", "type", "it's a quill", "key", "ENTER", "settle",
                 "dblclick", "tree:Form/entry", "settle", "click", "object:stList", "settle",
                 "click", "pane:3919@120,60", "settle",
                 "key", "ctrl+a", "type", "select * from items", "key", "ctrl+q", "settle",
                 "key", "ctrl+s", "settle", "command", "57603", "settle",
                 "click", "menu:Edit", "settle", "click", "menu:Edit/Find in Files", "settle",
                 "type", "items", "click", "dialog:1002", "click", "dialog:1016", "settle", "lines", "3906", "quit"]


class DatabaseToolsOnGtk(headless.DatabaseToolsDrive):
    def setUp(self):
        headless.DRIVE = DRIVE
        self.make_copy = super().setUp
        self.make_copy()

    def outcome(self):
        with open(os.path.join(self.app, "forms", "entry.jfdl"), "rb") as file:
            form = file.read()
        return self.sqlite(".dump"), form

    def road_on_gtk(self):
        env = dict(self.env)
        env.pop("LUM_WINDOW_BACKEND", None)
        # The desktop's own libraries (D-Bus, GLib) keep blocks to the end.
        env["ASAN_OPTIONS"] = "allocator_may_return_null=1:detect_leaks=0"
        steps = ["--backend", "gtk", "settle", "size", "0,0,1280,900", "settle", "open", "app/start.jadl", "settle",
                 "command", "3919", "settle"]
        for name, act in ROAD:
            steps += ["rect", name] + WINDOW if name else act
        steps += ["quit"]
        host = subprocess.Popen([DRIVE] + steps, cwd=self.work, env=env, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, text=True)
        said = []
        try:
            for number, (name, act) in enumerate(ROAD):
                if name is None:
                    continue
                line = host.stdout.readline().strip()
                while line and not line.startswith(name + "="):
                    said.append(line)
                    line = host.stdout.readline().strip()
                if not line:
                    self.fail("no rectangle of %s; the host said %r" % (name, said[-20:]))
                act(tuple(int(v) for v in line.partition("=")[2].split(",")))
                if os.environ.get("LUM_KEEP_SCREENS") == "1":
                    subprocess.run(["import", "-window", "root", os.path.join(os.environ.get("LUM_SCREENS_DIR", self.work), "step%02d.png" % number)],
                                   timeout=60)
            try:
                host.wait(60)
            except subprocess.TimeoutExpired:
                pass
        finally:
            if host.poll() is None:
                host.kill()
                host.wait()
            rest = host.stdout.read()
            said += rest.splitlines()
            errors = host.stderr.read()
            host.stdout.close()
            host.stderr.close()
        self.assertEqual(host.returncode, 0, "\n".join(said[-20:]) + errors[-2000:])
        return said

    # The headless road is its own file's test.
    test_a_table_made_filled_queried_found_and_bookmarked = None

    @unittest.skipUnless(os.environ.get("DISPLAY") and shutil.which("xdotool"),
                         "needs an X display and xdotool (scripts/test.sh runs it under xvfb-run)")
    def test_the_main_road_by_x_input_gives_the_headless_database_and_form(self):
        # The hits name the copy's folder: compared without it.
        def hits(lines):
            return [line.replace(self.app, "APP") for line in headless.lines_of("\n".join(lines), "lines: ")]

        expected_hits = hits(self.drive(HEADLESS_ROAD).stdout.splitlines())
        expected = self.outcome()
        self.assertIn(b'query="select * from items"', expected[1])
        self.assertEqual(len(expected_hits), 4, expected_hits)
        self.make_copy()
        found = hits(self.road_on_gtk())
        self.assertEqual(self.outcome(), expected)
        self.assertEqual(found, expected_hits)


if __name__ == "__main__":
    DRIVE = os.path.abspath(sys.argv.pop(1))
    unittest.main()
