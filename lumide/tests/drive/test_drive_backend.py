"""lumide_drive asked for the GTK back end where the window layer cannot
load it (its module is not beside the platform library), or where there
is no display, ends with a clear reason and status 1, instead of running
the script headless or unseen.

    test_drive_backend.py LUMIDE_DRIVE PLATFORM_LIBRARY
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

DRIVE = PLATFORM = None


class GtkBackendMissing(unittest.TestCase):
    def test_a_missing_gtk_module_fails_the_run(self):
        folder = tempfile.mkdtemp(prefix="lum-drive-nogtk-")
        try:
            # The window layer looks for its GTK module beside the platform
            # library; a copy of that library alone, found first, has none.
            shutil.copy(PLATFORM, folder)
            env = dict(os.environ, LD_LIBRARY_PATH=folder, ASAN_OPTIONS="detect_leaks=0")
            env.pop("LUM_WINDOW_BACKEND", None)
            run = subprocess.run([DRIVE, "--backend", "gtk", "settle"], cwd=folder, env=env,
                                 capture_output=True, text=True, timeout=120)
        finally:
            shutil.rmtree(folder, ignore_errors=True)
        self.assertEqual(run.returncode, 1, run.stderr)
        self.assertIn("lumide_drive: the GTK back end could not be loaded (module liblumwindowgtk.so missing "
                      "or failing in " + folder + "); not running headless in its place\n", run.stderr)

    def test_no_display_fails_the_run(self):
        env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "LUM_WINDOW_BACKEND"):
            env.pop(name, None)
        run = subprocess.run([DRIVE, "--backend", "gtk", "settle"], env=env, capture_output=True, text=True,
                             timeout=120)
        self.assertEqual(run.returncode, 1, run.stderr)
        self.assertIn("lumide_drive: the GTK back end has no display (DISPLAY and WAYLAND_DISPLAY are unset); "
                      "not running unseen\n", run.stderr)


if __name__ == "__main__":
    DRIVE, PLATFORM = (os.path.abspath(a) for a in sys.argv[1:3])
    del sys.argv[1:3]
    unittest.main()
