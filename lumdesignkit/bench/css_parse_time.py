"""The peer of the style-sheet bench: parses the sheet named on the command
line with tinycss2 (rules and their declaration lists) and prints the
milliseconds the parse took and the numbers of rules and declarations."""
import sys
import time

import tinycss2

with open(sys.argv[1], encoding="utf-8", newline="") as f:
    text = f.read()
start = time.perf_counter()
rules = tinycss2.parse_stylesheet(text, skip_comments=True, skip_whitespace=True)
declarations = sum(
    1
    for rule in rules
    for item in tinycss2.parse_declaration_list(rule.content, skip_comments=True, skip_whitespace=True)
    if item.type == "declaration"
)
print("%.3f %d %d" % ((time.perf_counter() - start) * 1000.0, len(rules), declarations))
