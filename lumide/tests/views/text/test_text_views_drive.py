#!/usr/bin/env python3
"""The text view in the IDE, headless, as a user works it: on a scratch
copy of the orders sample with a script file (util.jjs) and a latin-1 text
(notes.txt), the IDE (lumide_drive) opens the project, then each file as
File > Open does, types at its end and saves it with Ctrl+S. Both are
written as UTF-8 with the mark: the text's bytes are the fixture
re-encoded by iconv from windows-1252, and the script stays a Script
document that xmllint accepts. From the project tree: a script service's
util.jjs opened by a double click, typed into and saved; the application
script opened from its function's item and a function typed; Edit Source
on the application shows it unsaved (" *"); Ctrl+S there writes the
script as the root's CDATA, which a reopened project lists. On the GTK back end under an X server the
same script is typed into by real X input (xdotool, at the editor's
rectangle the host prints) and saved with Ctrl+S: the saved bytes are the
headless run's.

    test_text_views_drive.py DRIVE
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLE = os.path.join(HERE, "..", "..", "..", "..", "samples", "orders", "app")
DRIVE = None
NOTES = b"Caf\xe9 notes\nna\xefve r\xe9sum\xe9\n"
SCRIPT = b'<?xml version="1.0" encoding="UTF-8"?>\n<Script type="vexlang5.0"><![CDATA[function util() {\n}\n]]></Script>\n'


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


class TextViewsDrive(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="lum-text-views-")
        self.addCleanup(shutil.rmtree, self.work, True)
        self.app = os.path.join(self.work, "app")
        shutil.copytree(SAMPLE, self.app)
        with open(os.path.join(self.app, "notes.txt"), "wb") as f:
            f.write(NOTES)
        with open(os.path.join(self.app, "util.jjs"), "wb") as f:
            f.write(SCRIPT)

    def drive(self, steps, env=None):
        return subprocess.run([DRIVE] + steps, cwd=self.work, env=env or environment(os.path.join(self.work, "home")),
                              capture_output=True, text=True, timeout=240)

    def read(self, name):
        with open(os.path.join(self.app, name), "rb") as f:
            return f.read()

    def test_open_type_and_save_writes_utf8_with_the_mark(self):
        steps = ["settle", "open", "app/start.jadl", "settle",
                 "open", "app/notes.txt", "settle", "key", "ctrl+END", "type", "!", "key", "ctrl+s", "settle",
                 "open", "app/util.jjs", "settle", "key", "ctrl+END", "type", "// more", "key", "ctrl+s", "settle",
                 "title", "quit"]
        run = self.drive(steps)
        self.assertEqual(run.returncode, 0, run.stderr[-2000:])
        recoded = subprocess.run(["iconv", "-f", "windows-1252", "-t", "utf-8"], input=NOTES, capture_output=True,
                                 check=True).stdout
        self.assertEqual(self.read("notes.txt"), b"\xef\xbb\xbf" + recoded + b"!")
        script = self.read("util.jjs")
        self.assertTrue(script.startswith(b"\xef\xbb\xbf"), script[:20])
        self.assertIn(b'<Script type="vexlang5.0"><![CDATA[function util() {\n}\n// more]]></Script>', script)
        if shutil.which("xmllint"):
            lint = subprocess.run(["xmllint", "--noout", os.path.join(self.app, "util.jjs")], capture_output=True)
            self.assertEqual(lint.returncode, 0, lint.stderr)


    def test_tree_items_open_the_views_and_the_script_survives_a_reopen(self):
        # A script service holding util.jjs, and an application script
        # with one function, as the tree lists them.
        os.makedirs(os.path.join(self.app, "lib"))
        with open(os.path.join(self.app, "lib", "util.jjs"), "wb") as f:
            f.write(SCRIPT)
        with open(os.path.join(self.app, "td.xml"), "rb") as f:
            typedef = f.read()
        with open(os.path.join(self.app, "td.xml"), "wb") as f:
            f.write(typedef.replace(b"</Services>", b'  <Service prefixid="Lib" type="js" url="lib/"/>\n  </Services>'))
        start = self.read("start.jadl")
        with open(os.path.join(self.app, "start.jadl"), "wb") as f:
            f.write(start.replace(b"</ADL>", b'  <Script type="vexlang5.0"><![CDATA[function first() {\n}\n]]></Script>\n</ADL>'))
        application = "tree:ADL 'start'"
        steps = ["settle", "open", "app/start.jadl", "settle",
                 "dblclick", "tree:Lib/util", "settle", "key", "ctrl+END", "type", "// more", "key", "ctrl+s", "settle",
                 "title", "rect", "tree:Lib/util/util",
                 "dblclick", application + "/Script/first", "settle", "title",
                 "key", "ctrl+END", "type", "function added() {}", "settle", "rect", application + " */Script/added",
                 "rclick", application + " *", "settle", "click", "menu:Edit Source", "settle", "title",
                 "key", "ctrl+s", "settle", "title", "quit"]
        run = self.drive(steps)
        self.assertEqual(run.returncode, 0, run.stdout[-2000:] + run.stderr[-2000:])
        titles = [line for line in run.stdout.splitlines() if line.startswith("title=")]
        self.assertEqual(titles, ["title=start - util.jjs", "title=start - start.jadl [Script]",
                                  "title=start - start.jadl *", "title=start - start.jadl"])
        self.assertEqual(self.read(os.path.join("lib", "util.jjs"))[:3], b"\xef\xbb\xbf")
        self.assertIn(b"<![CDATA[function util() {\n}\n// more]]>", self.read(os.path.join("lib", "util.jjs")))
        saved = self.read("start.jadl")
        self.assertIn(b'<Script type="vexlang5.0"><![CDATA[function first() {\n}\nfunction added() {}]]></Script>\n</ADL>',
                      saved)
        self.assertEqual(saved.count(b"<Script"), 1, saved)
        if shutil.which("xmllint"):
            lint = subprocess.run(["xmllint", "--noout", os.path.join(self.app, "start.jadl")], capture_output=True)
            self.assertEqual(lint.returncode, 0, lint.stderr)
        # Reopened, the tree lists the saved function.
        run = self.drive(["settle", "open", "app/start.jadl", "settle", "rect", application + "/Script/added", "quit"])
        self.assertEqual(run.returncode, 0, run.stdout[-2000:] + run.stderr[-2000:])

    # Only the display entry (LUM_X_INPUT=1) drives the screen: the headless
    # entry runs beside other tests and must not type into a real display.
    @unittest.skipUnless(os.environ.get("LUM_X_INPUT") == "1" and os.environ.get("DISPLAY") and shutil.which("xdotool"),
                         "needs an X display and xdotool (the display entry, run under xvfb-run by scripts/test.sh)")
    def test_x_input_saves_the_headless_bytes(self):
        opening = ["settle", "open", "app/start.jadl", "settle", "open", "app/util.jjs", "settle"]
        run = self.drive(opening + ["key", "ctrl+END", "type", "// typed", "key", "ctrl+s", "settle", "quit"])
        self.assertEqual(run.returncode, 0, run.stderr[-2000:])
        headless = self.read("util.jjs")
        with open(os.path.join(self.app, "util.jjs"), "wb") as f:
            f.write(SCRIPT)
        env = environment(os.path.join(self.work, "home"))
        env.pop("LUM_WINDOW_BACKEND", None)
        host = subprocess.Popen([DRIVE, "--backend", "gtk"] + opening + ["rect", "editor", "run", "2500", "settle",
                                                                         "quit"],
                                cwd=self.work, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        try:
            line = host.stdout.readline().strip()
            key, _, value = line.partition("=")
            self.assertEqual(key, "editor", line)
            left, top, right, bottom = (int(v) for v in value.split(","))
            # Keys go to the window under the pointer (no window manager).
            subprocess.run(["xdotool", "mousemove", str((left + right) // 2), str((top + bottom) // 2)], check=True, timeout=30)
            subprocess.run(["xdotool", "click", "1"], check=True, timeout=30)
            time.sleep(0.2)
            subprocess.run(["xdotool", "key", "ctrl+End"], check=True, timeout=30)
            subprocess.run(["xdotool", "type", "--delay", "30", "// typed"], check=True, timeout=30)
            subprocess.run(["xdotool", "key", "ctrl+s"], check=True, timeout=30)
            host.wait(120)
        finally:
            if host.poll() is None:
                host.kill()
                host.wait()
        errors = host.stderr.read()
        host.stdout.close()
        host.stderr.close()
        self.assertEqual(host.returncode, 0, errors[-2000:])
        self.assertEqual(self.read("util.jjs"), headless)


if __name__ == "__main__":
    DRIVE = sys.argv.pop(1)
    unittest.main()
