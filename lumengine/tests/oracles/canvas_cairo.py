#!/usr/bin/env python3
"""Draws a canvas operation list with pycairo, the canvas node tests'
oracle, and writes the premultiplied B, G, R, A bytes of the surface.

  canvas_cairo.py WIDTH HEIGHT OUT < operations

One operation a line: fill r g b a | moveto x y | lineto x y | rect x y w h
| arc x y radius start end anticlockwise (whole degrees) | closepath |
beginpath | fillpath | strokepath | linewidth w | stroke r g b a |
fillrect x y w h | translate x y | rotate degrees | scale sx sy | save |
restore | clip.
"""
import math
import sys

import cairo


def main(argv):
    width, height, out = int(argv[1]), int(argv[2]), argv[3]
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    cr = cairo.Context(surface)
    fill = (0, 0, 0, 1)
    stroke = (0, 0, 0, 1)
    cr.set_line_width(1)
    for line in sys.stdin:
        words = line.split()
        if not words:
            continue
        op, args = words[0], [float(w) for w in words[1:]]
        if op == "fill":
            fill = (args[0] / 255, args[1] / 255, args[2] / 255, args[3] / 255)
        elif op == "stroke":
            stroke = (args[0] / 255, args[1] / 255, args[2] / 255, args[3] / 255)
        elif op == "moveto":
            cr.move_to(args[0], args[1])
        elif op == "lineto":
            cr.line_to(args[0], args[1])
        elif op == "rect":
            if args[2] != 0 and args[3] != 0:
                cr.rectangle(*args)
        elif op == "arc":
            x, y, r, start, end, acw = args
            draw = cr.arc_negative if acw else cr.arc
            draw(x, y, r, math.radians(start), math.radians(end))
        elif op == "closepath":
            cr.close_path()
        elif op == "beginpath":
            cr.new_path()
        elif op == "fillpath":
            cr.set_source_rgba(*fill)
            cr.fill_preserve()
        elif op == "strokepath":
            cr.set_source_rgba(*stroke)
            cr.stroke_preserve()
        elif op == "linewidth":
            cr.set_line_width(args[0])
        elif op == "fillrect":
            path = cr.copy_path()
            cr.new_path()
            cr.rectangle(*args)
            cr.set_source_rgba(*fill)
            cr.fill()
            cr.append_path(path)
        elif op == "translate":
            cr.translate(args[0], args[1])
        elif op == "rotate":
            cr.rotate(math.radians(args[0]))
        elif op == "scale":
            cr.scale(args[0], args[1])
        elif op == "save":
            cr.save()
        elif op == "restore":
            cr.restore()
        elif op == "clip":
            cr.clip_preserve()
    surface.flush()
    data = bytes(surface.get_data())
    stride = surface.get_stride()
    with open(out, "wb") as f:
        for y in range(height):
            f.write(data[y * stride:y * stride + width * 4])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
