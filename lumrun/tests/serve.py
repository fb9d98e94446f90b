#!/usr/bin/env python3
# A small HTTP server on 127.0.0.1 for lumrun's tests: serves the folder it
# is given, and misbehaves as a server can, by the file's name:
#   never.*      the request is taken and never answered
#   status500.*  500 with a short page
#   garbage.*    200 with bytes that are no XML
#   drop.*       the connection is closed without an answer
# It prints its port on the first line of standard output and serves until
# it is killed.
import http.server
import socketserver
import sys
import threading


class Handler(http.server.SimpleHTTPRequestHandler):
    def __init__(self, *args, **kwargs):
        super().__init__(*args, directory=sys.argv[1], **kwargs)

    def log_message(self, *args):
        pass

    def answer(self):
        name = self.path.rsplit("/", 1)[-1].split("?")[0]
        if name.startswith("never."):
            threading.Event().wait()
        if name.startswith("drop."):
            self.close_connection = True
            self.connection.shutdown(2)
            return
        if name.startswith("status500."):
            self.send_error(500)
            return
        if name.startswith("garbage."):
            body = b"\x00\x01 this is no XML \xff\xfe"
            self.send_response(200)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
            return
        super().do_GET()

    do_GET = answer
    do_POST = answer


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True


server = Server(("127.0.0.1", 0), Handler)
print(server.server_address[1], flush=True)
server.serve_forever()
