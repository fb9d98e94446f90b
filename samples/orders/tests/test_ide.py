#!/usr/bin/python3
"""The IDE as it is installed: `cmake --install` of the ide component into
a scratch prefix puts lumide and lumemit in bin/ with what they ship beside
them (the default theme, lumetra14lib/). The installed lumide starts
headless from any working folder, paints and ends, and copies the theme it
ships into a first start's data folder; the installed lumemit generates the
orders sample with the component modules beside it; ide.sh opens a copy of
the sample and leaves the sample in the tree as it was.

  test_ide.py BUILD-FOLDER [unittest arguments]

The installed programs' libraries are the build's (LD_LIBRARY_PATH), as the
component holds the programs and their data only."""

import filecmp
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLE = os.path.dirname(HERE)
BUILD = None


def tree_digest(folder):
    digest = hashlib.sha256()
    for base, dirs, files in sorted(os.walk(folder)):
        dirs.sort()
        for name in sorted(files):
            path = os.path.join(base, name)
            digest.update(os.path.relpath(path, folder).encode())
            with open(path, "rb") as f:
                digest.update(f.read())
    return digest.hexdigest()


class InstalledIde(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="lumide-installed-")
        cls.prefix = os.path.join(cls.scratch, "out")
        subprocess.run(["cmake", "--install", BUILD, "--prefix", cls.prefix, "--component", "ide"],
                       check=True, stdout=subprocess.DEVNULL)
        cls.bin = os.path.join(cls.prefix, "bin")

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.scratch, ignore_errors=True)

    def environment(self, home):
        for sub in ("config", "runtime", "documents", "data"):
            os.makedirs(os.path.join(home, sub), exist_ok=True)
        os.chmod(os.path.join(home, "runtime"), 0o700)
        env = dict(os.environ)
        env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_RUNTIME_DIR=os.path.join(home, "runtime"), XDG_DATA_HOME=os.path.join(home, "data"),
                   XDG_DOCUMENTS_DIR=os.path.join(home, "documents"), LUM_WINDOW_BACKEND="headless",
                   LD_LIBRARY_PATH=os.path.join(BUILD, "lib"))
        env.setdefault("ASAN_OPTIONS", "detect_leaks=0")
        return env

    def test_the_programs_and_their_data_are_installed_side_by_side(self):
        for name in ("lumide", "lumemit"):
            self.assertTrue(os.access(os.path.join(self.bin, name), os.X_OK), name)
        for name in ("default.jtheme", "lumetra14lib/framework/SystemBase.js",
                     "lumetra14lib/component/Button.js", "lumetra14lib/component/Edit.js"):
            self.assertTrue(os.path.isfile(os.path.join(self.bin, name)), name)

    def test_lumide_starts_from_its_own_folder_and_ships_its_theme(self):
        home = os.path.join(self.scratch, "home-start")
        # The built-in theme has the same bytes as the shipped one: a mark
        # at the shipped file's end tells which of the two was copied.
        with open(os.path.join(self.bin, "default.jtheme"), "ab") as shipped:
            shipped.write(b"\0installed")
        # The working folder is neither the source tree nor bin/: whatever
        # the IDE reads, it finds from its own program's folder.
        run = subprocess.run([os.path.join(self.bin, "lumide"), "--no-splash", "--exit-after-paint"],
                             cwd=self.scratch, env=self.environment(home), capture_output=True, text=True,
                             timeout=180)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertIn("stats: first-paint-ms", run.stdout)
        copies = [os.path.join(base, name) for base, _, files in os.walk(home) for name in files
                  if name == "default.jtheme"]
        self.assertEqual(len(copies), 1, copies)
        self.assertTrue(filecmp.cmp(copies[0], os.path.join(self.bin, "default.jtheme"), shallow=False))

    def test_lumemit_generates_the_sample_with_the_modules_beside_it(self):
        work = os.path.join(self.scratch, "emit")
        shutil.copytree(os.path.join(SAMPLE, "app"), os.path.join(work, "app"))
        output = os.path.join(work, "output")
        run = subprocess.run([os.path.join(self.bin, "lumemit"), "-A", os.path.join(work, "app", "start.jadl"),
                              "-O", output], cwd=self.scratch, env=self.environment(os.path.join(work, "home")),
                             capture_output=True, text=True, timeout=180)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        # Without the modules it finds beside it, the generator writes nothing.
        self.assertTrue(os.path.isfile(os.path.join(output, "start", "start.json")), run.stdout + run.stderr)

    def test_ide_sh_opens_a_copy_and_leaves_the_sample_as_it_was(self):
        before = tree_digest(os.path.join(SAMPLE, "app"))
        folder = os.path.join(self.scratch, "ide-copy")
        env = self.environment(os.path.join(self.scratch, "home-ide"))
        env["LUMIDE"] = os.path.join(self.bin, "lumide")
        run = subprocess.run([os.path.join(SAMPLE, "ide.sh"), "--dir", folder, "--no-splash", "--exit-after-paint"],
                             cwd=self.scratch, env=env, capture_output=True, text=True, timeout=180)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertIn("ide.sh: the project copy: %s/app" % folder, run.stdout)
        self.assertTrue(os.path.isfile(os.path.join(folder, "app", "start.jadl")))
        self.assertEqual(tree_digest(os.path.join(SAMPLE, "app")), before)


if __name__ == "__main__":
    BUILD = os.path.abspath(sys.argv[1])
    unittest.main(argv=[sys.argv[0]] + sys.argv[2:])
