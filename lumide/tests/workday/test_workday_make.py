#!/usr/bin/env python3
"""A new application made in the IDE from nothing to its first run,
headless, by the user's mouse and keys (lumide_drive): the road of
workday.py, from the New Project wizard to QuickView on the form.

The IDE starts with no project. Along the road the form after placing
its components and the CSS view's preview with the Button's new colour
are pictured; Build > Generate Application writes the application; the
runtime QuickView starts is read from the IDE's children and its
arguments run under the runtime's picture-taking driver: its main window
shows the form as designed, the Button in the sheet's colour. Each
picture equals its committed reference (reference/*.png), and every file
the IDE saved equals reference/App1/ byte for byte. The project opened
again shows its Grid in the explorer with the grid's properties.

    test_workday_make.py LUMIDE_DRIVE LUMETRA_DRIVER

The pictures are drawn with the bundled font set (FONTCONFIG_FILE, which
CTest sets); LUM_UPDATE_REFERENCES=1 writes the references anew from this
run (look at them before committing them).
"""
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import workday  # noqa: E402

DRIVE = LUMETRA_DRIVER = None
# The CSS view's preview window (CssViewLayout's preview size).
PREVIEW_SIZE = (294, 191)


class Road:
    """One run of the road under the driver with its generate and
    QuickView ends: the driver's output, the runtime's arguments and its
    picture."""

    def __init__(self, test, folder, backend_steps=(), env=None):
        self.test = test
        self.folder = folder
        self.location = os.path.join(folder, "App1")
        self.home = os.path.join(folder, "home")
        self.env = env if env is not None else workday.environment(self.home)
        self.pictures = {name: os.path.join(folder, name + ".png") for name in ("placed", "css", "quickview")}
        self.backend_steps = list(backend_steps)

    def run(self):
        generated, seen = os.path.join(self.folder, "generated"), os.path.join(self.folder, "seen")
        # The host says where it is before it generates and waits.
        steps = (self.backend_steps + workday.road(self.location, self.pictures) +
                 ["title", "wait", os.path.join(self.folder, "cleared")] + workday.GENERATE +
                 ["wait", generated, "settle", "output"] + workday.QUICK_VIEW + ["wait", seen, "settle", "quit"])
        host = subprocess.Popen([DRIVE] + steps, cwd=self.folder, env=self.env, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, text=True)
        lines = []
        reader = threading.Thread(target=lambda: lines.extend(host.stdout), daemon=True)
        reader.start()
        start = os.path.join(workday.output_folder(self.home), "start.json")
        runtime = None
        try:
            deadline = time.monotonic() + 300
            # Once the road is done (its title printed) and the generation
            # Save All started is over, the start file goes: Generate
            # writes it anew.
            while host.poll() is None and time.monotonic() < deadline and \
                    not any(line.startswith("title=") for line in lines):
                time.sleep(0.05)
            while host.poll() is None and time.monotonic() < deadline and workday.children(host.pid):
                time.sleep(0.05)
            if os.path.exists(start):
                os.remove(start)
            open(os.path.join(self.folder, "cleared"), "w").close()
            while host.poll() is None and time.monotonic() < deadline and \
                    not workday.generator_done(host.pid, start):
                time.sleep(0.05)
            open(generated, "w").close()
            while host.poll() is None and time.monotonic() < deadline and runtime is None:
                # Looked for often: headless, the runtime ends once its
                # form is drawn and nothing more can come in.
                runtime = workday.runtime_below(host.pid)
                time.sleep(0.005)
            if runtime is not None:
                try:
                    os.kill(runtime[0], 9)
                except ProcessLookupError:
                    pass  # a headless runtime with nothing to wait for ends by itself
                # The same start under the picture-taking driver, while the
                # IDE that asked for it still runs.
                self.said = workday.run_picture(LUMETRA_DRIVER, runtime[1], self.pictures["quickview"], self.folder,
                                                self.env)
            open(seen, "w").close()
            host.wait(180)
            reader.join(30)
            err = host.stderr.read()
        finally:
            if host.poll() is None:
                host.kill()
                host.wait()
        host.stdout.close()
        host.stderr.close()
        out = "".join(lines)
        self.test.assertEqual(host.returncode, 0, out[-3000:] + err[-3000:])
        self.test.assertIsNotNone(runtime, out[-3000:])
        self.output, self.arguments = out, runtime[1]
        return self


class NewApplicationByTheDriver(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="lumide-workday-make-")

    def tearDown(self):
        shutil.rmtree(self.scratch, ignore_errors=True)

    def test_from_the_wizard_to_quick_view(self):
        road = Road(self, self.scratch).run()
        out = road.output
        # Each dialog of the road showed, and no box asked anything.
        titles = [line[len("dialog:title="):] for line in out.splitlines()
                  if line.startswith("dialog:title=") and line.count(",") != 3]
        self.assertEqual(titles, ["Contents Editor", "Grid Contents Editor", "Create a new Cascading Style Sheet (.css)",
                                  "New Selector", "Edit TypeDefinition"])
        self.assertNotIn("box:", out)
        self.assertRegex(out, r"output: lumetra generator \(\d+\): ====== Generate ADL \[App1\] : Success \d+, "
                              r"Fail 0, Copy \d+ ======\n")
        # QuickView starts the runtime on the form, by its service.
        output = workday.output_folder(road.home)
        self.assertEqual(road.arguments[:6], ["-VQ", "true", "-S", "file://%s/start.json" % output, "-i",
                                              "Base::Form0.jfdl"])
        self.assertTrue(os.path.isfile(os.path.join(output, "Base", "Form0.jfdl.js")))
        self.assertNotIn("Uncaught", road.said, road.said)

        # The files as saved.
        made = workday.saved(road.location)
        fixture = os.path.join(workday.REFERENCES, "App1")
        if os.environ.get("LUM_UPDATE_REFERENCES") == "1":
            for name, data in made.items():
                os.makedirs(os.path.dirname(os.path.join(fixture, name)), exist_ok=True)
                with open(os.path.join(fixture, name), "wb") as f:
                    f.write(data)
        for name in workday.SAVED:
            with open(os.path.join(fixture, name), "rb") as f:
                self.assertEqual(made[name], f.read(), name)
        # What each editor wrote, in its own words.
        form = made["Base/Form0.jfdl"]
        for text in (b'<Col id="datacolumn">South</Col>', b'binddataset="Dataset0"', b'<Cell col="1" text="bind:amount"/>',
                     b'<Row size="24" band="summ"/>', b'<Cell text="Total"/>'):
            self.assertIn(text, form)
        self.assertIn(b'<Column id="amount" type="STRING" size="256"/>', made["globalvars.xml"])
        self.assertIn(b'<Service prefixid="Pages" type="form" url="./Pages/"/>', made["default_typedef.xml"])
        self.assertIn(b'<Style url="Base::look.css"/>', made["App1.jadl"])
        self.assertIn(b"\tbackground\t: #c04040ff ;\n", made["Base/look.css"])

        # The pictures: the form after placing (the canvas), the preview
        # with the Button's colour, the run.
        canvas = workday.rect_of(out, "canvas")
        placed = os.path.join(self.scratch, "placed-canvas.png")
        workday.crop(road.pictures["placed"], canvas, placed)
        workday.same_picture(self, placed, "placed.png")
        corner = workday.rect_of(out, "preview@0,0")
        preview = os.path.join(self.scratch, "css-preview.png")
        workday.crop(road.pictures["css"], (corner[0], corner[1], corner[0] + PREVIEW_SIZE[0],
                                            corner[1] + PREVIEW_SIZE[1]), preview)
        workday.same_picture(self, preview, "css-preview.png")
        workday.same_picture(self, road.pictures["quickview"], "quickview.png")

        # Opened again, the form's Grid is in the explorer and a click on
        # it shows the grid's own rows.
        run = subprocess.run([DRIVE] + workday.START +
                             ["open", os.path.join(road.location, "App1.jprj"), "settle",
                              "dblclick", "tree:Base/Form0", "settle", "rect", "tree:Base/Form0/Layout/Grid00",
                              "click", "form@600,600", "settle", "click", "Grid00", "settle",
                              "rect", "property:binddataset", "quit"],
                             cwd=self.scratch, env=road.env, capture_output=True, text=True, timeout=240)
        self.assertEqual(run.returncode, 0, run.stdout[-2000:] + run.stderr[-2000:])


class DropAndClick(unittest.TestCase):
    def test_a_click_after_a_drop_from_the_toolbox_selects(self):
        # The press on the toolbox item chose the Button's tool; after the
        # drop a click on the form places nothing more.
        scratch = tempfile.mkdtemp(prefix="lumide-workday-drop-")
        self.addCleanup(shutil.rmtree, scratch, True)
        location = os.path.join(scratch, "App1")
        run = subprocess.run([DRIVE] + workday.START + workday.wizard(location) + workday.NEW_FORM + workday.TOOLBOX +
                             ["drag", "toolbox:Button", "form@40,40", "settle", "click", "form@300,300", "settle",
                              "click", "form@4,4", "key", "ctrl+s", "settle", "quit"],
                             cwd=scratch, env=workday.environment(os.path.join(scratch, "home")),
                             capture_output=True, text=True, timeout=240)
        self.assertEqual(run.returncode, 0, run.stdout[-2000:] + run.stderr[-2000:])
        with open(os.path.join(location, "Base", "Form0.jfdl"), "rb") as f:
            self.assertEqual(f.read().count(b"<Button "), 1)


if __name__ == "__main__":
    DRIVE, LUMETRA_DRIVER = (os.path.abspath(a) for a in sys.argv[1:3])
    del sys.argv[1:3]
    unittest.main()
