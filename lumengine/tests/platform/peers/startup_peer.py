#!/usr/bin/env python3
"""The application server of the start-up end-to-end runs.

Serves the files under --root on 127.0.0.1 (an ephemeral port, written to
--port-file once listening), 404 for a file that is not there or a path
that climbs out of the root, and appends each request's path to --log,
one line per request, in the order the requests were answered. Text files
may name the server's own address as @ORIGIN@, filled in when served.
"""

import argparse
import http.server
import os
import threading

lock = threading.Lock()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--port-file", required=True)
    args = parser.parse_args()
    root = os.path.realpath(args.root)

    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def do_GET(self):
            path = self.path.split("?", 1)[0]
            full = os.path.realpath(os.path.join(root, path.lstrip("/")))
            body = None
            if full.startswith(root + os.sep) and os.path.isfile(full):
                with open(full, "rb") as f:
                    body = f.read().replace(b"@ORIGIN@", origin.encode())
            with lock:
                with open(args.log, "a") as log:
                    log.write(path + "\n")
            if body is None:
                body = b"not here"
                self.send_response(404)
            else:
                self.send_response(200)
            self.send_header("Content-Length", str(len(body)))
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
