#!/usr/bin/env python3
"""The theme view in the IDE, headless, as a user works it: on a scratch
copy of the orders sample, with a theme package of the sample's sheet and
images, the IDE (lumide_drive) opens the project, then the package by
File > Open. The view shows the package's tree with a packed mark on each
image; a click on an image's mark (themetree:PATH#mark) makes it extern and
a second click packs it again, the mark's pixels following; quitting asks
to save the modified theme (the save-all list) and, answered No, leaves the
package as it was and the work folder below the user's cache gone.

The application's theme end to end (ThemeEditDrive): a package linked to
the application through its Theme service is edited through the IDE, saved
and reopened; on GTK under an X server real input (xdotool) clicks an
image's mark and saves, giving the headless run's package item for item.

    test_theme_view_drive.py DRIVE
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import unittest
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "css"))
from test_css_view_drive import environment, read_png  # noqa: E402
import viewpictures  # noqa: E402

SAMPLE = os.path.join(HERE, "..", "..", "..", "..", "samples", "orders", "app")
DRIVE = None
EXTRACT = None


def write_package(files, target):
    """A theme package of (name, bytes) pairs: the table in lower-cased
    name order, each item one zlib stream, as the package format says."""
    files = sorted(files, key=lambda item: item[0].lower())
    text = lambda value: struct.pack("<i", len(value.encode())) + value.encode()
    stored = [zlib.compress(data) if data else b"" for _, data in files]
    head = b"\x1f\x8b" + text("ZORVANET-JTHEME") + text("1.1") + struct.pack("<ii", len(files), sum(map(len, stored)))
    for (name, data), packed in zip(files, stored):
        head += text(name) + struct.pack("<ii", len(data), len(packed))
    with open(target, "wb") as out:
        out.write(head + b"".join(stored))


class ThemeViewDrive(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="lum-theme-view-")
        self.addCleanup(shutil.rmtree, self.work, True)
        shutil.copytree(SAMPLE, os.path.join(self.work, "app"))
        theme = os.path.join(self.work, "app", "theme")
        files = [("theme.css", open(os.path.join(theme, "orders.css"), "rb").read())]
        for name in sorted(os.listdir(theme)):
            if name.endswith(".png"):
                files.append(("images\\" + name, open(os.path.join(theme, name), "rb").read()))
        self.package = os.path.join(theme, "orders.jtheme")
        write_package(files, self.package)

    def test_a_mark_clicked_twice_and_the_close_answered_no(self):
        with open(self.package, "rb") as file:
            original = file.read()
        home = os.path.join(self.work, "home")
        env = environment(home)
        env["XDG_CACHE_HOME"] = os.path.join(home, "cache")
        mark = "themetree:images/drop.png#mark"
        picture = lambda name: os.path.join(self.work, name + ".png")
        steps = ["settle", "size", "0,0,1280,1000", "settle", "open", "app/start.jadl", "settle",
                 "open", "app/theme/orders.jtheme", "settle", "run", "200", "settle", "rect", mark,
                 "png", picture("packed"), "click", mark, "settle", "png", picture("extern"),
                 "click", mark, "settle", "png", picture("again"),
                 # The close asks through the save-all list: No (7).
                 "quit", "settle", "click", "dialog:7"]
        run = subprocess.run([DRIVE] + steps, cwd=self.work, env=env, capture_output=True, text=True, timeout=280)
        self.assertEqual(run.returncode, 0, run.stderr[-3000:] + run.stdout[-2000:])
        rect = None
        for line in run.stdout.splitlines():
            name, sign, numbers = line.partition("=")
            if sign and name == mark:
                rect = tuple(int(n) for n in numbers.split(","))
        self.assertIsNotNone(rect, run.stdout)

        def box(step):
            width, size, rows = read_png(picture(step))
            return [bytes(rows[y][x * size:x * size + 3]) for y in range(rect[1], rect[3])
                    for x in range(rect[0], rect[2])]

        self.assertNotEqual(box("packed"), box("extern"), "the mark shows the change")
        self.assertEqual(box("packed"), box("again"))
        with open(self.package, "rb") as file:
            self.assertEqual(file.read(), original)
        self.assertEqual(os.listdir(os.path.join(home, "cache", "lumetra", "14", "TEMPORARY")), [])


def read_package(path):
    """The (name, bytes) items of a theme package, in the order stored."""
    with open(path, "rb") as file:
        data = file.read()
    at = 2

    def number(count):
        nonlocal at
        values = struct.unpack_from("<%di" % count, data, at)
        at += 4 * count
        return values

    def text():
        nonlocal at
        length, = number(1)
        at += length
        return data[at - length:at].decode()

    assert data[:2] == b"\x1f\x8b" and text() == "ZORVANET-JTHEME"
    text()
    count, _ = number(2)
    table = [(text(),) + number(2) for _ in range(count)]
    items = []
    for name, size, stored in table:
        items.append((name, zlib.decompress(data[at:at + stored]) if stored else b""))
        at += stored
    return items


# The Button rule's background in the sample's sheet (0-based line).
BUTTON_LINE = 476


class ThemeEditDrive(unittest.TestCase):
    """The application's theme end to end. The scratch copy's application
    takes its look from a theme package beside its sheet (its own "Style"
    dropped), linked through the "Theme" service as Theme::orders.jtheme."""

    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="lum-theme-edit-")
        self.addCleanup(shutil.rmtree, self.work, True)
        shutil.copytree(SAMPLE, os.path.join(self.work, "app"))
        start = os.path.join(self.work, "app", "start.jadl")
        with open(start) as file:
            text = file.read()
        text = text.replace('    <Style url="theme/orders.css"/>\n', "")
        text = text.replace('<Application id="orders"', '<Application id="orders" themeid="Theme::orders.jtheme"')
        with open(start, "w") as file:
            file.write(text)
        self.home = os.path.join(self.work, "home")
        self.env = environment(self.home)
        self.env["XDG_CACHE_HOME"] = os.path.join(self.home, "cache")
        self.write_theme_package()
        # The image the user inserts.
        self.inserted = os.path.join(self.work, "stamp.png")
        shutil.copy(os.path.join(self.work, "app", "theme", "drop.png"), self.inserted)

    def write_theme_package(self):
        theme = os.path.join(self.work, "app", "theme")
        with open(os.path.join(theme, "orders.css"), "rb") as file:
            self.sheet = file.read()
        self.images = sorted(name for name in os.listdir(theme) if name.endswith(".png"))
        files = [("theme.css", self.sheet)]
        for name in self.images:
            with open(os.path.join(theme, name), "rb") as file:
                files.append(("images\\" + name, file.read()))
        self.package = os.path.join(theme, "orders.jtheme")
        write_package(files, self.package)

    def drive(self, steps):
        opening = ["settle", "size", "0,0,1280,1000", "settle", "open", "app/start.jadl", "settle",
                   "dblclick", "tree:ADL 'start'/Themes/Theme::orders.jtheme", "settle"]
        run = subprocess.run([DRIVE] + opening + steps, cwd=self.work, env=self.env, capture_output=True, text=True,
                             timeout=280)
        self.assertEqual(run.returncode, 0, run.stderr[-3000:] + run.stdout[-2000:])
        places = {}
        for line in run.stdout.splitlines():
            name, sign, numbers = line.partition("=")
            if sign and numbers[:1].isdigit():
                places[name] = tuple(int(n) for n in numbers.split(","))
        return run, places

    def picture(self, name):
        return os.path.join(self.work, name + ".png")

    def pixel(self, step, at):
        width, size, rows = read_png(self.picture(step))
        return bytes(rows[at[1]][at[0] * size:at[0] * size + 3]).hex()

    def test_a_sheet_edit_a_new_selector_and_an_extern_image_saved_and_reopened(self):
        mark = "themetree:images/stamp.png#mark"
        steps = ["dblclick", "themetree:theme.css", "settle", "click", "csstree:Button", "settle",
                 "rect", "preview@84,70", "png", self.picture("selected"),
                 "click", "editor", "key", "ctrl+HOME"] + ["key", "DOWN"] * BUTTON_LINE + \
                ["key", "END"] + ["key", "BACK"] * len("#f7f9fb;") + ["type", "#ff0000;", "run", "1000", "settle",
                 "png", self.picture("typed"),
                 # The sheet saved and the theme with it: an open form view
                 # paints its Button in the typed colour.
                 "key", "ctrl+s", "settle", "key", "ctrl+F6", "settle", "key", "ctrl+s", "settle",
                 "dblclick", "tree:Form/entry", "settle", "rect", "btnNew", "rect", "canvas", "png", self.picture("form"),
                 "dblclick", "tree:ADL 'start'/Themes/Theme::orders.jtheme", "settle",
                 "dblclick", "themetree:theme.css", "settle",
                 # New Selector: the element Button, "(none)" ticked.
                 "command", "32973", "settle", "click", "dialog:1245@30,65", "key", "ENTER", "settle",
                 "key", "ctrl+s", "settle",
                 # The theme view: an image inserted into "images", marked
                 # extern, the package saved.
                 "key", "ctrl+F6", "settle", "click", "themetree:images", "settle",
                 "file", self.inserted, "click", "button:Insert", "settle", "rect", mark,
                 "png", self.picture("packed"), "click", mark, "settle", "rect", "canvas", "png", self.picture("extern"),
                 "key", "ctrl+s", "settle", "output", "quit"]
        run, places = self.drive(steps)
        p = places["preview@84,70"][:2]
        # The theme's own engine draws the sheet's Button; the typed colour
        # after the second's pause.
        self.assertEqual(self.pixel("selected", p), "f7f9fb")
        self.assertEqual(self.pixel("typed", p), "ff0000")
        first_mark = places[mark]
        self.assertEqual(self.pixel("form", (places["btnNew"][0] + 5, places["btnNew"][1] + 5)), "ff0000")
        # The form view and the theme view (the image marked extern) as
        # their committed pictures show them, drawn with the bundled fonts
        # (FONTCONFIG_FILE, as CTest sets it).
        canvases = [tuple(int(n) for n in line.partition("=")[2].split(","))
                    for line in run.stdout.splitlines() if line.startswith("canvas=")]
        self.assertEqual(len(canvases), 2, run.stdout)
        for rect, name in zip(canvases, ("form", "extern")):
            viewpictures.expect_reference(self, self.picture(name), rect,
                                          os.path.join(HERE, "expected", "theme-" + name + ".png"))

        # The package: the items in lower-cased name order, the inserted
        # image packed as an empty file and lying in the extern folder, the
        # sheet with its mark, the typed bytes and the new Button rule.
        items = read_package(self.package)
        names = ["images\\" + name for name in self.images + ["stamp.png"]] + ["theme.css"]
        self.assertEqual([name for name, _ in items], sorted(names, key=str.lower))
        packed = dict(items)
        self.assertEqual(packed["images\\stamp.png"], b"")
        with open(self.inserted, "rb") as file:
            inserted = file.read()
        extern = os.path.join(self.work, "app", "theme", "orders", "images", "stamp.png")
        with open(extern, "rb") as file:
            self.assertEqual(file.read(), inserted)
        edited = self.sheet.replace(b"\tbackground: #f7f9fb;", b"\tbackground: #ff0000;", 1)
        self.assertEqual(edited.count(b"#ff0000"), self.sheet.count(b"#ff0000") + 1)
        saved = packed["theme.css"]
        self.assertTrue(saved.startswith(b"\xef\xbb\xbf" + edited), saved[:200])
        added = saved[len(edited) + 3:].decode().split("\n")
        self.assertEqual([line for line in added if line][:2], ["Button", "{"], added)
        self.assertEqual(added[-1], "}")
        for line in added[added.index("{") + 1:-1]:
            self.assertRegex(line, r"^\t[a-z]+\t: ;$")

        # The engine's own reader takes the package whole.
        extracted = os.path.join(self.work, "extracted")
        subprocess.run([EXTRACT, self.package, extracted], check=True, timeout=60)
        with open(os.path.join(extracted, "theme.css"), "rb") as file:
            self.assertEqual(file.read(), saved)
        self.assertEqual(os.path.getsize(os.path.join(extracted, "images", "stamp.png")), 0)

        # Reopened: the image still extern.
        run, places = self.drive(["rect", mark, "png", self.picture("reopened"), "quit"])

        def box(step, rect):
            width, size, rows = read_png(self.picture(step))
            return [bytes(rows[y][x * size:x * size + 3]) for y in range(rect[1], rect[3])
                    for x in range(rect[0], rect[2])]

        self.assertNotEqual(box("packed", first_mark), box("extern", first_mark))
        self.assertEqual(box("reopened", places[mark]), box("extern", first_mark))
        with open(extern, "rb") as file:
            self.assertEqual(file.read(), inserted)

    def test_a_form_view_paints_its_button_in_the_themes_colour(self):
        # The package's Button rule, not the engine's default theme.
        self.sheet = self.sheet.replace(b"\tbackground: #f7f9fb;", b"\tbackground: #123456;", 1)
        files = [("theme.css", self.sheet)]
        write_package(files, self.package)
        run = subprocess.run([DRIVE, "settle", "size", "0,0,1280,1000", "settle", "open", "app/start.jadl", "settle",
                              "dblclick", "tree:Form/entry", "settle", "rect", "btnNew", "png",
                              self.picture("form"), "quit"],
                             cwd=self.work, env=self.env, capture_output=True, text=True, timeout=280)
        self.assertEqual(run.returncode, 0, run.stderr[-3000:] + run.stdout[-2000:])
        at = None
        for line in run.stdout.splitlines():
            name, sign, numbers = line.partition("=")
            if sign and name == "btnNew":
                at = tuple(int(n) for n in numbers.split(",")[:2])
        self.assertIsNotNone(at, run.stdout)
        self.assertEqual(self.pixel("form", (at[0] + 5, at[1] + 5)), "123456")

    # Only the display entry (LUM_X_INPUT=1) drives the screen.
    @unittest.skipUnless(os.environ.get("LUM_X_INPUT") == "1" and os.environ.get("DISPLAY") and shutil.which("xdotool"),
                         "needs LUM_X_INPUT=1, an X display and xdotool")
    def test_x_input_saves_the_headless_package(self):
        item, mark = "tree:ADL 'start'/Themes/Theme::orders.jtheme", "themetree:images/drop.png#mark"
        self.drive(["click", mark, "settle", "key", "ctrl+s", "settle", "quit"])
        headless = read_package(self.package)
        self.assertEqual(dict(headless)["images\\drop.png"], b"", "moved out to the extern folder")
        extern = os.path.join(self.work, "app", "theme", "orders")
        self.assertTrue(os.path.isfile(os.path.join(extern, "images", "drop.png")))
        # The same start for the user's own input.
        shutil.rmtree(extern)
        self.write_theme_package()

        env = dict(self.env)
        env.pop("LUM_WINDOW_BACKEND", None)
        go = [os.path.join(self.work, "go%d" % n) for n in range(3)]
        opening = ["settle", "size", "0,0,1280,1000", "settle", "open", "app/start.jadl", "settle"]
        host = subprocess.Popen([DRIVE, "--backend", "gtk"] + opening +
                                ["rect", item, "wait", go[0], "settle", "rect", mark, "wait", go[1], "settle",
                                 "rect", "frame", "wait", go[2], "settle", "quit"],
                                cwd=self.work, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)

        def place(name):
            while True:
                line = host.stdout.readline()
                self.assertTrue(line, "the host ended before " + name)
                key, _, value = line.strip().partition("=")
                if key == name:
                    return tuple(int(v) for v in value.split(","))

        def centre(rect):
            return str((rect[0] + rect[2]) // 2), str((rect[1] + rect[3]) // 2)

        def xdotool(*words):
            subprocess.run(["xdotool"] + list(words), check=True, timeout=30)

        try:
            # Keys go to the window under the pointer (no window manager).
            x, y = centre(place(item))
            xdotool("mousemove", x, y)
            xdotool("click", "--repeat", "2", "--delay", "80", "1")
            open(go[0], "w").close()
            x, y = centre(place(mark))
            xdotool("mousemove", x, y)
            xdotool("click", "1")
            open(go[1], "w").close()
            place("frame")
            time.sleep(0.3)
            xdotool("key", "ctrl+s")
            time.sleep(0.5)
            open(go[2], "w").close()
            host.wait(120)
        finally:
            if host.poll() is None:
                host.kill()
                host.wait()
        errors = host.stderr.read()
        host.stdout.close()
        host.stderr.close()
        self.assertEqual(host.returncode, 0, errors[-2000:])
        self.assertEqual(read_package(self.package), headless)
        self.assertTrue(os.path.isfile(os.path.join(extern, "images", "drop.png")))


if __name__ == "__main__":
    DRIVE = sys.argv.pop(1)
    EXTRACT = os.environ.get("LUM_THEMEEXTRACT", os.path.join(os.path.dirname(DRIVE), "lumide_themeextract"))
    unittest.main()
