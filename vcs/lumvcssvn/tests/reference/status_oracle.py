#!/usr/bin/python3
"""Reads `svn status --xml --verbose` of a working copy and prints, for each
entry, its path and the status word the adaptor should give it: the status
code in the high half and, from the entry's lock, 0 (none), 1 (the given
user's) or 2 (another user's) in the low half.

usage: status_oracle.py SVN WORKING_COPY USER"""
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

CODES = {"normal": 0, "added": 1, "deleted": 2, "modified": 3, "replaced": 4, "conflicted": 5,
         "external": 6, "ignored": 7, "unversioned": 8, "missing": 9, "obstructed": 10}

svn, wc, user = sys.argv[1:4]
xml = subprocess.run([svn, "status", "--xml", "--verbose", wc], check=True, capture_output=True).stdout
for entry in ElementTree.fromstring(xml).iter("entry"):
    status = entry.find("wc-status")
    code = CODES.get(status.get("item"), 0xFFFF)
    owner = status.findtext("lock/owner")
    lock = 0 if owner is None else (1 if owner.lower() == user.lower() else 2)
    print(entry.get("path"), format((code << 16) | lock, "08x"))
