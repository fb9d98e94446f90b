#!/usr/bin/env python3
"""Draws the engine's two built-in splash pictures (500 x 240, RGBA with
alpha): a rounded translucent panel with a vertical gradient, a disc and
two bars. Run once; the PNG files and their byte tables are committed."""
import struct
import sys
import zlib

W, H, R = 500, 240, 28


def inside_round(x, y):
    cx = min(max(x, R + 4), W - 5 - R)
    cy = min(max(y, R + 4), H - 5 - R)
    return (x - cx) ** 2 + (y - cy) ** 2 <= R * R and 4 <= x <= W - 5 and 4 <= y <= H - 5


def picture(c1, c2):
    rows = []
    for y in range(H):
        t = y / (H - 1)
        base = [int(a + (b - a) * t) for a, b in zip(c1, c2)]
        row = bytearray([0])
        for x in range(W):
            if not inside_round(x, y):
                row += bytes(4)
                continue
            r, g, b, a = base[0], base[1], base[2], 235
            if (x - 80) ** 2 + (y - 90) ** 2 <= 40 * 40:
                r, g, b, a = 255, 255, 255, 240
            elif 140 <= x <= 440 and 70 <= y <= 84:
                r, g, b = [(v + 255 * 2) // 3 for v in (r, g, b)]
            elif 140 <= x <= 360 and 96 <= y <= 106:
                r, g, b = [(v + 255) // 2 for v in (r, g, b)]
            row += bytes((r, g, b, a))
        rows.append(bytes(row))
    raw = b"".join(rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def table(name, data):
    lines = [f"extern const unsigned char {name}[] = {{"]
    for i in range(0, len(data), 20):
        lines.append("    " + ", ".join(f"0x{b:02X}" for b in data[i:i + 20]) + ",")
    lines.append("};")
    lines.append(f"extern const unsigned int {name}Size = {len(data)};")
    return "\n".join(lines)


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    first = picture((30, 70, 150), (90, 170, 230))
    second = picture((60, 60, 70), (150, 150, 170))
    open(f"{out}/splash104.png", "wb").write(first)
    open(f"{out}/splash130.png", "wb").write(second)
    with open(f"{out}/Cy_SplashPictures.cpp", "w") as f:
        f.write("// The bytes of the built-in splash pictures 104 and 130, as make_splash.py\n"
                "// draws them (splash104.png, splash130.png beside it).\n"
                "namespace lumrt {\n\n")
        f.write(table("kSplashPicture104", first) + "\n\n")
        f.write(table("kSplashPicture130", second) + "\n\n}  // namespace lumrt\n")
