#!/usr/bin/env python3
"""A local stand-in for an inetd-started service, for the adaptors' tests.

loopback_service.py PORTFILE PROGRAM [ARGUMENT...]

Listens on 127.0.0.1 on a port the system picks, writes the port to
PORTFILE (whole, through a temporary name), then serves one connection at
a time: PROGRAM runs with the connection as its standard input and output
(its error goes to ours), and the next connection is taken once it ends.
SIGTERM or SIGINT ends the service and the program of a connection in
progress.
"""
import os
import signal
import socket
import subprocess
import sys


def main():
    if len(sys.argv) < 3:
        sys.stderr.write(__doc__)
        return 2
    port_file, command = sys.argv[1], sys.argv[2:]
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", 0))
    listener.listen(4)
    child = [None]

    def stop(signum, frame):
        if child[0] is not None and child[0].poll() is None:
            child[0].terminate()
        os._exit(0)

    signal.signal(signal.SIGTERM, stop)
    signal.signal(signal.SIGINT, stop)
    temporary = port_file + ".part"
    with open(temporary, "w") as out:
        out.write("%d\n" % listener.getsockname()[1])
    os.rename(temporary, port_file)
    while True:
        connection, _ = listener.accept()
        with connection:
            child[0] = subprocess.Popen(command, stdin=connection.fileno(), stdout=connection.fileno())
            child[0].wait()
            child[0] = None


if __name__ == "__main__":
    sys.exit(main())
