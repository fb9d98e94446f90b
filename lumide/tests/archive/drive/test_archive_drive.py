"""The Archive menu and Project Template in the IDE: the headless driver
opens a copy of the orders sample whose output folder lumemit filled,
chooses Make Project Archive (34412) with the forms ticked into two
archives and a system type and a resource added on the update page, Make
Theme Archive (34992), Make Run Template (34990) and Project Template
(34406) and confirms each dialog. Every zip passes unzip -t and names its
entries with "/" only, the project archives hold their forms byte for
byte, the project file holds the update information exactly and, with
the template's XML files, passes xmllint, the run page parses as HTML,
the theme script on disk keeps its bytes, the template package reads
back, and the new project wizard makes a project of it.

    test_archive_drive.py DRIVE LUMEMIT SAMPLE THEMEEXTRACT
"""
import html.parser
import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "build", "ui"))
import ide_scratch  # noqa: E402

DRIVE = LUMEMIT = SAMPLE = EXTRACT = None


class ArchiveDrive(unittest.TestCase):
    def setUp(self):
        self.scratch = ide_scratch.Scratch(SAMPLE, "lumarchivedrive")
        self.outputs = os.path.dirname(self.scratch.output)
        self.package = None
        run = subprocess.run([LUMEMIT, "-A", self.scratch.project, "-O", self.outputs], env=self.scratch.env,
                             capture_output=True, text=True, timeout=180)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)

    def tearDown(self):
        # The template goes beside the program: a name of this run's own,
        # removed again.
        if self.package and os.path.exists(self.package):
            os.remove(self.package)
        self.scratch.remove()

    def unzip(self, *args):
        run = subprocess.run(["unzip"] + list(args), capture_output=True, timeout=60)
        self.assertEqual(run.returncode, 0, run.stderr)
        return run.stdout

    def test_the_three_makers_write_sound_files(self):
        script = os.path.join(self.scratch.output, "_theme_", "default", "theme.css.js")
        with open(script, "rb") as before:
            script_bytes = before.read()
        name = "orders_archive_%d" % os.getpid()
        run = subprocess.run(
            [DRIVE, "open", self.scratch.project, "settle",
             "command", "34412", "settle", "click", "dialogtree:Form/entry#tick", "click", "dialogtree:Form/help#tick",
             "click", "dialog:1945", "settle", "click", "dialogtree:Form/list#tick", "click", "dialog:1232", "settle",
             "click", "dialog:2011", "settle", "click", "dialog:1174", "type", "http://update.example/",
             "click", "dialog:1", "settle", "click", "dialog:1239", "settle", "click", "dialog:2017",
             "type", "Archive00", "click", "dialog:1", "settle", "click", "dialog:1233", "settle",
             "command", "34992", "settle", "click", "dialog:1", "settle",
             "command", "34990", "settle", "click", "dialog:1", "settle",
             "command", "34406", "settle", "click", "dialog:1144", "key", "ctrl+a", "type", name,
             "click", "dialog:1", "settle", "output", "quit"],
            env=self.scratch.env, capture_output=True, text=True, timeout=240)
        self.assertEqual(run.returncode, 0, run.stdout[-3000:] + run.stderr[-3000:])
        archives = {"Archive00": ["forms/entry.jfdl.js", "forms/help.jfdl.js"], "Archive01": ["forms/list.jfdl.js"]}
        for archive, forms in archives.items():
            path = os.path.join(self.outputs, archive + ".jzip")
            members = subprocess.run(["zipinfo", "-1", path], capture_output=True, text=True).stdout.split()
            self.assertEqual(sorted(members), sorted(forms + ["Include_Files.txt"]), archive)
            for member in forms:
                with open(os.path.join(self.scratch.output, member), "rb") as compiled:
                    self.assertEqual(self.unzip("-p", path, member), compiled.read(), member)
        self.assertFalse(os.path.exists(os.path.join(self.scratch.output, "Include_Files.txt")))
        project_file = os.path.join(self.scratch.app, "start.jprj")
        with open(project_file, "rb") as saved:
            project = saved.read()
        self.assertTrue(project.startswith(b"\xef\xbb\xbf<?xml"), project[:40])
        self.assertIn(b"""
  <ArchiveInfo>
    <Update>
      <Item systemtype="Android" url="http://update.example/">
        <Os type="default" url="" engineurl="" enginesetupkey="" engineversion="">
          <Device type="default" url="" engineurl="" enginesetupkey="" engineversion="" desc="">
            <Resource type="Object" file="Archive00" failpass="false"/>
          </Device>
        </Os>
      </Item>
    </Update>
  </ArchiveInfo>
</Project>
""", project)
        self.assertEqual(project.count(b"<ArchiveInfo>"), 1)
        project_zip = os.path.join(self.outputs, "Archive00.jzip")
        theme_zip = os.path.join(self.outputs, "default.zip")
        run_zip = os.path.join(self.outputs, "Run.zip")
        for line in ('Successfully created file : "%s"' % theme_zip, 'Successfully created file : "%s"' % run_zip,
                     'Successfully created file : "%s"' % os.path.join(self.outputs, "start_android.json"),
                     'Successfully created file : "%s"' % os.path.join(self.outputs, "start_ios.json"),
                     "Successfully created template."):
            self.assertIn("output: " + line, run.stdout)

        for archive in (project_zip, theme_zip, run_zip):
            self.assertIn(b"No errors detected", self.unzip("-t", archive))
            names = subprocess.run(["zipinfo", "-1", archive], capture_output=True, text=True).stdout.split("\n")
            for entry in filter(None, names):
                self.assertFalse(entry.startswith("/") or "\\" in entry or ".." in entry.split("/"), entry)
        self.assertEqual(self.unzip("-p", theme_zip, "theme.css.js"), script_bytes)
        with open(script, "rb") as after:
            self.assertEqual(after.read(), script_bytes)
        self.assertFalse(os.path.exists(os.path.join(self.outputs, "Run.html")))
        page = self.unzip("-p", run_zip, "Run.html").decode("utf-8-sig")
        parser = html.parser.HTMLParser()
        parser.feed(page)
        parser.close()
        self.assertIn('application.load("start", "start.jadl.js", "http://localhost:8080/");', page)

        self.package = os.path.join(os.path.dirname(DRIVE), name + ".jPrjTmpl")
        self.assertTrue(os.path.isfile(self.package), run.stdout[-2000:])
        unpacked = os.path.join(self.scratch.folder, "unpacked")
        extracted = subprocess.run([EXTRACT, self.package, unpacked], capture_output=True, text=True, timeout=60)
        self.assertEqual(extracted.returncode, 0, extracted.stderr)
        for item in ("template.jprj", "start.jadl", "td.xml", "globals.xml", os.path.join("forms", "entry.jfdl")):
            self.assertTrue(os.path.isfile(os.path.join(unpacked, item)), item)
        self.assertFalse(os.path.exists(os.path.join(self.scratch.app, "template.jprj")))
        written = [project_file] + [os.path.join(unpacked, name) for name in ("template.jprj", "td.xml", "globals.xml")]
        lint = subprocess.run(["xmllint", "--noout"] + written, capture_output=True, text=True, timeout=60)
        self.assertEqual(lint.returncode, 0, lint.stderr)

        # The new project wizard offers the package and makes a project of it.
        made = os.path.join(self.scratch.folder, "projects", "T1")
        run = subprocess.run(
            [DRIVE, "open", self.scratch.project, "settle", "key", "ctrl+shift+n", "settle",
             "click", "dialog:1140", "settle", "key", "DOWN", "key", "ENTER", "settle",
             "click", "dialog:1748/Project Template", "settle", "click", "dialog:1144", "type", "T1",
             "click", "dialog:1126", "key", "ctrl+a", "type", made, "click", "dialog:1", "settle",
             "rect", "tree:Project 'T1'", "quit"],
            env=self.scratch.env, capture_output=True, text=True, timeout=240)
        self.assertEqual(run.returncode, 0, run.stdout[-3000:] + run.stderr[-3000:])
        for item in ("T1.jprj", "T1.jadl", "td.xml", "globals.xml", os.path.join("forms", "entry.jfdl")):
            self.assertTrue(os.path.isfile(os.path.join(made, item)), item)


if __name__ == "__main__":
    DRIVE, LUMEMIT, SAMPLE, EXTRACT = (os.path.abspath(p) for p in sys.argv[1:5])
    unittest.main(argv=sys.argv[:1])
