#!/usr/bin/env python3
"""Writes image fixtures and describes image files through Pillow, for the
image loader's tests.

  image_probe.py gif OUT D1 D2 ...   an animated GIF of 4x3 frames, one per
                                     duration (milliseconds), frame k filled
                                     with a colour of its own
  image_probe.py still OUT           a one-frame GIF
  image_probe.py describe FILE       one line: format mode compression
                                     frames durations(comma) and the first
                                     row's pixel values (comma)
"""
import sys
from PIL import Image

COLOURS = [(255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 0), (0, 255, 255)]


def frames(count):
    return [Image.new("RGB", (4, 3), COLOURS[k % len(COLOURS)]) for k in range(count)]


def main(argv):
    if argv[1] == "gif":
        durations = [int(d) for d in argv[3:]]
        images = frames(len(durations))
        images[0].save(argv[2], save_all=True, append_images=images[1:], duration=durations, loop=0,
                       disposal=1)
    elif argv[1] == "still":
        frames(1)[0].save(argv[2])
    elif argv[1] == "describe":
        image = Image.open(argv[2])
        count = getattr(image, "n_frames", 1)
        durations = []
        for k in range(count):
            image.seek(k)
            durations.append(str(image.info.get("duration", 0)))
        image.seek(0)
        compression = image.info.get("compression", "-")
        row = [image.getpixel((x, 0)) for x in range(image.size[0])]
        values = ",".join(str(v if isinstance(v, int) else v[0]) for v in row)
        print(image.format, image.mode, compression, count, ",".join(durations), values)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
