#!/usr/bin/env python3
"""The dataset paste bench's peer: the same edits with xml.etree.

attach: the dataset text parsed; paste: the clipboard document parsed and
each pasted Row appended with every column, its Cols found by id (a dict
per row, never a walk of all Rows); undo: the pasted rows removed. Prints
"peer: min-ms X median-ms Y".

    dataset_paste_peer.py FOLDER [rounds]
"""
import sys
import time
import xml.etree.ElementTree as ET


def one_round(dataset, clipboard):
    start = time.perf_counter()
    root = ET.fromstring(dataset)
    columns = [c.get("id") for c in root.find("ColumnInfo") if c.tag == "Column"]
    rows = root.find("Rows")
    before = len(rows)
    pasted = ET.fromstring(clipboard)
    for source in pasted:
        if source.tag != "Row":
            continue
        row = ET.SubElement(rows, "Row")
        cells = {}
        for column in columns:
            cells[column] = ET.SubElement(row, "Col", id=column)
        for col in source:
            target = cells.get(col.get("id"))
            if target is not None:
                target.attrib = dict(col.attrib)
                target.text = col.text
    if len(rows) != before + 1000:
        sys.exit("peer: pasted rows")
    for row in list(rows)[before:]:
        rows.remove(row)
    if len(rows) != before:
        sys.exit("peer: undone rows")
    return (time.perf_counter() - start) * 1000.0


def main():
    folder = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    dataset = open(folder + "/dataset.xml", "rb").read()
    clipboard = open(folder + "/clipboard.xml", "rb").read()
    one_round(dataset, clipboard)
    samples = sorted(one_round(dataset, clipboard) for _ in range(rounds))
    print("peer: min-ms %.1f median-ms %.1f" % (samples[0], samples[len(samples) // 2]))


main()
