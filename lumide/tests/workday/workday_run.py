"""What the two roads of the day after the wizard share (test_workday_run.py
headless, test_workday_run_gtk.py on GTK with real X input): a scratch
folder with a home of its own, the IDE's program folder and the steps of
each stage.

The IDE starts the runtime it debugs from its own program folder, so the
road gives it one: the driver hard-linked (the IDE finds its folder by
/proc/self/exe, which a symbolic link would lead back to the build), the
build's other files linked, and "lumetra" a script that runs the runtime
under lumetra_driver, the test's hands: once the application's window has
settled it clicks the form's Button, as a user would, and the runtime's
trace goes to runtime.log.
"""
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
EXPECTED = os.path.join(HERE, "expected")
# The frame at the debugger's stop is the README's picture of the day.
STOP_PICTURE = os.path.join(HERE, "..", "..", "..", "docs", "ide-debugger.png")
sys.path.insert(0, os.path.join(HERE, "..", "views"))
sys.path.insert(0, os.path.join(HERE, "..", "build", "ui"))
import viewpictures  # noqa: E402
from ide_scratch import children  # noqa: E402

FONTS = os.path.join(HERE, "..", "..", "..", "lumcore", "tests", "fonts", "fonts.conf")
# The Button's centre in the application's main window: the form's 100,100
# (120 x 50) below the 28 pixels of the window's title bar.
BUTTON_AT = (160, 153)
SCRIPT = ['var total = 6 * 7;', 'trace("total " + total);']
SVN_CONFIGURED = ('<SourceControl type="SVN"><SVN optname="Check SVN status when opened project" '
                  'optvalue="True"/></SourceControl>')
MESSAGE = "App1: the button says Total"
RECENT = re.compile(rb'<General recentfile="(\d+)"')


def U(*step):
    """A user's input (click, dblclick, rclick, drag, type, key)."""
    return tuple(step)


def plain(steps):
    """The driver's steps of a road: each user's input by the driver's own."""
    out = []
    for step in steps:
        out.extend(step if isinstance(step, tuple) else [step])
    return out


def environment(home, backend="headless"):
    for sub in ("config", "runtime", "documents", "data"):
        os.makedirs(os.path.join(home, sub), exist_ok=True)
    os.chmod(os.path.join(home, "runtime"), 0o700)
    env = dict(os.environ)
    env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"), XDG_RUNTIME_DIR=os.path.join(home, "runtime"),
               XDG_DATA_HOME=os.path.join(home, "data"), XDG_DOCUMENTS_DIR=os.path.join(home, "documents"),
               FONTCONFIG_FILE=os.path.abspath(FONTS), LC_ALL="C", LANG="C")
    if backend == "headless":
        env["LUM_WINDOW_BACKEND"] = "headless"
        env.setdefault("ASAN_OPTIONS", "detect_leaks=0")
    else:
        env.pop("LUM_WINDOW_BACKEND", None)
        env["ASAN_OPTIONS"] = "allocator_may_return_null=1:detect_leaks=0"
    return env


def free_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def accepts(port):
    try:
        socket.create_connection(("127.0.0.1", port), timeout=1).close()
        return True
    except OSError:
        return False


def wait_until(check, seconds=120, step=0.05):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if check():
            return True
        time.sleep(step)
    return False


def svn(*arguments):
    return subprocess.run(["svn", *arguments], check=True, capture_output=True, text=True).stdout


class Day:
    """One road's scratch folder: the IDE's program folder, the home, the
    project App1 and, later, the deploy folder, the repository and the
    working copy."""

    def __init__(self, drive, runtime_driver, adaptor, save_login, backend="headless"):
        self.folder = tempfile.mkdtemp(prefix="lum-workday-run-")
        self.backend = backend
        self.home = os.path.join(self.folder, "home")
        self.env = environment(self.home, backend)
        self.location = os.path.join(self.folder, "projects", "App1")
        self.save_login = save_login
        self.runtime_log = os.path.join(self.folder, "runtime.log")
        self.program = os.path.join(self.folder, "bin")
        os.makedirs(self.program)
        built = os.path.dirname(os.path.abspath(drive))
        for name in os.listdir(built):
            path = os.path.join(built, name)
            if name == os.path.basename(drive):
                try:
                    os.link(path, os.path.join(self.program, name))
                except OSError:
                    shutil.copy2(path, os.path.join(self.program, name))
            elif name != "lumetra":
                os.symlink(path, os.path.join(self.program, name))
        runtime = os.path.join(self.program, "lumetra")
        with open(runtime, "w") as script:
            script.write("#!/bin/sh\nexec '%s' --png '%s' --click %d %d -- \"$@\" >> '%s' 2>&1\n" % (
                runtime_driver, os.path.join(self.folder, "runtime.png"), BUTTON_AT[0], BUTTON_AT[1],
                self.runtime_log))
        os.chmod(runtime, 0o755)
        self.drive_program = os.path.join(self.program, os.path.basename(drive))
        self.adaptors = os.path.join(self.folder, "adaptors")
        os.makedirs(self.adaptors)
        shutil.copy(adaptor, self.adaptors)

    def remove(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    def path(self, *names):
        return os.path.join(self.folder, *names)

    def project(self, location=None):
        return os.path.join(location or self.location, "App1.jprj")

    def form(self, location=None):
        return os.path.join(location or self.location, "Base", "Form1.jfdl")

    # ---- the stages' steps ---------------------------------------------------------------------
    # A tuple is a user's input: the driver's own on the headless road, X
    # input by xdotool on GTK (test_workday_run_gtk.py); the rest are the
    # driver's steps on both.

    def making_steps(self):
        """The wizard makes App1 (no project open), File > New Form makes
        Form1, a Button dragged from the toolbox, a double click on it
        writes its click handler's stub, the body typed, Ctrl+S; then the
        application's child frame shows Form1 (the explorer's property
        pane) and Save All."""
        frame = "tree:Project 'App1'/ADL 'App1'"
        return ["size", "0,0,1280,900", "settle", "key", "ctrl+shift+n", "settle", "rect", "dialog:title",
                U("click", "dialog:1144"), U("type", "App1"), U("click", "dialog:1126"), U("key", "ctrl+a"),
                U("type", self.location), U("click", "dialog:1232"), "settle", U("click", "dialog:1232"), "settle",
                U("click", "dialog:1078"), "settle", U("click", "dialog:grid#0,0@6,10"), "settle",
                U("click", "dialog:grid#1,0/icon"), "settle", U("click", "dialog:1"), "settle",
                U("click", "dialog:1"), "settle",
                "command", "32950", "settle", "rect", "dialog:title", U("click", "dialog:1144"), U("type", "Form1"),
                U("click", "dialog:1"), "settle", "command", "3904", "settle",
                U("drag", "toolbox:Button", "form@100,100"), "settle", U("dblclick", "Button00"), "settle",
                U("type", SCRIPT[0]), U("key", "ENTER"), U("type", SCRIPT[1]), U("key", "ctrl+s"), "settle",
                U("click", frame + "@-8,8"), "settle", U("click", frame + "/MainFrame@-8,8"), "settle",
                U("click", frame + "/MainFrame/childframe"), "settle", U("click", "property:formurl"), "settle",
                U("type", "Base::Form1.jfdl"), U("key", "ENTER"), "settle", "command", "32774", "settle", "title"]

    def opening(self, location=None):
        return ["size", "0,0,1280,900", "settle", "open", self.project(location), "settle"]

    def debug_steps(self, marks, stop, stack):
        """F9 on the handler's trace line (the script's fifth), F5; once the
        runtime's Button is clicked the watch of "total" typed, the frame
        and the call stack pictured; F5 runs on, Stop Debugging ends it."""
        return self.opening() + [
            "open", self.form(), "settle", "layout",
            U("click", "page:Script"), "settle", U("click", "canvas@60,109"), U("key", "F9"), "settle",
            "answer", "yes", U("key", "F5"), "wait", marks["stopped"], "run", "1000", "settle", "title",
            "command", "3909", "settle", U("click", "pane:3909@70,30"), U("key", "F2"), U("type", "total"),
            U("key", "ENTER"), "run", "1000", "settle", "png", stop,
            "command", "3912", "settle", "rect", "pane:3912", "rect", "frame", "png", stack,
            U("key", "F5"), "wait", marks["continued"], "settle", "title",
            "command", "33020", "wait", marks["ended"], "settle", "layout"]

    def deploy_steps(self, site, application, forms):
        """Build > Deploy Application, then Deploy Files with Form1 ticked,
        into site."""
        return self.opening() + [
            "command", "32940", "settle", "rect", "dialog:title", U("click", "dialog:2121"), U("type", site),
            "settle", U("click", "dialog:1232"), "wait", application, "settle", U("click", "dialog:1232"), "settle",
            "command", "32942", "settle", "rect", "dialog:title", U("click", "dialog:2121"), U("key", "ctrl+a"),
            U("type", site), "settle", U("click", "dialog:1232"), "settle",
            U("click", "dialogtree:App1/Base/Form1.jfdl#tick"), "settle", U("click", "dialog:1232"), "wait", forms,
            "settle", U("click", "dialog:1232"), "settle"]

    def svn_steps(self, working_copy, pictures, log_picture, committed):
        """In the working copy: the Button's text edited and saved,
        SVN/Refresh, SVN/Commit with the message, SVN/Show Log."""
        form = "tree:Project 'App1'/Base/Form1"
        return self.opening(working_copy) + [
            "click", "tree:Project 'App1'/Base", "key", "RIGHT", "settle", "png", pictures["opened"],
            "rect", "frame", "rect", form,
            "open", self.form(working_copy), "settle", U("click", "Button00"), "settle",
            U("click", "property:text"), "settle", U("type", "Total"), U("key", "ENTER"), "settle",
            U("key", "ctrl+s"), "settle",
            U("rclick", form), "settle", U("click", "menu:SVN"), "settle", U("click", "menu:SVN/Refresh"), "settle",
            "png", pictures["modified"],
            U("rclick", form), "settle", U("click", "menu:SVN"), "settle", U("click", "menu:SVN/Commit"), "settle",
            "rect", "dialog:title", U("click", "dialog:21017"), U("type", MESSAGE), U("click", "dialog:1"), "settle",
            "rect", "dialog:title", "wait", committed, "settle", U("click", "dialog:1"), "settle",
            "png", pictures["committed"],
            U("rclick", form), "settle", U("click", "menu:SVN"), "settle", U("click", "menu:SVN/Show Log"), "settle",
            "run", "500", "settle", "rect", "dialog:title", "dialogpng", log_picture, U("click", "dialog:1"), "settle"]

    def find_steps(self, working_copy):
        return self.opening(working_copy) + [
            U("click", "menu:Edit"), "settle", U("click", "menu:Edit/Find in Files"), "settle", "rect", "dialog:title",
            U("type", "Button00_onclick"), U("click", "dialog:1016"), "settle", "lines", "3906"]

    def rename_steps(self, working_copy, picture):
        """The type definition's Button renamed MyButton, the rename
        window's Rename, Save All."""
        return self.opening(working_copy) + [
            "open", self.form(working_copy), "settle",
            U("dblclick", "tree:Project 'App1'/TypeDefinition"), "settle", "rect", "dialog:title",
            U("click", "dialog:grid#1,2"), "settle", U("key", "F2"), "settle", U("key", "ctrl+a"),
            U("type", "MyButton"), U("key", "ENTER"), "settle", U("click", "dialog:1"), "settle",
            "rect", "dialog:title", "run", "500", "settle", "dialogpng", picture, U("click", "dialog:1297"),
            "settle", "command", "32774", "settle"]

    OPTIONS = [U("click", "menu:Tools"), "settle", U("click", "menu:Tools/Options..."), "settle", "rect", "dialog:title"]

    def options_steps(self, working_copy):
        return self.opening(working_copy) + self.OPTIONS + [
            U("click", "dialog:1039"), U("key", "ctrl+a"), U("type", "8"), "settle", U("click", "dialog:1089"),
            "settle"]

    def options_again_steps(self, working_copy, picture):
        return self.opening(working_copy) + self.OPTIONS + ["dialogpng", picture, U("click", "dialog:1089"),
                                                            "settle"]

    def prepare_subversion(self, save_login):
        """App1 imported into a repository made here and checked out in a
        second folder; SVN made the IDE's tool, its login saved as the
        adaptor saves one. The repository's URL and the working copy."""
        repo = self.path("repo")
        subprocess.run(["svnadmin", "create", repo], check=True)
        url = "file://" + repo
        svn("import", "-q", "-m", "App1: import", self.location, url + "/App1")
        working_copy = self.path("wc", "App1")
        svn("checkout", "-q", url + "/App1", working_copy)
        config = os.path.join(self.home, "config", "lumetra", "14", "lumetra_configure.xml")
        with open(config) as file:
            text = file.read()
        if '<SourceControl type=""/>' not in text:
            raise AssertionError("no empty source-control tool in " + config)
        with open(config, "w") as file:
            file.write(text.replace('<SourceControl type=""/>', SVN_CONFIGURED))
        subprocess.run([save_login, url, "tester", "s3cret word"], env=self.env, check=True)
        return url, working_copy

    # ---- what the runtime did ------------------------------------------------------------------

    def said(self):
        try:
            with open(self.runtime_log) as log:
                return log.read()
        except OSError:
            return ""

    def runtimes(self):
        """The runtimes the IDE started (lumetra_driver under the script)."""
        found = []
        for pid in os.listdir("/proc"):
            if not pid.isdigit():
                continue
            try:
                with open("/proc/%s/comm" % pid) as f:
                    if not f.read().strip().startswith("lumetra"):
                        continue
                with open("/proc/%s/cmdline" % pid, "rb") as f:
                    if self.folder.encode() in f.read():
                        found.append(pid)
            except OSError:
                pass
        return found


class DebugSignals:
    """Tells the driver, by files, how the debugged run goes: "stopped"
    once the runtime clicked the Button (and a moment passed for the stop
    to reach the IDE), "continued" once the handler's trace came, "ended"
    once the runtime is gone. Whether the trace was there before the
    continue is kept."""

    def __init__(self, day, stop_picture, on_stop=None):
        self.day, self.stop_picture, self.on_stop = day, stop_picture, on_stop
        self.marks = {name: day.path(name) for name in ("stopped", "continued", "ended")}
        self.trace_at_stop = None
        self.done = threading.Event()
        self.thread = threading.Thread(target=self.watch, daemon=True)
        self.thread.start()

    def watch(self):
        day = self.day
        if wait_until(lambda: "clicked:" in day.said() or self.done.is_set(), 180):
            time.sleep(1.5)
            if self.on_stop:
                self.on_stop()
        open(self.marks["stopped"], "w").close()
        wait_until(lambda: os.path.exists(self.stop_picture) or self.done.is_set(), 180)
        self.trace_at_stop = "total 42" in day.said()
        wait_until(lambda: "total 42" in day.said() or self.done.is_set(), 180)
        open(self.marks["continued"], "w").close()
        wait_until(lambda: not day.runtimes() or self.done.is_set(), 180)
        open(self.marks["ended"], "w").close()

    def stop(self):
        self.done.set()
        self.thread.join(30)


def serve(folder):
    """A loopback HTTP server over folder on a free port: the process, its
    address and the file its requests are logged to."""
    log_path = os.path.join(os.path.dirname(folder), "http.log")
    for _ in range(5):
        port = free_port()
        log = open(log_path, "w")
        server = subprocess.Popen([sys.executable, "-m", "http.server", "--bind", "127.0.0.1", str(port),
                                   "--directory", folder], stdout=log, stderr=log)
        log.close()
        if wait_until(lambda: accepts(port) or server.poll() is not None, 20) and server.poll() is None:
            return server, "http://127.0.0.1:%d" % port, log_path
        stop(server)
    raise RuntimeError("the HTTP server did not start")


def stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def deployed_when(drive, *files):
    """A check that holds once every file exists and the driver has no
    child left (the generator and the compressor are done)."""
    return lambda: all(os.path.exists(f) for f in files) and not children(drive.pid)


def files(folder):
    """Every file under folder by its path in it, with its bytes."""
    found = {}
    for root, _, names in os.walk(folder):
        if ".svn" in root.split(os.sep):
            continue
        for name in names:
            with open(os.path.join(root, name), "rb") as f:
                found[os.path.relpath(os.path.join(root, name), folder)] = f.read()
    return found


def colours_left_of(picture, origin, rect):
    """The colours of the 20 pixels left of a tree item's text: its status
    icon."""
    width, height, size, rows = viewpictures.read_png(picture)
    left, top, bottom = rect[0] - origin[0], rect[1] - origin[1], rect[3] - origin[1]
    found = set()
    for y in range(max(top, 0), min(bottom, height)):
        for x in range(max(left - 20, 0), min(left, width)):
            found.add(tuple(rows[y][x * size:x * size + 3]))
    return found
