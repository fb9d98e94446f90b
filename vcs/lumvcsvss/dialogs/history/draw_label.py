#!/usr/bin/python3
"""Draws the history list's label icon (14x14 on the mask colour red
255,0,0: a yellow tag with a dark outline and its hole) and writes its PNG
bytes into LabelPicture.cpp. Run from this folder."""
import struct
import zlib

RED = (255, 0, 0)
TAG = (250, 214, 70)
INK = (70, 60, 40)

# '#' outline, 'o' fill, '.' mask.
ROWS = [
    "..............",
    "......######..",
    ".....#oooooo#.",
    "....#ooooooo#.",
    "...#oooo##oo#.",
    "..#ooooo##oo#.",
    ".#ooooooooooo#",
    ".#oooooooooo#.",
    "..#oooooooo#..",
    "...#oooooo#...",
    "....#oooo#....",
    ".....#oo#.....",
    "......##......",
    "..............",
]


def png(rows):
    colours = {".": RED, "#": INK, "o": TAG}
    raw = b"".join(b"\0" + bytes(v for c in row for v in colours[c]) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
            chunk(b"IEND", b""))


def main():
    data = png(ROWS)
    lines = []
    for at in range(0, len(data), 16):
        lines.append("    " + " ".join("0x%02x," % b for b in data[at:at + 16]))
    with open("LabelPicture.cpp", "w") as f:
        f.write("// The label icon of the history list as PNG bytes, written by\n"
                "// draw_label.py (edit the drawing there and run it again).\n"
                "#include \"dialogs/history/HistoryResources.h\"\n\n"
                "namespace lumvss {\n\n"
                "const unsigned char kLabelIconPng[] = {\n" + "\n".join(lines) + "\n};\n"
                "const size_t kLabelIconPngSize = sizeof kLabelIconPng;\n\n"
                "}  // namespace lumvss\n")
    with open("/tmp/vssh-label.png", "wb") as f:
        f.write(data)


main()
