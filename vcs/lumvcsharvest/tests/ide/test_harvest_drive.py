"""The Harvest adaptor in the IDE, headless, against our own stand-in of the
Harvest clients: a copy of the orders sample whose items the peer's store
holds, opened by the driver with Harvest as the tool and HARVESTHOME at the
peer, nothing saved yet. "Harvest/New Broker Connection" from the menu bar
takes the typed broker, user and password, then the project, state,
package and processes picked from their lists and the client folder
through "Set Working Directory"; "Harvest/Refresh Status" builds
HarvestInfo.qd and the tree shows the checked-in icon; once the store marks
forms/entry.jfdl reserved, the context menu's refresh shows the checked-out
icon; "Launch Harvest" clicked on the tool bar starts the peer's workbench.
The peer's log equals the committed one. The check-out road starts from
the settings a connection saved.

The same road by real X input on GTK is HarvestInTheIdeOnGtk.

    test_harvest_drive.py LUMIDE_DRIVE SAMPLE_APP ADAPTOR_LIBRARY SAVE_SETTINGS PEER [CLASS]
"""
import hashlib
import json
import os
import re
import shutil
import sqlite3
import stat
import subprocess
import sys
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "lumide", "tests", "build", "ui"))
from ide_scratch import Scratch  # noqa: E402
# The picture helpers of the Subversion adaptor's road.
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "lumvcssvn", "tests", "ide"))
import test_svn_drive as svn_drive  # noqa: E402

DRIVE = SAMPLE = ADAPTOR = SAVE_SETTINGS = PEER = None
REFERENCE = os.path.join(HERE, "..", "reference")

# The status strip's glyphs are white on dark ink, the same for every
# cell: the cells are told apart by the ink's shape.
WHITE, INK = (255, 255, 255), (40, 40, 40)


def read_png(path):
    sys.path.insert(0, os.path.join(SAMPLE, "..", "tests"))
    from test_ide_designer_paint import read_png as read  # noqa: E402
    return read(path)


def rect_of(out, name):
    found = re.search(re.escape(name) + r"=(-?\d+),(-?\d+),(-?\d+),(-?\d+)", out)
    return tuple(int(v) for v in found.groups()) if found else None


class HarvestInTheIde(unittest.TestCase):
    def setUp(self):
        self.scratch = Scratch(SAMPLE, "lum-harvest-drive-")
        folder = self.scratch.folder
        self.adaptors = os.path.join(folder, "adaptors")
        os.makedirs(self.adaptors)
        shutil.copy(ADAPTOR, self.adaptors)
        self.home = os.path.join(folder, "harvest")
        subprocess.run(["/usr/bin/python3", PEER, "install", self.home], check=True)
        with open(os.path.join(self.home, "peer.json"), "w") as file:
            json.dump({"user": "u", "password": "p w"}, file)
        self.store(self.items_sql())
        self.store("INSERT INTO HARREPOSITORY VALUES (10, 'Repo', 1);"
                   "INSERT INTO HARREPINVIEW VALUES (10, 40);"
                   "INSERT INTO HARENVIRONMENT VALUES (20, 'Orders', 30, 'Y'), (21, 'Archive', 31, 'Y');"
                   "INSERT INTO HARVIEW VALUES (40, 20, 'Dev View', 'Working', 30);"
                   "INSERT INTO HARSTATE VALUES (50, 20, 'Development', 40);"
                   "INSERT INTO HARPACKAGE VALUES (60, 20, 50, 'PKG 1', 40);"
                   "INSERT INTO harstateprocess VALUES (70, 50, 'Check Out for Update', 'CheckOutProcess', 2, 0, 0),"
                   " (71, 50, 'Check In Items', 'CheckInProcess', 3, 0, 0);"
                   "INSERT INTO harstateprocessaccess VALUES (70, 50, 1, 'Y'), (71, 50, 1, 'Y');"
                   "INSERT INTO haruser VALUES (1, 'u');"
                   "INSERT INTO harusersingroup VALUES (1, 1);")
        self.scratch.env["HARVESTHOME"] = self.home
        self.scratch.env["XDG_CACHE_HOME"] = os.path.join(folder, "cache")
        first = subprocess.run([DRIVE, "settle", "quit"], env=self.scratch.env, capture_output=True, text=True,
                               timeout=120)
        self.assertEqual(first.returncode, 0, first.stderr)
        config = os.path.join(self.scratch.home, ".config/lumetra/14/lumetra_configure.xml")
        with open(config) as file:
            text = file.read()
        with open(config, "w") as file:
            file.write(text.replace('<SourceControl type=""/>', '<SourceControl type="Harvest"/>'))

    def save_settings(self):
        """The login and the project choice as an earlier connection left
        them, for the roads that start from there."""
        subprocess.run([SAVE_SETTINGS, "User=u", "Password=p w", "Pw Saved=FALSE", "Broker Name=B",
                        "Working Dir=" + self.scratch.folder, "Project=Orders", "State=Development",
                        "Package=PKG 1", "CheckinProc=Check In Items", "CheckoutProc=Check Out for Update"],
                       env=self.scratch.env, check=True)

    def tearDown(self):
        self.scratch.remove()

    def store(self, sql):
        subprocess.run(["/usr/bin/python3", PEER, "sql", self.home, sql], check=True)

    def items_sql(self):
        """Repo (1) / start (2) / the sample's folders and files, each file
        at version 0, checked in, holding the file's text."""
        # The project folder has a name and a version as its folders do.
        rows, names, versions = ["(1, 0, 'Repo', 0, 10)", "(2, 1, 'start', 0, 10)"], ["(100002, 2, 'start')"], \
            ["(200002, 2, 100002, 0, 'N', NULL)"]
        ids = {self.scratch.app: 2}
        next_id = 3
        self.ids = {}
        for root, folders, files in os.walk(self.scratch.app):
            folders.sort()
            for name in sorted(folders) + sorted(files):
                path = os.path.join(root, name)
                kind = 0 if name in folders else 1
                rows.append("(%d, %d, '%s', %d, 10)" % (next_id, ids[root], name.replace("'", "''"), kind))
                names.append("(%d, %d, '%s')" % (next_id + 100000, next_id, name.replace("'", "''")))
                content = "NULL"
                if kind == 1 and name.endswith(".jfdl"):
                    # The form's own text, which a check-out brings back.
                    with open(path, encoding="utf-8") as file:
                        content = "'%s'" % file.read().replace("'", "''")
                versions.append("(%d, %d, %d, 0, 'N', %s)" % (next_id + 200000, next_id, next_id + 100000, content))
                if kind == 0:
                    ids[path] = next_id
                self.ids[os.path.relpath(path, self.scratch.app)] = next_id
                next_id += 1
        return ("INSERT INTO HARITEMS VALUES %s; INSERT INTO HARITEMNAME VALUES %s; "
                "INSERT INTO HARVERSIONS (VERSIONOBJID, ITEMOBJID, ITEMNAMEID, MAPPEDVERSION, VERSIONSTATUS, CONTENT) VALUES %s;" % (", ".join(rows), ", ".join(names), ", ".join(versions)))

    @staticmethod
    def wait_for_file(path):
        deadline = time.monotonic() + 120
        while not os.path.exists(path) and time.monotonic() < deadline:
            time.sleep(0.05)
        time.sleep(0.2)

    def test_connect_refresh_change_launch(self):
        app = self.scratch.app
        pictures = self.scratch.folder
        forms = "tree:Project 'start'/Form"
        entry = forms + "/entry"
        changed = os.path.join(self.scratch.folder, "changed")
        folder = self.scratch.folder
        connect = [
            # The login typed in, then the project's choices picked from
            # their lists (Archive comes first, then Orders) and the client
            # folder chosen through "Set Working Directory".
            "click", "dialog:7005", "type", "u", "click", "dialog:7007", "type", "B",
            "click", "dialog:7006", "type", "p w", "dialogpng", os.path.join(pictures, "login.png"),
            "click", "dialog:7002", "settle",
            "click", "dialog:7006", "key", "DOWN", "key", "DOWN", "key", "ENTER", "settle",
            "click", "dialog:7008", "key", "DOWN", "key", "ENTER", "settle",
            "click", "dialog:7009", "key", "DOWN", "key", "ENTER",
            "click", "dialog:7013", "key", "DOWN", "key", "ENTER",
            "click", "dialog:7016", "key", "DOWN", "key", "ENTER",
            "file", folder, "click", "dialog:7007", "settle"]
        # Nothing is saved yet: opening the project checks the login, which
        # the broker refuses, before the user connects.
        drive = subprocess.Popen(
            [DRIVE, "--adaptors", self.adaptors, "answer", "ok", "open", os.path.join(app, "start.jadl"), "settle",
             "click", "menu:Harvest", "settle", "click", "menu:Harvest/New Broker Connection", "settle"] +
            connect + [
             "dialogpng", os.path.join(pictures, "project.png"), "click", "dialog:7015", "settle",
             "click", forms, "key", "RIGHT", "settle", "click", "tree:Project 'start'", "settle",
             "click", "menu:Harvest", "settle", "click", "menu:Harvest/Refresh Status", "settle",
             "png", os.path.join(pictures, "refreshed.png"), "rect", "frame", "rect", "tree:Project 'start'", "rect", entry,
             "rect", forms + "/help", "wait", changed,
             "rclick", entry, "settle", "click", "menu:Harvest", "settle", "click", "menu:Harvest/Refresh Status",
             "settle", "png", os.path.join(pictures, "changed.png"),
             "click", "toolbar:39010", "settle", "quit"],
            env=self.scratch.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.wait_for_file(os.path.join(pictures, "refreshed.png"))
        # Reserved on the server, and writable here as a check-out leaves it.
        self.store("UPDATE HARVERSIONS SET VERSIONSTATUS = 'R' WHERE ITEMOBJID = %d;" % self.ids["forms/entry.jfdl"])
        path = os.path.join(app, "forms", "entry.jfdl")
        os.chmod(path, os.stat(path).st_mode | stat.S_IWUSR)
        with open(changed, "w"):
            pass
        stdout, stderr = drive.communicate(timeout=180)
        keep = os.environ.get("LUMVCSHARVEST_KEEP_PICTURES")
        for name in ("login", "project", "refreshed", "changed"):
            if keep and os.path.exists(os.path.join(pictures, name + ".png")):
                shutil.copy(os.path.join(pictures, name + ".png"), os.path.join(keep, name + ".png"))
        if keep:
            for made in (os.path.join(app, "HarvestInfo.qd"), os.path.join(self.home, "peer.log")):
                if os.path.exists(made):
                    shutil.copy(made, keep)
            with open(os.path.join(keep, "stdout.txt"), "w") as file:
                file.write(stdout + stderr)
        self.assertEqual(drive.returncode, 0, stdout + stderr)
        self.assertEqual(re.findall(r"^box: .*$", stdout, re.M), ["box: Message: Incorrect login."])
        info = os.path.join(app, "HarvestInfo.qd")
        self.assertTrue(os.path.exists(info))
        with open(info, "rb") as file:
            self.assertEqual(file.read(3), b"\xef\xbb\xbf")

        origin = rect_of(stdout, "frame")

        def cell_left_of(picture, rect):
            """The icon's ink left of an item (the strip's dark square and
            the white glyph on it), as rows of "#" (ink), "o" (glyph) and
            "." (anything else)."""
            width, height, size, rows = read_png(os.path.join(pictures, picture))
            left, top = rect[0] - origin[0], rect[1] - origin[1]
            found = []
            for y in range(max(top, 0), min(top + 17, height)):
                line = ""
                for x in range(max(left - 24, 0), min(left, width)):
                    pixel = tuple(rows[y][x * size:x * size + 3])
                    line += "#" if pixel == INK else "."
                found.append(line)
            return "\n".join(found)

        entry_in = cell_left_of("refreshed.png", rect_of(stdout, entry))
        help_in = cell_left_of("refreshed.png", rect_of(stdout, forms + "/help"))
        entry_out = cell_left_of("changed.png", rect_of(stdout, entry))
        self.assertIn("#", entry_in)
        self.assertEqual(entry_in, help_in)        # both checked in: N
        self.assertIn("#", entry_out)
        self.assertNotEqual(entry_out, entry_in)   # checked out now: R

        # The peer's runs, the scratch folder written as <scratch> and the
        # test's own folder (the workbench's) as <here>.
        with open(os.path.join(self.home, "peer.log"), encoding="utf-8") as file:
            log = file.read().replace(self.scratch.folder, "<scratch>").replace(
                '"cwd": "%s"' % os.getcwd(), '"cwd": "<here>"')
        reference = os.path.join(REFERENCE, "ide-peer.log")
        if os.environ.get("LUM_UPDATE_REFERENCES") == "1":
            with open(reference, "w", encoding="utf-8") as file:
                file.write(log)
        with open(reference, encoding="utf-8") as file:
            self.assertEqual(log, file.read())
        self.assertIn('"client": "workbench"', log)

        # The tree's part with the icons against its reference (the bundled
        # fonts); LUM_UPDATE_REFERENCES=1 writes the references anew.
        root = rect_of(stdout, "tree:Project 'start'")
        left, top = max(root[0] - origin[0] - 24, 0), root[1] - origin[1]
        for picture in ("refreshed", "changed"):
            rows = svn_drive.tree_rows(os.path.join(pictures, picture + ".png"), left, top, 200, 190)
            reference = os.path.join(REFERENCE, "tree-" + picture + ".png")
            if os.environ.get("LUM_UPDATE_REFERENCES") == "1":
                svn_drive.write_png(reference, 200, 190, rows)
            made = os.path.join(self.scratch.folder, "tree-" + picture + ".png")
            svn_drive.write_png(made, 200, 190, rows)
            _, _, size, expected = read_png(reference)
            self.assertEqual(rows, [b"".join(row[x * size:x * size + 3] for x in range(200)) for row in expected],
                             "%s differs from %s" % (made, reference))

    def test_check_out_a_folder(self):
        """Right click on the forms folder, "Harvest/Check Out for Update":
        the dialog lists the folder's three forms; help.jfdl is unticked by
        the keyboard and OK checks out the other two, which turn writable.
        entry.jfdl is changed, then "Harvest/Check In Items" on it with a
        comment and the box that keeps it reserved, and on list.jfdl
        plainly; a new script made by the new file dialog, then
        "Harvest/Add" on it with check-out after adding;
        "Harvest/History" of entry.jfdl and Compare on its newest version;
        "Harvest/Remove Item" on
        help.jfdl; last "Harvest/Repository Browser" from the menu bar
        gets forms recursively into a new folder. The store, the log,
        HarvestInfo.qd and the dialogs' pictures equal committed ones."""
        app = self.scratch.app
        pictures = self.scratch.folder
        forms = "tree:Project 'start'/Form"
        named = os.path.join(pictures, "named")
        edited = os.path.join(pictures, "edited")
        got = os.path.join(pictures, "got")
        self.save_settings()
        # A client folder holds the signature file of the gets that made it.
        with open(os.path.join(app, "forms", "harvest.sig"), "w"):
            pass
        drive = subprocess.Popen(
            [DRIVE, "--adaptors", self.adaptors, "open", os.path.join(app, "start.jadl"), "settle",
             "click", "menu:Harvest", "settle", "click", "menu:Harvest/New Broker Connection", "settle",
             "click", "dialog:7006", "type", "p w", "click", "dialog:7002", "settle", "click", "dialog:7015", "settle",
             "click", forms, "key", "RIGHT", "settle", "click", "tree:Project 'start'", "settle",
             "click", "menu:Harvest", "settle", "click", "menu:Harvest/Refresh Status", "settle",
             "png", os.path.join(pictures, "refreshed.png"), "wait", named,
             "rclick", forms, "settle", "click", "menu:Harvest", "settle",
             "click", "menu:Harvest/Check Out for Update", "settle", "rect", "dialog:title",
             "dialogpng", os.path.join(pictures, "checkout.png"),
             "click", "dialog:7014", "key", "HOME", "key", "DOWN", "key", "SPACE", "click", "dialog:1", "settle",
             "png", os.path.join(pictures, "checkedout.png"), "rect", "frame", "rect", "tree:Project 'start'",
             "wait", edited,
             "rclick", forms + "/entry", "settle", "click", "menu:Harvest", "settle",
             "click", "menu:Harvest/Check In Items", "settle", "rect", "dialog:title",
             "dialogpng", os.path.join(pictures, "checkin.png"),
             "click", "dialog:7000", "type", "entry: totals", "click", "dialog:7018", "click", "dialog:1", "settle",
             "rclick", forms + "/list", "settle", "click", "menu:Harvest", "settle",
             "click", "menu:Harvest/Check In Items", "settle", "click", "dialog:1", "settle",
             "command", "33275", "settle", "click", "dialog:1144", "type", "tool", "click", "dialog:1", "settle",
             "rclick", forms + "/tool", "settle", "click", "menu:Harvest", "settle",
             "click", "menu:Harvest/Add", "settle", "rect", "dialog:title",
             "dialogpng", os.path.join(pictures, "add.png"),
             "click", "dialog:7006", "click", "dialog:1", "settle",
             "rclick", forms + "/entry", "settle", "click", "menu:Harvest", "settle",
             "click", "menu:Harvest/History", "settle", "rect", "dialog:title",
             "dialogpng", os.path.join(pictures, "history.png"),
             "click", "dialog:7014/1", "click", "dialog:7008", "settle", "click", "dialog:1", "settle",
             "rclick", forms + "/help", "settle", "click", "menu:Harvest", "settle",
             "click", "menu:Harvest/Remove Item", "settle", "rect", "dialog:title",
             "dialogpng", os.path.join(pictures, "remove.png"), "click", "dialog:1", "settle",
             "click", "menu:Harvest", "settle", "click", "menu:Harvest/Repository Browser", "settle",
             "rect", "dialog:title", "click", "dialogtree:Repo", "settle", "click", "dialogtree:Repo/app", "settle",
             "click", "dialogtree:Repo/app/forms", "settle", "dialogpng", os.path.join(pictures, "browser.png"),
             "click", "dialog:7016", "settle", "file", got, "click", "dialog:7003", "click", "dialog:7001",
             "click", "dialog:1", "settle", "click", "dialog:1", "settle",
             "quit"],
            env=self.scratch.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.wait_for_file(os.path.join(pictures, "refreshed.png"))
        # The clients name folders by their view path, made from the local
        # folder's name: the server's project folder takes the copy's name
        # once the tree (kept by item id) is built.
        self.store("UPDATE HARITEMS SET ITEMNAME = 'app' WHERE ITEMOBJID = 2;"
                   "UPDATE HARITEMNAME SET ITEMNAME = 'app' WHERE ITEMOBJID = 2;")
        with open(named, "w"):
            pass
        # entry.jfdl, checked out, is changed before its check-in.
        self.wait_for_file(os.path.join(pictures, "checkedout.png"))
        with open(os.path.join(app, "forms", "entry.jfdl"), "a", encoding="utf-8") as file:
            file.write("\n")
        with open(edited, "w"):
            pass
        stdout, stderr = drive.communicate(timeout=180)
        keep = os.environ.get("LUMVCSHARVEST_KEEP_PICTURES")
        if keep:
            for name in ("checkout", "checkedout", "checkin", "add", "history", "remove", "browser"):
                if os.path.exists(os.path.join(pictures, name + ".png")):
                    shutil.copy(os.path.join(pictures, name + ".png"), os.path.join(keep, name + ".png"))
            with open(os.path.join(keep, "checkout-stdout.txt"), "w") as file:
                file.write(stdout + stderr)
        self.assertEqual(drive.returncode, 0, stdout + stderr)
        self.assertIn("dialog:title=Check Out for Update", stdout)

        def writable(name):
            return bool(os.stat(os.path.join(app, "forms", name)).st_mode & stat.S_IWUSR)

        with open(os.path.join(self.home, "peer.log"), encoding="utf-8") as file:
            runs = [json.loads(line) for line in file]
        # entry.jfdl checked in and kept reserved, list.jfdl checked in;
        # help.jfdl, removed from Harvest, is made writable by the refresh
        # after the browser's get.
        self.assertEqual([writable(n) for n in ("entry.jfdl", "help.jfdl", "list.jfdl")], [True, True, False],
                         [run["argv"] for run in runs if run["client"] != "hsql"])
        checkouts = [run["argv"] for run in runs
                     if run["client"] == "hco" and got not in run["argv"] and "-vn" not in run["argv"]]
        self.assertEqual(len(checkouts), 1)
        self.assertEqual(checkouts[0][:3], ["entry.jfdl", "list.jfdl", "-b"])
        self.assertIn("-up", checkouts[0])
        self.assertIn("dialog:title=Check In Item", stdout)
        checkins = [run["argv"] for run in runs if run["client"] == "hci"]
        self.assertEqual(len(checkins), 3)
        self.assertEqual(checkins[0][0], "entry.jfdl")
        self.assertEqual(checkins[0][checkins[0].index("-de") + 1], "entry: totals")
        self.assertEqual(checkins[0][-1], "-uk")
        self.assertEqual((checkins[1][0], checkins[1][-1]), ("list.jfdl", "-ur"))
        # The new script, added with "check out after adding": one hci from
        # forms that adds it and keeps it reserved, so it stays writable.
        self.assertIn("dialog:title=Add To Source Control", stdout)
        add = checkins[2]
        self.assertEqual(add[0], "tool.jjs")
        self.assertEqual(add[add.index("-cp") + 1], os.path.join(app, "forms"))
        self.assertEqual(add[add.index("-vp") + 1], "Repo\\app\\forms")
        self.assertIn("-uk", add)
        self.assertEqual(add[add.index("-if") + 1], "no")
        self.assertTrue(writable("tool.jjs"))
        with sqlite3.connect(os.path.join(self.home, "store.db")) as db:
            added = db.execute("SELECT v.MAPPEDVERSION, v.VERSIONSTATUS FROM HARITEMS i JOIN HARVERSIONS v "
                               "ON v.ITEMOBJID = i.ITEMOBJID WHERE i.ITEMNAME = 'tool.jjs'").fetchall()
            first = db.execute("SELECT CONTENT FROM HARVERSIONS WHERE ITEMOBJID = ? AND MAPPEDVERSION = 0",
                               (self.ids[os.path.join("forms", "entry.jfdl")],)).fetchone()[0]
        self.assertEqual(added, [(0, "R")])
        # The history of entry.jfdl: its first version and the one checked
        # in with the comment, newest first. Compare on the newest fetches
        # both into the results folder and starts vdiff2 on them: the newest
        # holds the local file's bytes, the older the first version's.
        self.assertIn("dialog:title=History of $Repo\\app\\forms\\entry.jfdl", stdout)
        diffs = [run["argv"] for run in runs if run["client"] == "vdiff2"]
        self.assertEqual(len(diffs), 1)
        self.assertEqual([os.path.basename(p) for p in diffs[0]], ["V_1_entry.jfdl", "V_0_entry.jfdl"])
        with open(diffs[0][0], "rb") as newest, open(os.path.join(app, "forms", "entry.jfdl"), "rb") as local:
            new = newest.read()
            self.assertEqual(new, local.read())
        with open(diffs[0][1], "rb") as older:
            old = older.read()
        self.assertEqual(old, first.encode("utf-8") if isinstance(first, str) else first)
        self.assertEqual(new, old + b"\n")
        self.assertIn("dialog:title=Remove Item", stdout)
        removals = [run["argv"] for run in runs if run["client"] == "hri"]
        self.assertEqual([argv[0] for argv in removals], ["help.jfdl"])
        # The browser's recursive get of forms into a new folder: the two
        # forms left and the new script, read-only as a get leaves them.
        self.assertIn("dialog:title=Harvest - Repository Browser", stdout)
        self.assertEqual(sorted(os.listdir(got)), ["entry.jfdl", "list.jfdl", "tool.jjs"])
        self.assertFalse(os.stat(os.path.join(got, "entry.jfdl")).st_mode & stat.S_IWUSR)
        gets = [run["argv"] for run in runs if run["client"] == "hco" and got in run["argv"]]
        self.assertEqual(len(gets), 1)
        self.assertEqual(gets[0][:3], ["entry.jfdl", "list.jfdl", "tool.jjs"])

        # At the road's end the store's item tables, the peer's log and
        # HarvestInfo.qd equal the committed ones, the scratch folder
        # written as <scratch> and the test's own folder as <here>.
        def placed(text):
            return text.replace(self.scratch.folder, "<scratch>").replace(os.getcwd(), "<here>")

        check_text_reference(self, placed(self.store_dump()), "ide-checkout-store.txt")
        with open(os.path.join(self.home, "peer.log"), encoding="utf-8") as file:
            check_text_reference(self, placed(file.read()), "ide-checkout-peer.log")
        with open(os.path.join(app, "HarvestInfo.qd"), "rb") as file:
            info = file.read()
        check_bytes_reference(self, info.replace(self.scratch.folder.encode("utf-8"), b"<scratch>"),
                              "ide-checkout-HarvestInfo.qd")

        # The four file-list dialogs with their rows' text blanked (each
        # row shows the scratch folder), the history, the browser and the
        # tree's part with the checked-out icons, against references drawn
        # with the bundled fonts; LUM_UPDATE_REFERENCES=1 writes them anew.
        for name in ("checkout", "checkin", "add", "remove", "history", "browser"):
            path = os.path.join(pictures, name + ".png")
            width, height, _, _ = read_png(path)
            rows = svn_drive.tree_rows(path, 0, 0, width, height)
            if name in ("checkout", "checkin", "add", "remove"):
                rows = blanked(rows, 30, 8, 372, 66)
            svn_drive.check_reference(self, rows, os.path.join(REFERENCE, "ide-" + name + ".png"),
                                      os.path.join(pictures, "made-" + name + ".png"), width, height)
        origin, root = rect_of(stdout, "frame"), rect_of(stdout, "tree:Project 'start'")
        left, top = max(root[0] - origin[0] - 24, 0), root[1] - origin[1]
        tree = svn_drive.tree_rows(os.path.join(pictures, "checkedout.png"), left, top, 200, 190)
        svn_drive.check_reference(self, tree, os.path.join(REFERENCE, "tree-checkedout.png"),
                                  os.path.join(pictures, "tree-checkedout.png"))

    def store_dump(self):
        """The tables the roads change, one row a line sorted, each
        version's content as its length and digest."""
        lines = []
        with sqlite3.connect(os.path.join(self.home, "store.db")) as db:
            for table in ("HARITEMS", "HARITEMNAME", "HARVERSIONS"):
                cursor = db.execute("SELECT * FROM %s" % table)
                columns = [c[0] for c in cursor.description]
                rows = []
                for row in sorted(cursor.fetchall(), key=lambda r: [(v is not None, str(type(v)), v) for v in r]):
                    cells = []
                    for column, value in zip(columns, row):
                        if column == "CONTENT" and value is not None:
                            data = value.encode("utf-8") if isinstance(value, str) else bytes(value)
                            value = "%d bytes sha256 %s" % (len(data), hashlib.sha256(data).hexdigest())
                        cells.append("%s=%r" % (column, value))
                    rows.append(" ".join(cells))
                lines.append("[%s]" % table)
                lines.extend(rows)
        return "\n".join(lines) + "\n"


def blanked(rows, left, top, right, bottom):
    """rows with the part [left, right) x [top, bottom) painted magenta."""
    fill = b"\xff\x00\xff" * (right - left)
    return [row[:left * 3] + fill + row[right * 3:] if top <= y < bottom else row for y, row in enumerate(rows)]


def check_text_reference(test, text, name):
    """text equals the reference file name; LUM_UPDATE_REFERENCES=1
    writes the reference anew."""
    check_bytes_reference(test, text.encode("utf-8"), name)


def check_bytes_reference(test, data, name):
    reference = os.path.join(REFERENCE, name)
    if os.environ.get("LUM_UPDATE_REFERENCES") == "1":
        with open(reference, "wb") as file:
            file.write(data)
    with open(reference, "rb") as file:
        expected = file.read()
    if data != expected:
        test.assertEqual(data.decode("utf-8", "replace"), expected.decode("utf-8", "replace"), reference)
        test.assertEqual(data, expected, reference)


# The host runs its loop this long for the X input of one step.
WINDOW = ["run", "2500", "settle"]


class HarvestInTheIdeOnGtk(HarvestInTheIde):
    """The main road by real X input (xdotool) on the GTK back end, at the
    rectangles the driver prints: the broker's refusal at the opening
    dismissed, the broker connection from the menu bar with the login
    typed and the project's choices picked from their lists, the
    project's root, Harvest/Refresh Status; then, once the store marks
    forms/entry.jfdl reserved, the context menu's refresh on it and
    "Launch Harvest" on the tool bar. The tree's parts equal the headless
    run's references."""

    def test_connect_refresh_change_launch(self):
        pass

    def test_check_out_a_folder(self):
        pass

    def host_reader(self, host):
        """rect(NAME): the rectangle the host prints next for NAME; the
        message boxes' lines meanwhile kept in self.boxes."""
        self.boxes = []

        def rect(name):
            while True:
                line = host.stdout.readline().strip()
                if line.startswith("box"):
                    self.boxes.append(line)
                    continue
                if not line.startswith(name + "="):
                    if not line:
                        host.wait(30)
                    self.fail("expected the rectangle of %s, the host said %r (boxes %r): %s" %
                              (name, line, self.boxes, host.stderr.read()[-2000:] if host.poll() is not None else ""))
                return tuple(int(v) for v in line[len(name) + 1:].split(","))
        return rect

    def pick(self, rect, target, downs):
        """Opens the drop-down list and takes its entry downs rows down."""
        svn_drive.click(*svn_drive.centre(rect(target)))
        for key in ["Down"] * downs + ["Return"]:
            svn_drive.xdotool("key", key)
            time.sleep(0.2)

    def tree_part(self, screen, frame, root, name):
        converted = os.path.join(self.scratch.folder, name + "-rgb.png")
        subprocess.run(["convert", screen, "-depth", "8", "PNG24:" + converted], timeout=60, check=True)
        left, top = max(root[0] - 24, frame[0]), root[1]
        rows = svn_drive.tree_rows(converted, left, top, 200, 190)
        made = os.path.join(self.scratch.folder, "tree-gtk-" + name + ".png")
        svn_drive.write_png(made, 200, 190, rows)
        keep = os.environ.get("LUMVCSHARVEST_KEEP_PICTURES")
        if keep:
            shutil.copy(made, keep)
            shutil.copy(screen, os.path.join(keep, "screen-" + name + ".png"))
        _, _, size, expected = read_png(os.path.join(REFERENCE, "tree-" + name + ".png"))
        self.assertEqual(rows, [b"".join(row[x * size:x * size + 3] for x in range(200)) for row in expected],
                         "%s differs from the headless reference" % made)

    @unittest.skipUnless(os.environ.get("DISPLAY") and shutil.which("xdotool") and shutil.which("import"),
                         "needs an X display, xdotool and ImageMagick (run it under xvfb-run)")
    def test_the_road_by_x_input(self):
        app = self.scratch.app
        forms = "tree:Project 'start'/Form"
        entry = forms + "/entry"
        root_name = "tree:Project 'start'"
        environment = dict(self.scratch.env)
        environment.pop("LUM_WINDOW_BACKEND", None)
        step = lambda name: ["rect", name] + WINDOW  # noqa: E731
        project = ["dialog:7006", "dialog:7008", "dialog:7009", "dialog:7013", "dialog:7016", "dialog:7012"]
        # Nothing saved yet: the broker refuses the login checked once the
        # project is open, and its box is answered OK.
        steps = (["--backend", "gtk", "--adaptors", self.adaptors, "answer", "ok", "open",
                  os.path.join(app, "start.jadl"), "settle", "click", forms, "key", "RIGHT", "settle", "rect", "frame",
                  "rect", root_name] +
                 step("menu:Harvest") + step("menu:Harvest/New Broker Connection") + step("dialog:7005") +
                 step("dialog:7007") + step("dialog:7006") + step("dialog:7002") + WINDOW +
                 sum((step(name) for name in project), []) + step("dialog:7015") + step(root_name) +
                 step("menu:Harvest") + step("menu:Harvest/Refresh Status") + WINDOW + step(entry) +
                 step("menu:Harvest") + step("menu:Harvest/Refresh Status") + WINDOW +
                 step("toolbar:39010") + WINDOW + ["quit"])
        host = subprocess.Popen([DRIVE] + steps, env=environment, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                text=True)
        screens = [os.path.join(self.scratch.folder, name + ".png") for name in ("refreshed", "changed")]
        try:
            rect = self.host_reader(host)
            frame, root = rect("frame"), rect(root_name)
            svn_drive.click(*svn_drive.centre(rect("menu:Harvest")))
            svn_drive.click(*svn_drive.centre(rect("menu:Harvest/New Broker Connection")))
            for target, text in (("dialog:7005", "u"), ("dialog:7007", "B"), ("dialog:7006", "p w")):
                svn_drive.click(*svn_drive.centre(rect(target)))
                svn_drive.xdotool("type", text)
                time.sleep(0.4)
            svn_drive.click(*svn_drive.centre(rect("dialog:7002")))
            # Archive comes first, then Orders; each other list holds one.
            for target, downs in zip(project[:5], (2, 1, 1, 1, 1)):
                self.pick(rect, target, downs)
            svn_drive.click(*svn_drive.centre(rect("dialog:7012")))
            svn_drive.xdotool("type", self.scratch.folder)
            time.sleep(0.4)
            svn_drive.click(*svn_drive.centre(rect("dialog:7015")))
            svn_drive.click(*svn_drive.centre(rect(root_name)))
            svn_drive.click(*svn_drive.centre(rect("menu:Harvest")))
            svn_drive.click(*svn_drive.centre(rect("menu:Harvest/Refresh Status")))
            time.sleep(1.0)
            subprocess.run(["import", "-window", "root", screens[0]], timeout=60, check=True)
            at = rect(entry)
            self.store("UPDATE HARVERSIONS SET VERSIONSTATUS = 'R' WHERE ITEMOBJID = %d;" %
                       self.ids["forms/entry.jfdl"])
            path = os.path.join(app, "forms", "entry.jfdl")
            os.chmod(path, os.stat(path).st_mode | stat.S_IWUSR)
            svn_drive.click(*svn_drive.centre(at), button=3)
            svn_drive.click(*svn_drive.centre(rect("menu:Harvest")))
            svn_drive.click(*svn_drive.centre(rect("menu:Harvest/Refresh Status")))
            time.sleep(1.0)
            subprocess.run(["import", "-window", "root", screens[1]], timeout=60, check=True)
            svn_drive.click(*svn_drive.centre(rect("toolbar:39010")))
            host.wait(120)
        finally:
            if host.poll() is None:
                host.kill()
                host.wait()
            errors = host.stderr.read()
            host.stdout.close()
            host.stderr.close()
        self.assertEqual(host.returncode, 0, errors[-2000:])
        self.assertEqual(self.boxes[0], "box: Message: Incorrect login.")
        self.assertTrue(os.path.exists(os.path.join(app, "HarvestInfo.qd")))
        with open(os.path.join(self.home, "peer.log"), encoding="utf-8") as file:
            runs = [json.loads(line) for line in file]
        self.assertEqual([run["client"] for run in runs][-1], "workbench")
        # The view ids of the state picked: Orders' baseline and its view.
        self.assertIn("IN ( 30 , 40 )", "".join(run.get("sql", "") for run in runs))
        for screen, name in zip(screens, ("refreshed", "changed")):
            self.tree_part(screen, frame, root, name)

    @unittest.skipUnless(os.environ.get("DISPLAY") and shutil.which("xdotool"),
                         "needs an X display and xdotool (run it under xvfb-run)")
    def test_check_out_by_x_input(self):
        """The check-out road by real input: right click on the forms
        folder, Harvest/Check Out for Update, help.jfdl unticked by the
        keyboard, OK; the other two forms turn writable."""
        app = self.scratch.app
        self.save_settings()
        forms = "tree:Project 'start'/Form"
        root_name = "tree:Project 'start'"
        environment = dict(self.scratch.env)
        environment.pop("LUM_WINDOW_BACKEND", None)
        steps = (["--backend", "gtk", "--adaptors", self.adaptors, "open", os.path.join(app, "start.jadl"),
                  "settle", "click", forms, "key", "RIGHT", "settle",
                  "rect", "menu:Harvest"] + WINDOW + ["rect", "menu:Harvest/New Broker Connection"] + WINDOW +
                 ["rect", "dialog:7006"] + WINDOW + ["rect", "dialog:7002"] + WINDOW + ["rect", "dialog:7015"] +
                 WINDOW + ["rect", root_name] + WINDOW + ["rect", "menu:Harvest"] + WINDOW +
                 ["rect", "menu:Harvest/Refresh Status"] + WINDOW + WINDOW + ["rect", forms] + WINDOW +
                 ["rect", "menu:Harvest"] + WINDOW + ["rect", "menu:Harvest/Check Out for Update"] + WINDOW +
                 ["rect", "dialog:7014"] + WINDOW + WINDOW + ["rect", "dialog:1"] + WINDOW + WINDOW + ["quit"])
        host = subprocess.Popen([DRIVE] + steps, env=environment, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                text=True)
        try:
            def rect(name):
                line = host.stdout.readline().strip()
                if not line.startswith(name + "="):
                    self.fail("expected the rectangle of %s, the host said %r: %s" %
                              (name, line, host.stderr.read()[-2000:] if host.poll() is not None else ""))
                return tuple(int(v) for v in line[len(name) + 1:].split(","))

            svn_drive.click(*svn_drive.centre(rect("menu:Harvest")))
            svn_drive.click(*svn_drive.centre(rect("menu:Harvest/New Broker Connection")))
            svn_drive.click(*svn_drive.centre(rect("dialog:7006")))
            svn_drive.xdotool("type", "p w")
            time.sleep(0.4)
            svn_drive.click(*svn_drive.centre(rect("dialog:7002")))
            svn_drive.click(*svn_drive.centre(rect("dialog:7015")))
            svn_drive.click(*svn_drive.centre(rect(root_name)))
            svn_drive.click(*svn_drive.centre(rect("menu:Harvest")))
            svn_drive.click(*svn_drive.centre(rect("menu:Harvest/Refresh Status")))
            folder = rect(forms)
            self.store("UPDATE HARITEMS SET ITEMNAME = 'app' WHERE ITEMOBJID = 2;")
            svn_drive.click(*svn_drive.centre(folder), button=3)
            svn_drive.click(*svn_drive.centre(rect("menu:Harvest")))
            svn_drive.click(*svn_drive.centre(rect("menu:Harvest/Check Out for Update")))
            svn_drive.click(*svn_drive.centre(rect("dialog:7014")))
            for key in ("Home", "Down", "space"):
                svn_drive.xdotool("key", key)
                time.sleep(0.2)
            svn_drive.click(*svn_drive.centre(rect("dialog:1")))
            host.wait(120)
        finally:
            if host.poll() is None:
                host.kill()
                host.wait()
            errors = host.stderr.read()
            host.stdout.close()
            host.stderr.close()
        self.assertEqual(host.returncode, 0, errors[-2000:])
        writable = [bool(os.stat(os.path.join(app, "forms", n)).st_mode & stat.S_IWUSR)
                    for n in ("entry.jfdl", "help.jfdl", "list.jfdl")]
        self.assertEqual(writable, [True, False, True])


if __name__ == "__main__":
    DRIVE, SAMPLE, ADAPTOR, SAVE_SETTINGS, PEER = (os.path.abspath(a) for a in sys.argv[1:6])
    svn_drive.SAMPLE = SAMPLE
    # A class name after them runs that class alone.
    unittest.main(argv=sys.argv[:1] + sys.argv[6:7])
