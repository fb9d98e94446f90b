#!/usr/bin/env python3
"""The loopback web server of the media and web end-to-end form.

Serves the files of one folder on 127.0.0.1 at a port the system picks,
with byte ranges (a media player seeks in the clip it streams), and notes
every request it answers: one line of compact JSON per request with the
method, the target and the headers, flushed at once so that a test can
wait for a request to arrive. The port is written to the port file once
the server listens (written whole, then renamed, so a reader never sees a
part of it).

    loopback_server.py --root FOLDER --port-file FILE --log FILE
"""
import argparse
import functools
import http.server
import json
import os
import re
import threading

RANGE = re.compile(r"bytes=(\d*)-(\d*)$")


class Handler(http.server.SimpleHTTPRequestHandler):
    log_lock = threading.Lock()
    log_path = None

    def note(self):
        entry = {"method": self.command, "target": self.path, "headers": dict(self.headers.items())}
        with Handler.log_lock, open(Handler.log_path, "a", encoding="utf-8") as log:
            log.write(json.dumps(entry, separators=(",", ":")) + "\n")

    def do_GET(self):
        self.ranged = False
        self.note()
        wanted = RANGE.match(self.headers.get("Range", ""))
        path = self.translate_path(self.path)
        if not wanted or not os.path.isfile(path):
            return super().do_GET()
        size = os.path.getsize(path)
        first, last = wanted.groups()
        if first == "":
            start, end = max(0, size - int(last or 0)), size - 1
        else:
            start, end = int(first), min(size - 1, int(last)) if last else size - 1
        if start >= size or start > end:
            self.send_response(416)
            self.send_header("Content-Range", "bytes */%d" % size)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return None
        self.ranged = True
        self.send_response(206)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Accept-Ranges", "bytes")
        self.send_header("Content-Range", "bytes %d-%d/%d" % (start, end, size))
        self.send_header("Content-Length", str(end - start + 1))
        self.end_headers()
        with open(path, "rb") as source:
            source.seek(start)
            self.wfile.write(source.read(end - start + 1))
        return None

    def do_HEAD(self):
        self.ranged = False
        self.note()
        return super().do_HEAD()

    def end_headers(self):
        # Every answer fresh: the test changes nothing, but a cached page
        # would hide a request the test waits for. A whole answer says that
        # ranges may be asked for: without that a streaming player takes
        # the clip for unseekable and fails on its headers.
        self.send_header("Cache-Control", "no-store")
        if self.command in ("GET", "HEAD") and not getattr(self, "ranged", False):
            self.send_header("Accept-Ranges", "bytes")
        super().end_headers()

    def log_message(self, *args):
        pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--port-file", required=True)
    parser.add_argument("--log", required=True)
    options = parser.parse_args()
    Handler.log_path = options.log
    open(options.log, "w").close()
    handler = functools.partial(Handler, directory=options.root)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    server.daemon_threads = True
    with open(options.port_file + ".part", "w") as port:
        port.write(str(server.server_address[1]))
    os.rename(options.port_file + ".part", options.port_file)
    server.serve_forever()


if __name__ == "__main__":
    main()
