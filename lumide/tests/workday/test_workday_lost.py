"""Nothing is lost when the IDE dies: lumide_drive is killed (SIGKILL) in
the middle of a generation, a deploy and a Subversion commit, at several
moments found by holding the child program it runs (SIGSTOP) and letting
it go a little at a time while the output fills. After each kill:

- the project's files are byte-equal to what they were before the run;
- where an edit was left unsaved, its recovery copy is there and the next
  start offers it;
- the next run of the same command completes the work: its output equals
  a clean run's, byte for byte, and no temporary of the killed run stays;
  a form saved after a killed generation generates the whole output, not
  the form alone; a killed deploy leaves nothing in the deploy folder;
- a working copy left locked by the killed commit is offered its clean-up
  on the next start, and the commit then lands.

A deploy into a folder that cannot be written names the file and leaves
the folder as it was.

    test_workday_lost.py LUMIDE_DRIVE SAMPLE_APP SVN_ADAPTOR SAVE_LOGIN
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "build", "ui"))
from ide_scratch import Scratch, children  # noqa: E402

DRIVE = SAMPLE = ADAPTOR = SAVE_LOGIN = None
CONFIG = ".config/lumetra/14/lumetra_configure.xml"
SVN_TOOL = ('<SourceControl type="SVN"><SVN optname="Check SVN status when opened project" '
            'optvalue="True"/></SourceControl>')


def tree(folder, skip=lambda name: False):
    """Every file below the folder by its relative path, with its bytes."""
    found = {}
    for root, _, files in os.walk(folder):
        for name in files:
            if skip(name):
                continue
            path = os.path.join(root, name)
            with open(path, "rb") as file:
                found[os.path.relpath(path, folder)] = file.read()
    return found


def recovery_copy(name):
    return len(name) > 2 and name.startswith("$") and name.endswith("$")


def count_files(folder):
    return sum(len(files) for _, _, files in os.walk(folder))


def process_name(pid):
    try:
        with open("/proc/%s/comm" % pid) as comm:
            return comm.read().strip()
    except OSError:
        return ""


def running(pid, name):
    """True when the process is the program name ("svn commit": svn
    with commit among its arguments)."""
    program, _, word = name.partition(" ")
    if process_name(pid) != program:
        return False
    try:
        with open("/proc/%s/cmdline" % pid, "rb") as cmdline:
            return not word or word.encode() in cmdline.read().split(b"\0")
    except OSError:
        return False


def signal_process(pid, number):
    try:
        os.kill(pid, number)
    except ProcessLookupError:
        pass


def read_text(path):
    with open(path, encoding="utf-8", newline="") as file:
        return file.read()


def svn(*arguments, cwd=None):
    return subprocess.run(["svn", *arguments], cwd=cwd, check=True, capture_output=True, text=True).stdout


class KilledIde(unittest.TestCase):
    def setUp(self):
        self.scratch = Scratch(SAMPLE, "lum-workday-lost-")
        self.folder, self.app, self.env = self.scratch.folder, self.scratch.app, self.scratch.env
        self.adaptors = []

    def tearDown(self):
        for root, folders, _ in os.walk(self.folder):
            for name in folders:
                os.chmod(os.path.join(root, name), 0o755)
        self.scratch.remove()

    def configure(self, text=None, recovery=False):
        """The first start writes the configuration; auto-recovery every
        minute and the source-control tool are set in it as the options
        dialog saves them."""
        first = subprocess.run([DRIVE, "settle", "quit"], env=self.env, capture_output=True, text=True, timeout=120)
        self.assertEqual(first.returncode, 0, first.stderr)
        path = os.path.join(self.scratch.home, CONFIG)
        with open(path) as file:
            config = file.read()
        if recovery:
            config, found = re.subn(r'useautorecovery="\d+"', 'useautorecovery="1"', config)
            self.assertEqual(found, 1, config)
            config = re.sub(r'autosavetime="\d+"', 'autosavetime="1"', config)
        if text:
            config = config.replace('<SourceControl type=""/>', text)
        with open(path, "w") as file:
            file.write(config)

    def drive(self, steps, timeout=240):
        run = subprocess.run([DRIVE, *self.adaptors, *steps], env=self.env, capture_output=True, text=True,
                             timeout=timeout)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        return run.stdout

    def drive_until(self, steps, finished, name, after=()):
        """Runs the steps with "wait DONE" and the steps after at their
        end; DONE is written once finished() holds and the driver runs no
        child called name."""
        done = os.path.join(self.folder, "done")
        if os.path.exists(done):
            os.remove(done)
        run = subprocess.Popen([DRIVE, *self.adaptors, *steps, "wait", done, *after, "settle", "output"], env=self.env,
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        deadline = time.monotonic() + 180
        seen = False
        while time.monotonic() < deadline and run.poll() is None:
            if finished() and not [c for c in children(run.pid) if running(c, name)]:
                time.sleep(0.3)
                if not [c for c in children(run.pid) if running(c, name)]:
                    seen = True
                    break
            time.sleep(0.05)
        open(done, "w").close()
        out, err = run.communicate(timeout=180)
        self.assertTrue(seen, out + err)
        self.assertEqual(run.returncode, 0, out + err)
        return out

    def drive_and_kill(self, steps, name, moment):
        """Runs the steps and kills the driver and the child called name
        with SIGKILL once moment() holds. The child is held with SIGSTOP
        from the moment it shows and let go a little at a time, so that
        the moment is caught between two of its writes. False when the
        child ended before the moment came."""
        never = os.path.join(self.folder, "never")
        run = subprocess.Popen([DRIVE, *self.adaptors, *steps, "wait", never], env=self.env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        deadline = time.monotonic() + 180
        child = None
        caught = False
        try:
            while time.monotonic() < deadline and run.poll() is None:
                found = [c for c in children(run.pid) if running(c, name)]
                if child is None and found:
                    child = int(found[0])
                    signal_process(child, signal.SIGSTOP)
                if child is not None:
                    if moment():
                        caught = True
                        break
                    if not running(child, name):
                        break
                    signal_process(child, signal.SIGCONT)
                    time.sleep(0.001)
                    signal_process(child, signal.SIGSTOP)
                    continue
                time.sleep(0.01)
        finally:
            # The IDE first, then whatever it had started.
            others = children(run.pid)
            run.kill()
            for pid in set(others + ([str(child)] if child is not None else [])):
                signal_process(int(pid), signal.SIGKILL)
            _, err = run.communicate(timeout=60)
        self.assertEqual(run.returncode, -signal.SIGKILL, err)
        return caught

    def open_project(self):
        return ["open", self.scratch.project, "settle"]

    def unsaved_edit(self, form):
        """A form changed in the designer and left unsaved until the
        recovery timer (every minute) has written its copy."""
        path = os.path.join(self.app, "forms", form)
        return ["open", path, "settle", "drag", "stTitle", "by", "16,8", "settle", "run", "30000", "wait",
                os.path.join(self.app, "forms", "$%s$" % form)]


class KilledDuringGeneration(KilledIde):
    GENERATE = ["click", "menu:Build", "settle", "click", "menu:Build/Generate Application"]

    def generate(self):
        output = self.scratch.output
        start = os.path.join(output, "start.json")
        self.drive_until(self.open_project() + self.GENERATE, lambda: os.path.exists(start), "lumemit")
        return tree(output)

    def test_the_next_generation_writes_the_output_whole(self):
        self.configure(recovery=True)
        clean = self.generate()
        # The project as the clean run left it (opening it wrote start.jprj).
        project = tree(self.app)
        shutil.rmtree(self.scratch.output)
        self.assertGreater(len(clean), 20)
        output = self.scratch.output
        # Killed before the generator wrote a file (a form left unsaved),
        # with a third of them written, with a theme file staged under its
        # temporary name, and with every file there before it ended.
        def staged():
            return any(name.endswith(".part") for _, _, names in os.walk(output) for name in names)
        moments = (("nothing written", lambda: count_files(output) >= 0),
                   ("a third", lambda: count_files(output) >= len(clean) // 3),
                   ("a temporary staged", staged),
                   ("all written", lambda: count_files(output) >= len(clean)))
        for moment, holds in moments:
            with self.subTest(moment=moment):
                steps = self.open_project() + self.GENERATE
                unsaved = moment == "nothing written"
                if unsaved:
                    # Generate asks whether to save the form first: No.
                    steps = self.open_project() + self.unsaved_edit("entry.jfdl") + self.GENERATE + [
                        "settle", "click", "dialog:7"]
                caught = self.drive_and_kill(steps, "lumemit", holds)
                self.assertTrue(caught, "the generator ended before " + moment)
                self.assertEqual(tree(self.app, recovery_copy), project)
                if unsaved:
                    self.offers_the_recovery_copy("entry.jfdl")
                self.assertEqual(self.generate(), clean, "after a kill with " + moment)

    def test_a_form_saved_after_a_kill_generates_the_whole_output(self):
        # Saving a form generates that form alone; after a run that was
        # killed half way the folder is generated whole instead.
        clean = self.generate()
        shutil.rmtree(self.scratch.output)
        output = self.scratch.output
        self.assertTrue(self.drive_and_kill(self.open_project() + self.GENERATE, "lumemit",
                                            lambda: count_files(output) >= len(clean) // 3))
        self.assertLess(count_files(output), len(clean))
        form = os.path.join(output, "forms", "entry.jfdl.js")
        since = time.time()
        out = self.drive_until(self.open_project() + ["open", os.path.join(self.app, "forms", "entry.jfdl"), "settle",
                                                      "drag", "stTitle", "by", "16,8", "settle", "key", "ctrl+s"],
                               lambda: os.path.exists(form) and os.path.getmtime(form) >= since, "lumemit")
        self.assertIn("The output was left half written by a run that did not end; generating it whole : " + output,
                      out)
        saved = tree(output)
        shutil.rmtree(output)
        self.assertEqual(saved, self.generate())

    def offers_the_recovery_copy(self, form):
        """The next start tells the user and lists the copy; Yes and OK put
        the unsaved edit back in the form and the copy goes."""
        path = os.path.join(self.app, "forms", form)
        copy = os.path.join(self.app, "forms", "$%s$" % form)
        with open(path, "rb") as file:
            saved = file.read()
        with open(copy, "rb") as file:
            unsaved = file.read()
        self.assertNotEqual(unsaved, saved)
        out = self.drive(["answer", "yes"] + self.open_project() + ["rect", "dialog:title", "click", "dialog:1",
                                                                    "settle", "quit"])
        self.assertIn("box: Confirm: lumetra razori14 encountered a problem and was shut down. "
                      "Do you want to recover file(s)?", out)
        self.assertIn("dialog:title=AutoRecover\n", out)
        with open(path, "rb") as file:
            self.assertEqual(file.read(), unsaved)
        self.assertFalse(os.path.exists(copy))
        # The user takes the recovered edit back, so that the next run's
        # output can be held to the clean run's.
        with open(path, "wb") as file:
            file.write(saved)


class KilledDuringDeploy(KilledIde):
    def setUp(self):
        super().setUp()
        self.target = os.path.join(self.folder, "deploy", "site")
        os.makedirs(self.target)

    def deploy_steps(self):
        # The folder field holds the last deploy's folder: it is typed over.
        return self.open_project() + ["command", "32940", "settle", "click", "dialog:2121", "key", "ctrl+a",
                                      "type", self.target, "settle", "click", "dialog:1232"]

    def deploy(self):
        start = os.path.join(self.target, "start.json")
        out = self.drive_until(self.deploy_steps(), lambda: os.path.exists(start), "lumemit",
                               ["settle", "click", "dialog:1232"])
        return out, tree(self.target)

    def test_the_next_deploy_writes_the_folder_whole(self):
        _, clean = self.deploy()
        # The project as the clean run left it, the deploy's options saved.
        project = tree(self.app)
        self.assertGreater(len(clean), 10)
        shutil.rmtree(self.target)
        os.makedirs(self.target)
        parent = os.path.dirname(self.target)
        for moment, at in (("nothing written", 0), ("a third", len(clean) // 3), ("all written", len(clean))):
            with self.subTest(moment=moment):
                before = tree(self.target)
                caught = self.drive_and_kill(self.deploy_steps(), "lumemit", lambda: count_files(parent) >= at)
                self.assertTrue(caught, "the generator ended before " + moment)
                self.assertEqual(tree(self.app), project)
                # The folder's own files are as they were: what the killed
                # run wrote is all in its staging folder.
                self.assertEqual({name: data for name, data in tree(self.target).items()
                                  if not name.startswith(".deploying/")}, before)
                self.assertEqual(self.deploy()[1], clean, "after a kill with " + moment)
                self.assertEqual(os.listdir(parent), ["site"], "nothing left beside the folder")

    def test_a_folder_that_cannot_be_written_is_left_as_it_was(self):
        # A file where the deploy puts a folder, then a folder it may not
        # write to: the deploy names the file and the folder keeps what it
        # had, nothing added.
        with open(os.path.join(self.target, "index.html"), "w") as file:
            file.write("kept\n")
        os.makedirs(os.path.join(self.target, "lumetra14lib"))
        with open(os.path.join(self.target, "lumetra14lib", "framework"), "w") as file:
            file.write("in the way\n")
        before = tree(self.target)
        for cause, said in (("a file in the way", 'Cannot write file : "%s/lumetra14lib/framework"' % self.target),
                            ("a read-only folder", 'Cannot write to folder : "%s"' % self.target)):
            with self.subTest(cause=cause):
                if cause == "a read-only folder":
                    if os.geteuid() == 0:
                        continue  # root writes to it all the same
                    os.chmod(self.target, 0o555)
                out = self.drive(self.deploy_steps() + ["settle", "run", "3000", "settle", "click", "dialog:1232",
                                                        "settle", "output"])
                self.assertIn("output: [Error:] " + said + "\n", out)
                self.assertEqual(tree(self.target), before)
                self.assertEqual(sorted(os.listdir(self.target)), ["index.html", "lumetra14lib"])


class KilledDuringCommit(KilledIde):
    def setUp(self):
        super().setUp()
        self.adaptors = ["--adaptors", os.path.join(self.folder, "adaptors")]
        os.makedirs(self.adaptors[1])
        shutil.copy(ADAPTOR, self.adaptors[1])
        repo = os.path.join(self.folder, "repo")
        subprocess.run(["svnadmin", "create", repo], check=True)
        self.url = "file://" + repo
        svn("import", "-q", "-m", "import", self.app, self.url + "/app")
        shutil.rmtree(self.app)
        svn("checkout", "-q", self.url + "/app", self.app)
        self.configure(SVN_TOOL)
        subprocess.run([SAVE_LOGIN, self.url, "tester", "s3cret word"], env=self.env, check=True)

    def item_command(self, command):
        """The form's item chosen in the tree, SVN/command from its context
        menu."""
        return self.open_project() + [
            "click", "tree:Project 'start'/Form", "key", "RIGHT", "settle", "rclick", "tree:Project 'start'/Form/entry",
            "settle", "click", "menu:SVN", "settle", "click", "menu:SVN/" + command, "settle"]

    def commit_steps(self, message):
        return self.item_command("Commit") + ["click", "dialog:21017", "type", message, "click", "dialog:1", "settle"]

    def youngest(self):
        return int(svn("info", "--show-item", "revision", self.url).strip())

    def test_the_working_copy_is_not_left_locked(self):
        entry = os.path.join(self.app, "forms", "entry.jfdl")
        transactions = os.path.join(self.folder, "repo", "db", "transactions")
        # Killed as svn starts, with its transaction open in the
        # repository, and once the revision landed before svn ended.
        for attempt, (moment, holds) in enumerate((
                ("started", lambda before: True),
                ("transaction open", lambda before: bool(os.listdir(transactions))),
                ("revision landed", lambda before: self.youngest() > before))):
            with self.subTest(moment=moment):
                with open(entry, "a") as file:
                    file.write("\n")
                project = tree(self.app)
                before = self.youngest()
                caught = self.drive_and_kill(self.commit_steps("killed %d" % attempt), "svn commit",
                                             lambda: holds(before))
                self.assertTrue(caught, "svn ended before " + moment)
                if re.search(r"(?m)^..L", svn("status", self.app)):
                    # Left locked: the next start offers the clean-up.
                    out = self.drive(["answer", "yes"] + self.open_project() + ["quit"])
                    self.assertIn("box: SVN - lumetra studio: The working copy was left locked by an SVN command "
                                  "that did not finish.\\n\"%s\"\\nDo you want to clean it up now?" % self.app,
                                  out)
                self.assertNotRegex(svn("status", self.app), r"(?m)^..L")
                now = tree(self.app)
                self.assertEqual({k: now.get(k) for k in project if not k.startswith(".svn")},
                                 {k: v for k, v in project.items() if not k.startswith(".svn")})
                if self.youngest() == before:
                    # The same commit again lands whole.
                    self.drive_until(self.commit_steps("again %d" % attempt), lambda: self.youngest() > before,
                                     "svn commit", ["settle", "click", "dialog:1", "settle"])
                else:
                    # The revision landed whole before svn could mark the
                    # file committed: the working copy is behind it, and
                    # SVN/Update from the tree brings it level.
                    self.assertEqual(svn("cat", self.url + "/app/forms/entry.jfdl"), read_text(entry))
                    self.drive_until(self.item_command("Update"), lambda: svn("status", "-q", self.app) == "",
                                     "svn", ["settle", "click", "dialog:1", "settle"])
                self.assertEqual(svn("status", "-q", self.app), "")
                self.assertEqual(self.youngest(), before + 1)
                self.assertEqual(svn("cat", entry), read_text(entry))

if __name__ == "__main__":
    DRIVE, SAMPLE, ADAPTOR, SAVE_LOGIN = (os.path.abspath(a) for a in sys.argv[1:5])
    del sys.argv[1:5]
    unittest.main()
