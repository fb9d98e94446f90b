#!/usr/bin/env python3
"""An outside reckoning of a value axis's scale and ruler.

Draws seeded random scales (origin, units, data range, explicit bounds,
mark, height), works out what the axis must make of each (the bounds
stepped out from the origin, the label digits, the major and minor ticks
with their rows and labels, the labels measured for the width) in plain
Python, and prints two lines a case:

    CASE origin unit minor datamin datamax hasmin min hasmax max mark height skiporigin skipmark
    {"min": ..., "max": ..., ...}

the numbers of the CASE line as exact hexadecimal floats, the second line
compact JSON with every double as its "%.17g" text. Python's "%" formatting
is C's, so the labels ("%40.11f" for the digits, "%*.*f" for the text)
come out as the engine prints them.

    axis_scale.py [seed] [count]
"""
import json
import math
import random
import sys

WALK_LIMIT = 1001
OVERHANG = 20


def c_round(x):
    """Nearest integer, halves away from zero, held to the 32-bit range."""
    if math.isnan(x):
        return 0
    if math.isinf(x):
        return 2**31 - 1 if x > 0 else -2**31
    r = math.trunc(x)
    if abs(x - r) >= 0.5:
        r += 1 if x > 0 else -1
    return max(-2**31, min(2**31 - 1, r))


def c_min(a, b):
    return b if b < a else a


def c_max(a, b):
    return b if a < b else a


def step_up_from_origin(o, u, d):
    if not u > 0:
        return d
    if not d > o:
        return o
    v = o
    for _ in range(WALK_LIMIT):
        v += u
        if v > d:
            return v
    return d


def step_down_from_origin(o, u, d):
    if not u > 0:
        return d
    if not d < o:
        return o
    v = o
    for _ in range(WALK_LIMIT):
        v -= u
        if v < d:
            return v
    return d


def count_digits(x, mode):
    text = "%40.11f" % x
    dot = text.find(".", 1)
    if mode == 1:
        if dot < 0:
            return 1
        return sum(1 for c in text[:dot] if c != " ")
    if dot < 0:
        return 0
    last = 0
    for i, c in enumerate(text[dot + 1:], 1):
        if c != "0":
            last = i
    return last


def label(v, i, d):
    return "%*.*f" % (i + d + 1, d, v)


def finite(s):
    return all(math.isfinite(s[k]) for k in ("min", "max", "origin", "major", "minor"))


def to_pixel(s, height, kind, value=0.0):
    span = abs(s["max"] - s["min"])
    ppu = float(height) if span == 0 else height / span
    return {
        3: lambda: height - (s["origin"] - s["min"]) * ppu,
        5: lambda: ppu * s["major"],
        6: lambda: ppu * s["minor"],
    }[kind]()


def skipped(s, v, skips):
    return (skips[0] and v == s["origin"]) or (skips[1] and v == s["mark"])


def walk(s, height, up_wanted, unit, length_kind, skips, ticks, labelled, digits):
    row = to_pixel(s, height, 3)
    length = to_pixel(s, height, length_kind)
    end_row = 0 if up_wanted else height
    up = end_row < row
    v = s["origin"]
    for _ in range(WALK_LIMIT):
        if not skipped(s, v, skips) and s["min"] <= v <= s["max"]:
            tick = ["%.17g" % v, c_round(row) + OVERHANG]
            if labelled:
                tick.append(label(v, digits[0], digits[1]))
            ticks.append(tick)
        if up:
            if not unit > 0 or v + unit > s["max"]:
                return
            v = v + unit
            row -= length
        else:
            if not unit > 0 or v - unit < s["min"]:
                return
            v = v - unit
            row += length


def major_ticks(s, height, skips, digits):
    ticks = []
    if not s["major"] > 0 or not finite(s):
        for v, row in ((s["max"], OVERHANG), (s["min"], OVERHANG + height)):
            if not skipped(s, v, skips):
                ticks.append(["%.17g" % v, row, label(v, digits[0], digits[1])])
        return ticks
    walks = [False] if s["max"] < s["origin"] else [True] if s["origin"] < s["min"] else [True, False]
    for up in walks:
        walk(s, height, up, s["major"], 5, skips, ticks, True, digits)
    return ticks


def minor_ticks(s, height, skips):
    ticks = []
    if not s["minor"] > 0 or not finite(s):
        return [["%.17g" % ((s["min"] + s["max"]) / 2), OVERHANG + int(height / 2)]]
    if s["max"] >= s["origin"] and s["origin"] < s["min"]:
        walks = [True]
    elif s["max"] >= s["origin"]:
        walks = [True, False]
    else:
        walks = [False]
    for up in walks:
        walk(s, height, up, s["minor"], 6, skips, ticks, False, None)
    return ticks


def measured(s, ruler_unit, digits):
    if ruler_unit == -1 or not finite(s):
        values = [s["min"], s["max"]]
    elif not ruler_unit > 0 or s["min"] > s["max"]:
        values = []
    else:
        unit = ruler_unit
        span = s["max"] - s["min"]
        if span > 100 * unit:
            unit = span / 100
        values = []
        v = s["min"]
        while v <= s["max"] and len(values) < WALK_LIMIT:
            values.append(v)
            v += unit
    return [label(v, digits[0], digits[1]) for v in values]


def reckon(case):
    origin, unit, minor, dmin, dmax, has_min, emin, has_max, emax, mark, height, skip_o, skip_m = case
    s = {"origin": origin, "mark": mark, "major": unit if unit > 0 else -1.0, "minor": minor if minor > 0 else -1.0}
    s["min"] = emin if has_min else c_min(origin, step_down_from_origin(origin, s["major"], dmin))
    s["max"] = emax if has_max else c_max(origin, step_up_from_origin(origin, s["major"], dmax))
    values = (s["min"], s["max"], s["major"], origin, mark)
    digits = (max(count_digits(v, 1) for v in values), max(count_digits(v, 2) for v in values))
    skips = (bool(skip_o), bool(skip_m))
    return {
        "min": "%.17g" % s["min"],
        "max": "%.17g" % s["max"],
        "i": digits[0],
        "d": digits[1],
        "major": major_ticks(s, height, skips, digits),
        "minor": minor_ticks(s, height, skips),
        "measured": measured(s, unit, digits),
    }


def draw(rng):
    """A scale as a chart may meet one: mostly plain numbers, now and then
    automatic units, exact unit steps, all-negative data, explicit bounds,
    tiny units that run the walks to their limit, and infinities."""
    scale = rng.choice([1, 10, 1000, 0.01, 1e6, 1e12])
    dmin = round(rng.uniform(-1, 1) * scale, rng.choice([0, 1, 2, 5]))
    dmax = dmin + abs(round(rng.uniform(0, 2) * scale, rng.choice([0, 1, 2])))
    origin = rng.choice([0.0, 0.0, dmin, dmax, round(rng.uniform(-2, 2) * scale, 1)])
    unit = rng.choice([-1.0, 0.0, scale / 10, scale / 4, scale, (dmax - dmin) / 7 or scale, scale / 20, 2.5 * scale])
    if rng.random() < 0.005:
        unit = scale * 1e-6
    minor = rng.choice([-1.0, unit / 2 if unit > 0 else -1.0, unit, scale / 3, -5.0])
    has_min = rng.random() < 0.15
    has_max = rng.random() < 0.15
    emin = round(dmin - rng.uniform(0, 1) * scale, 1)
    emax = round(dmax + rng.uniform(0, 1) * scale, 1)
    mark = rng.choice([0.0, dmin, dmax, origin, round(rng.uniform(-1, 1) * scale, 2)])
    if rng.random() < 0.01:
        dmax = math.inf
    if rng.random() < 0.01:
        dmin = -math.inf
    height = rng.choice([0, 1, 7, 100, 200, 333, 1000])
    return (float(origin), float(unit), float(minor), float(dmin), float(dmax), int(has_min), float(emin),
            int(has_max), float(emax), float(mark), height, int(rng.random() < 0.3), int(rng.random() < 0.3))


def main():
    seed = int(sys.argv[1]) if len(sys.argv) > 1 else 20261230
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 10000
    rng = random.Random(seed)
    out = sys.stdout
    for _ in range(count):
        case = draw(rng)
        fields = [float.hex(x) if isinstance(x, float) else str(x) for x in case]
        out.write("CASE " + " ".join(fields) + "\n")
        out.write(json.dumps(reckon(case), separators=(",", ":")) + "\n")


if __name__ == "__main__":
    main()
