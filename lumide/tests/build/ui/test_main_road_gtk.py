"""The main road on the GTK back end with real X input (xdotool): the
deploy wizard and the HTML5 launch address dialog, their pictures as they
open equal to the headless references; the folder typed and Deploy
clicked deploy the application, Finish closes the wizard; the address
typed and OK clicked open index.html below it in the desktop's browser;
Export Project's name typed and Export clicked write a package the
engine's reader takes. A display test (scripts/test.sh runs it under
xvfb-run).

    test_main_road_gtk.py LUMIDE_DRIVE SAMPLE_APP EXPECTED_FOLDER THEME_EXTRACT
"""
import os
import re
import shutil
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ide_scratch import Scratch, children, same_picture  # noqa: E402

DRIVE = SAMPLE = EXPECTED = EXTRACT = None


def xdotool(*arguments):
    subprocess.run(["xdotool"] + [str(a) for a in arguments], check=True, timeout=30, capture_output=True)


def click(rect):
    xdotool("mousemove", (rect[0] + rect[2]) // 2, (rect[1] + rect[3]) // 2)
    time.sleep(0.2)
    xdotool("click", 1)
    time.sleep(0.3)


@unittest.skipUnless(os.environ.get("DISPLAY") and shutil.which("xdotool"), "needs an X display and xdotool")
class MainRoadOnGtk(unittest.TestCase):
    def setUp(self):
        self.scratch = Scratch(SAMPLE, "lum-launch-url-gtk-")
        bin_folder = os.path.join(self.scratch.folder, "bin")
        os.makedirs(bin_folder)
        self.opened = os.path.join(self.scratch.folder, "opened")
        opener = os.path.join(bin_folder, "xdg-open")
        with open(opener, "w") as script:
            script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + self.opened + "'\n")
        os.chmod(opener, 0o755)
        self.env = dict(self.scratch.env, PATH=bin_folder + ":" + os.environ.get("PATH", "/usr/bin:/bin"))
        self.env.pop("LUM_WINDOW_BACKEND", None)

    def tearDown(self):
        self.scratch.remove()

    def read_rects(self, host, count):
        rects = {}
        while len(rects) < count:
            line = host.stdout.readline()
            if not line:
                self.fail(host.stderr.read()[-2000:])
            key, _, value = line.strip().partition("=")
            if key.startswith("dialog:"):
                rects[key] = tuple(int(v) for v in value.split(","))
        return rects

    def test_deploy_by_hand(self):
        folder = self.scratch.folder
        picture = os.path.join(folder, "deploy_info.png")
        target = os.path.join(folder, "site")
        os.makedirs(target)
        typed, finish = os.path.join(folder, "typed"), os.path.join(folder, "finish")
        host = subprocess.Popen(
            [DRIVE, "--backend", "gtk", "open", self.scratch.project, "settle", "command", "32940", "settle",
             "dialogpng", picture, "rect", "dialog:2121", "rect", "dialog:1232", "wait", typed, "settle",
             "wait", finish, "settle"],
            env=self.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        try:
            rects = self.read_rects(host, 2)
            same_picture(self, picture, os.path.join(EXPECTED, "deploy_info.png"), False)
            click(rects["dialog:2121"])
            xdotool("type", "--delay", "20", target)
            time.sleep(0.3)
            click(rects["dialog:1232"])
            open(typed, "w").close()
            deadline = time.monotonic() + 120
            while time.monotonic() < deadline and host.poll() is None:
                if os.path.exists(os.path.join(target, "start.json")) and not children(host.pid):
                    break
                time.sleep(0.05)
            time.sleep(0.5)
            click(rects["dialog:1232"])  # Finish, where Deploy was
            open(finish, "w").close()
            out, err = host.communicate(timeout=120)
        finally:
            if host.poll() is None:
                host.kill()
        # Finish closed the wizard: no dialog was left up at the end.
        self.assertEqual(host.returncode, 0, err)
        for name in ("start.json", "index.html", "QuickView.html"):
            self.assertTrue(os.path.exists(os.path.join(target, name)), name)

    def test_typed_address_is_opened(self):
        picture = os.path.join(self.scratch.folder, "launch_url_empty.png")
        typed = os.path.join(self.scratch.folder, "typed")
        host = subprocess.Popen(
            [DRIVE, "--backend", "gtk", "open", self.scratch.project, "settle", "command", "32938", "settle",
             "dialogpng", picture, "rect", "dialog:2157", "rect", "dialog:1", "wait", typed, "settle"],
            env=self.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        try:
            rects = self.read_rects(host, 2)
            same_picture(self, picture, os.path.join(EXPECTED, "launch_url_empty.png"), False)
            click(rects["dialog:2157"])
            xdotool("type", "--delay", "30", "http://127.0.0.1:8000/start")
            time.sleep(0.3)
            click(rects["dialog:1"])
            open(typed, "w").close()
            out, err = host.communicate(timeout=120)
        finally:
            if host.poll() is None:
                host.kill()
        self.assertEqual(host.returncode, 0, err)
        deadline = time.monotonic() + 10
        while not os.path.exists(self.opened) and time.monotonic() < deadline:
            time.sleep(0.02)
        with open(self.opened) as lines:
            self.assertEqual(lines.read().splitlines(), ["http://127.0.0.1:8000/start/index.html"])

    def test_export_by_hand(self):
        name = "orders_gtk_%d" % os.getpid()
        typed = os.path.join(self.scratch.folder, "typed")
        host = subprocess.Popen(
            [DRIVE, "--backend", "gtk", "open", self.scratch.project, "settle", "command", "34529", "settle",
             "rect", "dialog:34329", "rect", "dialog:1", "wait", typed, "settle", "output", "quit"],
            env=self.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        package = None
        try:
            rects = self.read_rects(host, 2)
            click(rects["dialog:34329"])
            xdotool("type", "--delay", "30", name)
            time.sleep(0.3)
            click(rects["dialog:1"])
            open(typed, "w").close()
            out, err = host.communicate(timeout=120)
            found = re.search(r'^output: Successfully created file : "(.*)"$', out, re.M)
            self.assertIsNotNone(found, out)
            package = found.group(1)
            self.assertEqual(host.returncode, 0, err)
            self.assertEqual(os.path.basename(package), name + ".jPrj_Export")
            extracted = os.path.join(self.scratch.folder, "extracted")
            read = subprocess.run([EXTRACT, package, extracted], capture_output=True, text=True, timeout=60)
            self.assertEqual(read.returncode, 0, read.stderr)
            with open(os.path.join(extracted, "forms", "entry.jfdl"), "rb") as got, \
                    open(os.path.join(self.scratch.app, "forms", "entry.jfdl"), "rb") as want:
                self.assertEqual(got.read(), want.read())
        finally:
            if host.poll() is None:
                host.kill()
            if package and os.path.exists(package):
                os.remove(package)


if __name__ == "__main__":
    DRIVE, SAMPLE, EXPECTED, EXTRACT = (os.path.abspath(a) for a in sys.argv[1:5])
    del sys.argv[1:5]
    unittest.main()
