"""The Subversion adaptor in the IDE, headless: a copy of the orders sample
imported into a file:// repository and checked out again, its login saved
as the adaptor saves one, opened by the driver with SVN as the tool. The
tree shows the normal icon on the files; a form changed on disk shows the
modified icon after the context menu's SVN/Refresh; SVN/Update on another
form runs the progress dialog and brings a commit made from a second
working copy. The menu bar's SVN popup stands after View.

    test_svn_drive.py LUMIDE_DRIVE SAMPLE_APP ADAPTOR_LIBRARY SAVE_LOGIN
"""
import os
import re
import shutil
import subprocess
import struct
import sys
import time
import unittest
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "lumide", "tests", "build", "ui"))
from ide_scratch import Scratch  # noqa: E402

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
        other = os.path.join(self.scratch.folder, "other")
        svn("checkout", "-q", self.url + "/app", other)
        with open(os.path.join(other, "forms", "list.jfdl"), "a") as file:
            file.write("\n")
        svn("commit", "-q", "-m", "from another copy", other)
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


if __name__ == "__main__":
    DRIVE, SAMPLE, ADAPTOR, SAVE_LOGIN = (os.path.abspath(a) for a in sys.argv[1:5])
    unittest.main(argv=sys.argv[:1])
