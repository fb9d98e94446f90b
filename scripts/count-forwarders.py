#!/usr/bin/env python3
# Counts the hand-written script accessors of a library and how many of them
# only forward: natives named get_x / set_x that take a Cy_Variant, whose
# body is one statement, or one statement and "return 0;". Also counts the
# local row builders: functions of the library's own files that return a
# property or method row. Tests, fuzz targets and benchmarks are left out.
#
#   scripts/count-forwarders.py [DIR]        (DIR defaults to lumcore)
#   scripts/count-forwarders.py DIR --list   the forwarders, file by file
import os
import re
import sys

args = [a for a in sys.argv[1:] if not a.startswith('--')]
root = args[0] if args else os.path.join(os.path.dirname(__file__), '..', 'lumcore')
accessor = re.compile(r'int32_t\s+(?:\w+::)?((?:get|set)_\w+)\s*\(\s*(?:const\s+)?Cy_Variant\s*&\s*\w*\s*\)'
                      r'\s*(?:const)?\s*(?:override)?\s*\{')
builder = re.compile(r'(?:constexpr|static|inline)\s+_MAP_OBJ(?:PROP|METHOD)_INFO\s+\w+\s*\(')
accessors = forwarders = builders = 0
listed = {}
for folder, dirs, files in os.walk(root):
    dirs[:] = [d for d in dirs if d not in ('tests', 'fuzz', 'bench')]
    for name in files:
        if not name.endswith(('.h', '.cpp')):
            continue
        path = os.path.join(folder, name)
        text = open(path, encoding='utf-8', errors='replace').read()
        builders += len(builder.findall(text))
        for match in accessor.finditer(text):
            i, depth = match.end(), 1
            while depth and i < len(text):
                depth += {'{': 1, '}': -1}.get(text[i], 0)
                i += 1
            body = re.sub(r'//[^\n]*', '', text[match.end():i - 1])
            statements = [s.strip() for s in body.split(';') if s.strip()]
            accessors += 1
            if '{' in body:
                continue
            if (len(statements) == 1 and statements[0].startswith('return')) or (
                    len(statements) == 2 and statements[1] == 'return 0'
                    and not statements[0].startswith(('if', 'for', 'while', 'switch'))):
                forwarders += 1
                listed.setdefault(os.path.relpath(path, root), []).append(match.group(1))
print(f'accessors {accessors}  forwarders {forwarders}  row builders {builders}')
if '--list' in sys.argv:
    for path, names in sorted(listed.items(), key=lambda item: -len(item[1])):
        print(f'{len(names):4} {path}: {" ".join(names)}')
