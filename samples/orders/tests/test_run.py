#!/usr/bin/python3
"""Tests of run.sh with a stand-in for lumrun: the options it hands on
and the address it gives, lumrun's exit status passed back, the server
stopped and the scratch folder gone afterwards (on Ctrl-C too), and a
database named by --db kept for the next run, and --app serving another
copy of the application."""

import json
import os
import shutil
import signal
import socket
import sqlite3
import subprocess
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
RUN = os.path.join(os.path.dirname(HERE), "run.sh")

# Notes its arguments and what the server answered, then does what
# FAKE_MODE says: "exit" ends with status 7, "save" adds an order first,
# "wait" waits to be interrupted.
FAKE_LUMRUN = r"""#!/usr/bin/python3
import json, os, sys, time, urllib.request
url = sys.argv[-1]
base = url[:url.index("app/")]
with urllib.request.urlopen(base + "svc/orders_list", timeout=10) as answer:
    listed = answer.read()
with urllib.request.urlopen(url, timeout=10) as answer:
    start = answer.read()
mode = os.environ["FAKE_MODE"]
if mode == "save":
    body = (b'<?xml version="1.0" encoding="utf-8"?>\r\n<Root>\r\n\t<Dataset id="orders">\r\n\t\t<ColumnInfo>\r\n'
            + b"".join(b'\t\t\t<Column id="%s" type="%s"/>\r\n' % c for c in (
                (b"customer", b"STRING"), (b"product", b"STRING"), (b"category", b"STRING"),
                (b"quantity", b"INT"), (b"amount", b"FLOAT"), (b"order_date", b"DATE"),
                (b"priority", b"STRING"), (b"paid", b"INT")))
            + b'\t\t</ColumnInfo>\r\n\t\t<Rows>\r\n\t\t\t<Row type="insert">\r\n'
            + b'<Col id="customer">Fourth Coffee</Col><Col id="product">Backup Agent</Col><Col id="category">SW</Col>'
            + b'<Col id="quantity">1</Col><Col id="amount">59</Col><Col id="order_date">20260704</Col>'
            + b'<Col id="priority">N</Col><Col id="paid">0</Col>\r\n'
            + b'\t\t\t</Row>\r\n\t\t</Rows>\r\n\t</Dataset>\r\n</Root>\r\n')
    with urllib.request.urlopen(urllib.request.Request(base + "svc/orders_save", body), timeout=10) as answer:
        saved = answer.read().decode()
with open(os.environ["FAKE_NOTES"], "w") as notes:
    json.dump({"args": sys.argv[1:], "listed": listed.count(b"\x1eN\x1f"), "scratch": os.listdir(os.environ["TMPDIR"]),
               "start_tail": start[-40:].decode("utf-8", "replace"),
               "saved": saved if mode == "save" else None}, notes)
if mode == "wait":
    time.sleep(60)
sys.exit(7)
"""


def refused(port):
    try:
        socket.create_connection(("127.0.0.1", port), timeout=2).close()
        return False
    except ConnectionRefusedError:
        return True


class RunTest(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.TemporaryDirectory(prefix="orders-run-test-")
        self.addCleanup(scratch.cleanup)
        self.folder = scratch.name
        self.tmp = os.path.join(self.folder, "tmp")
        os.mkdir(self.tmp)
        self.fake = os.path.join(self.folder, "lumrun")
        with open(self.fake, "w") as out:
            out.write(FAKE_LUMRUN)
        os.chmod(self.fake, 0o755)
        self.notes = os.path.join(self.folder, "notes.json")

    def environment(self, mode, lumrun=None):
        return dict(os.environ, LUMRUN=lumrun or self.fake, FAKE_MODE=mode, FAKE_NOTES=self.notes, TMPDIR=self.tmp)

    def run_sh(self, mode, *arguments):
        return subprocess.run([RUN, *arguments], env=self.environment(mode), capture_output=True, timeout=60)

    def read_notes(self):
        with open(self.notes) as notes:
            return json.load(notes)

    def port_of(self, notes):
        return int(notes["args"][-1].split(":")[2].split("/")[0])

    def test_options_address_and_exit_status(self):
        done = self.run_sh("exit", "--gtk", "--png", "/tmp/shots", "--seconds", "5", "--stats")
        self.assertEqual(done.returncode, 7, done.stderr)
        notes = self.read_notes()
        port = self.port_of(notes)
        self.assertEqual(notes["args"], ["--backend", "gtk", "--png", "/tmp/shots", "--seconds", "5", "--stats",
                                         "http://127.0.0.1:%d/app/start.jadl" % port])
        self.assertEqual(notes["listed"], 2000 + 3)
        self.assertEqual(len(notes["scratch"]), 1)
        self.assertTrue(refused(port))
        self.assertEqual(os.listdir(self.tmp), [])

    def test_named_database_is_kept_for_the_next_run(self):
        database = os.path.join(self.folder, "kept.db")
        for run in range(2):
            with self.subTest(run=run):
                done = self.run_sh("save", "--db", database)
                self.assertEqual(done.returncode, 7, done.stderr)
                notes = self.read_notes()
                self.assertIn('<Parameter id="Applied" type="INT">1</Parameter>', notes["saved"])
                self.assertEqual(notes["listed"], 2000 + run + 3)
        connection = sqlite3.connect(database)
        self.assertEqual(connection.execute("SELECT COUNT(*) FROM orders").fetchone(), (2002,))
        connection.close()
        self.assertEqual(os.listdir(self.tmp), [])

    def test_ctrl_c_stops_the_server_and_cleans_up(self):
        process = subprocess.Popen([RUN], env=self.environment("wait"), stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, start_new_session=True)
        deadline = time.monotonic() + 30
        while not os.path.exists(self.notes) and time.monotonic() < deadline:
            time.sleep(0.05)
        time.sleep(0.2)
        # As the terminal does: the whole foreground group gets SIGINT.
        os.killpg(process.pid, signal.SIGINT)
        _, stderr = process.communicate(timeout=30)
        self.assertEqual(process.returncode, 130, stderr)
        self.assertTrue(refused(self.port_of(self.read_notes())))
        self.assertEqual(os.listdir(self.tmp), [])

    def test_app_serves_and_runs_another_copy(self):
        copy = os.path.join(self.folder, "copy")
        shutil.copytree(os.path.join(os.path.dirname(HERE), "app"), copy)
        with open(os.path.join(copy, "start.jadl"), "a", encoding="utf-8") as start:
            start.write("<!-- the designed copy -->\n")
        done = self.run_sh("exit", "--app", copy)
        self.assertEqual(done.returncode, 7, done.stderr)
        self.assertIn("<!-- the designed copy -->", self.read_notes()["start_tail"])
        missing = self.run_sh("exit", "--app", os.path.join(self.folder, "none"))
        self.assertEqual(missing.returncode, 2)
        self.assertIn(b"holds no start.jadl", missing.stderr)
        self.assertEqual(os.listdir(self.tmp), [])

    def test_missing_lumrun_is_named(self):
        done = subprocess.run([RUN], env=self.environment("exit", os.path.join(self.folder, "none")),
                              capture_output=True, timeout=30)
        self.assertEqual(done.returncode, 127)
        self.assertIn(b"no lumrun at " + os.path.join(self.folder, "none").encode(), done.stderr)
        self.assertEqual(os.listdir(self.tmp), [])


if __name__ == "__main__":
    unittest.main()
