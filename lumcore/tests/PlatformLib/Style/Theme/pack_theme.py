#!/usr/bin/env python3
"""Packs a folder into a theme package, written independently of the engine
so that the tests can compare its bytes with the engine's packer.

usage: pack_theme.py FOLDER OUTPUT
"""
import os
import struct
import sys
import zlib


def string(data):
    return struct.pack("<i", len(data)) + data


def pack(folder):
    entries = []
    for top, _dirs, files in os.walk(folder):
        for name in files:
            full = os.path.join(top, name)
            relative = os.path.relpath(full, folder).replace(os.sep, "\\")
            entries.append((os.fsencode(relative), full))
    # Lower-cased (ASCII only) path bytes, compared unsigned.
    entries.sort(key=lambda entry: entry[0].lower())

    table = b""
    stored = b""
    for path, full in entries:
        with open(full, "rb") as handle:
            data = handle.read()
        packed = zlib.compress(data) if data else b""
        # The packer offers 1% more than the input, at least 12 bytes.
        if len(packed) > len(data) + max(len(data) // 100, 12):
            data, packed = b"", b""
        table += string(path) + struct.pack("<ii", len(data) if packed else 0, len(packed))
        stored += packed
    header = b"\x1f\x8b" + string(b"ZORVANET-JTHEME") + string(b"1.1")
    header += struct.pack("<ii", len(entries), len(stored))
    return header + table + stored


def main():
    if len(sys.argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    with open(sys.argv[2], "wb") as handle:
        handle.write(pack(sys.argv[1]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
