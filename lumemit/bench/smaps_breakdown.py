#!/usr/bin/env python3
"""What a process's resident memory holds, from a /proc/PID/smaps copy taken
just before it exits (run_memory_bench.sh --breakdown takes them).

    smaps_breakdown.py [--ours PREFIX] NAME=SMAPS [NAME=SMAPS ...]

Each mapped file's segments are told apart by their place in the file, as
the linker lays out an ELF object: the read-only mapping at offset 0 holds
the headers, the dynamic symbol and string tables, the symbol hash and the
relocations; the executable one the code; the first read-only mapping after
the code the constants and unwind tables; a later read-only one the data
the loader relocated and then sealed (vtables, tables of pointers); the
writable one the data. PREFIX (the bench passes its build; by default the
checkout holding this script) tells the build's files from the system's;
anonymous memory goes in the build's column. Prints a table of kB by kind
for each process, then each one's largest files with their segments.
"""
import collections
import os
import re
import sys

KINDS = ("code", "symbols+relocs", "relocated data", "rodata+unwind", "data",
         "heap", "other anonymous", "stack")
MAP_LINE = re.compile(r"^([0-9a-f]+)-([0-9a-f]+) (\S+) ([0-9a-f]+) \S+ \S+\s*(.*)$")


def read(path):
    maps = []
    for line in open(path):
        m = MAP_LINE.match(line)
        if m:
            maps.append({"perm": m.group(3), "off": int(m.group(4), 16),
                         "path": m.group(5).strip(), "Rss": 0, "Private_Dirty": 0})
            continue
        key, _, value = line.partition(":")
        if maps and key in ("Rss", "Private_Dirty"):
            maps[-1][key] = int(value.split()[0])
    return maps


def classify(maps):
    """(file or '', kind, kB) for each mapping."""
    seen_code = collections.Counter()
    after_code = collections.Counter()
    rows = []
    for m in maps:
        path, perm = m["path"], m["perm"]
        if not path.startswith("/"):
            kind = "heap" if path == "[heap]" else "stack" if path.startswith("[stack") \
                else "other anonymous"
            rows.append(("", kind, m["Rss"]))
            continue
        if "x" in perm:
            kind = "code"
            seen_code[path] += 1
        elif perm.startswith("rw"):
            kind = "data"
        elif not seen_code[path]:
            kind = "symbols+relocs"
        else:
            # Dirty bits tell nothing here: under a debugger every page is
            # private; the order of the segments does.
            kind = "rodata+unwind" if after_code[path] == 0 else "relocated data"
            after_code[path] += 1
        rows.append((path, kind, m["Rss"]))
    return rows


def main(argv):
    ours = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    if len(argv) > 1 and argv[0] == "--ours":
        ours, argv = argv[1], argv[2:]
    if not argv:
        sys.exit(__doc__)
    tables = []
    for arg in argv:
        name, _, path = arg.partition("=")
        tables.append((name, classify(read(path))))
    print("%-16s" % "kB at exit" +
          "".join("%14s%8s" % (name + ": build", "system") for name, _ in tables))
    for kind in KINDS:
        line = "%-16s" % kind
        for _, rows in tables:
            own = sum(kb for p, k, kb in rows if k == kind and (not p or p.startswith(ours)))
            system = sum(kb for p, k, kb in rows if k == kind and p and not p.startswith(ours))
            line += "%14d%8s" % (own, system if system else "")
        print(line)
    print("%-16s" % "total" + "".join("%14d%8s" % (sum(kb for _, _, kb in rows), "")
                                      for _, rows in tables))
    for name, rows in tables:
        files = collections.defaultdict(collections.Counter)
        for p, k, kb in rows:
            if p:
                files[p][k] += kb
        print("\n%s: the largest files (kB: code, symbols+relocs, relocated data, other)" % name)
        for p, c in sorted(files.items(), key=lambda item: -sum(item[1].values()))[:14]:
            other = sum(c.values()) - c["code"] - c["symbols+relocs"] - c["relocated data"]
            print("%7d  %-28s %6d %6d %6d %6d" % (sum(c.values()), os.path.basename(p),
                                                  c["code"], c["symbols+relocs"],
                                                  c["relocated data"], other))


if __name__ == "__main__":
    main(sys.argv[1:])
