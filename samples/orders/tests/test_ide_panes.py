#!/usr/bin/env python3
"""The IDE's docking panes and its shortcuts with the focus in a pane, on
a scratch copy of the orders sample.

Headless (lumide_drive's own input): a value typed into the property
pane's row for edtCustomer and committed by Enter leaves the focus in the
pane; Ctrl+S there saves the form. With the focus on a row's name, Delete
and Ctrl+X delete no component of the form.

On GTK by real X input (xdotool at the rectangles lumide_drive prints):
with the Style Property Editor tabbed beside Properties and the Global
Bookmark beside Output, a click on each of the four tabs and on the
Project Explorer's caption, each followed by a trip of the pointer to the
menu bar (as File > Open would make it), selects the tab and changes
nothing else of the arrangement; then the same property edit and Ctrl+S
over the property pane save the form. A click on the Output pane's
caption while the IDE is busy opening a form, the pointer then going to
the menu bar, floats nothing. The Properties pane closed by its
caption's close button, and again floated by dragging its caption, comes
back by View > Properties: docked where it was, or floating with its
caption on the screen. A pane left floating at exit is above the frame
when the IDE starts again.

    test_ide_panes.py DRIVE [PanesAndShortcuts|PanesOnGtk]

The fonts are the bundled set (FONTCONFIG_FILE, which CTest sets).
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import test_ide_drive as headless  # noqa: E402  (the sample, its set-up)

DRIVE = None
EDIT = ["click", "edtCustomer", "settle", "click", "property:value", "settle", "type", "ACME Corp", "key", "ENTER",
        "settle"]
# The tabs clicked, in this order; the last of each group stays selected.
TABS = ["Style Property Editor", "Global Bookmark", "Output", "Project Explorer", "Properties"]


def arrangement(line):
    """A layout the drive printed, without which tab of a group is
    selected: the groups, strips, floats and closed panes."""
    key, _, text = line.partition("=")
    assert key == "layout", line
    rows = []
    for row in text.split(";"):
        words = row.split()
        if words and words[0] == "group":
            del words[2]
        rows.append(" ".join(words))
    return rows


def selected(line, pane):
    for row in line.partition("=")[2].split(";"):
        words = row.split()
        at = {"group": 2, "float": 5}.get(words[0] if words else "")
        if at is not None and str(pane) in words[at + 1:]:
            return int(words[at])
    return None


class OnACopyOfTheSample(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="lumide-panes-")
        self.passed = False
        self.folder = os.path.join(self.scratch, "sample")
        shutil.copytree(os.path.join(headless.SAMPLE, "app"), os.path.join(self.folder, "app"))
        self.environment = headless.environment(os.path.join(self.folder, "home"))

    def tearDown(self):
        # A failed run's copy (and screen) stay for a look.
        if self.passed:
            shutil.rmtree(self.scratch, ignore_errors=True)

    def saved(self):
        with open(os.path.join(self.folder, "app", "forms", "entry.jfdl"), "rb") as file:
            return file.read()


class PanesAndShortcuts(OnACopyOfTheSample):
    def test_ctrl_s_with_the_focus_in_the_property_pane_saves_the_form(self):
        before = self.saved()
        run = subprocess.run([DRIVE] + headless.OPEN + EDIT + ["key", "ctrl+s", "settle", "quit"], cwd=self.folder,
                             env=self.environment, capture_output=True, text=True, timeout=240)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertTrue(self.saved() != before, "Ctrl+S in the property pane wrote nothing")
        self.assertIn(b'value="ACME Corp"', self.saved())
        self.passed = True

    def test_delete_and_cut_with_the_focus_on_a_property_row_leave_the_components(self):
        # A width committed, the focus on the row's name (the grid, no
        # edit field): Delete and Ctrl+X there are the pane's, not the
        # form's; File > Save writes the width and every component.
        before = self.saved().count(b' id="')
        steps = (headless.OPEN + ["click", "edtCustomer", "settle", "click", "property:width", "settle", "type", "240",
                                  "key", "ENTER", "settle", "click", "property:width@-40,8", "settle", "key", "DELETE",
                                  "key", "ctrl+x", "settle", "command", "57603", "settle", "quit"])
        run = subprocess.run([DRIVE] + steps, cwd=self.folder, env=self.environment, capture_output=True, text=True,
                             timeout=240)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        saved = self.saved()
        self.assertIn(b'<Edit id="edtCustomer" taborder="1" left="100" top="46" width="240"', saved)
        self.assertEqual(saved.count(b' id="'), before)
        self.passed = True


class PanesOnGtk(OnACopyOfTheSample):
    @unittest.skipUnless(os.environ.get("DISPLAY") and shutil.which("xdotool"),
                         "needs an X display and xdotool (scripts/test.sh runs it under xvfb-run)")
    def test_tab_clicks_keep_the_layout_and_ctrl_s_saves_from_the_pane_on_gtk(self):
        self.environment.pop("LUM_WINDOW_BACKEND", None)
        done = os.path.join(self.scratch, "clicked")
        # The Style Property Editor joins the Properties group, the Global
        # Bookmark the Output group.
        steps = (["--backend", "gtk"] + headless.OPEN + ["command", "3915", "settle", "command", "3910", "settle",
                                                         "layout"] +
                 [word for tab in TABS for word in ("rect", "pane:" + tab)] + ["rect", "menu:File", "wait", done,
                                                                              "settle", "layout"] +
                 ["rect", "edtCustomer", "wait", done + ".selected", "settle", "rect", "property:value", "rect",
                  "properties", "wait", done + ".saved", "settle", "quit"])
        before = self.saved()
        host = subprocess.Popen([DRIVE] + steps, cwd=self.folder, env=self.environment, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, text=True)
        try:
            def line():
                text = host.stdout.readline().strip()
                if not text:
                    self.fail("the host ended early: %s" % host.stderr.read()[-2000:])
                return text

            def rect(name):
                key, _, value = line().partition("=")
                self.assertEqual(key, name)
                return tuple(int(v) for v in value.split(","))

            def click(area):
                x, y = (area[0] + area[2]) // 2, (area[1] + area[3]) // 2
                xdotool("mousemove", x, y)
                time.sleep(0.2)
                xdotool("click", 1)
                time.sleep(0.3)
                return x, y

            first = line()
            tabs = [rect("pane:" + tab) for tab in TABS]
            menu = rect("menu:File")
            for tab in tabs:
                x, y = click(tab)
                # On to the menu bar in a few moves, the button up.
                to = ((menu[0] + menu[2]) // 2, (menu[1] + menu[3]) // 2)
                for part in (0.25, 0.5, 0.75, 1.0):
                    xdotool("mousemove", x + round((to[0] - x) * part), y + round((to[1] - y) * part))
                    time.sleep(0.05)
            open(done, "w").close()
            after = line()
            self.assertEqual(arrangement(after), arrangement(first),
                             "a click on a tab changed the layout (the screen is in %s)" % self.scratch)
            self.assertEqual(selected(after, 3902), 3902)
            self.assertEqual(selected(after, 3903), 3903)

            click(rect("edtCustomer"))
            open(done + ".selected", "w").close()
            click(rect("property:value"))
            properties = rect("properties")
            xdotool("type", "--delay", "30", "ACME Corp")
            xdotool("key", "Return")
            time.sleep(0.3)
            # Keys go to the window under the pointer (no window manager).
            xdotool("mousemove", properties[0] + 20, (properties[1] + properties[3]) // 2)
            time.sleep(0.2)
            xdotool("key", "ctrl+s")
            time.sleep(0.8)
            open(done + ".saved", "w").close()
            host.wait(120)
        finally:
            if host.poll() is None:
                subprocess.run(["import", "-window", "root", os.path.join(self.scratch, "gtk.png")], timeout=60,
                               check=False)
                host.kill()
                host.wait()
        errors = host.stderr.read()
        host.stdout.close()
        host.stderr.close()
        self.assertEqual(host.returncode, 0, errors[-2000:])
        self.assertTrue(self.saved() != before, "Ctrl+S over the property pane wrote nothing")
        self.assertIn(b'value="ACME Corp"', self.saved())
        self.passed = True

    @unittest.skipUnless(os.environ.get("DISPLAY") and shutil.which("xdotool"),
                         "needs an X display and xdotool (scripts/test.sh runs it under xvfb-run)")
    def test_a_click_on_the_output_caption_while_a_form_opens_floats_nothing_on_gtk(self):
        # The IDE busy opening a form takes the click's press and release
        # only afterwards, the release gone to the pane's window; then the
        # pointer goes up to the menu bar.
        self.environment.pop("LUM_WINDOW_BACKEND", None)
        go = os.path.join(self.scratch, "go")
        project = headless.OPEN[:headless.OPEN.index("app/forms/entry.jfdl") - 1]
        steps = (["--backend", "gtk"] + project + ["rect", "pane:Output", "rect", "menu:File", "wait", go, "open",
                                                   "app/forms/entry.jfdl", "wait", go + ".moved", "settle", "layout",
                                                   "quit"])
        host = subprocess.Popen([DRIVE] + steps, cwd=self.folder, env=self.environment, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, text=True)
        try:
            def rect(name):
                key, _, value = host.stdout.readline().strip().partition("=")
                if key != name:
                    self.fail("expected %s: %s" % (name, host.stderr.read()[-2000:]))
                return tuple(int(v) for v in value.split(","))

            output = rect("pane:Output")
            menu = rect("menu:File")
            at = ((output[0] + output[2]) // 2, (output[1] + output[3]) // 2)
            xdotool("mousemove", *at)
            time.sleep(0.3)
            open(go, "w").close()
            time.sleep(0.15)
            xdotool("click", 1)
            time.sleep(1.5)
            to = ((menu[0] + menu[2]) // 2, (menu[1] + menu[3]) // 2)
            for part in range(1, 11):
                xdotool("mousemove", at[0] + (to[0] - at[0]) * part // 10, at[1] + (to[1] - at[1]) * part // 10)
                time.sleep(0.05)
            time.sleep(0.3)
            open(go + ".moved", "w").close()
            layout = host.stdout.readline().strip()
            self.assertTrue(layout.startswith("layout="), layout + host.stderr.read()[-2000:])
            self.assertNotIn("float ", layout)
            self.assertEqual(selected(layout, 3903), 3903, layout)
            host.wait(120)
        finally:
            if host.poll() is None:
                subprocess.run(["import", "-window", "root", os.path.join(self.scratch, "gtk.png")], timeout=60,
                               check=False)
                host.kill()
                host.wait()
        errors = host.stderr.read()
        host.stdout.close()
        host.stderr.close()
        self.assertEqual(host.returncode, 0, errors[-2000:])
        self.passed = True

    @unittest.skipUnless(os.environ.get("DISPLAY") and shutil.which("xdotool") and shutil.which("xwininfo"),
                         "needs an X display, xdotool and xwininfo (scripts/test.sh runs it under xvfb-run)")
    def test_a_floating_pane_is_above_the_frame_after_a_restart_on_gtk(self):
        # The Properties pane floated by dragging its caption; the IDE
        # quits and starts again: its floating frame, made before the main
        # frame shows, is not hidden behind it (there is no window manager
        # to keep owned windows above their owner).
        self.environment.pop("LUM_WINDOW_BACKEND", None)
        dragged = os.path.join(self.scratch, "dragged")
        first = subprocess.Popen([DRIVE, "--backend", "gtk"] + headless.OPEN[:headless.OPEN.index("app/start.jadl") + 2] +
                                 ["rect", "pane:Properties", "wait", dragged, "settle", "layout", "quit"],
                                 cwd=self.folder, env=self.environment, stdout=subprocess.PIPE,
                                 stderr=subprocess.PIPE, text=True)
        try:
            key, _, value = first.stdout.readline().strip().partition("=")
            self.assertEqual(key, "pane:Properties", first.stderr.read()[-2000:] if key == "" else key)
            caption = tuple(int(v) for v in value.split(","))
            start = (caption[0] + 30, (caption[1] + caption[3]) // 2)
            xdotool("mousemove", *start)
            time.sleep(0.3)
            xdotool("mousedown", 1)
            time.sleep(0.2)
            for part in (0.1, 0.3, 0.6, 1.0):
                xdotool("mousemove", start[0] - round(500 * part), start[1] + round(150 * part))
                time.sleep(0.1)
            xdotool("mouseup", 1)
            time.sleep(0.4)
            open(dragged, "w").close()
            self.assertIn(" 3902", [row for row in first.stdout.readline().split(";") if row.startswith("float ")][0])
            first.wait(120)
        finally:
            if first.poll() is None:
                first.kill()
                first.wait()
            first.stdout.close()
            first.stderr.close()
        shown = os.path.join(self.scratch, "shown")
        second = subprocess.Popen([DRIVE, "--backend", "gtk"] + headless.OPEN[:headless.OPEN.index("app/start.jadl") + 2] +
                                  ["rect", "frame", "rect", "properties", "wait", shown, "quit"],
                                  cwd=self.folder, env=self.environment, stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE, text=True)
        try:
            found = {}
            for name in ("frame", "properties"):
                key, _, value = second.stdout.readline().strip().partition("=")
                self.assertEqual(key, name, second.stderr.read()[-2000:] if key == "" else key)
                found[name] = tuple(int(v) for v in value.split(","))
            time.sleep(0.5)
            # The root's children, the top-most first: the frame's window
            # and the floating frame that holds the pane.
            tree = subprocess.run(["xwininfo", "-root", "-children"], capture_output=True, text=True,
                                  timeout=30).stdout
            open(shown, "w").close()
            second.wait(120)
        finally:
            if second.poll() is None:
                second.kill()
                second.wait()
            second.stdout.close()
            second.stderr.close()
        order = []
        for row in tree.splitlines():
            geometry = [word for word in row.split() if "x" in word and "+" in word and word[0].isdigit()]
            if not geometry:
                continue
            size, _, place = geometry[0].partition("+")
            width, height = (int(v) for v in size.split("x"))
            left, top = (int(v) for v in place.replace("+-", "+").split("+")[:2])
            order.append((left, top, left + width, top + height))
        frame = found["frame"]
        pane = found["properties"]
        holder = [k for k, (l, t, r, b) in enumerate(order)
                  if (l, t, r, b) != frame and l <= pane[0] and t <= pane[1] and pane[2] <= r and pane[3] <= b]
        self.assertTrue(holder and frame in order, tree)
        self.assertLess(holder[0], order.index(frame), "the floating pane is behind the frame:\n" + tree)
        self.passed = True

    @unittest.skipUnless(os.environ.get("DISPLAY") and shutil.which("xdotool"),
                         "needs an X display and xdotool (scripts/test.sh runs it under xvfb-run)")
    def test_view_properties_brings_the_pane_back_closed_or_floating_on_gtk(self):
        self.environment.pop("LUM_WINDOW_BACKEND", None)
        mark = os.path.join(self.scratch, "step")
        steps = ["--backend", "gtk"] + headless.OPEN
        for k in range(2):
            # Each round: what to touch, then the loop runs until the test
            # has touched it; the menu's item only once the menu is open.
            steps += ["rect", "pane:Properties", "rect", "menu:View", "wait", "%s%da" % (mark, k), "settle",
                      "rect", "menu:View/Properties", "wait", "%s%db" % (mark, k), "settle", "layout",
                      "rect", "properties"]
        host = subprocess.Popen([DRIVE] + steps + ["quit"], cwd=self.folder, env=self.environment,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        try:
            def line():
                text = host.stdout.readline().strip()
                if not text:
                    self.fail("the host ended early: %s" % host.stderr.read()[-2000:])
                return text

            def rect(name):
                key, _, value = line().partition("=")
                self.assertEqual(key, name)
                return tuple(int(v) for v in value.split(","))

            def centre(area):
                return (area[0] + area[2]) // 2, (area[1] + area[3]) // 2

            def click(at):
                xdotool("mousemove", *at)
                time.sleep(0.2)
                xdotool("click", 1)
                time.sleep(0.4)

            def touched(name):
                open(mark + name, "w").close()

            # Round 0: closed by its caption's close button, then View >
            # Properties: docked where it was.
            caption = rect("pane:Properties")
            menu = rect("menu:View")
            click((caption[2] - 3 - 7, (caption[1] + caption[3]) // 2))
            click(centre(menu))
            touched("0a")
            click(centre(rect("menu:View/Properties")))
            touched("0b")
            back = line()
            self.assertNotIn("closed 3902 ", back)
            self.assertEqual(selected(back, 3902), 3902)
            shown = rect("properties")
            self.assertLess(shown[0], shown[2])
            # Round 1: its caption dragged into the document area floats it;
            # View > Properties shows it where it floats.
            caption = rect("pane:Properties")
            menu = rect("menu:View")
            start = (caption[0] + 30, (caption[1] + caption[3]) // 2)
            xdotool("mousemove", *start)
            time.sleep(0.2)
            xdotool("mousedown", 1)
            time.sleep(0.2)
            for part in (0.1, 0.3, 0.6, 1.0):
                xdotool("mousemove", start[0] - round(500 * part), start[1] + round(100 * part))
                time.sleep(0.1)
            xdotool("mouseup", 1)
            time.sleep(0.4)
            click(centre(menu))
            touched("1a")
            click(centre(rect("menu:View/Properties")))
            touched("1b")
            floating = line()
            self.assertTrue(any(row.startswith("float ") and " 3902" in row for row in floating.split(";")),
                            floating)
            shown = rect("properties")
            # Its top (where its caption is) on the screen of 1280 x 1024.
            self.assertTrue(0 <= shown[1] < 1024 - 40 and shown[0] < 1280 - 48 and shown[2] > 48, shown)
            host.wait(120)
        finally:
            if host.poll() is None:
                subprocess.run(["import", "-window", "root", os.path.join(self.scratch, "gtk.png")], timeout=60,
                               check=False)
                host.kill()
                host.wait()
        errors = host.stderr.read()
        host.stdout.close()
        host.stderr.close()
        self.assertEqual(host.returncode, 0, errors[-2000:])
        self.passed = True


def xdotool(*arguments):
    return subprocess.run(["xdotool"] + [str(a) for a in arguments], check=True, timeout=30,
                          capture_output=True, text=True).stdout


if __name__ == "__main__":
    DRIVE = os.path.abspath(sys.argv.pop(1))
    unittest.main()
