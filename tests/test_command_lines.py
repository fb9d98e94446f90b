#!/usr/bin/python3
"""The programs' command lines as a user at a terminal meets them: every
program answers --help with its usage on standard output and status 0; a
headless IDE with nothing to do says so and ends with 0 (alone, and on the
orders sample through ide.sh); the runtime without its key or start file
says what it needs and ends with 254; a plain start of the IDE and the
generator writes no registry notes, which --verbose asks for.

  test_command_lines.py NAME=PROGRAM... [unittest arguments]

NAME is the program's name as its usage writes it; PROGRAM its path."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
PROGRAMS = {}


def environment(home):
    for sub in ("config", "runtime", "documents", "data", "cache"):
        os.makedirs(os.path.join(home, sub), mode=0o700, exist_ok=True)
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "LUM_WINDOW_BACKEND")}
    env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_RUNTIME_DIR=os.path.join(home, "runtime"), XDG_DATA_HOME=os.path.join(home, "data"),
               XDG_CACHE_HOME=os.path.join(home, "cache"), XDG_DOCUMENTS_DIR=os.path.join(home, "documents"),
               LANG="C", LC_ALL="C")
    env["ASAN_OPTIONS"] = "detect_leaks=0"
    return env


class CommandLines(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="lum-cli-")
        self.env = environment(os.path.join(self.scratch, "home"))

    def tearDown(self):
        shutil.rmtree(self.scratch, ignore_errors=True)

    def run_program(self, arguments, timeout=120, env=None):
        return subprocess.run(arguments, cwd=self.scratch, env=env or self.env, stdin=subprocess.DEVNULL,
                              capture_output=True, text=True, timeout=timeout)

    def test_every_program_prints_its_usage_for_help(self):
        # The first line of each usage: the program's own name, never a
        # Windows file name.
        first_lines = {
            "lumemit": "How to use: lumemit -A -O [args...]",
            "lumminify": "How to use: lumminify -F -O [args...]",
        }
        for name, program in sorted(PROGRAMS.items()):
            for option in ("--help", "-h"):
                with self.subTest(program=name, option=option):
                    run = self.run_program([program, option], timeout=60)
                    self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
                    first = run.stdout.split("\n", 1)[0]
                    if name in first_lines:
                        self.assertEqual(first, first_lines[name])
                    else:
                        self.assertRegex(first, "^usage: %s( |$)" % name)
                    self.assertNotIn(".exe", run.stdout)

    def test_a_headless_ide_with_nothing_to_do_says_so_and_ends(self):
        run = self.run_program([PROGRAMS["lumide"], "--no-splash"])
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertIn("lumide: headless, the start is done and no input can come; closing "
                      "(--backend gtk shows the IDE)\n", run.stdout)

    def test_ide_sh_without_gtk_opens_the_sample_headless_and_ends(self):
        env = dict(self.env, LUMIDE=PROGRAMS["lumide"])
        folder = os.path.join(self.scratch, "ide")
        run = self.run_program([os.path.join(ROOT, "samples", "orders", "ide.sh"), "--dir", folder, "--no-splash",
                                "--stats"], env=env)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertIn("ide.sh: the project copy: %s/app\n" % folder, run.stdout)
        self.assertIn("stats: first-paint-ms ", run.stdout)
        self.assertIn("lumide: headless, the start is done and no input can come; closing", run.stdout)
        self.assertNotIn("[registry]", run.stderr)

    def test_the_runtime_without_key_or_start_file_says_what_it_needs(self):
        run = self.run_program([PROGRAMS["lumetra"], "--backend", "headless", "-K", "only"], timeout=60)
        self.assertEqual(run.returncode, 254, run.stdout + run.stderr)
        self.assertIn("lumetra: the start needs -K KEY and -S BOOTSTRAP\nusage: lumetra ", run.stderr)
        run = self.run_program([PROGRAMS["lumetra"], "--backend", "desk"], timeout=60)
        self.assertEqual(run.returncode, 2, run.stdout + run.stderr)
        self.assertEqual(run.stderr, 'lumetra: --backend takes headless or gtk, not "desk"\n')

    def test_a_display_that_does_not_open_is_said_at_once(self):
        # Named but absent: the runtime, which chooses the desktop when a
        # display is named, and lumrun and the IDE asked for it say so and
        # end with 1 instead of turning for ever.
        env = dict(self.env, DISPLAY=":64999")
        for command, line in (
                ([PROGRAMS["lumetra"], "-K", "k", "-S", "none/start.json"],
                 "lumetra: the gtk window back end could not start (the display did not open or the back end's "
                 "module did not load)\n"),
                ([PROGRAMS["lumrun"], "--backend", "gtk", os.path.join(ROOT, "samples", "orders", "app", "start.jadl")],
                 "lumrun: failed: the gtk window back end could not start (the display did not open)\n"),
                ([PROGRAMS["lumide"], "--backend", "gtk", "--no-splash"],
                 "lumide: the gtk window back end could not start (no display that opens)\n")):
            with self.subTest(program=os.path.basename(command[0])):
                run = self.run_program(command, timeout=60, env=env)
                self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
                self.assertIn(line, run.stderr)

    def test_registry_notes_only_when_asked(self):
        app = os.path.join(self.scratch, "app")
        shutil.copytree(os.path.join(ROOT, "samples", "orders", "app"), app)
        # The generator loads the modules its type definition names: name
        # the push library and the device module, which both hold a Tyrse.
        with open(os.path.join(app, "td.xml"), encoding="utf-8") as f:
            td = f.read()
        extra = ('    <Component id="Tyrse" type="BIN" classname="Tyrse" module="Tyrse"/>\n'
                 '    <Component id="Camera" type="BIN" classname="Camera" module="lumdevice"/>\n')
        td = td.replace("  </Components>", extra + "  </Components>", 1)
        with open(os.path.join(app, "td.xml"), "w", encoding="utf-8") as f:
            f.write(td)
        plain = self.run_program([PROGRAMS["lumemit"], "-A", "app/start.jadl", "-O", "gen"])
        self.assertEqual(plain.returncode, 0, plain.stdout + plain.stderr)
        self.assertNotIn("[registry]", plain.stdout + plain.stderr)
        verbose = self.run_program([PROGRAMS["lumemit"], "--verbose", "-A", "app/start.jadl", "-O", "gen"])
        self.assertEqual(verbose.returncode, 0, verbose.stdout + verbose.stderr)
        # The device module's transport-less Tyrse yields to the push
        # library's; the platform library's Image is no duplicate.
        self.assertIn("[registry] class Tyrse is registered already", verbose.stderr)
        self.assertNotIn("class Image", verbose.stderr)
        ide = self.run_program([PROGRAMS["lumide"], "--no-splash"])
        self.assertNotIn("[registry]", ide.stdout + ide.stderr)


if __name__ == "__main__":
    for argument in sys.argv[1:]:
        if "=" not in argument:
            break
        name, path = argument.split("=", 1)
        PROGRAMS[name] = path
    unittest.main(argv=[sys.argv[0]] + sys.argv[1 + len(PROGRAMS):])
