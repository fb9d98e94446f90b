#!/usr/bin/env python3
"""The orders sample end to end, as a user runs it: the server on a scratch
database, the engine through a scripted host (orders_drive), input given as
a user gives it. The user changes the first order (types into the customer
edit, clears the check box, picks another category in the combo), opens the
tab's second page and saves. The server must receive exactly the update
the model below expects, SQLite must hold it afterwards, and a second run
must show it. Pictures of the main frame are compared with the references
in reference/, pixel for pixel.

On the headless back end the input goes in through the host face; on the
GTK back end (under an X server: xvfb-run) as real X input through xdotool,
and the picture must equal the headless one.

    test_e2e.py DRIVE            DRIVE: the orders_drive program

LUM_UPDATE_REFERENCES=1 writes the references anew from this run (look at
them before committing them). The references are drawn with the bundled
font set (FONTCONFIG_FILE=lumcore/tests/fonts/fonts.conf, which CTest sets).
"""
import os
import re
import shutil
import sqlite3
import struct
import subprocess
import sys
import tempfile
import time
import unittest
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLE = os.path.dirname(HERE)
SERVER = os.path.join(SAMPLE, "server.py")
REFERENCES = os.path.join(HERE, "reference")
DRIVE = None

FIRST_ORDER = 2000
TYPED = " Ltd"
COLUMNS = [("order_id", "INT", 255), ("customer", "STRING", 40), ("product", "STRING", 40),
           ("category", "STRING", 2), ("quantity", "INT", 255), ("amount", "FLOAT", 255),
           ("order_date", "DATE", 255), ("priority", "STRING", 1), ("paid", "INT", 255),
           ("note", "STRING", 200)]

# What the user does, as the scripted host's steps. The tab's "Help" button
# is the second of its strip: a point inside it, from the tab's corner.
EDIT_STEPS = [
    "click", "entry.form.divOrder.edtCustomer", "key", "END", "type", TYPED,
    "click", "entry.form.divOrder.chkPaid",
    "click", "entry.form.divOrder.cboCategory", "key", "DOWN", "key", "ENTER",
]
TAB_STEPS = ["click", "entry.form.tabSide@158,10", "wait", "entry.form.tabSide.tabindex=1"]
# The save's callback asks for the list again: the picture waits for it.
SAVE_STEPS = ["click", "entry.form.btnSave", "wait", "entry.form.saved=0|SUCCESS", "settle"]
READS = ["read", "entry.form.divOrder.edtCustomer.value", "read", "entry.form.divOrder.chkPaid.value",
         "read", "entry.form.divOrder.cboCategory.value", "read", "entry.form.tabSide.tabindex"]


def xml_text(value):
    """A cell's text as the engine's XML writer escapes it."""
    out = []
    for c in value:
        out.append({"&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;", "'": "&apos;",
                    " ": "&#32;"}.get(c, c))
    return "".join(out)


def cell(value):
    if isinstance(value, float):
        return ("%.2f" % value).rstrip("0").rstrip(".")
    return str(value)


def update_body(old, new):
    """The XML body the engine sends for one updated row: the row's cells
    (an empty text left out, as the edit bound to it gives it back
    undefined), then the original's (an empty text written empty)."""
    crlf = "\r\n"
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<Root>", "\t<Parameters>", "\t</Parameters>",
             '\t<Dataset id="orders">', "\t\t<ColumnInfo>"]
    lines += ['\t\t\t<Column id="%s" type="%s" size="%d"/>' % column for column in COLUMNS]
    lines += ["\t\t</ColumnInfo>", "\t\t<Rows>", '\t\t\t<Row type="update">']
    for (name, _, _), value in zip(COLUMNS, new):
        if cell(value) != "":
            lines.append('\t\t\t\t<Col id="%s">%s</Col>' % (name, xml_text(cell(value))))
    lines.append("\t\t\t\t<OrgRow>")
    for (name, _, _), value in zip(COLUMNS, old):
        text = cell(value)
        lines.append('\t\t\t\t\t<Col id="%s">%s</Col>' % (name, xml_text(text)) if text
                     else '\t\t\t\t\t<Col id="%s"/>' % name)
    lines += ["\t\t\t\t</OrgRow>", "\t\t\t</Row>", "\t\t</Rows>", "\t</Dataset>", "</Root>"]
    return (crlf.join(lines) + crlf).encode("utf-8")


def read_bytes(path):
    with open(path, "rb") as file:
        return file.read()


def order(database, order_id):
    connection = sqlite3.connect(database)
    try:
        return connection.execute("SELECT * FROM orders WHERE order_id = ?", (order_id,)).fetchone()
    finally:
        connection.close()


def png_pixels(data):
    """Width, height and RGB rows of a PNG the engine wrote (8-bit RGB,
    unfiltered rows, as its encoder always writes them)."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    at, idat, width, height = 8, b"", 0, 0
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height = struct.unpack(">II", body[:8])
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    raw = zlib.decompress(idat)
    stride = 1 + width * 3
    return width, height, [raw[row * stride + 1:(row + 1) * stride] for row in range(height)]


def differing_pixels(a, b):
    wa, ha, ra = png_pixels(a)
    wb, hb, rb = png_pixels(b)
    if (wa, ha) != (wb, hb):
        return "sizes differ: %dx%d and %dx%d" % (wa, ha, wb, hb)
    count = 0
    for row_a, row_b in zip(ra, rb):
        if row_a != row_b:
            count += sum(1 for k in range(0, len(row_a), 3) if row_a[k:k + 3] != row_b[k:k + 3])
    return "%d pixels differ" % count


class Server:
    def __init__(self, folder, database):
        self.record = os.path.join(folder, "record")
        self.log = open(os.path.join(folder, "server.log"), "w+")
        self.process = subprocess.Popen([sys.executable, SERVER, "--port", "0", "--db", database,
                                         "--record", self.record], stdout=subprocess.PIPE, stderr=self.log)
        line = self.process.stdout.readline().decode()
        match = re.fullmatch(r"READY (http://127\.0\.0\.1:[0-9]+/)\n", line)
        if not match:
            self.stop()
            raise AssertionError("the server did not start: %r" % line)
        self.base = match.group(1)

    def bodies(self, service):
        names = sorted(n for n in os.listdir(self.record) if n.endswith("-%s.body" % service)) \
            if os.path.isdir(self.record) else []
        return [read_bytes(os.path.join(self.record, n)) for n in names]

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(10)
        self.process.stdout.close()
        self.log.close()


def drive(definition, steps, backend=None, timeout=120):
    command = [DRIVE] + (["--backend", backend] if backend else []) + [definition] + steps
    done = subprocess.run(command, capture_output=True, text=True, timeout=timeout)
    return done.returncode, done.stdout, done.stderr


def reads(stdout):
    return dict(line.split("=", 1) for line in stdout.splitlines() if "=" in line and not line.startswith("png:"))


class OrdersEndToEnd(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="lum-orders-")
        self.database = os.path.join(self.folder, "orders.sqlite")
        self.server = Server(self.folder, self.database)
        self.definition = self.server.base + "app/start.jadl"

    def tearDown(self):
        self.server.stop()
        shutil.rmtree(self.folder, ignore_errors=True)

    def expected_change(self):
        old = order(self.database, FIRST_ORDER)
        new = list(old)
        new[1] = old[1] + TYPED
        new[3] = "SW"  # the combo's next item after Hardware
        new[8] = 1 - old[8]
        new[9] = ""
        self.assertEqual(old[3], "HW", "the first order's category is the combo's first item")
        return old, tuple(new)

    def compare_with_reference(self, name, picture):
        reference = os.path.join(REFERENCES, name)
        data = read_bytes(picture)
        if os.environ.get("LUM_UPDATE_REFERENCES") == "1":
            os.makedirs(REFERENCES, exist_ok=True)
            shutil.copyfile(picture, reference)
            return
        self.assertTrue(os.path.exists(reference), "no reference picture %s" % reference)
        expected = read_bytes(reference)
        if data != expected:
            kept = os.path.join(tempfile.gettempdir(), "lum-orders-" + name)
            shutil.copyfile(picture, kept)
            self.fail("%s differs from its reference (%s); this run's picture: %s" %
                      (name, differing_pixels(data, expected), kept))

    def check_saved(self, old, new):
        self.assertEqual(self.server.bodies("orders_save"), [update_body(old, new)])
        stored = order(self.database, FIRST_ORDER)
        self.assertEqual(stored[:9], new[:9])

    def test_headless_edit_save_and_see_it_again(self):
        shots = os.path.join(self.folder, "shots")
        old, new = self.expected_change()
        status, out, err = drive(self.definition, ["settle", "png", shots + "/start"] + EDIT_STEPS + TAB_STEPS +
                                 READS + SAVE_STEPS + ["png", shots + "/saved"])
        self.assertEqual(status, 0, err)
        self.assertEqual(reads(out), {"entry.form.divOrder.edtCustomer.value": new[1],
                                      "entry.form.divOrder.chkPaid.value": str(new[8]),
                                      "entry.form.divOrder.cboCategory.value": "SW",
                                      "entry.form.tabSide.tabindex": "1"})
        self.check_saved(old, new)
        self.compare_with_reference("start.png", shots + "/start/mainframe.png")
        self.compare_with_reference("saved.png", shots + "/saved/mainframe.png")

        # A second run loads the saved order back: the entry shows it and
        # so does the grid's first row.
        status, out, err = drive(self.definition, ["settle", "read", "entry.form.divOrder.edtCustomer.value",
                                                   "png", shots + "/again"])
        self.assertEqual(status, 0, err)
        self.assertEqual(reads(out)["entry.form.divOrder.edtCustomer.value"], new[1])
        self.compare_with_reference("again.png", shots + "/again/mainframe.png")

    @unittest.skipUnless(os.environ.get("DISPLAY") and shutil.which("xdotool"),
                         "needs an X display and xdotool (scripts/test.sh runs it under xvfb-run)")
    def test_gtk_real_input_gives_the_headless_picture(self):
        shots = os.path.join(self.folder, "gtk")
        old, new = self.expected_change()
        paths = ["entry.form.divOrder.edtCustomer", "entry.form.divOrder.chkPaid",
                 "entry.form.divOrder.cboCategory", "entry.form.tabSide", "entry.form.btnSave"]
        steps = ["settle"] + sum((["rect", p] for p in paths), []) + ["run", "300"] + \
            ["wait", "entry.form.saved=0|SUCCESS", "settle"] + READS + ["png", shots]
        process = subprocess.Popen([DRIVE, "--backend", "gtk", self.definition] + steps,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        rects = {}
        deadline = time.monotonic() + 60
        while len(rects) < len(paths) and time.monotonic() < deadline:
            line = process.stdout.readline()
            if not line:
                break
            name, _, value = line.strip().partition("=")
            if name in paths:
                rects[name] = [int(v) for v in value.split(",")]
        if len(rects) < len(paths):
            process.kill()
            self.fail("the window never showed its components: %s" % process.stderr.read())

        def centre(name, dx=None, dy=None):
            left, top, right, bottom = rects[name]
            return (left + dx if dx is not None else (left + right) // 2,
                    top + dy if dy is not None else (top + bottom) // 2)

        def xdotool(*arguments):
            subprocess.run(["xdotool"] + [str(a) for a in arguments], check=True, timeout=30)
            time.sleep(0.3)

        def click(point):
            xdotool("mousemove", *point)
            xdotool("click", "1")

        click(centre(paths[0]))
        xdotool("key", "End")
        xdotool("type", "--delay", "50", TYPED)
        click(centre(paths[1]))
        click(centre(paths[2]))
        xdotool("key", "Down")
        xdotool("key", "Return")
        click(centre(paths[3], 158, 10))
        time.sleep(0.5)
        click(centre(paths[4]))
        try:
            out, err = process.communicate(timeout=60)
        except subprocess.TimeoutExpired:
            process.kill()
            out, err = process.communicate()
        self.assertEqual(process.returncode, 0, "the input never arrived: " + err)
        self.assertEqual(reads(out)["entry.form.divOrder.edtCustomer.value"], new[1])
        self.check_saved(old, new)
        self.compare_with_reference("saved.png", shots + "/mainframe.png")


if __name__ == "__main__":
    DRIVE = os.path.abspath(sys.argv.pop(1))
    unittest.main()
