"""The Subversion adaptor in the IDE, headless: a copy of the orders sample
imported into a file:// repository and checked out again, its login saved
as the adaptor saves one, opened by the driver with SVN as the tool. The
tree shows the normal icon on the files; a form changed on disk shows the
modified icon after the context menu's SVN/Refresh; SVN/Update on another
form runs the progress dialog and brings a commit made from a second
working copy. The menu bar's SVN popup stands after View. A changed form
is committed from its context menu with a typed message.

The same roads by real X input on GTK are SubversionInTheIdeOnGtk; the
user's whole road from an unversioned project (import, commit, lock, log,
the repository browser) is SubversionRoadInTheIde.

    test_svn_drive.py LUMIDE_DRIVE SAMPLE_APP ADAPTOR_LIBRARY SAVE_LOGIN [CLASS]
"""
import os
import re
import shutil
import subprocess
import struct
import sys
import threading
import time
import unittest
import zlib
from xml.etree import ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "lumide", "tests", "build", "ui"))
from ide_scratch import Scratch, children  # noqa: E402

DRIVE = SAMPLE = ADAPTOR = SAVE_LOGIN = None
REFERENCE = os.path.join(HERE, "..", "reference")

CONFIGURED = ('<SourceControl type="SVN"><SVN optname="Check SVN status when opened project" '
              'optvalue="True"/></SourceControl>')


def read_png(path):
    sys.path.insert(0, os.path.join(SAMPLE, "..", "tests"))
    from test_ide_designer_paint import read_png as read  # noqa: E402
    return read(path)


def write_png(path, width, height, rows):
    """An 8-bit RGB PNG of rows of RGB bytes."""
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    raw = b"".join(b"\0" + row for row in rows)
    with open(path, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                   chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def tree_rows(path, left, top, width, height):
    """The RGB rows of a part of a picture."""
    _, _, size, rows = read_png(path)
    out = []
    for row in rows[top:top + height]:
        part = row[left * size:(left + width) * size]
        out.append(b"".join(part[x * size:x * size + 3] for x in range(width)))
    return out


def rect_of(out, name):
    found = re.search(re.escape(name) + r"=(-?\d+),(-?\d+),(-?\d+),(-?\d+)", out)
    return tuple(int(v) for v in found.groups()) if found else None


def svn(*arguments, cwd=None):
    return subprocess.run(["svn", *arguments], cwd=cwd, check=True, capture_output=True, text=True).stdout


class SubversionInTheIde(unittest.TestCase):
    def setUp(self):
        self.scratch = Scratch(SAMPLE, "lum-svn-drive-")
        folder = self.scratch.folder
        self.adaptors = os.path.join(folder, "adaptors")
        os.makedirs(self.adaptors)
        shutil.copy(ADAPTOR, self.adaptors)
        self.repo = os.path.join(folder, "repo")
        subprocess.run(["svnadmin", "create", self.repo], check=True)
        self.url = "file://" + self.repo
        svn("import", "-q", "-m", "import", self.scratch.app, self.url + "/app")
        shutil.rmtree(self.scratch.app)
        svn("checkout", "-q", self.url + "/app", self.scratch.app)
        first = subprocess.run([DRIVE, "settle", "quit"], env=self.scratch.env, capture_output=True, text=True,
                               timeout=120)
        self.assertEqual(first.returncode, 0, first.stderr)
        config = os.path.join(self.scratch.home, ".config/lumetra/14/lumetra_configure.xml")
        with open(config) as file:
            text = file.read()
        with open(config, "w") as file:
            file.write(text.replace('<SourceControl type=""/>', CONFIGURED))
        subprocess.run([SAVE_LOGIN, self.url, "tester", "s3cret word"], env=self.scratch.env, check=True)

    def tearDown(self):
        self.scratch.remove()

    def commit_from_another_copy(self):
        """forms/list.jfdl changed and committed from a second working copy."""
        other = os.path.join(self.scratch.folder, "other")
        svn("checkout", "-q", self.url + "/app", other)
        with open(os.path.join(other, "forms", "list.jfdl"), "a") as file:
            file.write("\n")
        svn("commit", "-q", "-m", "from another copy", other)

    @staticmethod
    def wait_for_file(path):
        deadline = time.monotonic() + 120
        while not os.path.exists(path) and time.monotonic() < deadline:
            time.sleep(0.05)
        time.sleep(0.2)  # written whole

    def wait_for_update(self, app):
        listed = os.path.join(app, "forms", "list.jfdl")
        updated, since = -1, time.monotonic()
        deadline = time.monotonic() + 120
        while time.monotonic() < deadline:
            revisions = svn("info", "-R", "--show-item", "revision", app).split()
            count = revisions.count("2")
            if count != updated:
                updated, since = count, time.monotonic()
            elif time.monotonic() - since > 1.5 and svn(
                    "info", "--show-item", "revision", listed).strip() == "2":
                return
            time.sleep(0.1)

    def test_refresh_and_update_from_the_tree(self):
        app = self.scratch.app
        self.commit_from_another_copy()
        pictures = self.scratch.folder
        forms = "tree:Project 'start'/Form"
        entry = forms + "/entry"
        marker = os.path.join(self.scratch.folder, "updated")
        changed = os.path.join(self.scratch.folder, "changed")
        drive = subprocess.Popen(
            [DRIVE, "--adaptors", self.adaptors, "open", os.path.join(app, "start.jadl"), "settle",
             "click", forms, "key", "RIGHT", "settle", "png", os.path.join(pictures, "opened.png"),
             "rect", "frame", "rect", "tree:Project 'start'", "rect", entry, "rect", forms + "/help", "rect", "menu:View", "rect", "menu:SVN",
             "rect", "menu:Assist", "wait", changed, "rclick", entry, "settle", "click", "menu:SVN", "settle", "click", "menu:SVN/Refresh", "settle",
             "png", os.path.join(pictures, "refreshed.png"),
             "click", forms + "/list", "rclick", forms + "/list", "settle",
             "click", "menu:SVN", "settle", "click", "menu:SVN/Update", "wait", marker, "settle",
             "dialogpng", os.path.join(pictures, "progress.png"), "click", "dialog:1", "settle", "title", "quit"],
            env=self.scratch.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        # The form changes on disk once the opened tree is pictured.
        self.wait_for_file(os.path.join(pictures, "opened.png"))
        with open(os.path.join(app, "forms", "entry.jfdl"), "a") as file:
            file.write("\n")
        with open(changed, "w"):
            pass
        # The update runs file by file; once no file has come to the new
        # revision for a second, the driver may press OK.
        self.wait_for_update(app)
        with open(marker, "w"):
            pass
        stdout, stderr = drive.communicate(timeout=180)
        run = subprocess.CompletedProcess(drive.args, drive.returncode, stdout, stderr)
        keep = os.environ.get("LUMVCSSVN_KEEP_PICTURES")
        for name in ("opened", "refreshed", "progress"):
            if keep and os.path.exists(os.path.join(pictures, name + ".png")):
                shutil.copy(os.path.join(pictures, name + ".png"), os.path.join(keep, name + ".png"))
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertIn("status=Ready", run.stdout)
        info = svn("info", "--show-item", "last-changed-revision", os.path.join(app, "forms", "list.jfdl"))
        self.assertEqual(info.strip(), "2")
        before, menu, after = (rect_of(run.stdout, "menu:" + name) for name in ("View", "SVN", "Assist"))
        self.assertLessEqual(before[2], menu[0])
        self.assertLessEqual(menu[2], after[0])

        # The status icon's colours left of an item: the normal icon's
        # green on every form at first, the modified icon's red on the
        # changed one after the refresh.
        origin = rect_of(run.stdout, "frame")

        def colours_left_of(picture, rect):
            width, height, size, rows = read_png(os.path.join(pictures, picture))
            left, top, bottom = rect[0] - origin[0], rect[1] - origin[1], rect[3] - origin[1]
            found = set()
            for y in range(max(top, 0), min(bottom, height)):
                for x in range(max(left - 20, 0), min(left, width)):
                    found.add(tuple(rows[y][x * size:x * size + 3]))
            return found

        green, red = (60, 170, 70), (210, 50, 40)
        # The SVN tool bar's buttons (Update's green arrow, Commit's blue
        # one) stand among the bars above the panes.
        width, height, size, rows = read_png(os.path.join(pictures, "opened.png"))
        bars = set()
        for y in range(0, rect_of(run.stdout, "tree:Project 'start'")[1] - origin[1] - 40):
            for x in range(width):
                bars.add(tuple(rows[y][x * size:x * size + 3]))
        self.assertIn(green, bars)
        self.assertIn((50, 110, 210), bars)
        for name in (entry, forms + "/help"):
            self.assertIn(green, colours_left_of("opened.png", rect_of(run.stdout, name)), name)
            self.assertNotIn(red, colours_left_of("opened.png", rect_of(run.stdout, name)), name)
        self.assertIn(red, colours_left_of("refreshed.png", rect_of(run.stdout, entry)))
        self.assertIn(green, colours_left_of("refreshed.png", rect_of(run.stdout, forms + "/help")))

        # The tree's part with the icons against its reference (the bundled
        # fonts); LUM_UPDATE_REFERENCES=1 writes the references anew.
        root = rect_of(run.stdout, "tree:Project 'start'")
        left, top = max(root[0] - origin[0] - 24, 0), root[1] - origin[1]
        for picture in ("opened", "refreshed"):
            rows = tree_rows(os.path.join(pictures, picture + ".png"), left, top, 200, 190)
            reference = os.path.join(REFERENCE, "tree-" + picture + ".png")
            if os.environ.get("LUM_UPDATE_REFERENCES") == "1":
                write_png(reference, 200, 190, rows)
            made = os.path.join(self.scratch.folder, "tree-" + picture + ".png")
            write_png(made, 200, 190, rows)
            _, _, size, expected = read_png(reference)
            self.assertEqual(rows, [b"".join(row[x * size:x * size + 3] for x in range(200)) for row in expected],
                             "%s differs from %s" % (made, reference))

    def commit_landed(self):
        deadline = time.monotonic() + 120
        while time.monotonic() < deadline and svn("info", "--show-item", "revision", self.url).strip() != "2":
            time.sleep(0.1)
        time.sleep(1.0)

    def check_commit(self, message):
        app = self.scratch.app
        log = ElementTree.fromstring(svn("log", "-v", "--xml", "-r", "2", self.url))
        self.assertEqual((log.findtext("logentry/author"), log.findtext("logentry/msg")), ("tester", message))
        self.assertEqual([p.text for p in log.iter("path")], ["/app/forms/entry.jfdl"])
        self.assertEqual(svn("status", os.path.join(app, "forms")), "")
        self.assertIn('value="ACME Corp"', svn("cat", self.url + "/app/forms/entry.jfdl@2"))

    def edit_steps(self, app):
        """The form opened in the designer, a value typed, Ctrl+S."""
        return ["open", os.path.join(app, "forms", "entry.jfdl"), "settle", "click", "edtCustomer", "settle",
                "click", "property:value", "settle", "type", "ACME Corp", "key", "ENTER", "settle", "key", "ctrl+s",
                "settle"]

    # The commit road, headless: a form changed in the designer and saved,
    # right click on it, SVN/Commit, the message typed, OK, the progress
    # dialog's OK once the commit landed. Its tree picture and the commit
    # dialog's layout are the references the same road by X input is held
    # to.
    def test_commit_from_the_context_menu(self):
        app = self.scratch.app
        forms = "tree:Project 'start'/Form"
        entry = forms + "/entry"
        committed = os.path.join(self.scratch.folder, "committed")
        picture = os.path.join(self.scratch.folder, "committed.png")
        drive = subprocess.Popen(
            [DRIVE, "--adaptors", self.adaptors, "open", os.path.join(app, "start.jadl"), "settle",
             "click", forms, "key", "RIGHT", "settle", "rect", "frame", "rect", "tree:Project 'start'"] +
            self.edit_steps(app) + ["rclick", entry, "settle", "click", "menu:SVN", "settle", "click", "menu:SVN/Commit", "settle"] +
            sum((["rect", name] for name in COMMIT_CONTROLS), []) +
            ["click", "dialog:21017", "type", "orders: by hand", "click", "dialog:1", "settle", "rect", "dialog:title",
             "wait", committed, "settle", "click", "dialog:1", "settle", "png", picture, "quit"],
            env=self.scratch.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.commit_landed()
        with open(committed, "w"):
            pass
        stdout, stderr = drive.communicate(timeout=180)
        self.assertEqual(drive.returncode, 0, stdout + stderr)
        self.assertIn("dialog:title=SVN - COMMIT", stdout)
        self.check_commit("orders: by hand")
        origin, root = rect_of(stdout, "frame"), rect_of(stdout, "tree:Project 'start'")
        left, top = max(root[0] - origin[0] - 24, 0), root[1] - origin[1]
        check_reference(self, tree_rows(picture, left, top, 200, 190), os.path.join(REFERENCE, "tree-committed.png"),
                        os.path.join(self.scratch.folder, "tree-committed.png"))
        check_text_reference(self, control_layout(stdout), os.path.join(REFERENCE, "commit-controls.txt"))


COMMIT_CONTROLS = ("dialog:21017", "dialog:21019", "dialog:21021", "dialog:21015", "dialog:1", "dialog:2")


def control_layout(out, origin_name="dialog:21017"):
    """The commit dialog's control rectangles, each from the message
    edit's top-left corner, one a line."""
    origin = rect_of(out, origin_name)
    return "".join("%s=%d,%d,%d,%d\n" % ((name,) + tuple(v - origin[i % 2] for i, v in enumerate(rect_of(out, name))))
                   for name in COMMIT_CONTROLS)


def check_reference(test, made_rows, reference, made, width=200, height=190):
    """Rows of RGB bytes against a committed picture of that size;
    LUM_UPDATE_REFERENCES=1 writes it anew."""
    if os.environ.get("LUM_UPDATE_REFERENCES") == "1":
        write_png(reference, width, height, made_rows)
    write_png(made, width, height, made_rows)
    _, _, size, expected = read_png(reference)
    test.assertEqual(made_rows, [b"".join(row[x * size:x * size + 3] for x in range(width)) for row in expected],
                     "%s differs from %s" % (made, reference))


def check_text_reference(test, text, reference):
    if os.environ.get("LUM_UPDATE_REFERENCES") == "1":
        with open(reference, "w") as file:
            file.write(text)
    with open(reference) as file:
        test.assertEqual(text, file.read())


class SubversionRoadInTheIde(unittest.TestCase):
    """The user's road from an unversioned copy of the sample, headless:
    the open asks for a login (CDlgAuth), then whether to import; the
    import dialog takes a message, the progress dialog imports and checks
    the project out over its folder. A form changed in the designer is
    committed from its context menu with a message, another form locked,
    the log shown and its first revision brought back from the log's
    menu, and the repository browser from the menu bar renames a third
    one. The client's log of the repository is the oracle."""

    def setUp(self):
        self.scratch = Scratch(SAMPLE, "lum-svn-road-")
        folder = self.scratch.folder
        self.adaptors = os.path.join(folder, "adaptors")
        os.makedirs(self.adaptors)
        shutil.copy(ADAPTOR, self.adaptors)
        self.repo = os.path.join(folder, "repo")
        subprocess.run(["svnadmin", "create", self.repo], check=True)
        self.url = "file://" + self.repo
        first = subprocess.run([DRIVE, "settle", "quit"], env=self.scratch.env, capture_output=True, text=True,
                               timeout=120)
        self.assertEqual(first.returncode, 0, first.stderr)
        config = os.path.join(self.scratch.home, ".config/lumetra/14/lumetra_configure.xml")
        with open(config) as file:
            text = file.read()
        with open(config, "w") as file:
            file.write(text.replace('<SourceControl type=""/>', CONFIGURED))

    def tearDown(self):
        self.scratch.remove()

    def youngest(self):
        return int(subprocess.run(["svnlook", "youngest", self.repo], capture_output=True, text=True).stdout or 0)

    def lock_owner(self, path):
        return subprocess.run(["svnlook", "lock", self.repo, path], capture_output=True,
                              text=True).stdout

    def signal_in_turn(self, drive, steps):
        """For each (marker, landed) in turn: writes the marker once
        landed() holds and the driver runs no svn, so the driver's wait
        ends with the progress dialog's OK enabled."""
        def running_svn():
            for child in children(drive.pid):
                try:
                    with open("/proc/%s/comm" % child) as comm:
                        if comm.read().strip() == "svn":
                            return True
                except OSError:
                    pass
            return False

        def watch():
            for marker, landed in steps:
                deadline = time.time() + 120
                while time.time() < deadline and drive.poll() is None:
                    if landed() and not running_svn():
                        time.sleep(0.4)
                        if not running_svn():
                            break
                    time.sleep(0.05)
                open(marker, "w").close()

        thread = threading.Thread(target=watch, daemon=True)
        thread.start()
        return thread

    def road_steps(self, marks, pictures):
        app = self.scratch.app
        forms = "tree:Project 'start'/Form"
        entry, helped = forms + "/entry", forms + "/help"

        def picture(name):
            return os.path.join(pictures, name + ".png")

        return [
            "--adaptors", self.adaptors, "open", os.path.join(app, "start.jadl"), "settle",
            # The login for the repository, then the import question.
            "rect", "dialog:title", "dialogpng", picture("auth"),
            "click", "dialog:21038", "type", "tester", "click", "dialog:21039", "type", "s3cret word",
            "click", "dialog:21040", "key", "ctrl+a", "type", self.url, "settle", "dialogpng", picture("auth-typed"),
            "answer", "yes", "click", "dialog:1", "settle",
            "rect", "dialog:title", "click", "dialog:21044", "type", "orders: import", "dialogpng", picture("import"),
            "click", "dialog:1", "settle", "rect", "dialog:title",
            "wait", marks["imported"], "settle", "answer", "ok", "click", "dialog:1", "settle",
            "rect", "dialog:title", "wait", marks["checkedout"], "settle", "click", "dialog:1", "settle",
            "click", forms, "key", "RIGHT", "settle", "png", picture("opened"),
            "rect", "frame", "rect", "tree:Project 'start'", "rect", entry, "rect", helped,
            # The form changed in the designer and saved, then committed.
            "open", os.path.join(app, "forms", "entry.jfdl"), "settle", "click", "edtCustomer", "settle",
            "click", "property:value", "settle", "type", "ACME Corp", "key", "ENTER", "settle", "key", "ctrl+s",
            "settle", "rclick", entry, "settle", "click", "menu:SVN", "settle", "click", "menu:SVN/Refresh", "settle",
            "png", picture("modified"),
            "rclick", entry, "settle", "click", "menu:SVN", "settle", "click", "menu:SVN/Commit", "settle",
            "rect", "dialog:title", "dialogpng", picture("commit"),
            "click", "dialog:21017", "type", "orders: entry", "click", "dialog:1", "settle",
            "wait", marks["committed"], "settle", "click", "dialog:1", "settle", "png", picture("committed"),
            # The lock on another form.
            "rclick", helped, "settle", "click", "menu:SVN", "settle", "click", "menu:SVN/Get Lock", "settle",
            "rect", "dialog:title", "dialogpng", picture("lock"), "click", "dialog:21022", "type", "help: wording",
            "click", "dialog:1", "settle", "wait", marks["locked"], "settle", "click", "dialog:1", "settle",
            "png", picture("locked"),
            # The log of the committed form.
            "rclick", entry, "settle", "click", "menu:SVN", "settle", "click", "menu:SVN/Show Log", "settle",
            "run", "500", "settle", "rect", "dialog:title", "dialogpng", picture("log"),
            # The first revision brought back from the log's menu.
            "click", "dialog:21028@40,40", "settle", "dialogpng", picture("log-first"),
            "rclick", "dialog:21028@40,40", "settle", "click", "menu:Get Revision", "settle", "rect", "dialog:title",
            "wait", marks["reverted"], "settle", "click", "dialog:1", "settle", "click", "dialog:1", "settle",
            # The browser from the menu bar: app, forms, list.jfdl renamed.
            "click", "menu:SVN", "settle", "click", "menu:SVN/Repository Browser", "settle",
            "rect", "dialog:title", "dialogpng", picture("browser-root"),
            "dblclick", "dialog:21027@40,27", "settle", "dblclick", "dialog:21027@40,27", "settle",
            "dialogpng", picture("browser"), "click", "dialog:21027@40,63", "settle",
            "rclick", "dialog:21027@40,63", "settle", "click", "menu:Rename", "settle",
            "rect", "dialog:title", "type", "listing.jfdl", "click", "dialog:1", "settle",
            "wait", marks["renamed"], "settle", "click", "dialog:1", "settle",
            "dialogpng", picture("renamed"), "click", "dialog:2", "settle", "title", "quit"]

    def test_import_commit_lock_log_and_browse(self):
        folder = self.scratch.folder
        pictures = os.path.join(folder, "pictures")
        os.makedirs(pictures)
        marks = {name: os.path.join(folder, name) for name in
                 ("imported", "checkedout", "committed", "locked", "reverted", "renamed")}
        drive = subprocess.Popen([DRIVE] + self.road_steps(marks, pictures), env=self.scratch.env,
                                 stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        app = self.scratch.app
        watcher = self.signal_in_turn(drive, [
            (marks["imported"], lambda: self.youngest() == 1),
            (marks["checkedout"], lambda: os.path.isdir(os.path.join(app, ".svn"))),
            (marks["committed"], lambda: self.youngest() == 2),
            (marks["locked"], lambda: "Owner: tester" in self.lock_owner("app/forms/help.jfdl")),
            (marks["reverted"], lambda: svn("info", "--show-item", "revision",
                                            os.path.join(app, "forms", "entry.jfdl")).strip() == "1"),
            (marks["renamed"], lambda: self.youngest() == 3)])
        stdout, stderr = drive.communicate(timeout=280)
        watcher.join(timeout=5)
        keep = os.environ.get("LUMVCSSVN_KEEP_PICTURES")
        if keep:
            for name in os.listdir(pictures):
                shutil.copy(os.path.join(pictures, name), keep)
            with open(os.path.join(keep, "road-stdout.txt"), "w") as file:
                file.write(stdout + stderr)
        self.assertEqual(drive.returncode, 0, stdout + stderr)
        titles = re.findall(r"(?m)^dialog:title=([^\d].*)$", stdout)
        self.assertEqual(titles, ["Authentication", "Import", "SVN - IMPORT", "SVN - CHECKOUT", "Commit",
                                  "Lock Files", "Log Messages", "SVN - UPDATE", "Repository Browser", "Rename"])
        self.assertIn("box: SVN - lumetra studio: This project does not exist in the SVN repository.", stdout)
        self.assertNotIn("s3cret", stdout + stderr)

        # The oracle: the repository's history as the client gives it.
        log = ElementTree.fromstring(svn("log", "-v", "--xml", self.url))
        entries = [(int(e.get("revision")), e.findtext("author"), e.findtext("msg") or "",
                    sorted((p.get("action"), p.text, p.get("copyfrom-path")) for p in e.find("paths")))
                   for e in log.findall("logentry")]
        self.assertEqual(entries[0], (3, "tester", "", [("A", "/app/forms/listing.jfdl", "/app/forms/list.jfdl"),
                                                        ("D", "/app/forms/list.jfdl", None)]))
        self.assertEqual(entries[1], (2, "tester", "orders: entry", [("M", "/app/forms/entry.jfdl", None)]))
        revision, author, message, paths = entries[2]
        self.assertEqual((revision, author, message, len(entries)), (1, "tester", "orders: import", 3))
        self.assertIn(("A", "/app/forms/entry.jfdl", None), paths)
        self.assertIn(("A", "/app/start.jadl", None), paths)
        self.assertIn("Owner: tester\nCreated", self.lock_owner("app/forms/help.jfdl"))
        self.assertIn("help: wording", self.lock_owner("app/forms/help.jfdl"))
        # The working copy: the project folder itself, nothing left
        # modified, the lock token held for help.jfdl.
        self.assertEqual(svn("info", "--show-item", "url", app).strip(), self.url + "/app")
        status = svn("status", app)
        self.assertEqual(status, "     K  %s\n" % os.path.join(app, "forms", "help.jfdl"))
        # The form is back at its first revision; the second holds the
        # designer's change.
        with open(os.path.join(app, "forms", "entry.jfdl")) as file:
            self.assertNotIn('value="ACME Corp"', file.read())
        self.assertIn('value="ACME Corp"', svn("cat", self.url + "/app/forms/entry.jfdl@2"))

        # The icons left of the forms: the normal icon's green on all at
        # first, the modified icon's red on the changed form, normal again
        # after the commit; the lock changes help's cell.
        origin = rect_of(stdout, "frame")
        forms = "tree:Project 'start'/Form"
        entry, helped = forms + "/entry", forms + "/help"

        def cell(picture, name):
            rect = rect_of(stdout, name)
            width, height, size, rows = read_png(os.path.join(pictures, picture + ".png"))
            left, top, bottom = rect[0] - origin[0], rect[1] - origin[1], rect[3] - origin[1]
            return [rows[y][max(left - 20, 0) * size:left * size] for y in range(top, bottom)]

        def colours(picture, name):
            found = set()
            width, height, size, rows = read_png(os.path.join(pictures, picture + ".png"))
            for line in cell(picture, name):
                found.update(tuple(line[x:x + 3]) for x in range(0, len(line), size))
            return found

        green, red = (60, 170, 70), (210, 50, 40)
        for name in (entry, helped):
            self.assertIn(green, colours("opened", name), name)
        self.assertIn(red, colours("modified", entry))
        self.assertNotIn(red, colours("committed", entry))
        self.assertEqual(cell("committed", entry), cell("opened", entry))
        self.assertNotEqual(cell("locked", helped), cell("committed", helped))

        # The tree's part and the dialogs' parts that hold no temporary
        # path or date against the references (the bundled fonts): the
        # login as it opens, the commit dialog below its URL line, the
        # log below its revision rows, the browser's list after the rename
        # without its date column.
        root = rect_of(stdout, "tree:Project 'start'")
        left, top = max(root[0] - origin[0] - 24, 0), root[1] - origin[1]
        parts = [("modified", left, top, 200, 190), ("locked", left, top, 200, 190), ("auth", 0, 0, 390, 182),
                 ("commit", 0, 30, 480, 441), ("log", 0, 225, 660, 311), ("renamed", 213, 38, 282, 92)]
        for picture, x, y, width, height in parts:
            rows = tree_rows(os.path.join(pictures, picture + ".png"), x, y, width, height)
            check_reference(self, rows, os.path.join(REFERENCE, "road-" + picture + ".png"),
                            os.path.join(folder, "road-" + picture + ".png"), width, height)


def xdotool(*arguments):
    return subprocess.run(["xdotool"] + [str(a) for a in arguments], check=True, timeout=30,
                          capture_output=True, text=True).stdout


def centre(rect):
    return (rect[0] + rect[2]) // 2, (rect[1] + rect[3]) // 2


def click(x, y, button=1):
    xdotool("mousemove", x, y)
    time.sleep(0.2)
    xdotool("click", button)
    time.sleep(0.4)


# The host runs its loop this long for the X input of one step.
WINDOW = ["run", "2500", "settle"]


class SubversionInTheIdeOnGtk(SubversionInTheIde):
    """The main road by real X input (xdotool) on the GTK back end, at the
    rectangles the driver prints: a right click on a changed form, the
    context menu's SVN/Refresh, the same on another form for SVN/Update,
    OK once the update is done. The tree's part then equals the headless
    run's reference."""

    def test_refresh_and_update_from_the_tree(self):
        pass

    def test_commit_from_the_context_menu(self):
        pass

    @unittest.skipUnless(os.environ.get("DISPLAY") and shutil.which("xdotool") and shutil.which("import"),
                         "needs an X display, xdotool and ImageMagick (scripts/test.sh runs it under xvfb-run)")
    def test_the_main_road_by_x_input(self):
        app = self.scratch.app
        self.commit_from_another_copy()
        with open(os.path.join(app, "forms", "entry.jfdl"), "a") as file:
            file.write("\n")
        forms = "tree:Project 'start'/Form"
        entry, listed = forms + "/entry", forms + "/list"
        updated = os.path.join(self.scratch.folder, "updated")
        environment = dict(self.scratch.env)
        environment.pop("LUM_WINDOW_BACKEND", None)
        steps = (["--backend", "gtk", "--adaptors", self.adaptors, "open", os.path.join(app, "start.jadl"),
                  "settle", "click", forms, "key", "RIGHT", "settle", "rect", "frame",
                  "rect", "tree:Project 'start'", "rect", entry] + WINDOW + ["rect", "menu:SVN"] + WINDOW +
                 ["rect", "menu:SVN/Refresh"] + WINDOW + ["rect", listed] + WINDOW + ["rect", "menu:SVN"] + WINDOW +
                 ["rect", "menu:SVN/Update"] + WINDOW + ["rect", "dialog:1", "wait", updated] + WINDOW + ["quit"])
        host = subprocess.Popen([DRIVE] + steps, env=environment, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                text=True)
        screen = os.path.join(self.scratch.folder, "screen.png")
        try:
            def rect(name):
                line = host.stdout.readline().strip()
                if not line.startswith(name + "="):
                    self.fail("expected the rectangle of %s, the host said %r: %s" %
                              (name, line, host.stderr.read()[-2000:] if host.poll() is not None else ""))
                return tuple(int(v) for v in line[len(name) + 1:].split(","))

            frame, root = rect("frame"), rect("tree:Project 'start'")
            click(*centre(rect(entry)), button=3)
            click(*centre(rect("menu:SVN")))
            click(*centre(rect("menu:SVN/Refresh")))
            time.sleep(0.5)
            subprocess.run(["import", "-window", "root", screen], timeout=60, check=True)
            click(*centre(rect(listed)), button=3)
            click(*centre(rect("menu:SVN")))
            click(*centre(rect("menu:SVN/Update")))
            ok = rect("dialog:1")
            self.wait_for_update(app)
            click(*centre(ok))
            with open(updated, "w"):
                pass
            host.wait(120)
        finally:
            if host.poll() is None:
                host.kill()
                host.wait()
            errors = host.stderr.read()
            host.stdout.close()
            host.stderr.close()
        self.assertEqual(host.returncode, 0, errors[-2000:])
        info = svn("info", "--show-item", "last-changed-revision", os.path.join(app, "forms", "list.jfdl"))
        self.assertEqual(info.strip(), "2")
        # The screen's tree part, as the headless run's after its refresh.
        converted = os.path.join(self.scratch.folder, "screen-rgb.png")
        subprocess.run(["convert", screen, "-depth", "8", "PNG24:" + converted], timeout=60, check=True)
        left, top = max(root[0] - 24, frame[0]), root[1]
        rows = tree_rows(converted, left, top, 200, 190)
        made = os.path.join(self.scratch.folder, "tree-gtk.png")
        write_png(made, 200, 190, rows)
        keep = os.environ.get("LUMVCSSVN_KEEP_PICTURES")
        if keep:
            shutil.copy(made, keep)
            shutil.copy(screen, keep)
        _, _, size, expected = read_png(os.path.join(REFERENCE, "tree-refreshed.png"))
        self.assertEqual(rows, [b"".join(row[x * size:x * size + 3] for x in range(200)) for row in expected],
                         "%s differs from the headless reference" % made)


    @unittest.skipUnless(os.environ.get("DISPLAY") and shutil.which("xdotool") and shutil.which("import"),
                         "needs an X display, xdotool and ImageMagick (scripts/test.sh runs it under xvfb-run)")
    def test_the_commit_road_by_x_input(self):
        """The commit road by real input, the form changed in the designer
        and saved with Ctrl+S; the tree's part and the commit dialog's
        layout equal the headless run's, and so does the saved form."""
        app = self.scratch.app
        forms = "tree:Project 'start'/Form"
        entry = forms + "/entry"
        committed = os.path.join(self.scratch.folder, "committed")
        environment = dict(self.scratch.env)
        environment.pop("LUM_WINDOW_BACKEND", None)
        steps = (["--backend", "gtk", "--adaptors", self.adaptors, "open", os.path.join(app, "start.jadl"),
                  "settle", "click", forms, "key", "RIGHT", "settle", "rect", "frame", "rect", "tree:Project 'start'",
                  "open", os.path.join(app, "forms", "entry.jfdl"), "settle", "rect", "edtCustomer"] + WINDOW +
                 ["rect", "property:value"] + WINDOW + WINDOW + ["rect", entry] + WINDOW + ["rect", "menu:SVN"] + WINDOW + ["rect", "menu:SVN/Commit"] + WINDOW +
                 sum((["rect", name] for name in COMMIT_CONTROLS), []) + WINDOW + WINDOW +
                 ["rect", "dialog:title", "wait", committed, "rect", "dialog:1"] + WINDOW + ["quit"])
        host = subprocess.Popen([DRIVE] + steps, env=environment, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                text=True)
        screen = os.path.join(self.scratch.folder, "screen.png")
        layout = ""
        try:
            def rect(name):
                line = host.stdout.readline().strip()
                if not line.startswith(name + "="):
                    self.fail("expected the rectangle of %s, the host said %r: %s" %
                              (name, line, host.stderr.read()[-2000:] if host.poll() is not None else ""))
                return tuple(int(v) for v in line[len(name) + 1:].split(","))

            frame, root = rect("frame"), rect("tree:Project 'start'")
            # The form changed in the designer and saved.
            click(*centre(rect("edtCustomer")))
            click(*centre(rect("property:value")))
            xdotool("type", "ACME Corp")
            time.sleep(0.2)
            for key in ("Return", "ctrl+s"):
                xdotool("key", key)
                time.sleep(0.4)
            click(*centre(rect(entry)), button=3)
            click(*centre(rect("menu:SVN")))
            click(*centre(rect("menu:SVN/Commit")))
            controls = {name: rect(name) for name in COMMIT_CONTROLS}
            layout = control_layout("".join("%s=%d,%d,%d,%d\n" % ((name,) + value)
                                            for name, value in controls.items()))
            click(*centre(controls["dialog:21017"]))
            xdotool("type", "orders: by hand")
            time.sleep(0.4)
            click(*centre(controls["dialog:1"]))
            self.assertEqual(host.stdout.readline().strip(), "dialog:title=SVN - COMMIT")
            rect("dialog:title")
            self.commit_landed()
            with open(committed, "w"):
                pass
            click(*centre(rect("dialog:1")))
            time.sleep(1.0)
            subprocess.run(["import", "-window", "root", screen], timeout=60, check=True)
            host.wait(120)
        finally:
            if host.poll() is None:
                host.kill()
                host.wait()
            errors = host.stderr.read()
            host.stdout.close()
            host.stderr.close()
        self.assertEqual(host.returncode, 0, errors[-2000:])
        self.check_commit("orders: by hand")
        converted = os.path.join(self.scratch.folder, "screen-rgb.png")
        subprocess.run(["convert", screen, "-depth", "8", "PNG24:" + converted], timeout=60, check=True)
        left, top = max(root[0] - 24, frame[0]), root[1]
        rows = tree_rows(converted, left, top, 200, 190)
        made = os.path.join(self.scratch.folder, "tree-gtk-committed.png")
        write_png(made, 200, 190, rows)
        keep = os.environ.get("LUMVCSSVN_KEEP_PICTURES")
        if keep:
            shutil.copy(made, keep)
            shutil.copy(converted, os.path.join(keep, "commit-gtk.png"))
        with open(os.path.join(REFERENCE, "commit-controls.txt")) as file:
            self.assertEqual(layout, file.read())
        # The saved form equals the one the headless driver saves from the
        # same edit in a second working copy.
        other = os.path.join(self.scratch.folder, "other")
        svn("checkout", "-q", self.url + "/app@1", other)
        headless = subprocess.run([DRIVE, "--adaptors", self.adaptors, "open", os.path.join(other, "start.jadl"),
                                   "settle"] + self.edit_steps(other) + ["quit"],
                                  env=self.scratch.env, capture_output=True, text=True, timeout=120)
        self.assertEqual(headless.returncode, 0, headless.stdout + headless.stderr)
        with open(os.path.join(other, "forms", "entry.jfdl")) as file:
            self.assertEqual(svn("cat", self.url + "/app/forms/entry.jfdl@2"), file.read())
        _, _, size, expected = read_png(os.path.join(REFERENCE, "tree-committed.png"))
        self.assertEqual(rows, [b"".join(row[x * size:x * size + 3] for x in range(200)) for row in expected],
                         "%s differs from the headless reference" % made)

if __name__ == "__main__":
    DRIVE, SAMPLE, ADAPTOR, SAVE_LOGIN = (os.path.abspath(a) for a in sys.argv[1:5])
    # A class name after them runs that class alone.
    unittest.main(argv=sys.argv[:1] + sys.argv[5:6])
