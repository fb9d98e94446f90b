#!/usr/bin/python3
"""The IDE's generate, deploy and commit of the orders sample against the
same work done by the command-line tools, interleaved round after round
on the same core (or cores).

Each round checks out two working copies of the sample from a file://
repository (svnadmin create, made once for the run) and does on each, one
side after the other (the side that goes first alternates):

  generate  ours: Build > Generate Application (32932) in lumide_drive,
            from the command to the Output pane's "====== Generate
            Project" line; theirs: lumemit with the line the IDE starts
            it with.
  deploy    ours: the deploy wizard (32940) with the folder typed, from
            the click on Deploy to the wizard's end (its Cancel button
            disabled); theirs: lumemit with the IDE's deploy line, then
            cp -r of the library's framework folder below the deploy
            folder's lumetra14lib/, as the wizard copies it.
  commit    the entry form changed on disk the same way on both sides;
            ours: its context menu's SVN/Commit, the message typed, from
            the click on OK to the progress dialog's end (its status line
            shows the time taken); theirs: svn commit -m of the same file.

The IDE is started once a round with a fresh home (the SVN adaptor
chosen, the login answered when the project opens); its start and the
clicks that lead to each command are not counted. lumide_drive's clock
and until steps give the times on the monotonic clock the command-line
side is timed by; until checks its condition every millisecond.
Results are checked: both generate outputs and both deploy folders hold
the same files, byte for byte; both commits are in the repository with
their messages and leave the working copy clean.

Goal on the medians: ours <= 1.5 x theirs for each operation.

  lumide/bench/day_bench.py [--rounds N] [--core K] [--backend headless|gtk]

--core takes a taskset list too ("3,4"). Headless (the default) the
IDE's loop runs on a virtual clock and does not sleep while it waits
for a child, so on one core it shares the core with the generator it
waits for: a cost of the test back end, not of the IDE. --backend gtk
runs the IDE as a user has it, on the GTK back end under an Xvfb of the
run's own (on the core after the last one named), where it sleeps.
Needs Xvfb then.

LUMIDE_DRIVE names the driver (default: build/release/bin/lumide_drive),
LUMEMIT the generator (default: beside the driver), LUM_ADAPTORS the
folder with liblumvcssvn.so (default: ../lib beside the driver). Needs
svn, svnadmin, taskset.
"""
import argparse
import filecmp
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
SAMPLE = os.path.join(ROOT, "samples", "orders", "app")
FONTS = os.path.join(ROOT, "lumcore", "tests", "fonts", "fonts.conf")
SVN_CHOSEN = ('<SourceControl type="SVN"><SVN optname="Check SVN status when opened project" '
              'optvalue="True"/></SourceControl>')
FORMS = "tree:Project 'start'/Form"


def fail(text):
    sys.stderr.write("day_bench: " + text + "\n")
    sys.exit(1)


def run(command, **kwargs):
    done = subprocess.run(command, capture_output=True, text=True, **kwargs)
    if done.returncode != 0:
        fail("%s failed (%d):\n%s%s" % (" ".join(command), done.returncode, done.stdout, done.stderr))
    return done.stdout


def timed(commands, core):
    """Milliseconds from the first command's start to the last one's end."""
    started = time.monotonic()
    for command in commands:
        run(["taskset", "-c", str(core)] + command)
    return (time.monotonic() - started) * 1000


def same_tree(a, b):
    """Both folders hold the same files, byte for byte."""
    def files(top):
        return sorted(os.path.relpath(os.path.join(d, f), top) for d, _, names in os.walk(top) for f in names)
    listed = files(a)
    if listed != files(b) or not listed:
        fail("%s and %s hold different files: %s" % (a, b, sorted(set(listed) ^ set(files(b)))[:8]))
    for name in listed:
        if not filecmp.cmp(os.path.join(a, name), os.path.join(b, name), shallow=False):
            fail("%s differs between %s and %s" % (name, a, b))
    return len(listed)


class Bench:
    def __init__(self, arguments):
        self.drive = os.environ.get("LUMIDE_DRIVE", os.path.join(ROOT, "build", "release", "bin", "lumide_drive"))
        bin_folder = os.path.dirname(self.drive)
        self.lumemit = os.environ.get("LUMEMIT", os.path.join(bin_folder, "lumemit"))
        self.library = os.path.join(bin_folder, "lumetra14lib")
        adaptors = os.environ.get("LUM_ADAPTORS", os.path.join(bin_folder, "..", "lib"))
        for program in (self.drive, self.lumemit, os.path.join(adaptors, "liblumvcssvn.so")):
            if not os.path.exists(program):
                fail("no %s (build lumide_drive, lumemit and lumvcssvn in release form)" % program)
        self.core = arguments.core
        self.backend = arguments.backend
        self.scratch = tempfile.mkdtemp(prefix="lumide-day-bench-")
        self.adaptors = os.path.join(self.scratch, "adaptors")
        os.makedirs(self.adaptors)
        shutil.copy(os.path.join(adaptors, "liblumvcssvn.so"), self.adaptors)
        self.url = "file://" + os.path.join(self.scratch, "repo")
        run(["svnadmin", "create", os.path.join(self.scratch, "repo")])
        run(["svn", "import", "-q", "-m", "import", SAMPLE, self.url + "/app"])
        self.revision = 1
        # A first start writes the configuration every round's home starts
        # from; the SVN adaptor is the source-control tool in it.
        self.home = os.path.join(self.scratch, "home")
        run([self.drive, "--backend", self.backend, "settle", "quit"], env=self.environment(self.home), timeout=120)
        config = os.path.join(self.home, ".config", "lumetra", "14", "lumetra_configure.xml")
        with open(config) as file:
            text = file.read()
        if '<SourceControl type=""/>' not in text:
            fail("the first start's configuration names no source-control tool")
        with open(config, "w") as file:
            file.write(text.replace('<SourceControl type=""/>', SVN_CHOSEN))

    def environment(self, home):
        runtime = home + ".run"
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        return dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                    XDG_DATA_HOME=os.path.join(home, ".local", "share"), XDG_RUNTIME_DIR=runtime,
                    LUM_WINDOW_BACKEND=self.backend, FONTCONFIG_FILE=FONTS)

    def checkout(self, name):
        copy = os.path.join(self.round_folder, name)
        run(["svn", "checkout", "-q", self.url + "/app", copy])
        with open(os.path.join(copy, "forms", "entry.jfdl"), "a") as file:
            file.write("<!-- round %d, %s -->\n" % (self.round, name))
        return copy

    def check_commit(self, copy, message):
        self.revision += 1
        text = run(["svn", "log", "-r", str(self.revision), self.url])
        if message not in text:
            fail("revision %d does not carry the message %r:\n%s" % (self.revision, message, text))
        status = run(["svn", "status", "-q", copy])
        if status.strip():
            fail("the working copy %s is not clean after the commit:\n%s" % (copy, status))

    def theirs(self, times):
        copy = self.checkout("theirs")
        out = os.path.join(self.round_folder, "theirs-out")
        times["generate"].append(timed([[self.lumemit, "-P", "start", "-R", copy, "-A",
                                         os.path.join(copy, "start.jadl"), "-O", out, "-B", self.library]],
                                       self.core))
        site = os.path.join(self.round_folder, "theirs-site")
        os.makedirs(site)
        times["deploy"].append(timed([[self.lumemit, "-P", "start", "-R", copy, "-A", os.path.join(copy, "start.jadl"),
                                       "-O", site, "-B", self.library, "-DA", os.path.join(copy, "start.jadl"),
                                       "-deploy", "-M"],
                                      ["mkdir", "-p", os.path.join(site, "lumetra14lib")],
                                      ["cp", "-r", os.path.join(self.library, "framework"),
                                       os.path.join(site, "lumetra14lib")]], self.core))
        message = "bench round %d: theirs" % self.round
        times["commit"].append(timed([["svn", "commit", "-q", "-m", message,
                                       os.path.join(copy, "forms", "entry.jfdl")]], self.core))
        self.check_commit(copy, message)
        return out, site

    def ours(self, times):
        copy = self.checkout("ours")
        home = os.path.join(self.round_folder, "home")
        shutil.copytree(self.home, home)
        site = os.path.join(self.round_folder, "ours-site")
        os.makedirs(site)
        message = "bench round %d: ours" % self.round
        steps = ["open", os.path.join(copy, "start.jadl"), "settle",
                 # The login the adaptor asks for as the project opens.
                 "click", "dialog:21038", "type", "bench", "click", "dialog:21039", "type", "word",
                 "click", "dialog:1", "settle",
                 "clock", "command", "32932", "until", "output:====== Generate Project", "settle", "output",
                 "command", "32940", "settle", "click", "dialog:2121", "type", site, "settle",
                 "clock", "click", "dialog:1232", "until", "disabled:2319", "settle", "click", "dialog:1232", "settle",
                 "click", FORMS, "key", "RIGHT", "settle", "rclick", FORMS + "/entry", "settle",
                 "click", "menu:SVN", "settle", "click", "menu:SVN/Commit", "settle",
                 "click", "dialog:21017", "type", message,
                 "clock", "click", "dialog:1", "until", "text:21049:second(s)", "settle",
                 "click", "dialog:1", "settle", "quit"]
        out = run(["taskset", "-c", str(self.core), self.drive, "--backend", self.backend, "--adaptors",
                   self.adaptors] + steps,
                  env=self.environment(home), timeout=300)
        clocks = [float(line.split("=")[1]) for line in out.splitlines() if line.startswith("clock=")]
        untils = [float(line.split("=")[1]) for line in out.splitlines() if line.startswith("until=")]
        if len(clocks) != 3 or len(untils) != 3:
            fail("the driver's run printed %d clocks and %d untils:\n%s" % (len(clocks), len(untils), out))
        if "Generate Project [start] : Success" not in out or ", Fail 0" not in out:
            fail("our generate did not succeed:\n" + out)
        times["generate"].append(untils[0] - clocks[0])
        times["deploy"].append(untils[1] - clocks[1])
        times["commit"].append(untils[2] - clocks[2])
        self.check_commit(copy, message)
        # The generated start file's folder, as the Output pane names it.
        saved = [line.rsplit(" : ", 1)[1] for line in out.splitlines()
                 if line.startswith("output: ") and line.endswith("/start.json")]
        if not saved:
            fail("the Output pane names no start.json:\n" + out)
        return os.path.dirname(os.path.dirname(saved[0])), site

    def rounds(self, count):
        ours = {"generate": [], "deploy": [], "commit": []}
        theirs = {"generate": [], "deploy": [], "commit": []}
        for self.round in range(1, count + 1):
            self.round_folder = os.path.join(self.scratch, "round%d" % self.round)
            os.makedirs(self.round_folder)
            if self.round % 2:
                our_out, our_site = self.ours(ours)
                their_out, their_site = self.theirs(theirs)
            else:
                their_out, their_site = self.theirs(theirs)
                our_out, our_site = self.ours(ours)
            generated = same_tree(our_out, their_out)
            deployed = same_tree(our_site, their_site)
            print("day_bench: round %d: generate ours %.1f theirs %.1f, deploy ours %.1f theirs %.1f, "
                  "commit ours %.1f theirs %.1f ms (%d generated files, %d deployed, equal)" %
                  (self.round, ours["generate"][-1], theirs["generate"][-1], ours["deploy"][-1],
                   theirs["deploy"][-1], ours["commit"][-1], theirs["commit"][-1], generated, deployed))
            sys.stdout.flush()
            shutil.rmtree(self.round_folder)
        for name in ("generate", "deploy", "commit"):
            o, t = statistics.median(ours[name]), statistics.median(theirs[name])
            print("day_bench: %s: median ms: ours %.1f, theirs %.1f, ratio %.2f (goal <= 1.50: %s)" %
                  (name, o, t, o / t, "met" if o / t <= 1.5 else "missed"))


def main():
    parser = argparse.ArgumentParser(description="generate, deploy and commit: the IDE against the command line")
    parser.add_argument("--rounds", type=int, default=7)
    parser.add_argument("--core", default="3", help="the core (or taskset list of cores) both sides run on")
    parser.add_argument("--backend", choices=("headless", "gtk"), default="headless")
    arguments = parser.parse_args()
    display = None
    if arguments.backend == "gtk":
        display = start_xvfb((int(arguments.core.replace("-", ",").split(",")[-1]) + 1) % os.cpu_count())
    try:
        bench = Bench(arguments)
        try:
            bench.rounds(arguments.rounds)
        finally:
            shutil.rmtree(bench.scratch, ignore_errors=True)
    finally:
        if display is not None:
            display.terminate()
            display.wait()


def start_xvfb(core):
    """An Xvfb of the run's own on core, DISPLAY set to it."""
    read, write = os.pipe()
    server = subprocess.Popen(["taskset", "-c", str(core), "Xvfb", "-displayfd", str(write), "-screen", "0",
                               "1280x1024x24", "-nolisten", "tcp"], pass_fds=(write,),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as answer:
        number = answer.readline().strip()
    if not number:
        server.kill()
        fail("Xvfb did not start")
    os.environ["DISPLAY"] = ":" + number
    return server


if __name__ == "__main__":
    main()
