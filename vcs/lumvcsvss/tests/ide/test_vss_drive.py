"""The SourceSafe adaptor in the IDE, headless: a copy of the orders
sample, our automation server loaded into the driver as an installed
server is there for every program ("SCCServerPath" naming it), and the
configuration naming SourceSafe. Opening the project asks for the login,
typed in the dialog. "SourceSafe/Add Project" on the project item writes
the control file and adds the project; entry.jfdl and list.jfdl are
checked out from their context menus (their icons change); entry.jfdl is
edited in the designer, saved and checked in with a comment; list.jfdl's
check-out is undone; "Get Last Version" runs on the project item; "Show
History" of entry.jfdl lists its versions and "View" shows version 1.
The server's calls and store and the control file's bytes are held to
the committed ones, the dialogs' and the tree's pictures to references.

    test_vss_drive.py LUMIDE_DRIVE SAMPLE_APP ADAPTOR_LIBRARY SERVER_LIBRARY SERVER_INSTALL
"""
import fcntl
import os
import re
import shutil
import stat
import struct
import subprocess
import sys
import time
import unittest
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "lumide", "tests", "build", "ui"))
from ide_scratch import Scratch, same_picture as same_bytes  # noqa: E402

DRIVE = SAMPLE = ADAPTOR = SERVER = INSTALL = None
REFERENCE = os.path.join(HERE, "reference")
UPDATE = os.environ.get("LUM_UPDATE_REFERENCES") == "1"

CONFIGURED = '<SourceControl type="SourceSafe"/>'
PROJECT = "tree:Project 'start'"
FORMS = PROJECT + "/Form"
ROAD = "/tmp/lumvcsvss-ide-road"


def menu(item, command):
    """A right click on the tree item, then the command of its SourceSafe menu."""
    return ["rclick", item, "settle", "click", "menu:SourceSafe", "settle", "click", "menu:SourceSafe/" + command,
            "settle"]


class SourceSafeInTheIde(unittest.TestCase):
    def setUp(self):
        self.scratch = Scratch(SAMPLE, "lum-vss-drive-")
        self.addCleanup(self.scratch.remove)
        folder = self.scratch.folder
        # The project's folder alone in its parent, the working folder, at
        # a path of its own: the dialogs show it.
        # One run at a time holds the fixed folder, whatever build runs it.
        lock = open(ROAD + ".lock", "w")
        self.addCleanup(lock.close)
        fcntl.flock(lock, fcntl.LOCK_EX)
        shutil.rmtree(ROAD, ignore_errors=True)
        self.addCleanup(shutil.rmtree, ROAD, True)
        self.work = os.path.join(ROAD, "work")
        self.app = os.path.join(self.work, "app")
        os.makedirs(self.work)
        shutil.move(self.scratch.app, self.app)
        self.adaptors = os.path.join(folder, "adaptors")
        os.makedirs(self.adaptors)
        shutil.copy(ADAPTOR, self.adaptors)
        # The database: its srcsafe.ini, its accounts, the user's ss.ini.
        self.db = os.path.join(ROAD, "db")
        os.makedirs(os.path.join(self.db, "users", "tester"))
        with open(os.path.join(self.db, "srcsafe.ini"), "w") as file:
            file.write("Data_Path = data\n")
        with open(os.path.join(self.db, "accounts"), "w") as file:
            file.write("tester s3cret\n")
        open(os.path.join(self.db, "users", "tester", "ss.ini"), "w").close()
        system = os.path.join(folder, "system")
        os.makedirs(system)
        subprocess.run([INSTALL, system, SERVER], env=self.scratch.env, check=True)
        first = subprocess.run([DRIVE, "settle", "quit"], env=self.scratch.env, capture_output=True, text=True,
                               timeout=120)
        self.assertEqual(first.returncode, 0, first.stderr)
        config = os.path.join(self.scratch.home, ".config/lumetra/14/lumetra_configure.xml")
        with open(config) as file:
            text = file.read()
        with open(config, "w") as file:
            file.write(text.replace('<SourceControl type=""/>', CONFIGURED))
        self.record = os.path.join(folder, "record")
        os.makedirs(self.record)
        self.env = dict(self.scratch.env, XDG_CONFIG_DIRS=system, LD_PRELOAD=SERVER,
                        LUMVCSVSS_PEER_RECORD=self.record)
        self.pictures = os.path.join(folder, "pictures")
        os.makedirs(self.pictures)

    def picture(self, name):
        return os.path.join(self.pictures, name + ".png")

    def drive(self, steps):
        run = subprocess.run([DRIVE, "--adaptors", self.adaptors] + steps, env=self.env, capture_output=True,
                             text=True, timeout=240)
        keep = os.environ.get("LUMVCSVSS_KEEP_PICTURES")
        if keep:
            for name in os.listdir(self.pictures):
                shutil.copy(os.path.join(self.pictures, name), keep)
        calls = os.path.join(self.record, "calls.txt")
        if run.returncode != 0 and os.path.exists(calls):
            with open(calls) as file:
                sys.stderr.write("".join(file.readlines()[-int(os.environ.get("LUMVCSVSS_CALLS", "0")):]))
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr[:3000])
        return run.stdout

    def test_the_users_road(self):
        login = ["click", "dialog:1000", "type", "tester", "click", "dialog:1004", "type", "s3cret",
                 "click", "dialog:1002", "type", os.path.join(self.db, "srcsafe.ini")]
        entry, listed = FORMS + "/entry", FORMS + "/list"
        steps = (["open", os.path.join(self.app, "start.jadl"), "settle", "rect", "dialog:title",
                  "dialogpng", self.picture("login")] + login + ["click", "dialog:1", "settle"] +
                 menu(PROJECT, "Add Project") + ["rect", "dialog:title", "click", "dialog:2007", "type", "first import",
                                                 "click", "dialog:1", "settle"] +
                 menu(PROJECT, "Refresh Status") +
                 ["click", FORMS, "key", "RIGHT", "settle", "rect", "frame", "rect", PROJECT, "rect", entry,
                  "rect", FORMS + "/help", "rect", listed,
                  "png", self.picture("added")] +
                 menu(entry, "Check Out") + ["rect", "dialog:title", "click", "dialog:1", "settle"] +
                 menu(listed, "Check Out") + ["click", "dialog:1", "settle", "png", self.picture("checked-out")] +
                 # entry.jfdl edited in the designer and saved.
                 ["open", os.path.join(self.app, "forms", "entry.jfdl"), "settle", "click", "edtCustomer", "settle",
                  "click", "property:value", "settle", "type", "ACME Corp", "key", "ENTER", "settle", "key", "ctrl+s",
                  "settle"] +
                 menu(entry, "Check In") + ["rect", "dialog:title", "click", "dialog:2007", "type", "customer named",
                                            "dialogpng", self.picture("checkin"), "click", "dialog:1", "settle"] +
                 menu(listed, "Udo Check Out") + ["rect", "dialog:title", "click", "dialog:1", "settle",
                                                  "png", self.picture("checked-in")] +
                 menu(PROJECT, "Get Last Version") + ["rect", "dialog:title", "click", "dialog:1", "settle"] +
                 # The project opened again after the get: its statuses anew.
                 menu(PROJECT, "Refresh Status") + ["click", FORMS, "settle", "png", self.picture("got")] +
                 menu(entry, "Show History") + ["rect", "dialog:title", "click", "dialog:1", "settle",
                                                "rect", "dialog:title", "dialogpng", self.picture("history"),
                                                "click", "dialog:2006@40,47", "click", "dialog:11", "settle",
                                                "rect", "dialog:title", "dialogpng", self.picture("view"),
                                                "click", "dialog:1", "settle", "click", "dialog:1", "settle",
                                                "title", "quit"])
        out = self.drive(steps)
        self.assertEqual(re.findall(r"^dialog:title=(\D.*)$", out, re.M),
                         ["Change to SourceSafe Database", "Add Project", "Check Out", "Check In", "Undo Check Out",
                          "Get Version", "History Options", "History of $/app/forms/entry.jfdl",
                          "Edit View -  $entry.jfdl_1"])
        self.assertIn("status=Ready", out)
        # The server's calls and store, and the control file's bytes.
        # The scratch folder (the user's home) is a new one each run.
        with open(os.path.join(self.record, "calls.txt")) as file:
            calls = file.read().replace(self.scratch.folder, "<scratch>")
        with open(os.path.join(self.pictures, "calls.txt"), "w") as file:
            file.write(calls)
        same_text(self, os.path.join(self.pictures, "calls.txt"), os.path.join(REFERENCE, "calls.txt"))
        same_text(self, os.path.join(self.record, "store.txt"), os.path.join(REFERENCE, "store.txt"))
        same_text(self, os.path.join(self.app, "start.jprjscc"), os.path.join(REFERENCE, "start.jprjscc"))
        # The edit went in as version 2 and the local files are read-only
        # again; list.jfdl is the sample's own.
        with open(os.path.join(self.app, "forms", "entry.jfdl")) as file:
            self.assertIn('value="ACME Corp"', file.read())
        for name in ("entry.jfdl", "list.jfdl"):
            self.assertFalse(os.stat(os.path.join(self.app, "forms", name)).st_mode & stat.S_IWUSR, name)
        with open(os.path.join(self.app, "forms", "list.jfdl"), "rb") as a, \
                open(os.path.join(SAMPLE, "forms", "list.jfdl"), "rb") as b:
            self.assertEqual(a.read(), b.read())
        # The dialogs and the tree with its icons against their references.
        for name in ("login", "checkin", "history", "view"):
            same_picture(self, self.picture(name), os.path.join(REFERENCE, name + ".png"))
        origin, root = rect_of(out, "frame"), rect_of(out, PROJECT)
        left, top = max(root[0] - origin[0] - 24, 0), root[1] - origin[1]
        trees = {}
        for name in ("added", "checked-out", "checked-in"):
            trees[name] = crop(self.picture(name), left, top, 200, 170)
            made = os.path.join(self.pictures, "tree-" + name + ".png")
            write_png(made, 200, 170, trees[name])
            same_picture(self, made, os.path.join(REFERENCE, "tree-" + name + ".png"))
        # The icons left of entry and list change with their check-out and
        # back; help's stays.
        def icon(picture, name):
            item = rect_of(out, name)
            x, y = item[0] - origin[0] - 24, item[1] - origin[1]
            return [line[x * 3:(x + 24) * 3] for line in crop(self.picture(picture), 0, y, 400, item[3] - item[1])]
        for name in (entry, listed):
            self.assertNotEqual(icon("added", name), icon("checked-out", name), name)
            self.assertEqual(icon("added", name), icon("checked-in", name), name)
        self.assertEqual(icon("added", FORMS + "/help"), icon("checked-out", FORMS + "/help"))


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


class SourceSafeInTheIdeOnGtk(SourceSafeInTheIde):
    """The check-out and check-in road by real X input (xdotool) on the
    GTK back end, at the rectangles the driver prints: the statuses refreshed from the project item's
    menu; entry.jfdl checked out and checked in again with a typed
    comment from its context menu. The login and the adding go in
    through the driver's steps, as the server's store lives in the
    driver's process."""

    def test_the_users_road(self):
        pass

    @unittest.skipUnless(os.environ.get("DISPLAY") and shutil.which("xdotool"),
                         "needs an X display and xdotool (scripts/test.sh runs it under xvfb-run)")
    def test_check_out_and_in_by_x_input(self):
        login = ["click", "dialog:1000", "type", "tester", "click", "dialog:1004", "type", "s3cret",
                 "click", "dialog:1002", "type", os.path.join(self.db, "srcsafe.ini"), "click", "dialog:1", "settle"]
        entry = FORMS + "/entry"
        # Chosen in the environment: a driver starting itself again for
        # another back end would start without the server it was given.
        environment = dict(self.env, LUM_WINDOW_BACKEND="gtk")
        through = ["rect", "menu:SourceSafe"] + WINDOW
        # The login and the adding by the driver's own input; then X input.
        steps = (["--backend", "gtk", "--adaptors", self.adaptors, "open", os.path.join(self.app, "start.jadl"),
                  "settle"] + login + menu(PROJECT, "Add Project") + ["click", "dialog:1", "settle", "click", FORMS, "key", "RIGHT", "settle", "rect", PROJECT] + WINDOW + through +
                 ["rect", "menu:SourceSafe/Refresh Status"] + WINDOW + ["rect", entry] + WINDOW + through +
                 ["rect", "menu:SourceSafe/Check Out"] + WINDOW + ["rect", "dialog:1"] + WINDOW +
                 ["rect", entry] + WINDOW + through + ["rect", "menu:SourceSafe/Check In"] + WINDOW +
                 ["rect", "dialog:2007"] + WINDOW + ["rect", "dialog:1"] + WINDOW + ["quit"])
        host = subprocess.Popen([DRIVE] + steps, env=environment, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                text=True)
        try:
            def rect(name):
                line = host.stdout.readline().strip()
                if not line.startswith(name + "="):
                    self.fail("expected the rectangle of %s, the host said %r: %s" %
                              (name, line, host.stderr.read()[-2000:] if host.poll() is not None else ""))
                return tuple(int(v) for v in line[len(name) + 1:].split(","))

            def context(item, command):
                click(*centre(rect(item)), button=3)
                click(*centre(rect("menu:SourceSafe")))
                click(*centre(rect("menu:SourceSafe/" + command)))

            context(PROJECT, "Refresh Status")
            context(entry, "Check Out")
            click(*centre(rect("dialog:1")))
            context(entry, "Check In")
            click(*centre(rect("dialog:2007")))
            xdotool("type", "by hand")
            time.sleep(0.4)
            click(*centre(rect("dialog:1")))
            host.wait(120)
        finally:
            if host.poll() is None:
                host.kill()
                host.wait()
            errors = host.stderr.read()
            host.stdout.close()
            host.stderr.close()
        self.assertEqual(host.returncode, 0, errors[-2000:])
        with open(os.path.join(self.record, "calls.txt")) as file:
            calls = [line for line in file.read().splitlines() if line.startswith(("Checkout(", "Checkin("))]
        local = os.path.join(self.app, "forms", "entry.jfdl")
        self.assertEqual(calls, ["Checkout($/app/forms/entry.jfdl, , %s, 0)" % local,
                                 "Checkin($/app/forms/entry.jfdl, by hand, %s, 0)" % local])
        with open(os.path.join(self.record, "store.txt")) as file:
            self.assertIn('  2 tester Checked in "by hand"', file.read())
        self.assertFalse(os.stat(local).st_mode & stat.S_IWUSR)


def rect_of(out, name):
    found = re.search(re.escape(name) + r"=(-?\d+),(-?\d+),(-?\d+),(-?\d+)", out)
    return tuple(int(v) for v in found.groups()) if found else None


def read_png(path):
    sys.path.insert(0, os.path.join(SAMPLE, "..", "tests"))
    from test_ide_designer_paint import read_png as read  # noqa: E402
    return read(path)


def crop(path, left, top, width, height):
    """The RGB rows of a part of a picture."""
    _, _, size, rows = read_png(path)
    out = []
    for row in rows[top:top + height]:
        part = row[left * size:(left + width) * size]
        out.append(b"".join(part[x * size:x * size + 3] for x in range(width)))
    return out


def write_png(path, width, height, rows):
    """An 8-bit RGB PNG of rows of RGB bytes."""
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    raw = b"".join(b"\0" + row for row in rows)
    with open(path, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                   chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def same_picture(test, made, expected):
    same_bytes(test, made, expected, UPDATE)


def same_text(test, made, expected):
    """The file made equals the committed one byte for byte
    (LUM_UPDATE_REFERENCES=1 writes it anew: read it before committing)."""
    if UPDATE:
        shutil.copy(made, expected)
    with open(made, "rb") as a, open(expected, "rb") as b:
        test.assertEqual(a.read().decode("latin-1"), b.read().decode("latin-1"), made)


if __name__ == "__main__":
    DRIVE, SAMPLE, ADAPTOR, SERVER, INSTALL = (os.path.abspath(a) for a in sys.argv[1:6])
    unittest.main(argv=sys.argv[:1] + sys.argv[6:7])
