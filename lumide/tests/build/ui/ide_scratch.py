"""What the build windows' IDE tests share: a scratch copy of the orders
sample with a home, runtime folder and environment of its own for the
headless driver, the driver's children (the generator it started), and
pictures compared with the committed ones."""
import os
import shutil
import tempfile


def children(pid):
    found = []
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/children") as listed:
                found += listed.read().split()
        except OSError:
            pass
    return found


class Scratch:
    def __init__(self, sample, prefix):
        self.folder = tempfile.mkdtemp(prefix=prefix)
        self.app = os.path.join(self.folder, "app")
        shutil.copytree(sample, self.app)
        self.home = os.path.join(self.folder, "home")
        runtime = os.path.join(self.folder, "run")
        os.makedirs(self.home)
        os.makedirs(runtime, mode=0o700)
        # The report socket lives in the runtime folder: without one the
        # generator's records reach no one.
        self.env = dict(os.environ, HOME=self.home, XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                        XDG_DATA_HOME=os.path.join(self.home, ".local/share"), XDG_RUNTIME_DIR=runtime,
                        ASAN_OPTIONS="detect_leaks=0", LUM_WINDOW_BACKEND="headless")
        self.project = os.path.join(self.app, "start.jadl")
        self.output = os.path.join(self.home, "Documents/lumetra/outputs/start")

    def remove(self):
        shutil.rmtree(self.folder, ignore_errors=True)


def same_picture(test, made, expected, update):
    """The picture made equals the committed one, byte for byte (update
    writes it anew: look at it before committing)."""
    if update:
        shutil.copy(made, expected)
    with open(made, "rb") as a, open(expected, "rb") as b:
        test.assertTrue(a.read() == b.read(), "%s differs from %s" % (made, expected))
