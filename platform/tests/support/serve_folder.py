#!/usr/bin/python3
"""Serves one folder over HTTP on 127.0.0.1 for the module tests.

The port is the one the system picks; it is written to --port-file once the
server listens, so the test waits on that file rather than on a clock. Each
request is noted in --log as one JSON line ({"method", "target"}). The
server ends on SIGTERM or after --lifetime seconds, whichever comes first.
"""
import argparse
import functools
import http.server
import json
import os
import signal
import sys
import threading


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--port-file", required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--lifetime", type=float, default=300.0)
    options = parser.parse_args()

    log_lock = threading.Lock()

    class Handler(http.server.SimpleHTTPRequestHandler):
        def log_message(self, format, *args):
            pass

        def send_head(self):
            with log_lock, open(options.log, "a", encoding="utf-8") as log:
                log.write(json.dumps({"method": self.command, "target": self.path}) + "\n")
            return super().send_head()

    handler = functools.partial(Handler, directory=options.root)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    server.daemon_threads = True

    def stop(*_):
        threading.Thread(target=server.shutdown, daemon=True).start()

    signal.signal(signal.SIGTERM, stop)
    timer = threading.Timer(options.lifetime, stop)
    timer.daemon = True
    timer.start()

    partial = options.port_file + ".part"
    with open(partial, "w", encoding="utf-8") as out:
        out.write(str(server.server_address[1]))
    os.replace(partial, options.port_file)
    server.serve_forever()
    server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
