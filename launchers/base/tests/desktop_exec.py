#!/usr/bin/env python3
"""Prints, as JSON, the argument vector a desktop entry's Exec value gives:
the string escapes of the file undone first (\\s \\n \\t \\r \\\\), then the
value cut as the Desktop Entry rules cut it (blanks separate, double quotes
group, and inside them a backslash takes ", `, $ and \\ literally), and
"%%" read as "%". Any other field code or a broken quote is an error."""
import json
import sys


def unescape(value):
    out, i = [], 0
    while i < len(value):
        c = value[i]
        if c == "\\" and i + 1 < len(value):
            out.append({"s": " ", "n": "\n", "t": "\t", "r": "\r", "\\": "\\"}.get(value[i + 1], "\\" + value[i + 1]))
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def split(value):
    args, current, quoted, started, i = [], [], False, False, 0
    while i < len(value):
        c = value[i]
        if quoted:
            if c == "\\":
                nxt = value[i + 1]
                if nxt not in '"`$\\':
                    raise SystemExit("bad escape")
                current.append(nxt)
                i += 2
                continue
            if c == '"':
                quoted = False
            else:
                current.append(c)
        elif c == '"':
            quoted, started = True, True
        elif c == " ":
            if started or current:
                args.append("".join(current))
            current, started = [], False
        else:
            if c in "\\`$\"'><~|&;*?#()":
                raise SystemExit("reserved character outside quotes")
            current.append(c)
        i += 1
    if quoted:
        raise SystemExit("open quote")
    if started or current:
        args.append("".join(current))
    result = []
    for arg in args:
        out, j = [], 0
        while j < len(arg):
            if arg[j] == "%":
                if arg[j + 1 : j + 2] != "%":
                    raise SystemExit("field code")
                out.append("%")
                j += 2
            else:
                out.append(arg[j])
                j += 1
        result.append("".join(out))
    return result


def main():
    exec_value = None
    with open(sys.argv[1], encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("Exec="):
                exec_value = line[5:]
    if exec_value is None:
        raise SystemExit("no Exec")
    print(json.dumps(split(unescape(exec_value))))


main()
