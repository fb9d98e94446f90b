#!/usr/bin/env python3
"""The application frame view in the whole IDE, as a user works it, on a
scratch copy of the orders sample. Headless (lumide_drive's own input):
a double click on the application's MainFrame item opens the view; by
the view's commands a FrameSet goes into the desk, a ChildFrame into it,
the set becomes a VFrameSet, a TabFrame gets two pages. Undone step by
step back to the save point, Ctrl+S leaves start.jadl the sample's bytes;
redone and saved, the file is the edited one again and xmllint takes it;
the view's picture after the edits is the committed reference.
The context menu's Add > ChildFrame on the desk, picked with the mouse,
adds a ChildFrame there. In the application menu view (an empty
ApplicationMenu added to the copy) "[Click here To Add]" and the caption
typed into the property pane make File, and File's own entry Open below
it; the saved dataset holds both, xmllint takes the file, and the
view's picture is the committed reference; a click on the editor and
four Ctrl+Z give the file back. A row typed into the contents editor of
a tray's popup menu and OK are saved as the menu's Dataset, and one
Ctrl+Z gives the file back. On the GTK back end under an X server the same
right click and pick are real X input (xdotool, at the rectangles the
host prints), saved with Ctrl+S: the headless run's bytes.

    test_frame_view_drive.py DRIVE [TEST]

LUM_UPDATE_REFERENCES=1 writes the pictures anew from this run (look at
them before committing them).
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCENES = os.path.join(HERE, "scenes")
SAMPLE = os.path.join(HERE, "..", "..", "..", "..", "samples", "orders", "app")
RELOADED = os.path.join(HERE, "..", "..", "fixtures", "views", "adl", "start.jadl")
DRIVE = None

MAIN_FRAME = "tree:ADL 'start'/MainFrame"
OPEN = ["settle", "size", "0,0,1280,1000", "settle", "open", "app/start.jadl", "settle",
        "dblclick", MAIN_FRAME, "settle"]
# Add FrameSet (34368), ChildFrame (34357); Change Type to VFrameSet
# (34361); TabFrame (34358) and its pages (34360).
EDITS = ["click", "frametree:mainframe.desk", "settle", "command", "34368", "settle", "command", "34357", "settle",
         "click", "frametree:mainframe.desk.FrameSet0", "settle", "command", "34361", "settle",
         "click", "frametree:mainframe.desk", "settle", "command", "34358", "settle", "command", "34360", "settle",
         "click", "frametree:mainframe.desk.TabFrame0", "settle", "command", "34360", "settle"]
EDIT_COUNT = 6
SAVE = ["key", "ctrl+s", "settle"]
# The menu view: "[Click here To Add]" on the empty menu bar, the caption
# typed into the property pane; File's drop-down opened and its own entry
# clicked, "Open" typed.
MENU = ["dblclick", "tree:ADL 'start'/MainFrame/ApplicationMenu", "settle",
        "click", "menu-editor@40,10", "settle", "click", "property:caption", "settle", "type", "File", "key", "ENTER",
        "settle", "click", "menu-editor@10,10", "settle", "click", "menu:File/[Click here To Add]", "settle",
        "click", "property:caption", "settle", "type", "Open", "key", "ENTER", "settle"]
ADD_CHILD = ["rclick", "frametree:mainframe.desk", "settle", "click", "menu:Add", "settle",
             "click", "menu:Add/ChildFrame", "settle"]
# A tray's popup menu: the Trays list open (its grid takes Ctrl+Z and
# Ctrl+S), the menu's innerdataset button in the property pane, a row
# added by the contents editor's first button and "open" typed as its id,
# then OK.
TRAY = ["dblclick", "tree:ADL 'start'/Trays", "settle", "click", "tree:ADL 'start'/Trays/tray/pm1", "settle",
        "click", "property:innerdataset", "settle", "click", "property:innerdataset@30,10", "settle",
        "rect", "dialog:title", "click", "dialog:title@360,20", "settle", "type", "open", "key", "ENTER", "settle",
        "click", "dialog:1", "settle", "click", "grid:0,1", "settle"]
MENU_COLUMNS = ("idcolumn", "captioncolumn", "levelcolumn", "enablecolumn", "iconcolumn", "checkboxcolumn",
                "hotkeycolumn", "userdatacolumn")
TRAY_SAVED = ('      <Tray id="tray">\n'
              '        <TrayPopupMenuItems id="items">\n'
              '          <PopupMenu ' + " ".join('%s="%s"' % (c, c) for c in MENU_COLUMNS) + ' id="pm1">\n'
              '            <Dataset id="innerdataset">\n'
              '              <ColumnInfo>\n' +
              "".join('                <Column id="%s" size="256" type="STRING"/>\n' % c for c in MENU_COLUMNS) +
              '              </ColumnInfo>\n'
              '              <Rows>\n'
              '                <Row>\n'
              '                  <Col id="idcolumn">open</Col>\n' +
              "".join('                  <Col id="%s"/>\n' % c for c in MENU_COLUMNS[1:]) +
              '                </Row>\n'
              '              </Rows>\n'
              '            </Dataset>\n'
              '          </PopupMenu>\n'
              '        </TrayPopupMenuItems>\n'
              '      </Tray>\n')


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


class FrameViewDrive(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="lum-frame-view-")
        self.addCleanup(shutil.rmtree, self.work, True)
        self.fresh_copy()
        with open(os.path.join(SAMPLE, "start.jadl"), "rb") as f:
            self.sample = f.read()

    def fresh_copy(self):
        shutil.rmtree(os.path.join(self.work, "app"), ignore_errors=True)
        shutil.copytree(SAMPLE, os.path.join(self.work, "app"))

    def drive(self, steps):
        run = subprocess.run([DRIVE] + steps + ["quit"], cwd=self.work,
                             env=environment(os.path.join(self.work, "home")), capture_output=True, text=True,
                             timeout=240)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr[-2000:])
        return run.stdout

    def expect_view_picture(self, output, shot, name):
        """The active view's part of the frame's picture, held to
        scenes/NAME.png."""
        line = next(line for line in output.splitlines() if line.startswith("canvas="))
        left, top, right, bottom = (int(v) for v in line.split("=")[1].split(","))
        cropped = os.path.join(self.work, name + ".png")
        subprocess.run(["convert", shot, "-crop", "%dx%d+%d+%d" % (right - left, bottom - top, left, top), "+repage",
                        cropped], check=True, timeout=60)
        reference = os.path.join(SCENES, name + ".png")
        if os.environ.get("LUM_UPDATE_REFERENCES") == "1":
            shutil.copyfile(cropped, reference)

        def pixels(path):
            return subprocess.run(["convert", path, "rgb:-"], check=True, capture_output=True, timeout=60).stdout
        if pixels(cropped) != pixels(reference):
            kept = os.path.join(tempfile.gettempdir(), "lumide-%s.png" % name)
            shutil.copyfile(cropped, kept)
            self.fail("the %s picture differs from %s (kept as %s)" % (name, reference, kept))

    def saved(self):
        with open(os.path.join(self.work, "app", "start.jadl"), "rb") as f:
            return f.read()

    def test_edits_undone_to_the_save_point_and_redone(self):
        shot = os.path.join(self.work, "frame.png")
        output = self.drive(OPEN + EDITS + ["rect", "canvas", "png", shot] + SAVE)
        edited = self.saved()
        self.expect_view_picture(output, shot, "frame-view")
        text = edited.decode("utf-8-sig")
        for line in ('<VFrameSet id="FrameSet0">', '<ChildFrame id="ChildFrame0"/>', '<TabFrame id="TabFrame0">',
                     '<TabFramePage id="TabFramePage0" text="TabFramePage0"/>',
                     '<TabFramePage id="TabFramePage1" text="TabFramePage1"/>'):
            self.assertIn(line, text)
        self.fresh_copy()
        self.drive(OPEN + EDITS + ["key", "ctrl+z", "settle"] * EDIT_COUNT + SAVE)
        self.assertEqual(self.saved(), self.sample)
        self.fresh_copy()
        self.drive(OPEN + EDITS + ["key", "ctrl+z", "settle"] * EDIT_COUNT + ["key", "ctrl+y", "settle"] * EDIT_COUNT +
                   SAVE)
        self.assertEqual(self.saved(), edited)
        if shutil.which("xmllint"):
            lint = subprocess.run(["xmllint", "--noout", os.path.join(self.work, "app", "start.jadl")],
                                  capture_output=True, text=True, timeout=60)
            self.assertEqual(lint.returncode, 0, lint.stderr)

    def with_menu(self):
        """The scratch copy's MainFrame gets an empty ApplicationMenu."""
        start = os.path.join(self.work, "app", "start.jadl")
        with open(start, encoding="utf-8") as f:
            text = f.read()
        self.assertIn("</HFrameSet>\n", text)
        text = text.replace("</HFrameSet>\n", '</HFrameSet>\n        <ApplicationMenu id="ApplicationMenu"/>\n')
        with open(start, "w", encoding="utf-8") as f:
            f.write(text)
        with open(start, "rb") as f:
            return f.read()

    def test_menu_file_open_by_the_mouse_and_the_pane(self):
        before = self.with_menu()
        shot = os.path.join(self.work, "menu.png")
        output = self.drive(OPEN + MENU + ["rect", "canvas", "png", shot] + SAVE)
        edited = self.saved()
        self.expect_view_picture(output, shot, "menu-view")
        text = edited.decode("utf-8-sig")
        for line in ('<Dataset id="innerdataset">', '<Col id="captioncolumn">File</Col>',
                     '<Col id="captioncolumn">Open</Col>', '<Col id="levelcolumn">1</Col>'):
            self.assertIn(line, text)
        if shutil.which("xmllint"):
            lint = subprocess.run(["xmllint", "--noout", os.path.join(self.work, "app", "start.jadl")],
                                  capture_output=True, text=True, timeout=60)
            self.assertEqual(lint.returncode, 0, lint.stderr)
        self.assertTrue(before)
        # A fresh copy, the same edits, then a click on the editor (the
        # keys were the property pane's after the typed caption) and one
        # Ctrl+Z for each of the four edits: the file as it was.
        self.fresh_copy()
        self.assertEqual(self.with_menu(), before)
        self.drive(OPEN + MENU + ["click", "menu-editor@400,300", "settle"] + ["key", "ctrl+z", "settle"] * 4 + SAVE)
        self.assertEqual(self.saved(), before)

    def test_frame_properties_are_typed_as_text(self):
        # A list typed into the frame set's separatesize and a caption into
        # a new tab page's text are saved as typed; both rows took only
        # digits before ("300", and "0" for the caption).
        self.drive(OPEN + ["click", "frametree:mainframe.desk", "settle", "click", "property:separatesize", "settle",
                           "type", "300,*", "key", "ENTER", "settle", "command", "34358", "settle", "command", "34360",
                           "settle", "click", "frametree:mainframe.desk.TabFrame0.TabFramePage0", "settle",
                           "click", "property:text", "settle", "type", "Orders", "key", "ENTER", "settle"] + SAVE)
        text = self.saved().decode("utf-8-sig")
        self.assertIn('<HFrameSet id="desk" separatesize="300,*">', text)
        self.assertIn('<TabFramePage id="TabFramePage0" text="Orders"/>', text)

    def test_the_application_item_opens_the_frame_view(self):
        # A double click on the application's own item: the frame view on
        # its MainFrame, its desk listed.
        output = self.drive(["settle", "size", "0,0,1280,1000", "settle", "open", "app/start.jadl", "settle",
                             "dblclick", "tree:ADL 'start'", "settle", "rect", "frametree:mainframe.desk", "title"])
        self.assertIn("title=start - start.jadl [MainFrame]\n", output)
        self.assertRegex(output, r"frametree:mainframe\.desk=\d+,\d+,\d+,\d+\n")

    def test_frames_and_menu_saved_as_the_design_reload_reads_them(self):
        # The frame edits and File > Open in one run, saved: the bytes the
        # design-mode reload test reads (tests/fixtures/views/adl).
        self.with_menu()
        # The file item is marked changed (" *") once the frames are edited.
        menu = [step.replace("tree:ADL 'start'/", "tree:ADL 'start' */") for step in MENU]
        self.drive(OPEN + EDITS + menu + SAVE)
        edited = self.saved()
        if os.environ.get("LUM_UPDATE_REFERENCES") == "1":
            with open(RELOADED, "wb") as f:
                f.write(edited)
        with open(RELOADED, "rb") as f:
            self.assertEqual(edited, f.read())

    def with_tray(self):
        """The scratch copy's layout gets a tray with one empty popup menu."""
        start = os.path.join(self.work, "app", "start.jadl")
        with open(start, encoding="utf-8") as f:
            text = f.read()
        self.assertIn("      </MainFrame>\n", text)
        text = text.replace("      </MainFrame>\n", '      </MainFrame>\n      <Tray id="tray"><TrayPopupMenuItems>'
                            '<PopupMenu id="pm1"/></TrayPopupMenuItems></Tray>\n')
        with open(start, "w", encoding="utf-8") as f:
            f.write(text)
        with open(start, "rb") as f:
            return f.read()

    def test_tray_popup_rows_by_the_contents_editor(self):
        # The row typed and OK are saved as the menu's Dataset; they were
        # lost before (the menu got no dataset, the items none written).
        before = self.with_tray()
        output = self.drive(OPEN[:6] + TRAY + SAVE)
        self.assertIn("dialog:title=Contents Editor\n", output)
        text = self.saved().decode("utf-8-sig")
        self.assertIn(TRAY_SAVED, text)
        if shutil.which("xmllint"):
            lint = subprocess.run(["xmllint", "--noout", os.path.join(self.work, "app", "start.jadl")],
                                  capture_output=True, text=True, timeout=60)
            self.assertEqual(lint.returncode, 0, lint.stderr)
        # One Ctrl+Z takes the edit back whole.
        self.fresh_copy()
        self.assertEqual(self.with_tray(), before)
        self.drive(OPEN[:6] + TRAY + ["key", "ctrl+z", "settle"] + SAVE)
        self.assertEqual(self.saved(), before)

    def test_context_menu_add_by_the_mouse(self):
        self.drive(OPEN + ADD_CHILD + SAVE)
        text = self.saved().decode("utf-8-sig")
        self.assertIn('<ChildFrame id="list" formurl="Form::list.jfdl" titletext="" showtitlebar="false"/>\n'
                      '          <ChildFrame id="ChildFrame0"/>', text)

    # Only the display entry (LUM_X_INPUT=1) drives the screen.
    @unittest.skipUnless(os.environ.get("LUM_X_INPUT") == "1" and os.environ.get("DISPLAY") and shutil.which("xdotool"),
                         "needs an X display and xdotool (the display entry, run under xvfb-run by scripts/test.sh)")
    def test_x_input_saves_the_headless_bytes(self):
        self.drive(OPEN + ADD_CHILD + SAVE)
        headless = self.saved()
        self.fresh_copy()
        env = environment(os.path.join(self.work, "home-gtk"))
        env.pop("LUM_WINDOW_BACKEND", None)
        wait = ["run", "2500", "settle"]
        steps = (["--backend", "gtk", "settle", "size", "0,0,1280,1000", "settle", "open", "app/start.jadl", "settle",
                  "rect", MAIN_FRAME] + wait + ["rect", "frametree:mainframe.desk"] + wait +
                 ["rect", "menu:Add"] + wait + ["rect", "menu:Add/ChildFrame"] + wait +
                 ["rect", "frametree:mainframe.desk"] + wait + ["quit"])
        host = subprocess.Popen([DRIVE] + steps, cwd=self.work, env=env, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, text=True)
        try:
            def rect(name):
                line = host.stdout.readline().strip()
                key, _, value = line.partition("=")
                self.assertEqual(key, name, line + host.stderr.read()[-2000:] if key != name else "")
                left, top, right, bottom = (int(v) for v in value.split(","))
                return (left + right) // 2, (top + bottom) // 2

            def xdotool(*words):
                subprocess.run(["xdotool"] + [str(w) for w in words], check=True, timeout=30)

            x, y = rect(MAIN_FRAME)
            xdotool("mousemove", x, y)
            time.sleep(0.2)
            xdotool("click", "--repeat", 2, "--delay", 80, 1)
            x, y = rect("frametree:mainframe.desk")
            xdotool("mousemove", x, y)
            time.sleep(0.2)
            xdotool("click", 3)
            for name in ("menu:Add", "menu:Add/ChildFrame"):
                x, y = rect(name)
                xdotool("mousemove", x, y)
                time.sleep(0.3)
                xdotool("click", 1)
            # Keys go to the window under the pointer (no window manager).
            x, y = rect("frametree:mainframe.desk")
            xdotool("mousemove", x, y)
            time.sleep(0.2)
            xdotool("key", "ctrl+s")
            host.wait(120)
        finally:
            if host.poll() is None:
                host.kill()
                host.wait()
        errors = host.stderr.read()
        host.stdout.close()
        host.stderr.close()
        self.assertEqual(host.returncode, 0, errors[-2000:])
        self.assertEqual(self.saved(), headless)


if __name__ == "__main__":
    DRIVE = sys.argv.pop(1)
    unittest.main()
