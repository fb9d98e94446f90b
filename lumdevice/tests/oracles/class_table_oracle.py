#!/usr/bin/python3
"""Reads the device library's class table through its exports and checks it
against the table kept in the test data.

    class_table_oracle.py LIBRARY TABLE

LIBRARY is the built liblumdevice.so, TABLE a text file of lines
"row name group status" ('#' starts a comment line). The library is loaded
with ctypes and asked GetInnerClassMapCount, then GetInnerClassName,
GetInnerClassStatEx and GetInnerClassGroup for every row, and
GetInnerClassName and CreateInnerClass for the first index past the table
and for -1 (both must be null). Prints one line per disagreement and exits
1 when there is any, else prints "rows N" and exits 0.
"""

import ctypes
import sys


def read_table(path):
    rows = []
    with open(path, encoding="ascii") as table:
        for number, line in enumerate(table, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            fields = line.split()
            if len(fields) != 4:
                raise ValueError(f"{path}:{number}: expected 'row name group status'")
            rows.append((int(fields[0]), fields[1], int(fields[2]), int(fields[3])))
    return rows


def bind(library):
    library.GetInnerClassMapCount.restype = ctypes.c_int32
    library.GetInnerClassMapCount.argtypes = []
    library.GetInnerClassName.restype = ctypes.c_char_p
    library.GetInnerClassName.argtypes = [ctypes.c_int32]
    library.CreateInnerClass.restype = ctypes.c_void_p
    library.CreateInnerClass.argtypes = [ctypes.c_int32]
    for name in ("GetInnerClassStatEx", "GetInnerClassGroup"):
        function = getattr(library, name)
        function.restype = ctypes.c_int32
        function.argtypes = [ctypes.c_int32]


def check(library, rows):
    faults = []
    count = library.GetInnerClassMapCount()
    if count != len(rows):
        faults.append(f"count {count}, the table has {len(rows)}")
    for index, (row, name, group, status) in enumerate(rows):
        if row != index:
            faults.append(f"table line {index} is numbered {row}")
            continue
        got_name = library.GetInnerClassName(row)
        got_name = got_name.decode("ascii") if got_name is not None else None
        got_status = library.GetInnerClassStatEx(row)
        got_group = library.GetInnerClassGroup(row)
        if (got_name, got_group, got_status) != (name, group, status):
            faults.append(f"row {row}: {got_name} {got_group} {got_status}, expected {name} {group} {status}")
        if not library.CreateInnerClass(row):
            faults.append(f"row {row}: no class object")
    for outside in (len(rows), -1):
        if library.GetInnerClassName(outside) is not None:
            faults.append(f"index {outside} has a name")
        if library.CreateInnerClass(outside):
            faults.append(f"index {outside} has a class object")
    if len(rows) > 1 and library.CreateInnerClass(0) != library.CreateInnerClass(1):
        faults.append("rows 0 and 1 hand out different class objects")
    return faults


def main(argv):
    if len(argv) != 3:
        print("usage: class_table_oracle.py LIBRARY TABLE", file=sys.stderr)
        return 2
    rows = read_table(argv[2])
    library = ctypes.CDLL(argv[1])
    bind(library)
    faults = check(library, rows)
    for fault in faults:
        print(fault)
    if faults:
        return 1
    print(f"rows {len(rows)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
