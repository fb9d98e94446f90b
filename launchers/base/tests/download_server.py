#!/usr/bin/python3
"""The launchers' download peer on 127.0.0.1: plain HTTP, or HTTPS with a
test certificate authority it makes itself (--tls FOLDER: ca.pem, the
authority the test trusts, is written there before the port).

Answers:
  /files/NAME         the file NAME of --root
  /slow               a length of 1000 bytes, then one byte every 0.2 s
  /big?n=N[&chunked]  N bytes, with a length or chunked
  /redirect?to=URL    302 to URL
  /auth               401 asking for Basic credentials
  anything else       404
Each request is noted in --log as one JSON line with its path and its
Referer and Authorization headers. The port is written to --port-file once
the server listens; it ends on SIGTERM.
"""
import argparse
import http.server
import json
import os
import signal
import ssl
import subprocess
import sys
import threading
import time
import urllib.parse


def make_authority(folder):
    def run(*args):
        subprocess.run(["openssl", *args], check=True, capture_output=True)

    ca_key, ca = os.path.join(folder, "ca.key"), os.path.join(folder, "ca.pem")
    key, request = os.path.join(folder, "server.key"), os.path.join(folder, "server.csr")
    cert, extensions = os.path.join(folder, "server.pem"), os.path.join(folder, "server.ext")
    # Elliptic-curve keys: made at once, where RSA keys can take seconds.
    curve = ["-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1"]
    run("req", "-x509", *curve, "-nodes", "-keyout", ca_key, "-out", ca, "-days", "2",
        "-subj", "/CN=launcher test authority")
    run("req", *curve, "-nodes", "-keyout", key, "-out", request, "-subj", "/CN=127.0.0.1")
    with open(extensions, "w", encoding="ascii") as out:
        out.write("subjectAltName=IP:127.0.0.1\n")
    run("x509", "-req", "-in", request, "-CA", ca, "-CAkey", ca_key, "-CAcreateserial", "-out", cert,
        "-days", "2", "-extfile", extensions)
    return cert, key


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--port-file", required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--tls")
    options = parser.parse_args()
    log_lock = threading.Lock()

    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, format, *args):
            pass

        def answer(self, status, body=b"", headers=()):
            self.send_response(status)
            for name, value in headers:
                self.send_header(name, value)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def do_GET(self):
            url = urllib.parse.urlsplit(self.path)
            query = urllib.parse.parse_qs(url.query, keep_blank_values=True)
            with log_lock, open(options.log, "a", encoding="utf-8") as log:
                log.write(json.dumps({"path": self.path, "referer": self.headers.get("Referer"),
                                      "authorization": self.headers.get("Authorization")}) + "\n")
            if url.path.startswith("/files/"):
                name = os.path.basename(urllib.parse.unquote(url.path[len("/files/"):]))
                try:
                    with open(os.path.join(options.root, name), "rb") as source:
                        body = source.read()
                except OSError:
                    return self.answer(404)
                return self.answer(200, body, [("Content-Type", "application/octet-stream")])
            if url.path == "/slow":
                self.send_response(200)
                self.send_header("Content-Length", "1000")
                self.end_headers()
                try:
                    for _ in range(1000):
                        self.wfile.write(b"x")
                        self.wfile.flush()
                        time.sleep(0.2)
                except OSError:
                    pass
                return None
            if url.path == "/big":
                size = int(query.get("n", ["0"])[0])
                block = b"b" * 65536
                self.send_response(200)
                if "chunked" in query:
                    self.send_header("Transfer-Encoding", "chunked")
                else:
                    self.send_header("Content-Length", str(size))
                self.end_headers()
                try:
                    left = size
                    while left > 0:
                        part = block[:min(left, len(block))]
                        if "chunked" in query:
                            self.wfile.write(b"%x\r\n%s\r\n" % (len(part), part))
                        else:
                            self.wfile.write(part)
                        left -= len(part)
                    if "chunked" in query:
                        self.wfile.write(b"0\r\n\r\n")
                except OSError:
                    pass
                return None
            if url.path == "/redirect":
                return self.answer(302, headers=[("Location", query.get("to", ["/"])[0])])
            if url.path == "/auth":
                return self.answer(401, headers=[("WWW-Authenticate", 'Basic realm="test"')])
            return self.answer(404)

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    if options.tls:
        cert, key = make_authority(options.tls)
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(cert, key)
        server.socket = context.wrap_socket(server.socket, server_side=True)

    def stop(*_):
        threading.Thread(target=server.shutdown, daemon=True).start()

    signal.signal(signal.SIGTERM, stop)
    partial = options.port_file + ".part"
    with open(partial, "w", encoding="utf-8") as out:
        out.write(str(server.server_address[1]))
    os.replace(partial, options.port_file)
    server.serve_forever()
    server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
