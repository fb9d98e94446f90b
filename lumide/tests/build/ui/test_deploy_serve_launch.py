"""Deploy, serve and launch in the IDE: the headless driver deploys a copy
of the orders sample with Deploy Application (the real generator and
compressor) into a folder that a loopback HTTP server of this test serves,
then Launch Project in HTML5 (32938) takes the served address and opens it
in the configured browser: a "Chrome" desktop entry whose program records
the address it was given. The recorded address serves the deployed start
page.

    test_deploy_serve_launch.py LUMIDE_DRIVE SAMPLE_APP
"""
import functools
import http.server
import os
import subprocess
import sys
import threading
import time
import unittest
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ide_scratch import Scratch, children  # noqa: E402

DRIVE = SAMPLE = None


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class DeployServeLaunch(unittest.TestCase):
    def setUp(self):
        self.scratch = Scratch(SAMPLE, "lum-deploy-serve-")
        self.folder, self.app, self.env = self.scratch.folder, self.scratch.app, self.scratch.env
        self.target = os.path.join(self.folder, "site")
        os.makedirs(self.target)
        # The browser: a desktop entry whose program records its arguments.
        self.opened = os.path.join(self.folder, "opened")
        recorder = os.path.join(self.folder, "browser")
        with open(recorder, "w") as script:
            script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + self.opened + "'\n")
        os.chmod(recorder, 0o755)
        applications = os.path.join(self.scratch.home, ".local/share/applications")
        os.makedirs(applications)
        with open(os.path.join(applications, "google-chrome.desktop"), "w") as entry:
            entry.write("[Desktop Entry]\nType=Application\nName=Chrome\nExec=%s --new-window %%U\n" % recorder)
        # A first start writes the configuration; Chrome becomes the launch
        # browser.
        first = subprocess.run([DRIVE, "settle", "quit"], env=self.env, capture_output=True, text=True, timeout=120)
        self.assertEqual(first.returncode, 0, first.stderr)
        config = os.path.join(self.scratch.home, ".config/lumetra/14/lumetra_configure.xml")
        with open(config) as file:
            text = file.read()
        self.assertIn('defaultbrowser="Internet Explorer"', text)
        with open(config, "w") as file:
            file.write(text.replace('defaultbrowser="Internet Explorer"', 'defaultbrowser="Chrome"'))
        handler = functools.partial(QuietHandler, directory=self.target)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.address = "http://127.0.0.1:%d/index.html" % self.server.server_address[1]

    def tearDown(self):
        self.server.shutdown()
        self.server.server_close()
        self.scratch.remove()

    def test_the_served_deploy_opens_in_the_browser(self):
        done = os.path.join(self.folder, "deployed")
        run = subprocess.Popen(
            [DRIVE, "open", os.path.join(self.app, "start.jadl"), "settle", "command", "32940", "settle",
             "click", "dialog:2121", "type", self.target, "settle", "click", "dialog:1232", "wait", done, "settle",
             "click", "dialog:1232", "settle",
             "command", "32938", "settle", "type", self.address, "settle", "click", "dialog:1", "settle", "run", "200"],
            env=self.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        deadline = time.monotonic() + 120
        seen = False
        while time.monotonic() < deadline and run.poll() is None:
            if os.path.exists(os.path.join(self.target, "start.json")) and not children(run.pid):
                seen = True
                break
            time.sleep(0.05)
        open(done, "w").close()
        out, err = run.communicate(timeout=120)
        self.assertTrue(seen, err)
        self.assertEqual(run.returncode, 0, err)
        deadline = time.monotonic() + 10
        while not os.path.exists(self.opened) and time.monotonic() < deadline:
            time.sleep(0.02)
        with open(self.opened) as lines:
            self.assertEqual(lines.read().splitlines(), ["--new-window", self.address])
        with urllib.request.urlopen(self.address, timeout=10) as page:
            served = page.read()
        with open(os.path.join(self.target, "index.html"), "rb") as file:
            self.assertEqual(served, file.read())


if __name__ == "__main__":
    DRIVE, SAMPLE = (os.path.abspath(a) for a in sys.argv[1:3])
    del sys.argv[1:3]
    unittest.main()
