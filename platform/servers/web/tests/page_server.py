"""The loopback server of the browser control's tests.

Serves small pages on 127.0.0.1 (a free port, printed on the first line
of its output), keeps what each request brought (method, path, the
Cookie and X-Test headers, the body) and answers the record at /log as
JSON. Run on the system Python: /usr/bin/python3 page_server.py
"""
import html
import json
import sys
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

LOG = []
LOCK = threading.Lock()


def page(title, color, text, script=""):
    return (f"<html><head><title>{html.escape(title)}</title></head>"
            f"<body style='margin:0;background:#{color}'>"
            f"<div style='width:100%;height:2000px'>{html.escape(text)}</div>"
            f"{script}</body></html>").encode()


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def record(self, body=b""):
        with LOCK:
            LOG.append({"method": self.command, "path": self.path,
                        "cookie": self.headers.get("Cookie", ""),
                        "xtest": self.headers.get("X-Test", ""),
                        "type": self.headers.get("Content-Type", ""),
                        "body": body.decode("latin-1")})

    def answer(self, status, body, kind="text/html; charset=utf-8", extra=()):
        self.send_response(status)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        for name, value in extra:
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        query = dict(urllib.parse.parse_qsl(url.query))
        if url.path == "/log":
            with LOCK:
                body = json.dumps(LOG).encode()
            return self.answer(200, body, "application/json")
        self.record()
        if url.path == "/page":
            return self.answer(200, page(query.get("title", "T1"), query.get("color", "00ff00"),
                                         query.get("text", "Hello page")))
        if url.path == "/script":
            # The page sends itself on to the address given, by script.
            target = json.dumps(query.get("to", "about:blank"))
            return self.answer(200, page("S", "ffffff", "moving",
                                         f"<script>location.href={target};</script>"))
        if url.path == "/link":
            # One link over the whole page.
            return self.answer(200, (
                "<html><head><title>L</title></head><body style='margin:0'>"
                "<a href='/page?title=Clicked' style='display:block;width:100%;height:600px;"
                "background:#ff0000'>go</a></body></html>").encode())
        if url.path == "/setcookie":
            return self.answer(200, page("Set", "ffffff", "cookie set"),
                               extra=[("Set-Cookie", "s=9; Path=/")])
        if url.path == "/form":
            # What is typed becomes the title.
            return self.answer(200, (
                "<html><head><title>F</title></head><body>"
                "<input id='field' autofocus oninput='document.title = this.value'>"
                "</body></html>").encode())
        if url.path == "/opener":
            return self.answer(200, page("O", "ffffff", "opener",
                                         "<script>window.open('/page?title=W');</script>"))
        if url.path == "/download":
            return self.answer(200, b"\x00\x01binary", "application/octet-stream",
                               [("Content-Disposition", "attachment; filename=x.bin")])
        if url.path == "/redirect":
            return self.answer(302, b"", extra=[("Location", query.get("to", "/page"))])
        if url.path == "/missing":
            return self.answer(404, page("Missing", "ffffff", "not here"))
        if url.path == "/slow":
            # Headers and half a page, then nothing for a long while.
            self.send_response(200)
            self.send_header("Content-Type", "text/html")
            self.send_header("Content-Length", "100000")
            self.end_headers()
            self.wfile.write(b"<html><head><title>Slow</title></head><body>")
            self.wfile.flush()
            time.sleep(30)
            return
        self.answer(404, b"")

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length)
        self.record(body)
        if self.path == "/echo":
            return self.answer(200, page("posted", "0000ff", body.decode("latin-1")))
        if self.path == "/hang":
            time.sleep(30)
            return
        if self.path == "/moved":
            return self.answer(303, b"", extra=[("Location", "/page?title=After")])
        self.answer(404, b"")


def main():
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
