"""Build > Deploy Application (32940) in the IDE: the wizard opens on its
info page (caption with the active application, no Previous, Next reads
"Deploy" and stays off until the folder exists), Deploy runs the real
generator and compressor into the folder, and Finish closes it; Deploy
Files and Deploy Themes show their choosing page. The pages' pictures
equal the committed ones.

    test_deploy_wizard.py LUMIDE_DRIVE SAMPLE_APP EXPECTED_FOLDER [--update]
"""
import os
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ide_scratch import Scratch, children, same_picture  # noqa: E402

DRIVE = SAMPLE = EXPECTED = None
UPDATE = False


class DeployApplication(unittest.TestCase):
    def setUp(self):
        self.scratch = Scratch(SAMPLE, "lum-deploy-")
        self.folder, self.app, self.env = self.scratch.folder, self.scratch.app, self.scratch.env
        self.target = os.path.join(self.folder, "site")

    def tearDown(self):
        self.scratch.remove()

    def test_deploy_runs_and_finish_closes(self):
        done = os.path.join(self.folder, "deployed")
        # The info page's picture as it opens (no folder stored): Deploy is
        # off, and stays off for a folder that does not exist yet.
        picture = os.path.join(self.folder, "deploy_info.png")
        run = subprocess.Popen(
            [DRIVE, "open", os.path.join(self.app, "start.jadl"), "settle", "command", "32940", "settle",
             "rect", "dialog:title", "dialogpng", picture, "click", "dialog:2121", "type", self.target, "settle",
             "wait", os.path.join(self.folder, "made"), "settle",
             "click", "dialog:1232", "wait", done, "settle", "click", "dialog:1232", "settle"],
            env=self.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        deadline = time.monotonic() + 120
        while not os.path.exists(picture) and run.poll() is None and time.monotonic() < deadline:
            time.sleep(0.05)
        # The folder made once the page was drawn without it.
        os.makedirs(self.target)
        open(os.path.join(self.folder, "made"), "w").close()
        seen = False
        while time.monotonic() < deadline and run.poll() is None:
            if os.path.exists(os.path.join(self.target, "start.json")) and not children(run.pid):
                seen = True
                break
            time.sleep(0.05)
        open(done, "w").close()
        out, err = run.communicate(timeout=120)
        self.assertTrue(seen, err)
        # Finish closed the wizard: no dialog was left up at the end.
        self.assertEqual(run.returncode, 0, err)
        self.assertIn("dialog:title=Deploy Application - start\n", out)
        for name in ("start.json", "index.html", "QuickView.html", "start.jadl.js"):
            self.assertTrue(os.path.exists(os.path.join(self.target, name)), name)
        same_picture(self, picture, os.path.join(EXPECTED, "deploy_info.png"), UPDATE)

    def test_cancel_before_deploy_writes_nothing(self):
        os.makedirs(self.target)
        run = subprocess.run([DRIVE, "open", os.path.join(self.app, "start.jadl"), "settle", "command", "32940",
                              "settle", "click", "dialog:2121", "type", self.target, "click", "dialog:2319", "settle"],
                             env=self.env, capture_output=True, text=True, timeout=240)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(os.listdir(self.target), [])

    def test_choosing_pages_of_files_and_themes(self):
        # Deploy Files and Deploy Themes choose on a page between the
        # options and the run; its pictures equal the committed ones.
        os.makedirs(self.target)
        for command, name, caption in (("32942", "deploy_files.png", "Deploy Files"),
                                       ("32941", "deploy_themes.png", "Deploy Themes")):
            picture = os.path.join(self.folder, name)
            run = subprocess.run([DRIVE, "open", os.path.join(self.app, "start.jadl"), "settle", "command", command,
                                  "settle", "rect", "dialog:title", "click", "dialog:2121", "type", self.target,
                                  "settle", "click", "dialog:1232", "settle", "dialogpng", picture,
                                  "click", "dialog:2319", "settle"],
                                 env=self.env, capture_output=True, text=True, timeout=240)
            self.assertEqual(run.returncode, 0, run.stderr)
            self.assertIn("dialog:title=%s\n" % caption, run.stdout)
            self.assertEqual(os.listdir(self.target), [])
            same_picture(self, picture, os.path.join(EXPECTED, name), UPDATE)


if __name__ == "__main__":
    if "--update" in sys.argv:
        UPDATE = True
        sys.argv.remove("--update")
    DRIVE, SAMPLE, EXPECTED = (os.path.abspath(a) for a in sys.argv[1:4])
    del sys.argv[1:4]
    unittest.main()
