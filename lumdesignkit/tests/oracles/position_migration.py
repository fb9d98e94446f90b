#!/usr/bin/python3
"""Oracle of the position migration: reads a document whose root holds the
elements to migrate, applies the migration to each with xml.etree, and
prints one line per element: the result, "|", then the attributes in
order as name=value joined by blanks."""
import sys
import xml.etree.ElementTree as ET

SIDES = (("l", "left"), ("w", "width"), ("r", "right"), ("t", "top"), ("h", "height"), ("b", "bottom"))


def side_token(element, token):
    value = token.split(":", 1)[1] if ":" in token else token
    for letter, name in SIDES:
        if letter in token:
            element.set(name, value)
            return


def migrate(element):
    position = element.get("position", "")
    if position:
        fields = position.split()
        if len(fields) == 5:
            kind, left, top, right, bottom = fields
            element.set("position", kind)
            element.set("left", left)
            element.set("top", top)
            element.set("width", str(int(right) - int(left)))
            element.set("height", str(int(bottom) - int(top)))
        element.attrib.pop("anchor", None)
    elif element.get("position2", ""):
        fields = element.get("position2").split()
        if len(fields) == 5:
            element.set("position", fields[0])
            for token in fields[1:]:
                side_token(element, token)
        element.attrib.pop("position2", None)
    else:
        return 0
    element.attrib.pop("positiontype", None)
    return 1


def main():
    root = ET.parse(sys.argv[1]).getroot()
    for element in root:
        result = migrate(element)
        attributes = " ".join("%s=%s" % item for item in element.attrib.items())
        print("%d|%s" % (result, attributes))


if __name__ == "__main__":
    main()
