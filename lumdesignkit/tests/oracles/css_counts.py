"""The reference counts of style sheets, read by Python's tinycss2: for every
file named on the command line one line "<rules> <selectors> <declarations>",
or "reject" when tinycss2 reports a parse error anywhere in the sheet.
Selectors are the comma-separated parts of each rule's prelude; declarations
are those with a value."""
import sys

import tinycss2


def counts(text):
    rules = selectors = declarations = 0
    for rule in tinycss2.parse_stylesheet(text, skip_comments=True, skip_whitespace=True):
        if rule.type != "qualified-rule":
            return None
        rules += 1
        selectors += 1 + sum(1 for t in rule.prelude if t.type == "literal" and t.value == ",")
        for item in tinycss2.parse_declaration_list(rule.content, skip_comments=True, skip_whitespace=True):
            if item.type != "declaration":
                return None
            # A declaration with nothing after its colon (not even
            # "!important") sets nothing: it is not counted (the IDE writes
            # such empty rows for a new selector's properties).
            if item.important or any(t.type not in ("whitespace", "comment") for t in item.value):
                declarations += 1
    return rules, selectors, declarations


for path in sys.argv[1:]:
    with open(path, encoding="utf-8", newline="") as f:
        found = counts(f.read())
    print("reject" if found is None else "%d %d %d" % found)
