#!/usr/bin/env python3
"""A loopback upload server for the file transfer natives' tests.

It listens on 127.0.0.1 (an ephemeral port, written to --port-file once
listening). A POST is read as multipart/form-data with Python's own MIME
parser; every part is stored under --store as <n>.bin (its bytes as
received) and described by one line appended to <store>/parts.log: the
request's number (from 1), the part's name, its file name (empty when it
has none), its Content-Type header as sent and the stored file, separated
by tabs. The answer is 200 with
the text "stored <count>". A GET of /files/<name> answers the bytes of
the last stored part whose file name ends in /<name>, else 404.
"""

import argparse
import email
import email.policy
import os
import socketserver
import threading
from http.server import BaseHTTPRequestHandler

lock = threading.Lock()


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def answer(self, status, data):
        self.send_response(status)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def do_POST(self):
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length else b""
        head = ("Content-Type: " + self.headers.get("Content-Type", "") + "\r\n\r\n").encode("latin-1")
        message = email.message_from_bytes(head + body, policy=email.policy.HTTP)
        if not message.is_multipart():
            self.answer(400, b"not multipart")
            return
        store = self.server.store
        with lock:
            self.server.requests += 1
            request = self.server.requests
            count = 0
            with open(os.path.join(store, "parts.log"), "a") as log:
                for part in message.iter_parts():
                    index = self.server.parts
                    self.server.parts += 1
                    path = os.path.join(store, "%d.bin" % index)
                    with open(path, "wb") as out:
                        out.write(part.get_payload(decode=True) or b"")
                    fields = [str(request), part.get_param("name", header="content-disposition") or "",
                              part.get_filename() or "", str(part.get("Content-Type", "")), path]
                    log.write("\t".join(fields) + "\n")
                    count += 1
        self.answer(200, ("stored %d" % count).encode("ascii"))

    def do_GET(self):
        name = self.path.split("?", 1)[0]
        if not name.startswith("/files/"):
            self.answer(404, b"not found")
            return
        wanted = "/" + name[len("/files/"):]
        found = None
        with lock:
            try:
                with open(os.path.join(self.server.store, "parts.log")) as log:
                    for line in log:
                        fields = line.rstrip("\n").split("\t")
                        if fields[2].endswith(wanted):
                            found = fields[4]
            except OSError:
                pass
        if not found:
            self.answer(404, b"not found")
            return
        with open(found, "rb") as source:
            self.answer(200, source.read())


class Server(socketserver.ThreadingMixIn, socketserver.TCPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port-file", required=True)
    parser.add_argument("--store", required=True)
    args = parser.parse_args()
    os.makedirs(args.store, exist_ok=True)
    server = Server(("127.0.0.1", 0), Handler)
    server.store = args.store
    server.requests = 0
    server.parts = 0
    with open(args.port_file + ".tmp", "w") as out:
        out.write(str(server.server_address[1]))
    os.replace(args.port_file + ".tmp", args.port_file)
    server.serve_forever()


if __name__ == "__main__":
    main()
