#!/usr/bin/python3
"""The orders sample's application server.

It serves the application's own files under /app/ and two services under
/svc/: orders_list answers every order and the totals per category as an
SSV stream, and orders_save applies the changed rows of an XML dataset
envelope in one SQLite transaction. Both envelopes are the engine's own:

  SSV   "SSV:utf-8" RS, one record of "name:TYPE=value" units, then per
        dataset "Dataset:id" RS, "_RowType_" US "id:TYPE[(size)]" ... RS,
        one "N" US value ... RS per row and an empty record closing it.
        Records end with RS (0x1E), units are split by US (0x1F); a unit
        holding US, a quote or a backslash is written in double quotes with
        '"' and '\\' escaped by a backslash.
  XML   Root > Parameters > Parameter(id, type), then Dataset(id) >
        ColumnInfo > Column(id, type, size) and Rows > Row(type) > Col(id),
        an updated row carrying its originals in OrgRow.

Every input from outside is bounded: a POST needs a Content-Length of at
most 8 MiB, the body must arrive before a deadline, XML with a DOCTYPE or
an entity declaration is refused, SQL is parameterised and a static path
must stay inside the application folder. Standard library only.
"""

import argparse
import collections
import datetime
import decimal
import http.server
import os
import re
import signal
import socket
import sqlite3
import sys
import threading
import time
import urllib.parse
import xml.etree.ElementTree as ElementTree
from xml.parsers import expat

MAX_BODY = 8 * 1024 * 1024
# A silent peer is given up after IDLE_SECONDS; a whole body must arrive
# within BODY_SECONDS however it trickles in.
IDLE_SECONDS = 10
BODY_SECONDS = 30
MAX_ATTRIBUTES = 16

RS = "\x1e"
US = "\x1f"

# --- the datasets ----------------------------------------------------------------------

Column = collections.namedtuple("Column", "id kind size")

ORDERS_COLUMNS = (
    Column("order_id", "INT", None),
    Column("customer", "STRING", 40),
    Column("product", "STRING", 40),
    Column("category", "STRING", 2),
    Column("quantity", "INT", None),
    Column("amount", "DECIMAL", None),
    Column("order_date", "DATE", None),
    Column("priority", "STRING", 1),
    Column("paid", "INT", None),
    Column("note", "STRING", 200),
)
ORDERS_BY_ID = {column.id: column for column in ORDERS_COLUMNS}

TOTALS_COLUMNS = (
    Column("category", "STRING", 2),
    Column("amount", "DECIMAL", None),
    Column("orders", "INT", None),
)

# The values a column may hold beyond its type.
CHOICES = {"category": ("HW", "SW", "SV"), "priority": ("H", "N", "L"), "paid": (0, 1)}

# The column type names the engine may write for each kind: its writer
# names a DECIMAL column FLOAT (one type under two names).
ACCEPTED_TYPES = {
    "INT": ("INT",),
    "STRING": ("STRING",),
    "DECIMAL": ("DECIMAL", "FLOAT", "BIGDECIMAL"),
    "DATE": ("DATE",),
}

SCHEMA = """
CREATE TABLE orders (
    order_id INTEGER PRIMARY KEY,
    customer TEXT NOT NULL,
    product TEXT NOT NULL,
    category TEXT NOT NULL CHECK (category IN ('HW', 'SW', 'SV')),
    quantity INTEGER NOT NULL,
    amount REAL NOT NULL,
    order_date TEXT NOT NULL,
    priority TEXT NOT NULL CHECK (priority IN ('H', 'N', 'L')),
    paid INTEGER NOT NULL CHECK (paid IN (0, 1)),
    note TEXT NOT NULL DEFAULT ''
)
"""

# --- the sample rows -----------------------------------------------------------------

SAMPLE_ROWS = 2000
SAMPLE_SEED = 20260101

CUSTOMERS = (
    "Northwind Traders", "Contoso Ltd", "Fabrikam Inc", "Adventure Works", "Tailspin Toys",
    "Wide World Importers", "Litware Systems", "Alpine Ski House", "Coho Winery", "Blue Yonder Airlines",
    "Margie's Travel", "Lucerne Publishing", "Fourth Coffee", "Woodgrove Bank", "Trey Research",
    "City Power & Light", "Harbor Freight Lines", "Kestrel Analytics", "Oakridge Dental", "Brightwater Foods",
    "Meridian Logistics", "Pinecrest Hotels", "Silverline Media", "Café Lumière",
)

# Per category: (product, unit price in cents, most units in one order).
PRODUCTS = {
    "HW": (('Laptop 14"', 89900, 12), ('Laptop 16"', 124900, 8), ('Monitor 27"', 32900, 20),
           ("Docking Station", 18900, 20), ("Wireless Keyboard", 4990, 30), ("Laser Printer", 27900, 6),
           ("USB-C Hub", 3950, 40), ("Network Switch 24-port", 21900, 4)),
    "SW": (("Office Suite Licence", 14900, 50), ("Antivirus 1 Year", 3999, 60), ("Accounting Package", 49900, 5),
           ("Design Studio Seat", 69900, 10), ("Backup Agent", 5900, 25), ("Database Server Licence", 189000, 2)),
    "SV": (("On-site Support Day", 64000, 5), ("Installation Service", 12000, 10), ("Training Course", 45000, 12),
           ("Extended Warranty", 8900, 30), ("Data Migration", 98000, 2), ("Consulting Hour", 14500, 40)),
}

NOTES = ("Deliver to reception", "Call before delivery", "Invoice quarterly", "Rush order",
         "Gift wrap, no prices", "Partial delivery allowed")


class SampleRandom:
    """A 32-bit linear congruential generator: the same rows from every
    Python, whatever its own generator does."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def below(self, limit):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        # The high bits: the low ones of such a generator repeat early.
        return (self.state * limit) >> 32

    def pick(self, items):
        return items[self.below(len(items))]


def sample_rows(count=SAMPLE_ROWS, seed=SAMPLE_SEED):
    """The first start's orders, order_id 1..count, dated through 2026 in
    the order of their ids."""
    chance = SampleRandom(seed)
    first = datetime.date(2026, 1, 1)
    days = sorted(chance.below(365) for _ in range(count))
    rows = []
    for order_id, day in enumerate(days, start=1):
        category = chance.pick(("HW", "HW", "SW", "SV"))
        product, price, most = chance.pick(PRODUCTS[category])
        quantity = 1 + chance.below(most)
        roll = chance.below(100)
        priority = "H" if roll < 20 else "L" if roll >= 85 else "N"
        paid = 1 if chance.below(100) < 70 else 0
        note = chance.pick(NOTES) if chance.below(100) < 12 else ""
        rows.append((order_id, chance.pick(CUSTOMERS), product, category, quantity, price * quantity / 100,
                     (first + datetime.timedelta(days=day)).strftime("%Y%m%d"), priority, paid, note))
    return rows


def create_schema(connection):
    connection.execute(SCHEMA)


def open_database(path):
    """The database at path, made with the sample rows when it holds no
    orders table yet. A file that is not a sound database is an error."""
    connection = sqlite3.connect(path, timeout=10, isolation_level=None)
    try:
        if connection.execute("PRAGMA quick_check").fetchone()[0] != "ok":
            raise sqlite3.DatabaseError("the database fails its integrity check")
        known = connection.execute("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'orders'").fetchone()
        if not known:
            connection.execute("BEGIN IMMEDIATE")
            create_schema(connection)
            connection.executemany("INSERT INTO orders VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", sample_rows())
            connection.execute("COMMIT")
    except BaseException:
        connection.close()
        raise
    return connection


# --- SSV -------------------------------------------------------------------------------


class Refusal(Exception):
    """A request the server turns down; its text is the answer's ErrorMsg."""


def ssv_unit(text, splits_at_equals=False):
    """A unit as the engine's reader reads it back: quoted when it holds US,
    a quote or a backslash (or "=", for the value of a definition). RS and
    NUL have no escape at all."""
    if RS in text or "\0" in text:
        raise Refusal("a text holds a byte the SSV form cannot carry")
    specials = US + "\"'\\" + ("=" if splits_at_equals else "")
    if not any(c in specials for c in text):
        return text
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def cents_text(cents):
    sign = "-" if cents < 0 else ""
    cents = abs(cents)
    return "%s%d.%02d" % (sign, cents // 100, cents % 100)


def ssv_type(column):
    return "%s(%d)" % (column.kind, column.size) if column.size else column.kind


def ssv_value(column, value):
    if value is None:
        return ""
    if column.kind == "DECIMAL":
        return cents_text(round(value * 100))
    if column.kind == "INT":
        return str(int(value))
    return ssv_unit(str(value))


def ssv_parameters(code, message):
    return "ErrorCode:INT=%d%sErrorMsg:STRING=%s%s" % (code, US, ssv_unit(message, True), RS)


def ssv_dataset(name, columns, rows):
    parts = ["Dataset:", name, RS, "_RowType_"]
    for column in columns:
        parts += [US, column.id, ":", ssv_type(column)]
    parts.append(RS)
    for row in rows:
        parts.append("N")
        for column, value in zip(columns, row):
            parts += [US, ssv_value(column, value)]
        parts.append(RS)
    parts.append(RS)
    return "".join(parts)


def ssv_answer(code, message, datasets=()):
    text = "SSV:utf-8" + RS + ssv_parameters(code, message)
    text += "".join(ssv_dataset(*dataset) for dataset in datasets) if datasets else RS
    return text.encode("utf-8")


# --- XML -------------------------------------------------------------------------------


def xml_text(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")
            .replace("'", "&apos;"))


def xml_answer(code, message, applied=None):
    """Parameters only, laid out as the engine lays out its own requests."""
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<Root>", "\t<Parameters>",
             '\t\t<Parameter id="ErrorCode" type="INT">%d</Parameter>' % code]
    if message:
        lines.append('\t\t<Parameter id="ErrorMsg" type="STRING">%s</Parameter>' % xml_text(message))
    else:
        lines.append('\t\t<Parameter id="ErrorMsg" type="STRING"/>')
    if applied is not None:
        lines.append('\t\t<Parameter id="Applied" type="INT">%d</Parameter>' % applied)
    lines += ["\t</Parameters>", "</Root>", ""]
    return "\r\n".join(lines).encode("utf-8")


NOT_XML = "the body is not well-formed XML"
NO_DTD = "the body declares a DOCTYPE or an entity, which is not accepted"


def parse_xml(body):
    """The element tree of body, read by expat with no DTD, no entity
    declaration and no external entity of any kind."""
    builder = ElementTree.TreeBuilder()
    parser = expat.ParserCreate()
    parser.SetParamEntityParsing(expat.XML_PARAM_ENTITY_PARSING_NEVER)
    parser.buffer_text = True

    def refuse(*_):
        raise Refusal(NO_DTD)

    def start(name, attributes):
        if len(attributes) > MAX_ATTRIBUTES:
            raise Refusal("an element carries more than %d attributes" % MAX_ATTRIBUTES)
        builder.start(name, attributes)

    parser.StartDoctypeDeclHandler = refuse
    parser.EntityDeclHandler = refuse
    parser.UnparsedEntityDeclHandler = refuse
    parser.ExternalEntityRefHandler = refuse
    parser.StartElementHandler = start
    parser.EndElementHandler = builder.end
    parser.CharacterDataHandler = builder.data
    try:
        parser.Parse(body, True)
        return builder.close()
    except (expat.ExpatError, AssertionError, IndexError):
        raise Refusal(NOT_XML) from None


# --- the save ----------------------------------------------------------------------------

INT_TEXT = re.compile(r"-?[0-9]{1,10}")
DECIMAL_TEXT = re.compile(r"-?[0-9]{1,13}(\.[0-9]*)?([eE][-+]?[0-9]{1,2})?")
DATE_TEXT = re.compile(r"[0-9]{8}")


def cell_value(column, text, where):
    """The stored value of a Col text in column, or a refusal saying why."""
    if column.kind == "STRING":
        if len(text) > column.size:
            raise Refusal('%s: %s is longer than %d characters' % (where, column.id, column.size))
        if any(ord(c) < 0x20 and c not in "\t\r\n" for c in text):
            raise Refusal("%s: %s holds a control character" % (where, column.id))
        value = text
    elif column.kind == "INT":
        value = int(text) if INT_TEXT.fullmatch(text.strip()) else None
        if value is None or not -2**31 <= value < 2**31:
            raise Refusal('%s: %s "%s" is not an integer' % (where, column.id, text))
    elif column.kind == "DECIMAL":
        number = decimal.Decimal(text.strip()) if DECIMAL_TEXT.fullmatch(text.strip()) else None
        if number is None or abs(number) >= 10**13:
            raise Refusal('%s: %s "%s" is not a decimal number' % (where, column.id, text))
        value = float(number.quantize(decimal.Decimal("0.01"), rounding=decimal.ROUND_HALF_UP))
    else:
        try:
            if not DATE_TEXT.fullmatch(text):
                raise ValueError
            datetime.datetime.strptime(text, "%Y%m%d")
        except ValueError:
            raise Refusal('%s: %s "%s" is not a date (YYYYMMDD)' % (where, column.id, text)) from None
        value = text
    choices = CHOICES.get(column.id)
    if choices and value not in choices:
        raise Refusal('%s: %s "%s" is not one of %s' % (where, column.id, text, ", ".join(map(str, choices))))
    return value


def orders_dataset(root):
    if root.tag != "Root":
        raise Refusal("the body's root element is not Root")
    found = [element for element in root if element.tag == "Dataset" and element.get("id") == "orders"]
    if not found:
        raise Refusal('the body holds no Dataset "orders"')
    if len(found) > 1:
        raise Refusal('the body holds Dataset "orders" more than once')
    return found[0]


def declared_columns(dataset):
    """The ids the dataset's ColumnInfo declares; a known column of another
    type than the table's is refused."""
    declared = set()
    for column in dataset.iterfind("ColumnInfo/Column"):
        name = column.get("id", "")
        type_name = column.get("type", "STRING").upper()
        known = ORDERS_BY_ID.get(name)
        if known and type_name not in ACCEPTED_TYPES[known.kind]:
            raise Refusal("column %s is declared %s, not %s" % (name, type_name, known.kind))
        declared.add(name)
    return declared


def cells(element, declared, where):
    """The texts of the Col children of element by column id."""
    texts = {}
    for col in element.iterfind("Col"):
        name = col.get("id", "")
        if name not in declared:
            raise Refusal("%s: Col %s is not in ColumnInfo" % (where, name))
        texts[name] = "".join(col.itertext())
    return texts


def row_key(texts, originals, where):
    """The order an updated or deleted row names: its original order_id,
    else its own."""
    text = originals.get("order_id") or texts.get("order_id")
    if not text:
        raise Refusal("%s: the row names no order_id" % where)
    return cell_value(ORDERS_BY_ID["order_id"], text, where)


def apply_row(connection, kind, texts, originals, where):
    values = {name: cell_value(ORDERS_BY_ID[name], text, where)
              for name, text in texts.items() if name in ORDERS_BY_ID and (text or name != "order_id")}
    if kind == "insert":
        if not values.get("order_id"):
            values.pop("order_id", None)
        missing = [c.id for c in ORDERS_COLUMNS if c.id not in values and c.id not in ("order_id", "note")]
        if missing:
            raise Refusal("%s: an inserted order needs %s" % (where, ", ".join(missing)))
        names = [c.id for c in ORDERS_COLUMNS if c.id in values]
        try:
            connection.execute("INSERT INTO orders (%s) VALUES (%s)" % (", ".join(names), ", ".join("?" * len(names))),
                               [values[name] for name in names])
        except sqlite3.IntegrityError:
            raise Refusal("%s: order %s exists already" % (where, values.get("order_id"))) from None
        return
    key = row_key(texts, originals, where)
    if not connection.execute("SELECT 1 FROM orders WHERE order_id = ?", (key,)).fetchone():
        raise Refusal("%s: order %d does not exist" % (where, key))
    if kind == "delete":
        connection.execute("DELETE FROM orders WHERE order_id = ?", (key,))
        return
    # The key itself is never changed: a row is updated where it was.
    names = [c.id for c in ORDERS_COLUMNS if c.id in values and c.id != "order_id"]
    if names:
        connection.execute("UPDATE orders SET %s WHERE order_id = ?" % ", ".join(name + " = ?" for name in names),
                           [values[name] for name in names] + [key])


def save_orders(connection, body):
    """Applies every changed row of the body's "orders" dataset in one
    transaction; the count applied. Any refusal leaves the table as it was."""
    dataset = orders_dataset(parse_xml(body))
    declared = declared_columns(dataset)
    applied = 0
    connection.execute("BEGIN IMMEDIATE")
    try:
        for number, row in enumerate(dataset.iterfind("Rows/Row"), start=1):
            kind = row.get("type", "normal").lower()
            if kind == "normal":
                continue
            where = "row %d (%s)" % (number, kind)
            if kind not in ("insert", "update", "delete"):
                raise Refusal('row %d: unknown row type "%s"' % (number, kind))
            originals = row.find("OrgRow")
            apply_row(connection, kind, cells(row, declared, where),
                      cells(originals, declared, where) if originals is not None else {}, where)
            applied += 1
        connection.execute("COMMIT")
    except sqlite3.Error as error:
        connection.execute("ROLLBACK")
        raise Refusal("the database refused the change: %s" % error) from None
    except BaseException:
        connection.execute("ROLLBACK")
        raise
    return applied


def list_orders(connection):
    connection.execute("BEGIN")
    try:
        orders = connection.execute("SELECT %s FROM orders ORDER BY order_id DESC"
                                    % ", ".join(c.id for c in ORDERS_COLUMNS)).fetchall()
        # Summed in cents, so that no binary fraction creeps into a total.
        totals = connection.execute("SELECT category, SUM(CAST(ROUND(amount * 100) AS INTEGER)) / 100.0, COUNT(*) "
                                    "FROM orders GROUP BY category ORDER BY category").fetchall()
    finally:
        connection.execute("COMMIT")
    return ssv_answer(0, "", (("orders", ORDERS_COLUMNS, orders), ("totals", TOTALS_COLUMNS, totals)))


# --- HTTP ------------------------------------------------------------------------------

NO_LENGTH = "a POST needs a Content-Length"
TOO_LARGE = "the body is larger than %d bytes" % MAX_BODY
SHORT_BODY = "the body ended before its Content-Length"

CONTENT_TYPES = {
    ".jadl": "text/xml; charset=utf-8",
    ".xml": "text/xml; charset=utf-8",
    ".jfdl": "text/xml; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".png": "image/png",
}
BASE_SUFFIXES = (".jadl", ".xml", ".jfdl")


class Service(collections.namedtuple("Service", "run answer_error content_type get_allowed")):
    """A service's work on (connection, body), how it answers a refusal,
    its answer's content type and whether a GET may call it."""


SERVICES = {
    # The engine tells the envelope by its first bytes; the types are the
    # ones it sends its own requests with.
    "orders_list": Service(lambda connection, body: list_orders(connection),
                           lambda message: ssv_answer(-1, message), "application/octet-stream", True),
    "orders_save": Service(lambda connection, body: xml_answer(0, "", save_orders(connection, body)),
                           lambda message: xml_answer(-1, message), "text/xml; charset=utf-8", False),
}


class OrdersServer(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, address, database, app_root, record_dir):
        super().__init__(address, OrdersHandler)
        self.database = database
        self.app_root = os.path.realpath(app_root)
        self.record_dir = record_dir
        self.base_url = "http://127.0.0.1:%d/" % self.server_address[1]
        self._record_lock = threading.Lock()
        self._recorded = 0

    def record(self, service, body):
        if not self.record_dir:
            return
        with self._record_lock:
            self._recorded += 1
            path = os.path.join(self.record_dir, "%04d-%s.body" % (self._recorded, service))
            with open(path, "wb") as out:
                out.write(body)


class OrdersHandler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "OrdersSample/1.0"
    timeout = IDLE_SECONDS

    def log_request(self, code="-", size="-"):
        pass

    def log_error(self, format, *args):
        # An idle keep-alive connection timing out is no error.
        if not format.startswith("Request timed out"):
            super().log_error(format, *args)

    def do_GET(self):
        path = urllib.parse.urlsplit(self.path).path
        if path.startswith("/app/"):
            self.serve_file(path[len("/app/"):])
        elif path.startswith("/svc/"):
            self.serve_service(path[len("/svc/"):], get=True)
        else:
            self.answer_status(404)

    def do_POST(self):
        path = urllib.parse.urlsplit(self.path).path
        if path.startswith("/svc/"):
            self.serve_service(path[len("/svc/"):], get=False)
        else:
            self.answer_status(404, unread_body=True)

    # --- answers ---

    def answer(self, status, content_type, body, unread_body=False):
        """Sends one answer. A body left unread ends the connection, after
        draining what the peer still sends so that it reads the answer
        rather than a reset."""
        if unread_body:
            self.close_connection = True
        try:
            self.send_response(status)
            self.send_header("Content-Type", content_type)
            self.send_header("Content-Length", str(len(body)))
            if self.close_connection:
                self.send_header("Connection", "close")
            self.end_headers()
            self.wfile.write(body)
            self.wfile.flush()
            if unread_body:
                self.drain_input()
        except OSError:
            self.close_connection = True

    def drain_input(self):
        connection = self.connection
        connection.shutdown(socket.SHUT_WR)
        deadline = time.monotonic() + 2
        left = MAX_BODY * 2
        while left > 0 and time.monotonic() < deadline:
            connection.settimeout(max(0.05, deadline - time.monotonic()))
            data = connection.recv(65536)
            if not data:
                break
            left -= len(data)

    def answer_status(self, status, unread_body=False):
        text = ("%d %s\n" % (status, self.responses.get(status, ("",))[0])).encode("ascii")
        self.answer(status, "text/plain; charset=utf-8", text, unread_body)

    # --- services ---

    def read_body(self, get):
        """The request body in full, or a refusal; a refused body is left
        unread and the connection ends after the answer."""
        if self.headers.get("Transfer-Encoding"):
            raise Refusal(NO_LENGTH)
        lengths = self.headers.get_all("Content-Length") or []
        if not lengths:
            if get:
                return b""
            raise Refusal(NO_LENGTH)
        if len(set(lengths)) != 1 or not lengths[0].strip().isdigit():
            raise Refusal("the Content-Length is not a number")
        length = int(lengths[0])
        if length > MAX_BODY:
            raise Refusal(TOO_LARGE)
        parts = []
        left = length
        deadline = time.monotonic() + BODY_SECONDS
        while left > 0:
            now = time.monotonic()
            if now >= deadline:
                raise Refusal("the body did not arrive in time")
            self.connection.settimeout(min(IDLE_SECONDS, deadline - now))
            try:
                data = self.rfile.read1(min(left, 65536))
            except (socket.timeout, TimeoutError):
                raise Refusal("the body did not arrive in time") from None
            if not data:
                raise Refusal(SHORT_BODY)
            parts.append(data)
            left -= len(data)
        self.connection.settimeout(IDLE_SECONDS)
        return b"".join(parts)

    def serve_service(self, name, get):
        service = SERVICES.get(name)
        if not service:
            self.answer_status(404, unread_body=not get)
            return
        if get and not service.get_allowed:
            self.answer_status(405)
            return
        try:
            body = self.read_body(get)
        except Refusal as refusal:
            self.answer(200, service.content_type, service.answer_error(str(refusal)), unread_body=True)
            return
        self.server.record(name, body)
        connection = None
        try:
            connection = sqlite3.connect(self.server.database, timeout=10, isolation_level=None)
            answer = service.run(connection, body)
        except Refusal as refusal:
            answer = service.answer_error(str(refusal))
        except sqlite3.Error as error:
            answer = service.answer_error("the database cannot be used: %s" % error)
        finally:
            if connection:
                connection.close()
        self.answer(200, service.content_type, answer)

    # --- files ---

    def serve_file(self, relative):
        """A regular file below the application folder, or 404 for anything
        else: a folder, a missing file, a path that leaves the folder after
        normalisation (dot segments, encoded ones, links pointing out)."""
        root = self.server.app_root
        try:
            relative = urllib.parse.unquote(relative, errors="strict")
        except UnicodeDecodeError:
            relative = None
        target = os.path.realpath(os.path.join(root, relative)) if relative and "\0" not in relative else root
        if os.path.commonpath([root, target]) != root or target == root or not os.path.isfile(target):
            self.answer_status(404)
            return
        try:
            with open(target, "rb") as source:
                data = source.read()
        except OSError:
            self.answer_status(404)
            return
        suffix = os.path.splitext(target)[1].lower()
        if suffix in BASE_SUFFIXES:
            data = data.replace(b"@BASE@", self.server.base_url.encode("ascii"))
        self.answer(200, CONTENT_TYPES.get(suffix, "application/octet-stream"), data)


def main(argv=None):
    here = os.path.dirname(os.path.abspath(__file__))
    options = argparse.ArgumentParser(description="The orders sample's application server.")
    options.add_argument("--port", type=int, default=0, help="the port on 127.0.0.1 (0: a free one)")
    options.add_argument("--db", required=True, help="the SQLite database, made with sample rows if new")
    options.add_argument("--app", default=os.path.join(here, "app"), help="the folder served under /app/")
    options.add_argument("--record", help="a folder for a copy of every service request body")
    arguments = options.parse_args(argv)

    try:
        open_database(arguments.db).close()
    except sqlite3.Error as error:
        print("server.py: %s: %s" % (arguments.db, error), file=sys.stderr)
        return 1
    if arguments.record:
        os.makedirs(arguments.record, exist_ok=True)
    server = OrdersServer(("127.0.0.1", arguments.port), arguments.db, arguments.app, arguments.record)

    def stop(*_):
        raise SystemExit(0)

    signal.signal(signal.SIGTERM, stop)
    print("READY " + server.base_url, flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
