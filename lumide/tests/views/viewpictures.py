"""A document view's picture held to a committed reference, for the
driver tests of the views: the view's rectangle (as "rect canvas" prints
it) cut from the frame's picture (the "png" step) and compared with
expected/<name>.png byte for byte in its pixels. LUM_UPDATE_REFERENCES=1
writes the reference anew from the run; look at it before committing.
"""
import os
import struct
import zlib


def read_png(path):
    """(width, height, channels, rows) of an 8-bit RGB or RGBA PNG."""
    with open(path, "rb") as file:
        data = file.read()
    at, chunks, header = 8, b"", None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks += body
        at += 12 + length
    width, height, _, colour = header[:4]
    size = 4 if colour == 6 else 3
    raw = zlib.decompress(chunks)
    rows, previous, stride = [], bytearray(width * size), width * size
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - size] if x >= size else 0
            b = previous[x]
            c = previous[x - size] if x >= size else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, size, rows


def write_png(path, width, height, rows):
    """An 8-bit RGB PNG of the rows (3 bytes a pixel)."""
    raw = b"".join(b"\0" + row for row in rows)

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    with open(path, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
                   chunk(b"IEND", b""))


def rect_of(stdout, name):
    for line in stdout.splitlines():
        key, sign, value = line.partition("=")
        if sign and key == name:
            return tuple(int(v) for v in value.split(","))
    raise AssertionError("the run printed no rectangle of " + name)


def cut(picture, rect):
    """The RGB rows of the rectangle (left, top, right, bottom)."""
    _, _, size, rows = read_png(picture)
    left, top, right, bottom = rect
    out = []
    for y in range(top, bottom):
        line = rows[y]
        out.append(b"".join(line[x * size:x * size + 3] for x in range(left, right)))
    return right - left, bottom - top, out


def expect_reference(test, picture, rect, reference):
    """Fails the test unless the rectangle of the picture is the reference."""
    width, height, rows = cut(picture, rect)
    if os.environ.get("LUM_UPDATE_REFERENCES") == "1":
        os.makedirs(os.path.dirname(reference), exist_ok=True)
        write_png(reference, width, height, rows)
        return
    test.assertTrue(os.path.exists(reference), "no reference " + reference + " (LUM_UPDATE_REFERENCES=1 writes it)")
    ref_width, ref_height, _, ref_rows = read_png(reference)
    kept = picture + ".view.png"
    if (ref_width, ref_height) != (width, height) or [bytes(r[:width * 3]) for r in ref_rows] != rows:
        write_png(kept, width, height, rows)
        test.fail("the view's picture differs from %s (kept in %s)" % (reference, kept))
