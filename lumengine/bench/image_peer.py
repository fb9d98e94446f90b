#!/usr/bin/env python3
"""The image decoding benchmark's peer and fixture maker, through Pillow.

  image_peer.py make DIR       writes DIR/big.jpg (4000 x 3000, quality 90)
                               and DIR/anim.gif (100 frames of 320 x 240)
  image_peer.py decode FILE    decodes every frame once, then prints
                               "frames width height milliseconds checksum",
                               the time taken inside this process and the
                               sum of the first frame's RGB bytes
"""
import sys
import time

from PIL import Image, ImageDraw


def make(folder):
    big = Image.radial_gradient("L").resize((4000, 3000))
    rgb = Image.merge("RGB", (big, big.rotate(90, expand=False).resize((4000, 3000)), big.transpose(Image.FLIP_LEFT_RIGHT)))
    draw = ImageDraw.Draw(rgb)
    for k in range(0, 4000, 50):
        draw.line((k, 0, 4000 - k, 3000), fill=(k % 256, 80, 200), width=3)
    rgb.save(folder + "/big.jpg", quality=90)
    frames = []
    for k in range(100):
        frame = Image.new("P", (320, 240), 0)
        frame.putpalette([i % 256 for i in range(768)])
        d = ImageDraw.Draw(frame)
        d.ellipse((k * 2, k, k * 2 + 80, k + 80), fill=(k * 7) % 250 + 1)
        d.rectangle((300 - k * 3, 200 - k, 320 - k * 3, 240 - k), fill=(k * 13) % 250 + 1)
        frames.append(frame)
    frames[0].save(folder + "/anim.gif", save_all=True, append_images=frames[1:], duration=40, loop=0)


def decode(path):
    start = time.perf_counter()
    image = Image.open(path)
    count = getattr(image, "n_frames", 1)
    first = None
    for k in range(count):
        image.seek(k)
        frame = image.convert("RGBA")
        if first is None:
            first = frame
    elapsed = (time.perf_counter() - start) * 1000.0
    checksum = sum(first.convert("RGB").tobytes()[:300000])
    print(count, first.size[0], first.size[1], "%.3f" % elapsed, checksum)


if __name__ == "__main__":
    if sys.argv[1] == "make":
        make(sys.argv[2])
    else:
        decode(sys.argv[2])
