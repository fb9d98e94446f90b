#!/usr/bin/env python3
"""A loopback HTTP server for the runtime's communication tests.

It listens on 127.0.0.1 (an ephemeral port, written to --port-file once
listening) and appends every request it receives to --log as one JSON
line: {"method", "target", "headers": [[name, value], ...], "body"} with
the body in Base64. Answers come from --routes, a JSON file read afresh
for every request and shaped {"/target": answer, ...}; the target is
looked up with its query first, then without. An answer is

    {"status": 200, "reason": "OK", "headers": {"Name": "value"},
     "body": "text", "body_b64": "...", "repeat": 1,
     "length": "exact" | "none" | "more",  "delay": 0.0, "stall": 0.0,
     "echo": false}

"length" "none" sends no Content-Length and closes the connection after
the body, "more" announces 100 bytes more than it sends and closes;
"delay" waits before the head, "stall" after the head before the body;
"echo" answers with the request's body. A target not in the routes is
served from --root (query dropped, paths that climb out answered 404) or
answered 404 "not found". With --tls-cert and --tls-key it speaks HTTPS.
"""

import argparse
import base64
import json
import os
import socketserver
import ssl
import threading
import time
from http.server import BaseHTTPRequestHandler

lock = threading.Lock()


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def handle_any(self):
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length else b""
        record = {
            "method": self.command,
            "target": self.path,
            "headers": [[k, v] for k, v in self.headers.items()],
            "body": base64.b64encode(body).decode("ascii"),
        }
        with lock:
            with open(self.server.log, "a") as out:
                out.write(json.dumps(record) + "\n")
        answer = self.find_answer()
        if answer is None:
            answer = self.from_root()
        self.send_answer(answer, body)

    do_GET = handle_any
    do_POST = handle_any

    def find_answer(self):
        try:
            with open(self.server.routes) as source:
                routes = json.load(source)
        except (OSError, ValueError):
            routes = {}
        if self.path in routes:
            return routes[self.path]
        return routes.get(self.path.split("?", 1)[0])

    def from_root(self):
        root = self.server.root
        if root:
            path = os.path.realpath(os.path.join(root, self.path.split("?", 1)[0].lstrip("/")))
            if path.startswith(os.path.realpath(root) + os.sep) and os.path.isfile(path):
                with open(path, "rb") as source:
                    return {"status": 200, "body_b64": base64.b64encode(source.read()).decode("ascii")}
        return {"status": 404, "reason": "Not Found", "body": "not found"}

    def send_answer(self, answer, request_body):
        if answer.get("echo"):
            data = request_body
        elif "body_b64" in answer:
            data = base64.b64decode(answer["body_b64"])
        else:
            data = answer.get("body", "").encode("utf-8")
        data = data * int(answer.get("repeat", 1))
        time.sleep(float(answer.get("delay", 0)))
        status = int(answer.get("status", 200))
        self.send_response(status, answer.get("reason"))
        for name, value in answer.get("headers", {}).items():
            values = value if isinstance(value, list) else [value]
            for one in values:
                self.send_header(name, one)
        mode = answer.get("length", "exact")
        if mode == "exact":
            self.send_header("Content-Length", str(len(data)))
        elif mode == "more":
            self.send_header("Content-Length", str(len(data) + 100))
        if mode != "exact":
            self.send_header("Connection", "close")
            self.close_connection = True
        self.end_headers()
        self.wfile.flush()
        time.sleep(float(answer.get("stall", 0)))
        try:
            self.wfile.write(data)
            self.wfile.flush()
        except OSError:
            pass


class Server(socketserver.ThreadingMixIn, socketserver.TCPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port-file", required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--routes", required=True)
    parser.add_argument("--root", default="")
    parser.add_argument("--tls-cert", default="")
    parser.add_argument("--tls-key", default="")
    args = parser.parse_args()
    server = Server(("127.0.0.1", 0), Handler)
    if args.tls_cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.tls_cert, args.tls_key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    server.log = args.log
    server.routes = args.routes
    server.root = args.root
    with open(args.port_file + ".tmp", "w") as out:
        out.write(str(server.server_address[1]))
    os.replace(args.port_file + ".tmp", args.port_file)
    server.serve_forever()


if __name__ == "__main__":
    main()
