#!/usr/bin/env python3
"""A TCP peer for the socket object's tests.

It listens on 127.0.0.1 at an ephemeral port and writes the port to
--port-file once it is ready. Every byte a connection sends is appended to
--capture (flushed as it arrives). Lines that begin with "!" are commands:

    !hello       the peer sends b"line1\\nline2"
    !echo TEXT   the peer sends TEXT and a line feed
    !close       the peer closes the connection
    !reset       the peer resets the connection (RST)

With --hold the peer accepts nothing: its one-place backlog is filled by
its own connections, so that a further connect is never completed.
"""

import argparse
import socket
import struct
import threading


def serve(conn, capture, lock):
    pending = b""
    with conn:
        while True:
            try:
                data = conn.recv(65536)
            except OSError:
                return
            if not data:
                return
            with lock, open(capture, "ab") as out:
                out.write(data)
            pending += data
            while b"\n" in pending:
                line, pending = pending.split(b"\n", 1)
                if line == b"!hello":
                    conn.sendall(b"line1\nline2")
                elif line.startswith(b"!echo "):
                    conn.sendall(line[6:] + b"\n")
                elif line == b"!close":
                    conn.shutdown(socket.SHUT_RDWR)
                    return
                elif line == b"!reset":
                    conn.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
                    return
            # Only the tail after the last line feed may still be a command.
            if len(pending) > 4096:
                pending = pending[-4096:]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port-file", required=True)
    parser.add_argument("--capture", required=True)
    parser.add_argument("--hold", action="store_true")
    args = parser.parse_args()

    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", 0))
    port = listener.getsockname()[1]
    fillers = []
    if args.hold:
        listener.listen(0)
        for _ in range(4):
            filler = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
            filler.setblocking(False)
            try:
                filler.connect(("127.0.0.1", port))
            except BlockingIOError:
                pass
            fillers.append(filler)
    else:
        listener.listen(16)
    with open(args.port_file + ".tmp", "w") as out:
        out.write(str(port))
    import os
    os.replace(args.port_file + ".tmp", args.port_file)

    if args.hold:
        threading.Event().wait()
    lock = threading.Lock()
    while True:
        conn, _ = listener.accept()
        threading.Thread(target=serve, args=(conn, args.capture, lock), daemon=True).start()


if __name__ == "__main__":
    main()
