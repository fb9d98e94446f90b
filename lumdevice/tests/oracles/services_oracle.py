#!/usr/bin/python3
"""What the services scene left in its documents folder, read on its own.

    services_oracle.py FOLDER CSVNAME ROWS

Prints two lines: "files=" and the folder's file names (folders left out)
sorted byte-wise and joined by commas, then "csv=ok" when CSVNAME in the
folder holds exactly the dataset the scene queried, or "csv=" and the
first difference. The scene's rows are made by the rule of row() below,
numbered 1 to ROWS; the file is a dataset saved as CSV with the id
"branches": a "CSV:utf-8" line, a "Dataset:branches" line, the column
line (id:TYPE(size) items), one line per row whose text cells are quoted
with backslash escapes, and an empty line; every line ends in CR LF.
"""

import os
import re
import sys

COLUMNS = [("no", "INT"), ("city", "STRING"), ("staff", "INT"), ("revenue", "FLOAT")]


def row(no):
    city = "O'Hare, \"North\" %d" % no if no % 250 == 0 else "Branch %d" % no
    return (no, city, (no * 7) % 50 + 1, no * 1.25)


def split_cells(line):
    """The cells of one data line: (text, quoted) pairs."""
    cells = []
    at = 0
    while True:
        if at < len(line) and line[at] == '"':
            text = []
            at += 1
            while at < len(line) and line[at] != '"':
                if line[at] == "\\" and at + 1 < len(line):
                    at += 1
                text.append(line[at])
                at += 1
            if at >= len(line):
                raise ValueError("an unclosed quote")
            at += 1
            cells.append(("".join(text), True))
        else:
            end = line.find(",", at)
            end = len(line) if end < 0 else end
            cells.append((line[at:end], False))
            at = end
        if at == len(line):
            return cells
        if line[at] != ",":
            raise ValueError("text after a quoted cell")
        at += 1


def check_csv(path, rows):
    try:
        with open(path, "rb") as handle:
            data = handle.read()
    except OSError as error:
        return "cannot be read: %s" % error.strerror
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError as error:
        return "not UTF-8: %s" % error
    if not text.endswith("\r\n\r\n"):
        return "does not end in an empty line"
    lines = text[: -len("\r\n\r\n")].split("\r\n")
    if lines[:2] != ["CSV:utf-8", "Dataset:branches"]:
        return "head %r" % lines[:2]
    head = lines[2].split(",")
    if len(head) != len(COLUMNS):
        return "columns %r" % lines[2]
    for item, (name, kind) in zip(head, COLUMNS):
        if not re.fullmatch(re.escape(name) + ":" + kind + r"\(\d+\)", item):
            return "column %r, not %s:%s" % (item, name, kind)
    body = lines[3:]
    if len(body) != rows:
        return "%d rows, not %d" % (len(body), rows)
    for no, line in enumerate(body, start=1):
        expected = row(no)
        try:
            cells = split_cells(line)
        except ValueError as error:
            return "row %d: %s in %r" % (no, error, line)
        if len(cells) != len(COLUMNS):
            return "row %d: %r" % (no, line)
        (number, q0), (city, q1), (staff, q2), (revenue, q3) = cells
        if q0 or q2 or q3 or not q1:
            return "row %d: quoting of %r" % (no, line)
        try:
            got = (int(number), city, int(staff), float(revenue))
        except ValueError:
            return "row %d: %r" % (no, line)
        if got != expected:
            return "row %d: %r, not %r" % (no, got, expected)
    return "ok"


def main():
    folder, name, rows = sys.argv[1], sys.argv[2], int(sys.argv[3])
    files = sorted(
        (entry for entry in os.listdir(folder) if os.path.isfile(os.path.join(folder, entry))),
        key=os.fsencode,
    )
    print("files=" + ",".join(files))
    print("csv=" + check_csv(os.path.join(folder, name), rows))
    return 0


if __name__ == "__main__":
    sys.exit(main())
