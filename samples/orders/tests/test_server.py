#!/usr/bin/python3
"""Tests of the orders sample's server, run as its own process on a free
port: the start and the sample rows, the exact SSV answer of the list,
a save of an update, an insert and a delete in one transaction with its
recorded body, the bodies it refuses (each leaving the database as it
was) and the files it serves under /app/.

The save body is what the engine's own XML writer makes of the fixture's
list answer with one row changed, one added and one deleted.
"""

import http.client
import os
import re
import selectors
import socket
import sqlite3
import subprocess
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLE = os.path.dirname(HERE)
SERVER = os.path.join(SAMPLE, "server.py")
sys.path.insert(0, SAMPLE)
import server as orders_server  # noqa: E402  (the schema the fixtures are made with)


def ssv(text):
    """SSV bytes written readably: "|" stands for US, "/" for RS."""
    return text.replace("|", "\x1f").replace("/", "\x1e").encode("utf-8")


def crlf(text):
    return text.replace("\n", "\r\n").encode("utf-8")


def xml_answer(code, message, applied=None):
    text = ('<?xml version="1.0" encoding="utf-8"?>\n<Root>\n\t<Parameters>\n'
            '\t\t<Parameter id="ErrorCode" type="INT">%d</Parameter>\n' % code)
    text += ('\t\t<Parameter id="ErrorMsg" type="STRING">%s</Parameter>\n' % message if message
             else '\t\t<Parameter id="ErrorMsg" type="STRING"/>\n')
    if applied is not None:
        text += '\t\t<Parameter id="Applied" type="INT">%d</Parameter>\n' % applied
    return crlf(text + "\t</Parameters>\n</Root>\n")


FIXTURE_ROWS = [
    (1, "Northwind Traders", 'Laptop 14"', "HW", 2, 1798.0, "20260315", "H", 1, ""),
    (2, "Margie's Travel", "Training Course", "SV", 1, 450.0, "20260402", "N", 0, "a=b: c\\d"),
    (3, "Café Lumière", "Backup Agent", "SW", 3, 177.3, "20261130", "L", 0, "Rush order"),
]

FIXTURE_LIST = ssv(
    "SSV:utf-8/ErrorCode:INT=0|ErrorMsg:STRING=/"
    "Dataset:orders/_RowType_|order_id:INT|customer:STRING(40)|product:STRING(40)|category:STRING(2)|quantity:INT"
    "|amount:DECIMAL|order_date:DATE|priority:STRING(1)|paid:INT|note:STRING(200)/"
    "N|3|Café Lumière|Backup Agent|SW|3|177.30|20261130|L|0|Rush order/"
    "N|2|\"Margie's Travel\"|Training Course|SV|1|450.00|20260402|N|0|\"a=b: c\\\\d\"/"
    "N|1|Northwind Traders|\"Laptop 14\\\"\"|HW|2|1798.00|20260315|H|1|//"
    "Dataset:totals/_RowType_|category:STRING(2)|amount:DECIMAL|orders:INT/"
    "N|HW|1798.00|1/N|SV|450.00|1/N|SW|177.30|1//")

COLUMN_INFO = """\t\t<ColumnInfo>
\t\t\t<Column id="order_id" type="INT" size="255"/>
\t\t\t<Column id="customer" type="STRING" size="40"/>
\t\t\t<Column id="product" type="STRING" size="40"/>
\t\t\t<Column id="category" type="STRING" size="2"/>
\t\t\t<Column id="quantity" type="INT" size="255"/>
\t\t\t<Column id="amount" type="FLOAT" size="255"/>
\t\t\t<Column id="order_date" type="DATE" size="255"/>
\t\t\t<Column id="priority" type="STRING" size="1"/>
\t\t\t<Column id="paid" type="INT" size="255"/>
\t\t\t<Column id="note" type="STRING" size="200"/>
\t\t</ColumnInfo>
"""

# Order 2's quantity and note changed, order 1 deleted, an order added.
SAVE_TEXT = """<?xml version="1.0" encoding="utf-8"?>
<Root>
\t<Parameters>
\t</Parameters>
\t<Dataset id="orders">
""" + COLUMN_INFO + """\t\t<Rows>
\t\t\t<Row type="update">
\t\t\t\t<Col id="order_id">2</Col>
\t\t\t\t<Col id="customer">Margie&apos;s&#32;Travel</Col>
\t\t\t\t<Col id="product">Training&#32;Course</Col>
\t\t\t\t<Col id="category">SV</Col>
\t\t\t\t<Col id="quantity">7</Col>
\t\t\t\t<Col id="amount">450</Col>
\t\t\t\t<Col id="order_date">20260402</Col>
\t\t\t\t<Col id="priority">N</Col>
\t\t\t\t<Col id="paid">0</Col>
\t\t\t\t<Col id="note">Call&#32;&lt;first&gt;&#32;&amp;&#32;&quot;confirm&quot;</Col>
\t\t\t\t<OrgRow>
\t\t\t\t\t<Col id="order_id">2</Col>
\t\t\t\t\t<Col id="customer">Margie&apos;s&#32;Travel</Col>
\t\t\t\t\t<Col id="product">Training&#32;Course</Col>
\t\t\t\t\t<Col id="category">SV</Col>
\t\t\t\t\t<Col id="quantity">1</Col>
\t\t\t\t\t<Col id="amount">450</Col>
\t\t\t\t\t<Col id="order_date">20260402</Col>
\t\t\t\t\t<Col id="priority">N</Col>
\t\t\t\t\t<Col id="paid">0</Col>
\t\t\t\t\t<Col id="note">a=b:&#32;c\\d</Col>
\t\t\t\t</OrgRow>
\t\t\t</Row>
\t\t\t<Row type="delete">
\t\t\t\t<Col id="order_id">1</Col>
\t\t\t\t<Col id="customer">Northwind&#32;Traders</Col>
\t\t\t\t<Col id="product">Laptop&#32;14&quot;</Col>
\t\t\t\t<Col id="category">HW</Col>
\t\t\t\t<Col id="quantity">2</Col>
\t\t\t\t<Col id="amount">1798</Col>
\t\t\t\t<Col id="order_date">20260315</Col>
\t\t\t\t<Col id="priority">H</Col>
\t\t\t\t<Col id="paid">1</Col>
\t\t\t</Row>
\t\t\t<Row type="insert">
\t\t\t\t<Col id="customer">Fourth&#32;Coffee</Col>
\t\t\t\t<Col id="product">Consulting&#32;Hour</Col>
\t\t\t\t<Col id="category">SV</Col>
\t\t\t\t<Col id="quantity">3</Col>
\t\t\t\t<Col id="amount">435</Col>
\t\t\t\t<Col id="order_date">20260402</Col>
\t\t\t\t<Col id="priority">N</Col>
\t\t\t\t<Col id="paid">0</Col>
\t\t\t</Row>
\t\t</Rows>
\t</Dataset>
</Root>
"""
SAVE_BODY = crlf(SAVE_TEXT)


def save_body_with(old, new):
    assert old in SAVE_TEXT, old
    return crlf(SAVE_TEXT.replace(old, new))


def dump(database):
    connection = sqlite3.connect(database)
    try:
        return connection.execute("SELECT * FROM orders ORDER BY order_id").fetchall()
    finally:
        connection.close()


def make_fixture(database, rows=FIXTURE_ROWS):
    connection = sqlite3.connect(database)
    orders_server.create_schema(connection)
    connection.executemany("INSERT INTO orders VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", rows)
    connection.commit()
    connection.close()


class RunningServer:
    """server.py started with the given options; the READY line read
    within a time limit, stderr kept in a file so that it never blocks."""

    def __init__(self, folder, *options):
        self.log = open(os.path.join(folder, "server-%d.log" % time.monotonic_ns()), "w+")
        self.process = subprocess.Popen([sys.executable, SERVER, "--port", "0", *options],
                                        stdout=subprocess.PIPE, stderr=self.log)
        self.ready = self._read_line(15)
        match = re.fullmatch(r"READY http://127\.0\.0\.1:([0-9]+)/\n", self.ready)
        if not match:
            self.stop()
            raise AssertionError("no READY line: %r; log: %s" % (self.ready, self.log_text()))
        self.port = int(match.group(1))

    def _read_line(self, seconds):
        with selectors.DefaultSelector() as selector:
            selector.register(self.process.stdout, selectors.EVENT_READ)
            if not selector.select(seconds):
                return ""
            return self.process.stdout.readline().decode("utf-8")

    def log_text(self):
        self.log.seek(0)
        return self.log.read()

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.process.stdout.close()
        self.log.close()

    def request(self, method, path, body=None, headers=None):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=15)
        try:
            connection.request(method, path, body=body, headers=headers or {})
            answer = connection.getresponse()
            return answer.status, answer.getheader("Content-Type"), answer.read()
        finally:
            connection.close()

    def raw(self, head, body=b"", end_sending=False):
        """Sends head and body as they are; the status, content type and
        body of the answer."""
        with socket.create_connection(("127.0.0.1", self.port), timeout=15) as sock:
            sock.sendall(head + body)
            if end_sending:
                sock.shutdown(socket.SHUT_WR)
            answer = http.client.HTTPResponse(sock)
            answer.begin()
            return answer.status, answer.getheader("Content-Type"), answer.read()


class ServerTest(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.TemporaryDirectory(prefix="orders-server-")
        self.addCleanup(scratch.cleanup)
        self.folder = scratch.name

    def start(self, *options):
        running = RunningServer(self.folder, *options)
        self.addCleanup(running.stop)
        return running

    def fixture_server(self, *options):
        database = os.path.join(self.folder, "fixture.db")
        make_fixture(database)
        return database, self.start("--db", database, *options)

    def test_first_start_makes_the_same_2000_orders(self):
        dumps = []
        for name in ("first.db", "second.db"):
            database = os.path.join(self.folder, name)
            running = self.start("--db", database)
            self.assertNotEqual(running.port, 0)
            dumps.append(dump(database))
        orders = dumps[0]
        self.assertEqual(dumps[1], orders)
        self.assertEqual([row[0] for row in orders], list(range(1, 2001)))
        self.assertEqual(orders[0], (1, "Adventure Works", "Design Studio Seat", "SW", 2, 1398.0, "20260101", "H", 1, ""))
        self.assertEqual(orders[-1][6], "20261231")
        for row in orders:
            self.assertTrue(row[1] and row[2], row)
            self.assertIn(row[3], ("HW", "SW", "SV"))
            self.assertGreater(row[4], 0)
            self.assertEqual(round(row[5], 2), row[5])
            self.assertRegex(row[6], r"^2026[01][0-9][0-3][0-9]$")
            self.assertIn(row[7], ("H", "N", "L"))
            self.assertIn(row[8], (0, 1))
        self.assertGreater(len({row[1] for row in orders}), 20)

        # A second start keeps what is there.
        connection = sqlite3.connect(os.path.join(self.folder, "first.db"))
        connection.execute("DELETE FROM orders WHERE order_id > 5")
        connection.commit()
        connection.close()
        running = self.start("--db", os.path.join(self.folder, "first.db"))
        status, _, answer = running.request("GET", "/svc/orders_list")
        self.assertEqual(answer.count(b"\x1eN\x1f"), 5 + 3)

    def test_list_answers_the_exact_ssv_of_the_orders_and_totals(self):
        _, running = self.fixture_server()
        for method, body in (("GET", None), ("POST", ssv("SSV:utf-8//"))):
            with self.subTest(method=method):
                self.assertEqual(running.request(method, "/svc/orders_list", body),
                                 (200, "application/octet-stream", FIXTURE_LIST))

    def test_save_applies_every_row_in_one_transaction_and_records_the_body(self):
        record = os.path.join(self.folder, "record")
        database, running = self.fixture_server("--record", record)
        answer = running.request("POST", "/svc/orders_save", SAVE_BODY,
                                 {"Content-Type": "text/xml; charset=UTF-8"})
        self.assertEqual(answer, (200, "text/xml; charset=utf-8", xml_answer(0, "", 3)))
        self.assertEqual(dump(database), [
            (2, "Margie's Travel", "Training Course", "SV", 7, 450.0, "20260402", "N", 0, 'Call <first> & "confirm"'),
            FIXTURE_ROWS[2],
            (4, "Fourth Coffee", "Consulting Hour", "SV", 3, 435.0, "20260402", "N", 0, ""),
        ])
        running.request("POST", "/svc/orders_list", ssv("SSV:utf-8//"))
        self.assertEqual(sorted(os.listdir(record)), ["0001-orders_save.body", "0002-orders_list.body"])
        with open(os.path.join(record, "0001-orders_save.body"), "rb") as recorded:
            self.assertEqual(recorded.read(), SAVE_BODY)
        with open(os.path.join(record, "0002-orders_list.body"), "rb") as recorded:
            self.assertEqual(recorded.read(), ssv("SSV:utf-8//"))

    def test_refused_bodies_answer_minus_one_and_change_nothing(self):
        database, running = self.fixture_server()
        before = dump(database)
        head = b"POST /svc/orders_save HTTP/1.1\r\nHost: 127.0.0.1\r\n"
        doctype = b'<?xml version="1.0"?>\r\n<!DOCTYPE Root [<!ENTITY big "xxxxxxxx">]>\r\n<Root>&big;</Root>\r\n'
        external = b'<?xml version="1.0"?>\r\n<!DOCTYPE Root SYSTEM "file:///etc/passwd">\r\n<Root/>\r\n'
        cases = [
            # (case, head or None for an ordinary POST, body, end sending, message)
            ("not XML", None, b"orders=1&quantity=7", False, "the body is not well-formed XML"),
            ("truncated XML", None, SAVE_BODY[:len(SAVE_BODY) // 2], False, "the body is not well-formed XML"),
            ("DOCTYPE and entity", None, doctype, False,
             "the body declares a DOCTYPE or an entity, which is not accepted"),
            ("external DTD", None, external, False,
             "the body declares a DOCTYPE or an entity, which is not accepted"),
            ("no Dataset orders", None, save_body_with('<Dataset id="orders">', '<Dataset id="order">'), False,
             "the body holds no Dataset &quot;orders&quot;"),
            ("column of the wrong type", None,
             save_body_with('"quantity" type="INT"', '"quantity" type="STRING"'), False,
             "column quantity is declared STRING, not INT"),
            ("value of the wrong type", None,
             save_body_with('"quantity">7<', '"quantity">seven<'), False,
             "row 1 (update): quantity &quot;seven&quot; is not an integer"),
            ("update of a missing order", None,
             save_body_with('\t\t\t\t\t<Col id="order_id">2</Col>', '\t\t\t\t\t<Col id="order_id">99</Col>'), False,
             "row 1 (update): order 99 does not exist"),
            # The update before it is taken back.
            ("delete of a missing order", None,
             save_body_with('\t\t\t\t<Col id="order_id">1</Col>', '\t\t\t\t<Col id="order_id">99</Col>'), False,
             "row 2 (delete): order 99 does not exist"),
            ("over 8 MiB", head + b"Content-Length: 8388609\r\n\r\n", SAVE_BODY, False,
             "the body is larger than 8388608 bytes"),
            ("no Content-Length", head + b"\r\n", SAVE_BODY, False, "a POST needs a Content-Length"),
            ("chunked", head + b"Transfer-Encoding: chunked\r\n\r\n", b"5\r\n<Root\r\n0\r\n\r\n", False,
             "a POST needs a Content-Length"),
            ("shorter than its Content-Length", head + b"Content-Length: %d\r\n\r\n" % len(SAVE_BODY),
             SAVE_BODY[:100], True, "the body ended before its Content-Length"),
        ]
        for case, raw_head, body, end_sending, message in cases:
            with self.subTest(case=case):
                if raw_head is None:
                    answer = running.request("POST", "/svc/orders_save", body)
                else:
                    answer = running.raw(raw_head, body, end_sending)
                self.assertEqual(answer, (200, "text/xml; charset=utf-8", xml_answer(-1, message)))
                self.assertEqual(dump(database), before)
        # Still serving, and nothing changed.
        self.assertEqual(running.request("GET", "/svc/orders_list")[2], FIXTURE_LIST)
        self.assertEqual(running.log_text(), "")

    def test_list_refusal_is_an_ssv_answer(self):
        _, running = self.fixture_server()
        answer = running.raw(b"POST /svc/orders_list HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n")
        self.assertEqual(answer, (200, "application/octet-stream",
                                  ssv("SSV:utf-8/ErrorCode:INT=-1|ErrorMsg:STRING=a POST needs a Content-Length//")))

    def test_app_files_stay_inside_their_folder_and_name_the_base(self):
        app = os.path.join(self.folder, "app")
        files = {
            "start.jadl": b'<ADL><TypeDefinition url="@BASE@app/td.xml"/></ADL>',
            "forms/list.jfdl": b'<FDL url="@BASE@svc/"/>',
            "theme/plain.css": b"Edit { color: @BASE@; }",
            "images/dot.png": b"\x89PNG\r\n\x1a\n@BASE@",
            "notes.txt": b"@BASE@",
        }
        for name, data in files.items():
            os.makedirs(os.path.dirname(os.path.join(app, name)), exist_ok=True)
            with open(os.path.join(app, name), "wb") as out:
                out.write(data)
        with open(os.path.join(self.folder, "secret.txt"), "wb") as out:
            out.write(b"secret")
        os.symlink(os.path.join(self.folder, "secret.txt"), os.path.join(app, "link.txt"))
        _, running = self.fixture_server("--app", app)
        base = b"http://127.0.0.1:%d/" % running.port
        xml = "text/xml; charset=utf-8"
        cases = [
            ("/app/start.jadl", 200, xml, b'<ADL><TypeDefinition url="' + base + b'app/td.xml"/></ADL>'),
            ("/app/forms/list.jfdl", 200, xml, b'<FDL url="' + base + b'svc/"/>'),
            ("/app/forms/../start.jadl", 200, xml, b'<ADL><TypeDefinition url="' + base + b'app/td.xml"/></ADL>'),
            ("/app/theme/plain.css", 200, "text/css; charset=utf-8", files["theme/plain.css"]),
            ("/app/images/dot.png", 200, "image/png", files["images/dot.png"]),
            ("/app/notes.txt?x=1", 200, "application/octet-stream", b"@BASE@"),
            ("/app/../secret.txt", 404, None, None),
            ("/app/%2e%2e/secret.txt", 404, None, None),
            ("/app/..%2fsecret.txt", 404, None, None),
            ("/app/forms/../../secret.txt", 404, None, None),
            ("/app//etc/passwd", 404, None, None),
            ("/app/link.txt", 404, None, None),
            ("/app/forms", 404, None, None),
            ("/app/", 404, None, None),
            ("/app/missing.xml", 404, None, None),
            ("/app/%ff.xml", 404, None, None),
            ("/svc/orders_delete", 404, None, None),
            ("/server.py", 404, None, None),
        ]
        for path, status, content_type, body in cases:
            with self.subTest(path=path):
                answer = running.request("GET", path)
                self.assertEqual(answer[0], status)
                if status == 200:
                    self.assertEqual(answer[1:], (content_type, body))
                else:
                    self.assertNotIn(b"secret", answer[2])


if __name__ == "__main__":
    unittest.main()
