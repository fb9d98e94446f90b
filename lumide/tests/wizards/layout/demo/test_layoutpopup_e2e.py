#!/usr/bin/env python3
"""The Add Layout popup (lumide_layoutpopup_demo) on the GTK back end,
under an X server (xvfb-run), driven with real X input through xdotool,
as LayoutPopupsTest.cpp drives it headless: the popup as shown must equal
the headless picture pixel for pixel; the proposed name, fully selected,
is replaced by typing and OK writes the element; a second run ends with
Escape, which takes the element out again.

    test_layoutpopup_e2e.py PROGRAM REFERENCE.png

The reference is drawn with the bundled font set
(FONTCONFIG_FILE=lumcore/tests/fonts/fonts.conf, which CTest sets).
"""
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "base", "demo"))
import test_wizard_e2e as wizard_e2e  # noqa: E402  (the program runner and the picture helpers)

PROGRAM = None
REFERENCE = None


class Popup(wizard_e2e.Program):
    def __init__(self, snapshot):
        super().__init__([PROGRAM, snapshot], dict(os.environ, LUM_WINDOW_BACKEND="gtk"))


class LayoutPopupEndToEnd(unittest.TestCase):
    def run_popup(self, steps):
        folder = tempfile.mkdtemp(prefix="lum-layoutpopup-")
        popup = Popup(os.path.join(folder, "popup.png"))
        try:
            # The pointer on the name field: keys go there without a
            # window manager, and the field holds the focus.
            wizard_e2e.xdotool("mousemove", *popup.centre("name"))
            steps(popup, folder)
            element = popup.wait_for(lambda l: l.startswith("element "))
            result = popup.wait_for(lambda l: l.startswith("result "))
        finally:
            errors = popup.stop()
            shutil.rmtree(folder, ignore_errors=True)
        self.assertEqual(popup.process.returncode, 0, errors)
        return element, result

    @unittest.skipUnless(os.environ.get("DISPLAY") and shutil.which("xdotool"),
                         "needs an X display and xdotool (scripts/test.sh runs it under xvfb-run)")
    def test_gtk_real_input_adds_a_layout_or_cancels_as_headless(self):
        def shoot_type_and_ok(popup, folder):
            popup.centre("ok")
            wizard_e2e.xdotool("key", "F12")
            line = popup.wait_for(lambda l: l.startswith("snapshot "))
            self.assertTrue(line.startswith("snapshot written"), line)
            picture = wizard_e2e.read_bytes(os.path.join(folder, "popup.png"))
            expected = wizard_e2e.read_bytes(REFERENCE)
            if picture != expected:
                kept = os.path.join(tempfile.gettempdir(), "lum-layoutpopup-gtk.png")
                shutil.copyfile(os.path.join(folder, "popup.png"), kept)
                self.fail("the popup differs from the headless picture (%s); this run's: %s" %
                          (wizard_e2e.differing_pixels(picture, expected), kept))
            wizard_e2e.xdotool("type", "--delay", "50", "Phone")
            wizard_e2e.click(popup.centre("ok"))

        element, result = self.run_popup(shoot_type_and_ok)
        self.assertEqual(element, 'element <Layout name="Phone" screenid="" width="800" height="600"/>')
        self.assertEqual(result, "result 1")

        def escape(popup, folder):
            popup.centre("cancel")
            wizard_e2e.xdotool("key", "Escape")

        element, result = self.run_popup(escape)
        self.assertEqual(element, "element removed")
        self.assertEqual(result, "result 2")


if __name__ == "__main__":
    REFERENCE = os.path.abspath(sys.argv.pop(2))
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main()
