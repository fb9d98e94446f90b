#!/usr/bin/python3
"""The names a folder listing should give: argv is the folder, the search
expression and the option (1 folders, 2 files, 0x10 ignore case; neither
kind asked means both). An entry's kind is its own (links are not
followed); an expression other than "" or "*" is searched for in each
name. Prints the names sorted, one a line, as bytes."""
import os
import re
import stat
import sys


def main():
    folder, expression, option = sys.argv[1], sys.argv[2], int(sys.argv[3], 0)
    if not option & 3:
        option |= 3
    flags = re.IGNORECASE if option & 0x10 else 0
    out = sys.stdout.buffer
    for name in sorted(os.listdir(os.fsencode(folder))):
        is_folder = stat.S_ISDIR(os.lstat(os.path.join(os.fsencode(folder), name)).st_mode)
        if not option & (1 if is_folder else 2):
            continue
        if expression not in ("", "*") and not re.search(os.fsencode(expression), name, flags):
            continue
        out.write(name + b"\n")


if __name__ == "__main__":
    main()
