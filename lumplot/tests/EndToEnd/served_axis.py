#!/usr/bin/env python3
"""The y axis of the served chart, reckoned outside the engine.

Reads the SSV answer the server sends (app/sales.ssv), takes the range of
the named columns over all rows (the chart scales its value axes to all
of its data unless automaxmin says otherwise), and prints what
../oracles/axis_scale.py makes of a y axis with origin 0, the given major
unit, no minor unit, no explicit bounds and the given height in pixels:
one line of compact JSON with the bounds, the label digits and the major
ticks (value, row, label).

    served_axis.py SSV UNIT HEIGHT COLUMN...
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "oracles"))
import axis_scale  # noqa: E402

RS, US = "\x1e", "\x1f"


def served_columns(path):
    """The first dataset of an SSV answer as {column: [texts]}."""
    with open(path, encoding="utf-8", newline="") as f:
        records = f.read().split(RS)
    start = next(i for i, r in enumerate(records) if r.startswith("Dataset:"))
    names = [field.split(":")[0] for field in records[start + 1].split(US)]
    columns = {name: [] for name in names}
    for record in records[start + 2:]:
        if not record:
            break
        for name, value in zip(names, record.split(US)):
            columns[name].append(value)
    return columns


def main():
    path, unit, height = sys.argv[1], float(sys.argv[2]), int(sys.argv[3])
    columns = served_columns(path)
    values = [float(v) for name in sys.argv[4:] for v in columns[name]]
    case = (0.0, unit, -1.0, min(values), max(values), 0, 0.0, 0, 0.0, 0.0, height, 0, 0)
    reckoned = axis_scale.reckon(case)
    out = {k: reckoned[k] for k in ("min", "max", "i", "d", "major")}
    sys.stdout.write(json.dumps(out, separators=(",", ":")) + "\n")


if __name__ == "__main__":
    main()
