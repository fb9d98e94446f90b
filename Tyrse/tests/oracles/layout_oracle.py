#!/usr/bin/python3
"""An independent reading of message layout documents, for the layout
tests to compare against.

For every file named on the command line it prints one line: "-1" when the
file is not a layout document, else "0" followed by one " | "-separated
entry per layout:

    0 NAME/nokey/repeat/noreg/check/field,field,.../key=pos,key=pos,...

The rules, as the client reads a document:
  1. The document element is "Root" or "message_layout" in any case and
     has at least one element child; anything else (or text that is not
     well-formed) is not a layout document.
  2. Its children named "message" or "Svc" (any case) are message
     definitions; a definition without element children makes no layout.
  3. The name is the "id" attribute, or "type" when "id" is missing or
     empty. key="NOKEY" (any case) sets the no-key mark; repeat and noreg
     "TRUE" (any case) or "1" set theirs.
  4. Every element child of a definition is a field at its position among
     the element children; key and check "TRUE"/"1" mark it. A repeated key
     id keeps its first place and takes the later position; the check
     position is the last marked field's.

Only the standard library's xml.etree is used: it keeps no comments and
loads no DTD and no external entity.
"""

import sys
import xml.etree.ElementTree as ET


def is_set(value):
    return value is not None and (value.upper() == "TRUE" or value == "1")


def local_name(element):
    tag = element.tag
    return tag.rsplit("}", 1)[-1] if isinstance(tag, str) else ""


def read_layout(definition):
    fields = [child for child in definition if isinstance(child.tag, str)]
    if not fields:
        return None
    name = definition.get("id") or definition.get("type") or ""
    nokey = 1 if (definition.get("key") or "").upper() == "NOKEY" else 0
    repeat = 1 if is_set(definition.get("repeat")) else 0
    noreg = 1 if is_set(definition.get("noreg")) else 0
    check = -1
    keys = {}
    ids = []
    for position, field in enumerate(fields):
        field_id = field.get("id") or ""
        ids.append(field_id)
        if is_set(field.get("key")):
            keys[field_id] = position
        if is_set(field.get("check")):
            check = position
    key_text = ",".join("%s=%d" % item for item in keys.items())
    return "%s/%d/%d/%d/%d/%s/%s" % (name, nokey, repeat, noreg, check, ",".join(ids), key_text)


def read_document(path):
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError:
        return "-1"
    if local_name(root).lower() not in ("root", "message_layout"):
        return "-1"
    children = [child for child in root if isinstance(child.tag, str)]
    if not children:
        return "-1"
    layouts = []
    for child in children:
        if local_name(child).lower() not in ("message", "svc"):
            continue
        layout = read_layout(child)
        if layout is not None:
            layouts.append(layout)
    return " ".join(["0", " | ".join(layouts)]).rstrip()


def main():
    for path in sys.argv[1:]:
        print(read_document(path))
    return 0


if __name__ == "__main__":
    sys.exit(main())
