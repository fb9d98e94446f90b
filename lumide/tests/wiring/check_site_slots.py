#!/usr/bin/python3
"""Fails on a process-wide site slot in the IDE's rooms, naming the file.

A room states what it needs of the rooms above it as a site (an abstract
class in lumide/core/) that the assembly hands it at construction; no room
keeps a static site that others fill. This looks at every header under
lumide/ (the assembly, which owns the implementations, and the tests
aside) for a way to reach such a slot:

  1. a static member answering a site, host or port with no arguments
     (`static ViewHost& Get();`), or one that sets it
     (`static void Set(ViewHost* host);`);
  2. a function at namespace scope doing the same
     (`FormViewsSite* GetFormDesignViews();`, `void SetFormDesignViews(...)`).

A site, host or port is a class whose name ends in Site, Host or Port.
Every slot found fails.

usage: check_site_slots.py LUMIDE_FOLDER
"""

import pathlib
import re
import sys

KIND = r"(?:[A-Za-z_]\w*::)*\w*(?:Site|Host|Port)"
PATTERNS = [
    # A static member getter or setter (members are indented).
    re.compile(r"^\s+static\s+" + KIND + r"\s*[&*]\s*(\w+)\s*\(\s*\)\s*;"),
    re.compile(r"^\s+static\s+void\s+(Set\w*)\s*\(\s*" + KIND + r"\s*[*&]\s*\w*\s*\)\s*;"),
    # The same at namespace scope (declarations there start the line).
    re.compile(r"^" + KIND + r"\s*[&*]\s*(\w+)\s*\(\s*\)\s*;"),
    re.compile(r"^void\s+(Set\w*)\s*\(\s*" + KIND + r"\s*[*&]\s*\w*\s*\)\s*;"),
]

SKIPPED = ("tests/", "assembly/")


def slots(root):
    found = set()
    for header in sorted(root.rglob("*.h")):
        relative = header.relative_to(root).as_posix()
        if relative.startswith(SKIPPED):
            continue
        for number, line in enumerate(header.read_text(encoding="utf-8").splitlines(), 1):
            for pattern in PATTERNS:
                match = pattern.match(line)
                if match:
                    found.add((relative, match.group(1), number))
    return found


def main(argv):
    if len(argv) != 2 or argv[1] in ("-h", "--help"):
        print(__doc__.strip())
        return 0 if len(argv) == 2 else 2
    root = pathlib.Path(argv[1])
    if not root.is_dir():
        print(f"check_site_slots: no folder {root}", file=sys.stderr)
        return 2
    found = slots(root)
    for relative, name, number in sorted(found):
        print(f"lumide/{relative}:{number}: a process-wide site slot ({name}); "
              "give the site at construction instead (lumide/README.md, Wiring)")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
