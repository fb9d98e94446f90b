#!/usr/bin/env python3
"""A loopback service for the service item tests.

Listens on 127.0.0.1 (a free port, printed on the first line of stdout),
appends every request's path and query, byte for byte, one a line, to the
log file given as the first argument, and answers by path:

  /svc/list        the model list (two domains, three models)
  /svc/layout      a dataset description (input with a dataset parameter)
  /svc/fail        status 500 with a valid body
  /svc/big         200 with a body larger than any ceiling the tests set
  /svc/slow        200 after a pause longer than the tests' deadline
  /svc/broken      200 with text that is no XML
  /ready           200, empty and unlogged: the tests wait for it
"""
import http.server
import sys
import time

LIST = b"""<?xml version="1.0" encoding="utf-8"?>
<Root><Dataset id="list"><ColumnInfo><Column id="domain"/><Column id="model"/><Column id="title"/></ColumnInfo>
<Rows>
<Row><Col id="domain">sales</Col><Col id="model">order</Col><Col id="title">Orders</Col></Row>
<Row><Col id="domain">sales</Col><Col id="model">invoice</Col></Row>
<Row><Col id="domain">stock</Col><Col id="model">item</Col><Col id="title">Items</Col></Row>
</Rows></Dataset></Root>
"""

LAYOUT = b"""<?xml version="1.0" encoding="utf-8"?>
<Root>
<Dataset id="input"><Rows>
<Row><Col id="name">from</Col><Col id="type">string</Col></Row>
<Row><Col id="name">lines</Col><Col id="type">dataset</Col></Row>
</Rows></Dataset>
<Dataset id="lines"><ColumnInfo><Column id="code" size="10"/><Column id="qty" size="4"/></ColumnInfo></Dataset>
<Dataset id="output"/>
</Root>
"""


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def answer(self, status, body):
        self.send_response(status)
        self.send_header("Content-Type", "text/xml")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        if self.path == "/ready":  # the tests' readiness probe, not logged
            self.answer(200, b"")
            return
        with open(sys.argv[1], "ab") as log:
            log.write(self.path.encode("latin-1") + b"\n")
        path = self.path.split("?")[0].split("&")[0]
        if path == "/svc/list":
            self.answer(200, LIST)
        elif path == "/svc/layout":
            self.answer(200, LAYOUT)
        elif path == "/svc/fail":
            self.answer(500, LIST)
        elif path == "/svc/big":
            self.answer(200, b"<Root>" + b"x" * (2 << 20) + b"</Root>")
        elif path == "/svc/slow":
            time.sleep(3)
            self.answer(200, LIST)
        elif path == "/svc/broken":
            self.answer(200, b"<Root><Dataset>")
        else:
            self.answer(404, b"")


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
print(server.server_address[1], flush=True)
server.serve_forever()
