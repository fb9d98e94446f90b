"""The peer of the CSS view bench: tinycss2 parsing the sheet named on the
command line whole (rules and their declaration lists), then each of the
rule texts given by their (start, end) character ranges on standard input
(one "start end" a line), as an editor re-parsing one edited rule would.
Prints the milliseconds of the whole parse, the numbers of rules and
declarations, and the mean milliseconds of one rule's parse."""
import sys
import time

import tinycss2


def parse(text):
    rules = tinycss2.parse_stylesheet(text, skip_comments=True, skip_whitespace=True)
    declarations = sum(
        1
        for rule in rules
        for item in tinycss2.parse_declaration_list(rule.content, skip_comments=True, skip_whitespace=True)
        if item.type == "declaration"
    )
    return rules, declarations


with open(sys.argv[1], encoding="utf-8", newline="") as f:
    text = f.read()
ranges = [tuple(int(n) for n in line.split()) for line in sys.stdin if line.strip()]
start = time.perf_counter()
rules, declarations = parse(text)
whole = (time.perf_counter() - start) * 1000.0
start = time.perf_counter()
for first, last in ranges:
    one, _ = parse(text[first:last])
    if len(one) != 1:
        sys.exit("a rule text gave %d rules" % len(one))
each = (time.perf_counter() - start) * 1000.0 / max(len(ranges), 1)
print("%.3f %d %d %.5f" % (whole, len(rules), declarations, each))
