#!/usr/bin/env python3
"""A scripted HTTP peer for the request engine's tests.

It listens on 127.0.0.1 (an ephemeral port, written to --port-file once
listening), keeps every request it receives byte for byte in --capture
(req-000.bin, req-001.bin, ... in arrival order, each with the number of
the connection it came on in req-NNN.conn) and answers each request
with the next answer of the --script file, a JSON document:

    {"answers": [
        {"parts": [{"data": "HTTP/1.1 200 OK\\r\\n...", "delay": 0.1,
                    "repeat": 1}],
         "close": false},
        ...
    ]}

Each part's data (text taken as Latin-1 bytes) is sent "repeat" times after
waiting "delay" seconds; "close" ends the connection after the answer.
Requests beyond the script get a 500 and the connection closes. A request
is its head up to the empty line and, when the head names a
Content-Length, that many body bytes. A head that carries "Expect:
100-continue" is answered as HTTP/1.1 servers do: "100 Continue" before
the body is read, or, for an answer marked "early", that answer at once,
the body never read: the request captured is then its head and whatever
the client still sent in the half second after the answer (a client that
waits sends nothing).

With --root instead of --script the peer answers by request target, so
that one server can stand for a whole application: the request target
(path and query, e.g. "/svc?f=list") is looked up in ROOT/_answers.json,
read afresh for every request and shaped {"/target": answer, ...} with
answers as above; a target not listed there is served as the file ROOT +
path (query dropped) with a 200 and its Content-Length, or answered 404.
Paths that climb out of ROOT are answered 404.
"""

import argparse
import json
import os
import socket
import socketserver
import threading
import time

lock = threading.Lock()
state = {"next": 0, "captured": 0, "connections": 0}


def read_head(stream):
    head = b""
    while not head.endswith(b"\r\n\r\n") and not head.endswith(b"\n\n"):
        byte = stream.read(1)
        if not byte:
            return None
        head += byte
        if len(head) > 1 << 20:
            return None
    return head


def field(head, wanted):
    for line in head.split(b"\n")[1:]:
        name, _, value = line.partition(b":")
        if name.strip().lower() == wanted:
            return value.strip()
    return None


def read_body(stream, head):
    length = int(field(head, b"content-length") or b"0")
    return stream.read(length) if length else b""


class Handler(socketserver.StreamRequestHandler):
    def handle(self):
        with lock:
            connection = state["connections"]
            state["connections"] += 1
        while True:
            request = read_head(self.rfile)
            if request is None:
                return
            with lock:
                index = state["captured"]
                state["captured"] += 1
                answer_index = state["next"]
                state["next"] += 1
            answers = self.server.answers
            early = self.server.root is None and answer_index < len(answers) and answers[answer_index].get("early")
            expects = (field(request, b"expect") or b"").lower() == b"100-continue"
            if expects and not early:
                self.wfile.write(b"HTTP/1.1 100 Continue\r\n\r\n")
                self.wfile.flush()
            if expects and early:
                send(self, answers[answer_index])
                request += drain(self, 0.5)
                capture(self.server.capture, index, connection, request)
                return
            request += read_body(self.rfile, request)
            capture(self.server.capture, index, connection, request)
            if self.server.root is not None:
                answer = routed_answer(self.server.root, request)
                if not send(self, answer):
                    return
                continue
            if answer_index >= len(answers):
                self.wfile.write(b"HTTP/1.1 500 Out Of Script\r\nContent-Length: 0\r\nConnection: close\r\n\r\n")
                return
            if not send(self, answers[answer_index]):
                return


def drain(handler, seconds):
    """What arrives on the connection within seconds, up to its end."""
    got = b""
    end = time.monotonic() + seconds
    try:
        while time.monotonic() < end:
            handler.connection.settimeout(max(0.01, end - time.monotonic()))
            data = handler.rfile.read1(65536)
            if not data:
                break
            got += data
    except OSError:
        pass
    return got


def capture(folder, index, connection, request):
    path = os.path.join(folder, "req-%03d" % index)
    with open(path + ".conn", "w") as out:
        out.write(str(connection))
    path += ".bin"
    with open(path + ".tmp", "wb") as out:
        out.write(request)
    os.replace(path + ".tmp", path)


def send(handler, answer):
    """Sends one answer; false when the connection is over."""
    try:
        for part in answer.get("parts", []):
            if part.get("delay"):
                handler.wfile.flush()
                time.sleep(part["delay"])
            data = part.get("data", "").encode("latin-1")
            for _ in range(part.get("repeat", 1)):
                handler.wfile.write(data)
        handler.wfile.flush()
    except (BrokenPipeError, ConnectionResetError):
        return False
    if answer.get("close"):
        try:
            handler.connection.shutdown(socket.SHUT_WR)
        except OSError:
            pass
        return False
    return True


def plain_answer(status, body):
    head = "HTTP/1.1 %s\r\nContent-Length: %d\r\n\r\n" % (status, len(body))
    return {"parts": [{"data": head + body.decode("latin-1")}]}


def routed_answer(root, request):
    """The answer of --root mode for one captured request."""
    line = request.split(b"\r\n", 1)[0].split(b" ")
    target = line[1].decode("latin-1") if len(line) > 1 else "/"
    try:
        with open(os.path.join(root, "_answers.json"), encoding="utf-8") as f:
            listed = json.load(f)
    except (OSError, ValueError):
        listed = {}
    if target in listed:
        return listed[target]
    path = target.split("?", 1)[0]
    full = os.path.realpath(os.path.join(root, path.lstrip("/")))
    if not full.startswith(os.path.realpath(root) + os.sep) or not os.path.isfile(full):
        return plain_answer("404 Not Found", b"")
    with open(full, "rb") as f:
        return plain_answer("200 OK", f.read())


class Server(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--script")
    parser.add_argument("--root")
    parser.add_argument("--port-file", required=True)
    parser.add_argument("--capture", required=True)
    args = parser.parse_args()
    if (args.script is None) == (args.root is None):
        parser.error("give one of --script and --root")
    answers = []
    if args.script is not None:
        with open(args.script, encoding="utf-8") as f:
            answers = json.load(f)["answers"]
    server = Server(("127.0.0.1", 0), Handler)
    server.answers = answers
    server.root = args.root
    server.capture = args.capture
    port = server.server_address[1]
    with open(args.port_file + ".tmp", "w") as f:
        f.write(str(port))
    os.replace(args.port_file + ".tmp", args.port_file)
    server.serve_forever()


if __name__ == "__main__":
    main()
