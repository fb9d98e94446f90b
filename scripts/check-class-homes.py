#!/usr/bin/env python3
# One home per class: for every class the IDE's libraries declare (lumide,
# lumdesignmodel, lumdesignkit, lumuikit), the folders whose files hold its
# member definitions ("Class::member(" at the start of a definition) and
# the folder of its header. A class found in more than one folder is named
# with its folders and the number of definitions in each, and the check
# fails; a class that other folders extend should instead give them a
# small interface it implements, or become classes of their own. Tests, benchmarks, fuzz targets and demos are left out.
#
#   scripts/check-class-homes.py [ROOT]   ROOT: the source tree (default ..)
#   scripts/check-class-homes.py --list   every class with its folders
#
# The allow list below names the classes still written across folders,
# each with the reason; a listed class found in one folder fails too, so
# the list only shrinks.
import os
import re
import sys

LIBRARIES = ('lumide', 'lumdesignmodel', 'lumdesignkit', 'lumuikit')
SKIPPED = {'tests', 'bench', 'fuzz', 'demo'}

ALLOWED = {
    # The shell's singleton getters (lumide/shell/Singletons.cpp) keep the
    # GetInstance of these project items beside the other singletons.
    'CQDFileLockManager': 'GetInstance in the shell singletons',
    'CQDOptionsFileItem': 'GetInstance in the shell singletons',
    # The design surface's overlays (designsurface/overlays/) add their
    # layers' members to the form base.
    'Cy_PIDFormBase': 'overlay members of the design surface',
}

# A class with a body (not a forward declaration or a friend line).
DECLARATION = re.compile(r'^[ \t]*(?:template\s*<[^;{]*>\s*)?(?:class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?'
                         r'(?:[A-Z_]+_EXPORT\s+)?([A-Za-z_]\w*)\b(?:\s+final)?\s*(?::[^;{]*)?\{',
                         re.M)
# A member definition: at the start of a line (a statement is indented),
# an optional return type, then Class::member( with the class possibly
# nested (Outer::Inner::member) or a template (Class<T>::member).
DEFINITION = re.compile(r'^(?!\s)(?:[^;{}()=/#"]*?[\s*&>])?((?:[A-Za-z_]\w*(?:<[^<>;]*>)?::)+)'
                        r'(~?[A-Za-z_]\w*|operator\s*[^\s(]+|operator\s+\w+)\s*\(', re.M)
COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/', re.S)


def sources(root):
    for library in LIBRARIES:
        base = os.path.join(root, library)
        for folder, dirs, files in os.walk(base):
            dirs[:] = sorted(d for d in dirs if d not in SKIPPED)
            for name in sorted(files):
                if name.endswith(('.h', '.cpp')):
                    path = os.path.join(folder, name)
                    yield os.path.relpath(path, root), path


def definitions(text):
    """(class, line) for each member definition that opens a body."""
    for match in DEFINITION.finditer(text):
        qualifiers = [q for q in match.group(1).split('::') if q]
        name = re.sub(r'<.*', '', qualifiers[-1])
        # The definition's head runs to its body; a declaration or a call
        # at the start of a line ends with ";" first.
        rest = text[match.end():]
        depth, i = 1, 0
        while depth and i < len(rest):
            depth += {'(': 1, ')': -1}.get(rest[i], 0)
            i += 1
        tail = re.match(r'[^;{]*', rest[i:]).group(0)
        if i < len(rest) and rest[i + len(tail):i + len(tail) + 1] == '{':
            yield name, text.count('\n', 0, match.start()) + 1


def scan(root):
    homes = {}      # class -> set of header folders
    found = {}      # class -> {folder: count}
    for shown, path in sources(root):
        text = COMMENT.sub(lambda m: '\n' * m.group(0).count('\n'),
                           open(path, encoding='utf-8', errors='replace').read())
        folder = os.path.dirname(shown)
        if path.endswith('.h'):
            for match in DECLARATION.finditer(text):
                homes.setdefault(match.group(1), set()).add(folder)
        for name, _ in definitions(text):
            found.setdefault(name, {}).setdefault(folder, 0)
            found[name][folder] += 1
    # Only the libraries' own classes: a definition of another library's
    # class (a specialisation, say) is not this check's business. The
    # header's folder is one of the class's folders (unless two headers
    # declare classes of that name), also when it holds no definition.
    found = {name: folders for name, folders in found.items() if name in homes}
    for name, folders in found.items():
        if len(homes[name]) == 1:
            folders.setdefault(next(iter(homes[name])), 0)
    return found, homes


def main():
    args = [a for a in sys.argv[1:] if not a.startswith('--')]
    root = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
    found, homes = scan(root)
    spread = {name: folders for name, folders in found.items() if len(folders) > 1}
    if '--list' in sys.argv:
        for name in sorted(found):
            print(name, ' '.join(f'{f}:{n}' for f, n in sorted(found[name].items())))
        return 0
    failed = False
    for name in sorted(spread):
        if name in ALLOWED:
            continue
        failed = True
        shown = ', '.join(f'{folder} ({count or "header"})' for folder, count in sorted(spread[name].items()))
        print(f'class-homes: {name} has member definitions in {len(spread[name])} folders: {shown}')
    for name in sorted(ALLOWED):
        if name in found and name not in spread:
            failed = True
            print(f'class-homes: {name} now lives in one folder; delete its line from the allow list')
    if failed:
        print('Give each class one folder: what other folders do to it they do through a small '
              'interface it implements, or as classes of their own.')
        return 1
    print(f'class-homes: {len(found)} classes, each in one folder '
          f'({len(ALLOWED)} on the allow list: {", ".join(sorted(ALLOWED))})')
    return 0


if __name__ == '__main__':
    sys.exit(main())
