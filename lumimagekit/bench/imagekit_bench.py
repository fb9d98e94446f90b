#!/usr/bin/python3
"""Loading large pictures through CxImage beside its peers, interleaved.

Makes a 4000 x 3000 picture and from it a PSD (ImageMagick, PackBits RGB),
a JPEG (quality 90) and a DNG of 16-bit RGGB samples; checks that the kit
decodes what the peers decode (PSD exactly, JPEG and DNG within 2 a
channel); then, round after round, times the kit's load (Google Benchmark,
the best of its repetitions) beside python3-pil's Image.open(...).load()
and beside dcraw_emu -w writing its picture to /dev/null (a whole process,
as its users run it), and prints the best times and their ratios.

Usage: imagekit_bench.py <lumimagekit_bench> [folder] [rounds]
"""
import json
import os
import struct
import subprocess
import sys
import time

import numpy
from PIL import Image

WIDTH, HEIGHT = 4000, 3000


def make_picture():
    y, x = numpy.mgrid[0:HEIGHT, 0:WIDTH]
    noise = numpy.random.default_rng(7).integers(0, 24, size=(HEIGHT, WIDTH, 3))
    rgb = numpy.stack([(x * 255 // WIDTH), (y * 255 // HEIGHT), ((x + y) // 30) % 256], axis=2)
    return numpy.clip(rgb + noise, 0, 255).astype(numpy.uint8)


def write_dng(path, width, height):
    yy, xx = numpy.mgrid[0:height, 0:width]
    colour = (yy % 2) * 2 + (xx % 2)
    samples = ((200 + xx * 3 + yy * 2 + colour * 350 + ((xx // 64 + yy // 64) % 2) * 600) % 4000).astype("<u2")
    data = samples.tobytes()
    entries = [
        (254, 4, [0]), (256, 4, [width]), (257, 4, [height]), (258, 3, [16]), (259, 3, [1]), (262, 3, [32803]),
        (271, 2, b"Lumen\0"), (272, 2, b"Preview One\0"), (273, 4, [0]), (274, 3, [1]), (277, 3, [1]),
        (278, 4, [height]), (279, 4, [len(data)]), (284, 3, [1]), (33421, 3, [2, 2]),
        (33422, 1, bytes([0, 1, 1, 2])), (50706, 1, bytes([1, 4, 0, 0])), (50708, 2, b"Lumen Preview One\0"),
        (50717, 3, [4000]),
        (50721, 10, sum([[v, 10000] for v in [32406, -15372, -4986, -9689, 18758, 415, 557, -2040, 10570]], [])),
        (50728, 5, [5, 10, 10, 10, 7, 10]), (50778, 3, [21]),
    ]

    def encode(kind, values):
        if kind in (1, 2):
            return bytes(values), len(values)
        code = {3: "<H", 4: "<I", 5: "<I", 10: "<i"}[kind]
        count = len(values) // 2 if kind in (5, 10) else len(values)
        return b"".join(struct.pack(code, v) for v in values), count

    blobs = [encode(kind, values) for _, kind, values in entries]
    extra = 8 + 2 + len(entries) * 12 + 4
    strip = extra + sum((len(b) + 1) & ~1 for b, _ in blobs if len(b) > 4)
    out = b"II*\0" + struct.pack("<IH", 8, len(entries))
    tail = b""
    for (tag, kind, _), (blob, count) in zip(entries, blobs):
        if tag == 273:
            blob = struct.pack("<I", strip)
        out += struct.pack("<HHI", tag, kind, count)
        if len(blob) <= 4:
            out += blob.ljust(4, b"\0")
        else:
            out += struct.pack("<I", extra + len(tail))
            tail += blob + (b"\0" if len(blob) % 2 else b"")
    with open(path, "wb") as f:
        f.write(out + struct.pack("<I", 0) + tail + data)


def make_inputs(folder):
    os.makedirs(folder, exist_ok=True)
    png = os.path.join(folder, "big.png")
    if not os.path.exists(os.path.join(folder, "big.dng")):
        Image.fromarray(make_picture()).save(png)
        subprocess.run(["convert", png, "-compress", "rle", os.path.join(folder, "big.psd")], check=True)
        Image.open(png).save(os.path.join(folder, "big.jpg"), quality=90)
        write_dng(os.path.join(folder, "big.dng"), WIDTH, HEIGHT)


def ours(binary, folder, name, repetitions=5, dump=None):
    environment = dict(os.environ, LUM_IMAGEKIT_BENCH_DIR=folder)
    if dump:
        environment["LUM_IMAGEKIT_BENCH_DUMP"] = dump
    result = subprocess.run([binary, "--benchmark_filter=" + name, "--benchmark_format=json",
                             "--benchmark_repetitions=%d" % repetitions, "--benchmark_min_time=0.01"],
                            check=True, capture_output=True, text=True, env=environment)
    runs = [b for b in json.loads(result.stdout)["benchmarks"] if b.get("run_type") == "iteration"]
    if any(b.get("error_occurred") for b in runs):
        raise SystemExit(name + ": " + runs[0].get("error_message", "failed"))
    return min(b["real_time"] for b in runs) / 1000.0


def pil(path, repetitions=5):
    best = float("inf")
    for _ in range(repetitions):
        start = time.perf_counter()
        Image.open(path).load()
        best = min(best, time.perf_counter() - start)
    return best


def dcraw_emu(path, repetitions=3):
    best = float("inf")
    for _ in range(repetitions):
        start = time.perf_counter()
        subprocess.run(["dcraw_emu", "-w", "-Z", "-", path], check=True, stdout=subprocess.DEVNULL)
        best = min(best, time.perf_counter() - start)
    return best


def ppm_pixels(data):
    header = data.split(b"\n", 3)
    width, height = map(int, header[1].split())
    return numpy.frombuffer(header[3], numpy.uint8).reshape(height, width, 3)


def check(binary, folder):
    ours(binary, folder, ".", 1, dump=folder)

    def kit(name, shape):
        bgra = numpy.fromfile(os.path.join(folder, name + ".bgra"), numpy.uint8).reshape(shape[0], shape[1], 4)
        return bgra[:, :, 2::-1].astype(int)

    for name, tolerance in (("big.psd", 0), ("big.jpg", 2)):
        want = numpy.asarray(Image.open(os.path.join(folder, name)).convert("RGB")).astype(int)
        worst = numpy.abs(kit(name, want.shape) - want).max()
        print("check %s: worst difference %d (allowed %d)" % (name, worst, tolerance))
        assert worst <= tolerance
    developed = subprocess.run(["dcraw_emu", "-w", "-Z", "-", os.path.join(folder, "big.dng")], check=True,
                               capture_output=True).stdout
    want = ppm_pixels(developed).astype(int)
    worst = numpy.abs(kit("big.dng", want.shape) - want).max()
    print("check big.dng: worst difference %d (allowed 2)" % worst)
    assert worst <= 2


def main():
    binary = sys.argv[1]
    folder = sys.argv[2] if len(sys.argv) > 2 else "/tmp/lumimagekit-bench"
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    make_inputs(folder)
    check(binary, folder)
    best = {}
    pairs = [("psd", "BM_LoadPsd", lambda: pil(os.path.join(folder, "big.psd")), "python3-pil"),
             ("jpeg", "BM_LoadJpeg", lambda: pil(os.path.join(folder, "big.jpg")), "python3-pil"),
             ("dng", "BM_LoadDng", lambda: dcraw_emu(os.path.join(folder, "big.dng")), "dcraw_emu")]
    for _ in range(rounds):
        for kind, benchmark, peer, _ in pairs:
            mine = ours(binary, folder, "^" + benchmark + "/", 3 if kind == "dng" else 5)
            theirs = peer()
            best[kind] = (min(best.get(kind, (mine, theirs))[0], mine), min(best.get(kind, (mine, theirs))[1], theirs))
    for kind, _, _, name in pairs:
        mine, theirs = best[kind]
        print("%-5s kit %8.1f ms   %-11s %8.1f ms   ratio kit/peer %.2f" % (kind, mine * 1000, name, theirs * 1000,
                                                                          mine / theirs))


if __name__ == "__main__":
    main()
