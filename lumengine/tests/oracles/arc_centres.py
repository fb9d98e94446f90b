#!/usr/bin/python3
"""Centre, radii and angles of end-point elliptic arcs by svgelements'
conversion, for the painter path tests.

    arc_centres.py FX FY RX RY ROTATION LARGE SWEEP TX TY [...]

Takes the arcs as groups of nine numbers, "fx fy rx ry rotation large
sweep tx ty", and writes one line for each: "cx cy rx ry start delta",
the radii after the out-of-range correction, the start angle and the sweep
in degrees (the start angle in the ellipse's own frame, as the end-point
conversion defines it).
"""
import math
import sys

from svgelements import Arc, Point


def main():
    args = [float(v) for v in sys.argv[1:]]
    for i in range(0, len(args) - 8, 9):
        fx, fy, rx, ry, rot, large, sweep, tx, ty = args[i:i + 9]
        arc = Arc(start=Point(fx, fy), radius=complex(rx, ry), rotation=rot,
                  arc_flag=int(large), sweep_flag=int(sweep), end=Point(tx, ty))
        c = arc.center
        arx = math.hypot(arc.prx.x - c.x, arc.prx.y - c.y)
        ary = math.hypot(arc.pry.x - c.x, arc.pry.y - c.y)
        # The start angle in the ellipse's frame: the start point turned
        # back by the rotation and divided by the radii.
        cr, sr = math.cos(math.radians(rot)), math.sin(math.radians(rot))
        dx, dy = fx - c.x, fy - c.y
        ux, uy = (cr * dx + sr * dy) / arx, (-sr * dx + cr * dy) / ary
        start = math.degrees(math.atan2(uy, ux))
        print("%.9f %.9f %.9f %.9f %.9f %.9f" % (c.x, c.y, arx, ary, start, math.degrees(arc.sweep)))


main()
