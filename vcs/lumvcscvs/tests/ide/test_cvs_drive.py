"""The CVS adaptor in the IDE, headless: a scratch copy of the orders
sample is imported into a local repository and checked out where the
copy was; the IDE, configured with the tool "CVS", opens it with the
adaptor from the given folder. The tree shows the up-to-date icons; a
form changed in the designer and saved shows as modified, is committed from its context menu
through the commit and execution dialogs, and shows up to date again;
"cvs log" holds the message. A new script is added and committed the
same way.

    test_cvs_drive.py LUMIDE_DRIVE SAMPLE_APP ADAPTOR_LIBRARY PICTURES
"""
import os
import re
import shutil
import subprocess
import sys
import threading
import time
import unittest

VCS = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
IDE_TESTS = os.path.join(VCS, "..", "lumide", "tests")
sys.path.insert(0, os.path.join(IDE_TESTS, "build", "ui"))
from ide_scratch import Scratch, children, same_picture  # noqa: E402

DRIVE = SAMPLE = ADAPTOR = PICTURES = RECORDER = None

GREY = (96, 96, 96)  # the status icons' ink


def read_png(path):
    sys.path.insert(0, os.path.join(os.path.dirname(SAMPLE), "tests"))
    from test_ide_designer_paint import read_png as read  # noqa: E402
    return read(path)


def rect_of(out, name):
    found = re.search(re.escape(name) + r"=(-?\d+),(-?\d+),(-?\d+),(-?\d+)", out)
    return tuple(int(v) for v in found.groups()) if found else None


class CvsProject(unittest.TestCase):
    """The imported and checked-out copy, the adaptor's folder and the
    configuration; no tests of its own."""

    def configure(self, options):
        """The tool named "CVS" in the IDE's configuration, with options."""
        config = os.path.join(self.scratch.home, ".config/lumetra/14/lumetra_configure.xml")
        with open(config) as file:
            text = file.read()
        inner = "".join('<CVS optname="%s" optvalue="%s"/>' % pair for pair in options)
        with open(config, "w") as file:
            file.write(re.sub(r'<SourceControl type="[^"]*">.*?</SourceControl>|<SourceControl type=""/>',
                              '<SourceControl type="CVS">%s</SourceControl>' % inner, text, flags=re.S))

    def setUp(self):
        self.scratch = Scratch(SAMPLE, "lum-cvs-drive-")
        folder = self.scratch.folder
        self.root = os.path.join(folder, "cvsroot")
        env = dict(self.scratch.env, CVS_PASSFILE=os.path.join(folder, "cvspass"))
        self.cvs_env = env
        self.cvs("init")
        self.cvs("-Q", "import", "-m", "start", "orders", "vendor", "start", cwd=self.scratch.app)
        shutil.move(self.scratch.app, self.scratch.app + ".imported")
        self.cvs("-Q", "checkout", "-d", "app", "orders", cwd=folder)
        self.adaptors = os.path.join(folder, "adaptors")
        os.makedirs(self.adaptors)
        shutil.copy(ADAPTOR, self.adaptors)
        first = subprocess.run([DRIVE, "settle", "quit"], env=self.scratch.env, capture_output=True, text=True,
                               timeout=120)
        self.assertEqual(first.returncode, 0, first.stderr)
        config = os.path.join(self.scratch.home, ".config/lumetra/14/lumetra_configure.xml")
        with open(config) as file:
            self.assertIn('<SourceControl type=""/>', file.read())
        self.configure([("Check CVS status when opened project", "True")])

    def tearDown(self):
        self.scratch.remove()

    def cvs(self, *args, cwd=None):
        run = subprocess.run(["cvs", "-d", self.root] + list(args), cwd=cwd or self.scratch.folder,
                             env=self.cvs_env, capture_output=True, text=True, timeout=60)
        self.assertEqual(run.returncode, 0, run.stderr)
        return run.stdout

    def icon_cell(self, picture, out, item):
        """The 8 x 8 pixels of the tree item's status icon: the item's text
        moved 20 pixels left, 8 down."""
        width, height, size, rows = read_png(picture)
        origin = rect_of(out, "frame")
        rect = rect_of(out, item)
        left, top = rect[0] - origin[0] - 20, rect[1] - origin[1] + 8
        return [tuple(rows[y][x * size:x * size + 3]) for y in range(top, top + 8) for x in range(left, left + 8)]

    def signal_when_committed(self, drive, done, message="entry: total", name="entry.jfdl"):
        """Writes `done` once the repository holds the commit and the
        driver runs no cvs any more: the execution dialog's job is over
        (the driver's own clock is virtual, so it cannot wait for it)."""
        rcs = os.path.join(self.root, "orders", "forms", name + ",v")

        def landed():
            if not os.path.exists(rcs):
                return False
            with open(rcs, errors="replace") as file:
                return message in file.read()

        return self.signal_when(drive, done, landed)

    def signal_when(self, drive, done, landed):
        """Writes `done` once landed() holds and the driver runs no cvs."""
        def running_cvs():
            names = []
            for child in children(drive.pid):
                try:
                    with open("/proc/%s/comm" % child) as comm:
                        names.append(comm.read().strip())
                except OSError:
                    pass
            return "cvs" in names

        def watch():
            deadline = time.time() + 120
            while time.time() < deadline and drive.poll() is None:
                if landed() and not running_cvs():
                    time.sleep(0.3)
                    open(done, "w").close()
                    return
                time.sleep(0.05)

        thread = threading.Thread(target=watch, daemon=True)
        thread.start()
        return thread


class CvsInTheIde(CvsProject):
    def test_commit_from_the_context_menu(self):
        app = self.scratch.app
        form = os.path.join(app, "forms", "entry.jfdl")
        forms = "tree:Project 'start'/Form"
        entry = forms + "/entry"
        before = os.path.join(PICTURES, "tree-modified.png")
        after = os.path.join(PICTURES, "tree-committed.png")
        commit = os.path.join(PICTURES, "commit.png")
        execute = os.path.join(PICTURES, "execute.png")
        done = os.path.join(self.scratch.folder, "committed")
        drive = subprocess.Popen(
            [DRIVE, "--adaptors", self.adaptors, "open", os.path.join(app, "start.jadl"), "settle",
             # The form changed in the designer and saved.
             "open", form, "settle", "click", "edtCustomer", "settle", "click", "property:value", "settle",
             "type", "ACME Corp", "key", "ENTER", "settle", "key", "ctrl+s", "settle",
             "click", forms, "key", "RIGHT", "settle", "png", before, "rect", "frame", "rect", entry,
             "rect", "tree:Project 'start'/Form/list",
             "rclick", entry, "settle", "click", "menu:CVS", "settle", "click", "menu:CVS/Commit", "settle",
             "rect", "dialog:title", "dialogpng", commit,
             "click", "dialog:21017", "type", "entry: total", "click", "dialog:1", "settle",
             "wait", done, "settle", "rect", "dialog:title", "dialogpng", execute, "click", "dialog:1", "settle",
             "png", after, "title", "quit"],
            env=self.scratch.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        watcher = self.signal_when_committed(drive, done)
        stdout, stderr = drive.communicate(timeout=240)
        watcher.join(timeout=5)
        run = subprocess.CompletedProcess(drive.args, drive.returncode, stdout, stderr)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertIn("dialog:title=CVS - Commit", run.stdout)
        self.assertIn("dialog:title=CVS COMMIT - lumetra studio", run.stdout)
        # Up to date: the check mark; modified: the arrow; both in grey.
        listed = "tree:Project 'start'/Form/list"
        checked = self.icon_cell(before, run.stdout, listed)
        self.assertIn(GREY, checked)
        self.assertIn(GREY, self.icon_cell(before, run.stdout, entry))
        self.assertNotEqual(self.icon_cell(before, run.stdout, entry), checked)
        self.assertEqual(self.icon_cell(after, run.stdout, entry), checked)
        with open(form) as file:
            self.assertIn('value="ACME Corp"', file.read())
        log = self.cvs("-Q", "log", "forms/entry.jfdl", cwd=app)
        self.assertIn("revision 1.2", log)
        self.assertIn("entry: total", log)
        status = self.cvs("-Q", "status", "forms/entry.jfdl", cwd=app)
        self.assertIn("Status: Up-to-date", status)

    def test_a_new_script_is_added_then_committed(self):
        """A script made by the new file dialog, then CVS > Add and CVS >
        Commit from its context menu: the repository holds it."""
        app = self.scratch.app
        script = "tree:Project 'start'/Form/tool"
        entries = os.path.join(app, "forms", "CVS", "Entries")
        added = os.path.join(self.scratch.folder, "added")
        committed = os.path.join(self.scratch.folder, "committed")

        def scheduled():
            with open(entries) as file:
                return "/tool.jjs/0/" in file.read()

        drive = subprocess.Popen(
            [DRIVE, "--adaptors", self.adaptors, "open", os.path.join(app, "start.jadl"), "settle",
             "command", "33275", "settle", "click", "dialog:1144", "type", "tool", "click", "dialog:1", "settle",
             "click", "tree:Project 'start'/Form", "key", "RIGHT", "settle",
             "rclick", script, "settle", "click", "menu:CVS", "settle", "click", "menu:CVS/Add", "settle",
             "rect", "dialog:title", "click", "dialog:1", "settle",
             "wait", added, "settle", "rect", "dialog:title", "click", "dialog:1", "settle",
             "rclick", script, "settle", "click", "menu:CVS", "settle", "click", "menu:CVS/Commit", "settle",
             "click", "dialog:21017", "type", "tool: new", "click", "dialog:1", "settle",
             "wait", committed, "settle", "click", "dialog:1", "settle", "quit"],
            env=self.scratch.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        adder = self.signal_when(drive, added, scheduled)
        committer = self.signal_when_committed(drive, committed, "tool: new", "tool.jjs")
        stdout, stderr = drive.communicate(timeout=240)
        adder.join(timeout=5)
        committer.join(timeout=5)
        self.assertEqual(drive.returncode, 0, stdout + stderr)
        self.assertIn("dialog:title=CVS - Add", stdout)
        self.assertIn("dialog:title=CVS ADD - lumetra studio", stdout)
        log = self.cvs("-Q", "log", "forms/tool.jjs", cwd=app)
        self.assertIn("revision 1.1", log)
        self.assertIn("tool: new", log)
        self.assertIn("Status: Up-to-date", self.cvs("-Q", "status", "forms/tool.jjs", cwd=app))

    def test_checkout_from_the_menu_bar(self):
        """CVS > Checkout: "..." names the local root in connection mode,
        the tree lists its modules, a click on "orders" makes it the module
        and lists its files; OK checks it out into a second folder."""
        second = os.path.join(self.scratch.folder, "second")
        os.makedirs(second)
        picture = os.path.join(PICTURES, "checkout.png")
        done = os.path.join(self.scratch.folder, "checked-out")
        entries = os.path.join(second, "orders", "CVS", "Entries")
        keys = []
        for _ in range(5):  # "Locally mounted folder (local)"
            keys += ["key", "DOWN"]
        drive = subprocess.Popen(
            [DRIVE, "--adaptors", self.adaptors, "open", os.path.join(self.scratch.app, "start.jadl"), "settle",
             "click", "menu:CVS", "settle", "click", "menu:CVS/Checkout", "settle", "rect", "dialog:title",
             "click", "dialog:5022", "settle", "rect", "dialog:title",
             "click", "dialog:5003", "key", "shift+TAB"] + keys + [
             "click", "dialog:5006", "type", self.root[1:], "click", "dialog:1", "settle",
             "click", "dialogtree:orders", "settle",
             "click", "dialog:5023", "type", second, "settle", "dialogpng", picture,
             "click", "dialog:21065", "settle",
             "wait", done, "settle", "rect", "dialog:title", "click", "dialog:1", "settle", "quit"],
            env=self.scratch.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        watcher = self.signal_when(drive, done, lambda: os.path.exists(entries))
        stdout, stderr = drive.communicate(timeout=240)
        watcher.join(timeout=5)
        self.assertEqual(drive.returncode, 0, stdout + stderr)
        self.assertIn("dialog:title=CVS - Checkout", stdout)
        self.assertRegex(stdout, r"(?m)^dialog:title=CVS$")  # the connection mode
        self.assertIn("dialog:title=CVS CHECKOUT - lumetra studio", stdout)
        # "Use full path" starts checked: the module's own folder below it.
        self.assertTrue(os.path.exists(os.path.join(second, "orders", "forms", "entry.jfdl")))
        self.assertIn("Status: Up-to-date",
                      self.cvs("-Q", "status", "start.jadl", cwd=os.path.join(second, "orders")))

    def test_history_gets_the_tagged_revision(self):
        """Two commits, REL_1 on the first: CVS > History lists the tag;
        selecting it and "Get this revision" brings the file to it."""
        app = self.scratch.app
        form = os.path.join(app, "forms", "entry.jfdl")
        with open(form, "a") as file:
            file.write("<!-- one -->\n")
        self.cvs("-Q", "commit", "-m", "one", "forms/entry.jfdl", cwd=app)
        self.cvs("-Q", "tag", "REL_1", "forms/entry.jfdl", cwd=app)
        with open(form, "a") as file:
            file.write("<!-- two -->\n")
        self.cvs("-Q", "commit", "-m", "two", "forms/entry.jfdl", cwd=app)
        tagged = self.cvs("-Q", "update", "-p", "-r", "REL_1", "forms/entry.jfdl", cwd=app)
        entry = "tree:Project 'start'/Form/entry"
        picture = os.path.join(PICTURES, "history.png")
        done = os.path.join(self.scratch.folder, "updated")

        def updated():
            with open(form) as file:
                return file.read() == tagged

        drive = subprocess.Popen(
            [DRIVE, "--adaptors", self.adaptors, "open", os.path.join(app, "start.jadl"), "settle",
             "click", "tree:Project 'start'/Form", "key", "RIGHT", "settle",
             "rclick", entry, "settle", "click", "menu:CVS", "settle", "click", "menu:CVS/History", "settle",
             "rect", "dialog:title", "click", "dialog:5017@40,28", "type", "*", "settle",
             "click", "dialog:5017@40,64", "settle", "dialogpng", picture,
             "rclick", "dialog:5017@40,64", "settle", "click", "menu:Get this revision", "settle",
             "wait", done, "settle", "rect", "dialog:title", "click", "dialog:1", "settle",
             "click", "dialog:1", "settle", "quit"],
            env=self.scratch.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        watcher = self.signal_when(drive, done, updated)
        stdout, stderr = drive.communicate(timeout=240)
        watcher.join(timeout=5)
        self.assertEqual(drive.returncode, 0, stdout + stderr)
        self.assertIn("dialog:title=CVS - History", stdout)
        self.assertIn("dialog:title=CVS UPDATE - lumetra studio", stdout)
        with open(form) as file:
            self.assertEqual(file.read(), tagged)

    def test_diff_and_revert(self):
        app = self.scratch.app
        recorder = os.path.join(self.scratch.folder, "differ")
        shutil.copy(RECORDER, recorder)
        self.configure([("Check CVS status when opened project", "True"),
                        ("Program used for diff", recorder + " %s %s")])
        form = os.path.join(app, "forms", "entry.jfdl")
        with open(form) as file:
            original = file.read()
        with open(form, "a") as file:
            file.write("<!-- mine -->\n")
        entry = "tree:Project 'start'/Form/entry"
        run = subprocess.run(
            [DRIVE, "--adaptors", self.adaptors, "open", os.path.join(app, "start.jadl"), "settle",
             "click", "tree:Project 'start'/Form", "key", "RIGHT", "settle",
             "rclick", entry, "settle", "click", "menu:CVS", "settle", "click", "menu:CVS/Diff", "settle",
             "rclick", entry, "settle", "click", "menu:CVS", "settle", "click", "menu:CVS/Revert", "settle",
             "quit"],
            env=self.scratch.env, capture_output=True, text=True, timeout=240)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        with open(recorder + ".argv", "rb") as file:
            argv = file.read().split(b"\0")[:-1]
        self.assertEqual(argv[0].decode(), form)
        self.assertTrue(argv[1].decode().endswith("/CVSTempFiles/Diff_1.1.1.1_entry.jfdl"), argv)
        self.assertFalse(os.path.exists(argv[1]))  # the copy goes after the diff
        with open(form) as file:
            self.assertEqual(file.read(), original)

    def test_annotate_lists_the_lines(self):
        entry = "tree:Project 'start'/Form/entry"
        picture = os.path.join(PICTURES, "annotate.png")
        run = subprocess.run(
            [DRIVE, "--adaptors", self.adaptors, "open", os.path.join(self.scratch.app, "start.jadl"), "settle",
             "click", "tree:Project 'start'/Form", "key", "RIGHT", "settle",
             "rclick", entry, "settle", "click", "menu:CVS", "settle", "click", "menu:CVS/Annotate", "settle",
             "rect", "dialog:title", "dialogpng", picture, "click", "dialog:1", "settle", "quit"],
            env=self.scratch.env, capture_output=True, text=True, timeout=240)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertIn("dialog:title=CVS - Annotate", run.stdout)
        # The picture shows the scratch path in its title line: looked at,
        # not compared.
        self.assertTrue(os.path.getsize(picture) > 0)

    def serve(self):
        """The repository behind pserver through the loopback wrapper, one
        account "tester" with the password "pw 1" (mapped to the system
        user lumvcscvs under root, which pserver refuses, else to this
        user); the working folder's CVS/Root files then name it. None, and
        the test skips, when it cannot be had."""
        import pwd
        account = "lumvcscvs" if os.getuid() == 0 else pwd.getpwuid(os.getuid()).pw_name
        try:
            pwd.getpwnam(account)
        except KeyError:
            self.skipTest("no system user %s to serve the repository as" % account)
        hashed = subprocess.run(["openssl", "passwd", "-1", "pw 1"], capture_output=True, text=True)
        if hashed.returncode != 0:
            self.skipTest("openssl could not hash the password")
        with open(os.path.join(self.root, "CVSROOT", "passwd"), "w") as file:
            file.write("tester:%s:%s\n" % (hashed.stdout.strip(), account))
        with open(os.path.join(self.root, "CVSROOT", "config"), "a") as file:
            file.write("SystemAuth=no\n")
        os.chmod(self.scratch.folder, 0o711)
        subprocess.run(["chown", "-R", account, self.root], check=True)
        port_file = os.path.join(self.scratch.folder, "pserver.port")
        service = os.path.join(VCS, "tests", "peers", "loopback_service", "loopback_service.py")
        self.service = subprocess.Popen(["/usr/bin/python3", service, port_file, "cvs", "-f",
                                         "--allow-root=" + self.root, "pserver"])
        self.addCleanup(self.service.wait)
        self.addCleanup(self.service.terminate)
        for _ in range(100):
            if os.path.exists(port_file):
                break
            time.sleep(0.02)
        with open(port_file) as file:
            root = ":pserver:tester@127.0.0.1:%s%s" % (file.read().strip(), self.root)
        for folder, _, files in os.walk(self.scratch.app):
            if os.path.basename(folder) == "CVS" and "Root" in files:
                with open(os.path.join(folder, "Root"), "w") as file:
                    file.write(root + "\n")
        return root

    def test_a_login_through_pserver(self):
        root = self.serve()
        app = self.scratch.app
        form = os.path.join(app, "forms", "entry.jfdl")
        with open(form, "a") as file:
            file.write("\n")
        entry = "tree:Project 'start'/Form/entry"
        done = os.path.join(self.scratch.folder, "committed")
        password = os.path.join(PICTURES, "password.png")
        drive = subprocess.Popen(
            [DRIVE, "--adaptors", self.adaptors, "open", os.path.join(app, "start.jadl"), "settle",
             # The status read on opening is refused: the password is asked.
             "rect", "dialog:title", "dialogpng", password, "click", "dialog:5000", "type", "pw 1",
             "click", "dialog:1", "settle",
             "click", "tree:Project 'start'/Form", "key", "RIGHT", "settle",
             "rclick", entry, "settle", "click", "menu:CVS", "settle", "click", "menu:CVS/Commit", "settle",
             "click", "dialog:21017", "type", "through pserver", "click", "dialog:1", "settle",
             "wait", done, "settle", "click", "dialog:1", "settle", "quit"],
            env=self.scratch.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        watcher = self.signal_when_committed(drive, done, "through pserver")
        stdout, stderr = drive.communicate(timeout=240)
        watcher.join(timeout=5)
        self.assertEqual(drive.returncode, 0, stdout + stderr)
        self.assertIn("dialog:title=CVS - Password", stdout)
        # Drawn with the bundled fonts; LUMVCSCVS_UPDATE_PICTURES=1 writes
        # the reference anew (look at it before committing).
        same_picture(self, password, os.path.join(os.path.dirname(os.path.abspath(__file__)), "reference",
                                                  "password.png"),
                     os.environ.get("LUMVCSCVS_UPDATE_PICTURES") == "1")
        log = self.cvs("-Q", "log", "forms/entry.jfdl", cwd=app)
        self.assertIn("through pserver", log)
        # The login went to the runtime folder's file (0600), never to
        # ~/.cvspass, and the adaptor took it away as the IDE closed.
        self.assertFalse(os.path.exists(os.path.join(self.scratch.home, ".cvspass")))
        self.assertFalse(os.path.exists(os.path.join(self.scratch.folder, "run", "lumetra", "cvspass")))


class CvsImportInTheIde(CvsProject):
    """A project not yet under CVS, imported from the CVS menu."""

    def setUp(self):
        self.scratch = Scratch(SAMPLE, "lum-cvs-import-")
        folder = self.scratch.folder
        self.root = os.path.join(folder, "cvsroot")
        self.cvs_env = dict(self.scratch.env, CVS_PASSFILE=os.path.join(folder, "cvspass"))
        self.cvs("init")
        self.adaptors = os.path.join(folder, "adaptors")
        os.makedirs(self.adaptors)
        shutil.copy(ADAPTOR, self.adaptors)
        first = subprocess.run([DRIVE, "settle", "quit"], env=self.scratch.env, capture_output=True, text=True,
                               timeout=120)
        self.assertEqual(first.returncode, 0, first.stderr)
        self.configure([("Check CVS status when opened project", "True")])

    def signal_when_imported(self, drive, done):
        """Writes `done` once the project folder is a working folder and no
        cvs runs any more."""
        entries = os.path.join(self.scratch.app, "CVS", "Entries")

        def watch():
            deadline = time.time() + 120
            while time.time() < deadline and drive.poll() is None:
                running = False
                for child in children(drive.pid):
                    try:
                        with open("/proc/%s/comm" % child) as comm:
                            running = running or comm.read().strip() == "cvs"
                    except OSError:
                        pass
                if os.path.exists(entries) and not running:
                    time.sleep(0.3)
                    open(done, "w").close()
                    return
                time.sleep(0.05)

        thread = threading.Thread(target=watch, daemon=True)
        thread.start()
        return thread

    def test_import_from_the_menu_bar(self):
        app = self.scratch.app
        picture = os.path.join(PICTURES, "import.png")
        execute = os.path.join(PICTURES, "import-run.png")
        done = os.path.join(self.scratch.folder, "imported")
        keys = []
        for _ in range(5):  # "Locally mounted folder (local)"
            keys += ["key", "DOWN"]
        drive = subprocess.Popen(
            [DRIVE, "--adaptors", self.adaptors, "open", os.path.join(app, "start.jadl"), "settle",
             "click", "menu:CVS", "settle", "click", "menu:CVS/Import project", "settle",
             "rect", "dialog:title", "dialogpng", picture,
             "click", "dialog:5003", "key", "shift+TAB"] + keys + [
             "click", "dialog:5006", "type", self.root[1:],
             "click", "dialog:5032", "key", "ctrl+a", "type", "orders", "click", "dialog:1", "settle",
             "wait", done, "settle", "rect", "dialog:title", "dialogpng", execute, "click", "dialog:1", "settle",
             "quit"],
            env=self.scratch.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        watcher = self.signal_when_imported(drive, done)
        stdout, stderr = drive.communicate(timeout=240)
        watcher.join(timeout=5)
        self.assertEqual(drive.returncode, 0, stdout + stderr)
        self.assertIn("dialog:title=CVS - Import", stdout)
        self.assertIn("dialog:title=CVS IMPORT - lumetra studio", stdout)
        same_picture(self, picture, os.path.join(os.path.dirname(os.path.abspath(__file__)), "reference",
                                                 "import.png"),
                     os.environ.get("LUMVCSCVS_UPDATE_PICTURES") == "1")
        # The project folder is now the new module's working folder; its
        # files wait for CVS > Add, as the job's notice says.
        with open(os.path.join(app, "CVS", "Repository")) as file:
            self.assertEqual(file.read().strip(), "orders")
        with open(os.path.join(app, "CVS", "Root")) as file:
            self.assertEqual(file.read().strip(), ":local:" + self.root)
        self.assertIn("Status: Unknown", self.cvs("status", "start.jadl", cwd=app))
        self.assertFalse([name for name in os.listdir(app) if name.startswith("CVSTempFiles")])
        # The CVSROOT went to the recent list.
        recent = os.path.join(self.scratch.home, ".config", "lumetra", "registry")
        wanted = (":local:" + self.root).encode()
        found = []
        for folder, _, files in os.walk(recent):
            for name in files:
                with open(os.path.join(folder, name), "rb") as file:
                    text = file.read()
                if wanted in text or wanted.decode().encode("utf-16-le") in text:
                    found.append(os.path.join(folder, name))
        self.assertTrue(any("cvsroots" in path.lower() for path in found), found)


if __name__ == "__main__":
    DRIVE, SAMPLE, ADAPTOR, PICTURES, RECORDER = (os.path.abspath(a) for a in sys.argv[1:6])
    del sys.argv[1:6]
    unittest.main()
