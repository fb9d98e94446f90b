#!/usr/bin/env python3
"""The application server of the hosts' end-to-end runs.

Serves the files under --root (default: the www folder beside this file)
on 127.0.0.1 at an ephemeral port, written to --port-file once listening.
Every request's path, query included, is appended to --log, one line per
request in the order they were answered; the application's reports
(/report/<what>?...) are answered with an empty text, so a script's report
shows in the log and nowhere else. 404 for a file that is not there or a
path that climbs out of the root. Text files may name the server's own
address as @ORIGIN@, filled in when served. Nothing is cached by the
client: every answer says no-store.
"""

import argparse
import http.server
import os
import socket
import threading

lock = threading.Lock()


def main():
    here = os.path.dirname(os.path.realpath(__file__))
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", default=os.path.join(here, "www"))
    parser.add_argument("--log", required=True)
    parser.add_argument("--port-file", required=True)
    args = parser.parse_args()
    root = os.path.realpath(args.root)

    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def setup(self):
            super().setup()
            # The head and the body go out as two writes: without this a
            # client that keeps the connection waits for its delayed ACK.
            self.connection.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)

        def do_GET(self):
            path = self.path.split("?", 1)[0]
            body = None
            if path.startswith("/report/"):
                body = b""
            else:
                full = os.path.realpath(os.path.join(root, path.lstrip("/")))
                if full.startswith(root + os.sep) and os.path.isfile(full):
                    with open(full, "rb") as f:
                        body = f.read().replace(b"@ORIGIN@", origin.encode())
            with lock:
                with open(args.log, "a") as log:
                    log.write(self.path + "\n")
            if body is None:
                body = b"not here"
                self.send_response(404)
            else:
                self.send_response(200)
            self.send_header("Content-Length", str(len(body)))
            self.send_header("Cache-Control", "no-store")
            self.end_headers()
            self.wfile.write(body)

        def log_message(self, *_):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    origin = "http://127.0.0.1:%d" % server.server_address[1]
    with open(args.port_file + ".tmp", "w") as f:
        f.write(str(server.server_address[1]))
    os.rename(args.port_file + ".tmp", args.port_file)
    server.serve_forever()


if __name__ == "__main__":
    main()
