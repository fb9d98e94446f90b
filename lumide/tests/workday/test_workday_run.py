#!/usr/bin/env python3
"""The day after the wizard, headless, by lumide_drive: the IDE starts with
no project, the New Project wizard makes App1, File > New Form makes Form1
with a Button whose click handler (its stub written by a double click on
the Button, its body typed on the script page) sets a local; then, each
stage a start of the IDE as a user's day has them:

1. debugging: F9 on the handler's line, F5; the runtime's Button clicked,
   the IDE stops on that line (the status bar's 5,1), the watch of the
   local shows 42 and the call stack the handler; F5 runs the handler to
   its end (its trace comes only then) and Stop Debugging ends the run;
2. deploying: Build > Deploy Application and Deploy Files (Form1 ticked)
   into a folder a loopback HTTP server serves; lumetra runs the start
   file from the server and draws the main window with the Button;
3. Subversion: the project imported into a repository made here and
   checked out in a second folder, opened there with SVN as the tool; the
   Button's text edited, SVN/Refresh shows the modified icon, SVN/Commit
   with a message, SVN/Show Log lists it; svn log has the message and svn
   status is clean;
4. Edit > Find in Files finds the handler;
5. the type definition's Button renamed MyButton: the rename window lists
   the form's tag, Rename and Save All write it;
6. the recent-file count set to 8 in Tools > Options... is there after a
   restart.

The pictures (the debugger's stop, its call stack, the deployed run, the
log dialog) are committed in expected/ (the stop is the README's
docs/ide-debugger.png) and drawn with the bundled fonts;
LUM_UPDATE_REFERENCES=1 writes them anew (look at them before committing).

    test_workday_run.py DRIVE LUMETRA_DRIVER SVN_ADAPTOR SAVE_LOGIN
"""
import os
import re
import subprocess
import sys
import unittest
from xml.etree import ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import workday_run as road  # noqa: E402
from workday_run import viewpictures  # noqa: E402

DRIVE = RUNTIME_DRIVER = ADAPTOR = SAVE_LOGIN = None


def lines_of(stdout, prefix):
    return [line[len(prefix):] for line in stdout.splitlines() if line.startswith(prefix)]


def bottom_group(layout):
    match = re.search(r"strip 3 \d+;(group [^;]*);", layout)
    return match.group(1) if match else ""


class WorkdayRun(unittest.TestCase):
    maxDiff = None

    def setUp(self):
        self.day = road.Day(DRIVE, RUNTIME_DRIVER, ADAPTOR, SAVE_LOGIN)
        self.addCleanup(self.day.remove)

    def drive(self, steps, adaptors=False):
        arguments = [self.day.drive_program] + (["--adaptors", self.day.adaptors] if adaptors else [])
        run = subprocess.run(arguments + road.plain(steps) + ["quit"], cwd=self.day.folder, env=self.day.env,
                             capture_output=True, text=True, timeout=280)
        self.assertEqual(run.returncode, 0, run.stdout[-3000:] + run.stderr[-3000:])
        return run.stdout

    def started(self, steps, adaptors=False):
        arguments = [self.day.drive_program] + (["--adaptors", self.day.adaptors] if adaptors else [])
        return subprocess.Popen(arguments + road.plain(steps) + ["quit"], cwd=self.day.folder, env=self.day.env,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)

    def ended(self, drive):
        stdout, stderr = drive.communicate(timeout=280)
        self.assertEqual(drive.returncode, 0, stdout[-3000:] + stderr[-3000:])
        return stdout

    def reference(self, picture, rect, name):
        viewpictures.expect_reference(self, picture, rect, os.path.join(road.EXPECTED, name))

    def whole(self, picture, name):
        width, height, _, _ = viewpictures.read_png(picture)
        self.reference(picture, (0, 0, width, height), name)

    def test_the_day_after_the_wizard(self):
        self.make()
        self.debug()
        self.deploy()
        working_copy = self.subversion()
        self.find(working_copy)
        self.rename(working_copy)
        self.options(working_copy)

    # ---- the application ---------------------------------------------------------------------

    def make(self):
        out = self.drive(self.day.making_steps())
        self.assertIn("dialog:title=New Project\n", out)
        self.assertIn("dialog:title=Craete New Form Wizard\n", out)
        self.assertNotIn("box:", out)
        with open(self.day.form(), "rb") as f:
            form = f.read()
        # One Button: the double click after the drag goes to the handler
        # and places nothing more.
        parsed = ElementTree.fromstring(form[3:])
        buttons = parsed.findall(".//Button")
        self.assertEqual([b.attrib for b in buttons], [{
            "id": "Button00", "taborder": "0", "text": "Button00", "left": "100", "top": "100", "width": "120",
            "height": "50", "onclick": "Button00_onclick"}])
        script = parsed.find(".//Script").text.replace("\r\n", "\n")
        self.assertEqual(script, "\nthis.Button00_onclick = function(obj:Button, e:lumetra.ClickEventInfo)\n{\n"
                                 "\t%s\n\t%s\n}\n" % tuple(road.SCRIPT))
        with open(self.day.project().replace(".jprj", ".jadl"), "rb") as f:
            self.assertIn(b'<ChildFrame id="childframe" formurl="Base::Form1.jfdl"', f.read())

    # ---- 1. the debugger -----------------------------------------------------------------------

    def debug(self):
        stop, stack = self.day.path("debug_stop.png"), self.day.path("debug_stack.png")
        signals = road.DebugSignals(self.day, stop)
        try:
            # The handler's trace line is the script's fifth.
            out = self.drive(self.day.debug_steps(signals.marks, stop, stack))
        finally:
            signals.stop()
        said = self.day.said()
        self.assertIn("clicked: ", said)
        # Stopped on the breakpoint's line, before it ran; the handler ran
        # to its end after the continue.
        self.assertEqual(lines_of(out, "status=")[0], "Ready | 5,1 | INS")
        self.assertFalse(signals.trace_at_stop, said)
        self.assertIn("total 42", said)
        layouts = lines_of(out, "layout=")
        self.assertEqual(len(layouts), 2, out[-3000:])
        self.assertEqual(bottom_group(layouts[1]), bottom_group(layouts[0]))
        # The frame at the stop: the arrow on line 5, the watch "total" 42.
        width, height, _, _ = viewpictures.read_png(stop)
        viewpictures.expect_reference(self, stop, (0, 0, width, height), road.STOP_PICTURE)
        # The call stack's top row, the handler at line 5: its function
        # and line columns (the file column names the scratch folder; the
        # rows below are the framework's).
        pane = viewpictures.rect_of(out, "pane:3912")
        frame = viewpictures.rect_of(out, "frame")
        left, top = pane[0] - frame[0], pane[1] - frame[1]
        self.reference(stack, (left, top, left + 300, top + 38), "debug_stack_function.png")
        self.reference(stack, (left + 550, top, left + 600, top + 38), "debug_stack_line.png")

    # ---- 2. deploy and the deployed run --------------------------------------------------------

    def deploy(self):
        site = self.day.path("site")
        os.makedirs(site)
        application, forms = self.day.path("deployed-application"), self.day.path("deployed-files")
        drive = self.started(self.day.deploy_steps(site, application, forms))
        for mark, made in ((application, "start.json"), (forms, os.path.join("Base", "Form1.jfdl.js"))):
            road.wait_until(road.deployed_when(drive, os.path.join(site, made)), 120)
            open(mark, "w").close()
        out = self.ended(drive)
        self.assertIn("dialog:title=Deploy Application - App1\n", out)
        self.assertIn("dialog:title=Deploy Files\n", out)
        for name in ("start.json", "index.html", "App1.jadl.js", "Base/Form1.jfdl.js",
                     "lumetra14lib/framework/Framework.js"):
            self.assertTrue(os.path.isfile(os.path.join(site, name)), name)

        server, address, requests = road.serve(site)
        picture = self.day.path("deployed_run.png")
        try:
            runtime = subprocess.Popen([RUNTIME_DRIVER, "--png", picture, "--", "-K", "app1",
                                        "-S", address + "/start.json"],
                                       cwd=self.day.folder, env=self.day.env, stdout=subprocess.PIPE,
                                       stderr=subprocess.STDOUT, text=True)
            try:
                drawn = road.wait_until(lambda: os.path.exists(picture) or runtime.poll() is not None, 120)
            finally:
                road.stop(runtime)
            said = runtime.stdout.read()
            runtime.stdout.close()
        finally:
            road.stop(server)
        self.assertTrue(drawn and os.path.exists(picture), said)
        self.assertNotIn("Uncaught", said)
        with open(requests) as log:
            served = log.read()
        for name in ("/start.json", "/App1.jadl.js", "/Base/Form1.jfdl.js", "/lumetra14lib/framework/Framework.js"):
            self.assertIn('"GET %s HTTP/1.1" 200' % name, served)
        self.whole(picture, "deployed_run.png")

    # ---- 3. Subversion -------------------------------------------------------------------------

    def subversion(self):
        url, working_copy = self.day.prepare_subversion(SAVE_LOGIN)

        form = "tree:Project 'App1'/Base/Form1"
        pictures = {name: self.day.path("svn_%s.png" % name) for name in ("opened", "modified", "committed")}
        log_picture = self.day.path("svn_log.png")
        committed = self.day.path("committed")
        drive = self.started(self.day.svn_steps(working_copy, pictures, log_picture, committed), adaptors=True)
        landed = road.wait_until(lambda: road.svn("info", "--show-item", "revision", url).strip() == "2", 120)
        road.wait_until(lambda: not any(self.is_svn(pid) for pid in road.children(drive.pid)), 30)
        open(committed, "w").close()
        out = self.ended(drive)
        self.assertTrue(landed, out[-3000:])
        self.assertIn("dialog:title=SVN - COMMIT\n", out)
        self.assertIn("dialog:title=Log Messages\n", out)
        self.assertNotIn("s3cret", out)
        log = ElementTree.fromstring(road.svn("log", "-v", "--xml", "-r", "2", url))
        self.assertEqual(log.findtext("logentry/msg"), road.MESSAGE)
        self.assertEqual([p.text for p in log.iter("path")], ["/App1/Base/Form1.jfdl"])
        self.assertEqual(road.svn("status", working_copy), "")
        self.assertIn('text="Total"', road.svn("cat", url + "/App1/Base/Form1.jfdl@2"))
        # The status icon left of the form: the normal icon's green as the
        # project opens, the modified icon's red after the refresh, normal
        # again after the commit.
        origin, item = viewpictures.rect_of(out, "frame"), viewpictures.rect_of(out, form)
        green, red = (60, 170, 70), (210, 50, 40)
        self.assertIn(green, road.colours_left_of(pictures["opened"], origin, item))
        self.assertIn(red, road.colours_left_of(pictures["modified"], origin, item))
        self.assertNotIn(red, road.colours_left_of(pictures["committed"], origin, item))
        # The log dialog below its revision rows (they hold the date): the
        # message and the changed path.
        self.reference(log_picture, (0, 225, 660, 536), "svn_log.png")
        return working_copy

    @staticmethod
    def is_svn(pid):
        try:
            with open("/proc/%s/comm" % pid) as comm:
                return comm.read().strip() == "svn"
        except OSError:
            return False

    # ---- 4. Find in Files ----------------------------------------------------------------------

    def find(self, working_copy):
        out = self.drive(self.day.find_steps(working_copy), adaptors=True)
        self.assertIn("dialog:title=Find In Files\n", out)
        form = self.day.form(working_copy)
        self.assertEqual(lines_of(out, "lines: "), [
            "Searching for 'Button00_onclick'...",
            'Find %s(7):        <Button id="Button00" taborder="0" text="Total" left="100" top="100" width="120" '
            'height="50" onclick="Button00_onclick"/>' % form,
            "Find %s(11,2):this.Button00_onclick = function(obj:Button, e:lumetra.ClickEventInfo)" % form,
            "2 occurrence(s) have been found."])

    # ---- 5. the rename -------------------------------------------------------------------------

    def rename(self, working_copy):
        with open(self.day.form(working_copy), "rb") as f:
            before = f.read()
        rename_picture = self.day.path("rename.png")
        out = self.drive(self.day.rename_steps(working_copy, rename_picture), adaptors=True)
        self.assertIn("dialog:title=Edit TypeDefinition\n", out)
        self.assertIn("dialog:title=Rename\n", out)
        with open(self.day.form(working_copy), "rb") as f:
            after = f.read()
        # The form's tag renamed, nothing else of the form changed (the
        # script's line ends as the form's file has them).
        self.assertEqual(after.replace(b"\r\n", b"\n"),
                         before.replace(b"\r\n", b"\n").replace(b"<Button id=", b"<MyButton id="))
        with open(os.path.join(working_copy, "default_typedef.xml"), "rb") as f:
            typedef = f.read()
        self.assertIn(b'<Component type="JavaScript" id="MyButton" classname="lumetra.Button"/>', typedef)
        self.assertNotIn(b'id="Button"', typedef)

    # ---- 6. an option across a restart ---------------------------------------------------------

    def configuration(self):
        with open(os.path.join(self.day.home, "config", "lumetra", "14", "lumetra_configure.xml"), "rb") as f:
            return f.read()

    def options(self, working_copy):
        before = self.configuration()
        self.assertEqual(road.RECENT.findall(before), [b"4"])
        out = self.drive(self.day.options_steps(working_copy), adaptors=True)
        self.assertIn("dialog:title=Options\n", out)
        changed = self.configuration()
        # Only the count changed; the Source Control page writes out every
        # option of its tool (SVN here).
        scm = re.compile(rb"<SourceControl .*?</SourceControl>|<SourceControl [^>]*/>", re.S)
        self.assertEqual(scm.sub(b"", changed), scm.sub(b"", road.RECENT.sub(b'<General recentfile="8"', before)))
        # The next start shows the stored count: OK without an edit keeps it.
        picture = self.day.path("options_again.png")
        self.drive(self.day.options_again_steps(working_copy, picture), adaptors=True)
        self.assertEqual(self.configuration(), changed)


if __name__ == "__main__":
    DRIVE, RUNTIME_DRIVER, ADAPTOR, SAVE_LOGIN = (os.path.abspath(a) for a in sys.argv[1:5])
    del sys.argv[1:5]
    unittest.main()
