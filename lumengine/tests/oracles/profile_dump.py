#!/usr/bin/env python3
"""Reads a saved profile with Python's own XML reader and prints it in a
canonical form, one line per element: its path from the root, then its
attributes sorted by name, then its text when it has some. The profile
tests compare this with what they wrote, so the file is checked by a
reader that shares no code with the engine's."""
import sys
import xml.etree.ElementTree as ET


def dump(element, path, out):
    attributes = " ".join(f"{k}={v}" for k, v in sorted(element.attrib.items()))
    text = (element.text or "").strip()
    line = path + (" " + attributes if attributes else "") + (" '" + text + "'" if text else "")
    out.append(line)
    for child in element:
        dump(child, path + "/" + child.tag, out)


def main():
    tree = ET.parse(sys.argv[1])
    out = []
    dump(tree.getroot(), tree.getroot().tag, out)
    print("\n".join(out))


if __name__ == "__main__":
    main()
