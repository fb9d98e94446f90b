#!/usr/bin/env python3
"""Writes the drag bench's project: a form of N plain components (Buttons,
Edits and Statics, five to two to one, interleaved) in a grid of 20
columns, with the application, type definition and global variables files
of the form-open bench beside it.

    make_drag_form.py COMPONENTS FOLDER

FOLDER receives bench.jadl, typedefinition.xml, globalvars.xml and
Base/bench.jfdl; the last line printed is the form file's path.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "formdesigner", "bench"))
from make_form import LOOK, PROJECT  # noqa: E402

COLUMNS, CELL_W, CELL_H, ITEM_W, ITEM_H, MARGIN = 20, 58, 22, 54, 20, 8
PATTERN = ["Button"] * 5 + ["Edit"] * 2 + ["Static"]


def form_text(count):
    lines = []
    for i in range(count):
        kind = PATTERN[i % len(PATTERN)]
        x = MARGIN + i % COLUMNS * CELL_W
        y = MARGIN + i // COLUMNS * CELL_H
        text = ' value="v%d"' % i if kind == "Edit" else ' text="%s%d"' % (kind[0], i)
        lines.append('      <%s id="%s%d" left="%d" top="%d" width="%d" height="%d"%s%s/>'
                     % (kind, kind.lower(), i, x, y, ITEM_W, ITEM_H, text, LOOK[kind]))
    # Room to the right and below for the drag.
    width = MARGIN * 2 + COLUMNS * CELL_W + 64
    height = MARGIN * 2 + (count + COLUMNS - 1) // COLUMNS * CELL_H + 64
    return ('<?xml version="1.0" encoding="utf-8"?>\n<FDL version="1.5">\n'
            '  <Form id="bench" left="0" top="0" width="%d" height="%d">\n    <Layout>\n%s\n    </Layout>\n'
            '  </Form>\n</FDL>\n' % (width, height, "\n".join(lines)))


def main():
    if len(sys.argv) != 3 or not sys.argv[1].isdigit() or int(sys.argv[1]) < 1:
        sys.exit("usage: make_drag_form.py COMPONENTS FOLDER")
    count, folder = int(sys.argv[1]), sys.argv[2]
    os.makedirs(os.path.join(folder, "Base"), exist_ok=True)
    for name, text in PROJECT.items():
        with open(os.path.join(folder, name), "w", encoding="utf-8") as out:
            out.write(text)
    form = os.path.join(folder, "Base", "bench.jfdl")
    with open(form, "w", encoding="utf-8") as out:
        out.write(form_text(count))
    print(form)


if __name__ == "__main__":
    main()
