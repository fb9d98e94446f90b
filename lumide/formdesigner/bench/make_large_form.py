#!/usr/bin/env python3
"""Writes a form file of COUNT Statics, for the large-form bench
(large_bench.sh) and the IDE's large-form test:

    make_large_form.py COUNT FILE [--bare]

The Statics lie in a grid of 20 columns, 60 x 22 pixels a cell, each 56 x
20 with its text "S<i>" and its id "s<i>"; with --bare they are bare
elements with an id only, the smallest file that holds that many.
"""
import sys

COLUMNS, CELL_W, CELL_H, MARGIN = 20, 60, 22, 8


def place(i):
    """The left and top of the i-th Static."""
    return MARGIN + i % COLUMNS * CELL_W, MARGIN + i // COLUMNS * CELL_H


def write_form(path, count, bare=False):
    with open(path, "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="utf-8"?>\n<FDL version="2.0">\n  <Form id="big" titletext="Big">\n'
                  '    <Layout width="%d" height="%d">\n'
                  % (2 * MARGIN + COLUMNS * CELL_W, 2 * MARGIN + (count + COLUMNS - 1) // COLUMNS * CELL_H))
        for i in range(count):
            if bare:
                out.write('<Static id="s%d"/>' % i)
            else:
                out.write('      <Static id="s%d" left="%d" top="%d" width="56" height="20" text="S%d"/>\n'
                          % ((i,) + place(i) + (i,)))
        out.write('\n    </Layout>\n  </Form>\n</FDL>\n')


def main():
    args = [a for a in sys.argv[1:] if a != "--bare"]
    if len(args) != 2 or not args[0].isdigit():
        sys.exit("usage: make_large_form.py COUNT FILE [--bare]")
    write_form(args[1], int(args[0]), "--bare" in sys.argv[1:])


if __name__ == "__main__":
    main()
