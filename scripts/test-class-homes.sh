#!/usr/bin/env bash
# Runs the class-homes check (scripts/check-class-homes.py) over a scratch
# lumide of two folders, changed one way per row; prints each case that
# answers otherwise than wanted. Answers 0 when every case holds.
#
#   scripts/test-class-homes.sh
set -uo pipefail
. "$(dirname "$0")/check-cases.sh"

# expect NAME STATUS PATTERN: the check over the scratch tree answers
# STATUS (0 or 1) and prints a line matching PATTERN.
expect() {
  local out status
  out=$(/usr/bin/python3 "$root/scripts/check-class-homes.py" "$tree" 2>&1)
  status=$?
  [ $status -ne 0 ] && status=1
  if [ $status -ne "$2" ] || ! grep -qE -- "$3" <<<"$out"; then
    echo "FAIL $1: wanted status $2 and /$3/, got $status:"
    sed 's/^/    /' <<<"$out"
    failures=$((failures + 1))
  fi
}

# lumide/a holds the class Foo (and its nested Inner), lumide/b uses it:
# a call at the start of a statement is indented, a declaration ends with
# ";", and a test's helper is no definition of the library.
make_tree() {
  tree=$scratch/tree
  rm -rf "$tree"
  mkdir -p "$tree/lumide/a" "$tree/lumide/b" "$tree/lumide/tests/b"
  printf 'class Foo {\npublic:\n    struct Inner { void Run(); };\n    int Size() const;\n    static Foo* Make(int x);\n};\n' \
    >"$tree/lumide/a/Foo.h"
  printf 'int Foo::Size() const\n{\n    return 0;\n}\n\nFoo* Foo::Make(int x)\n{\n    return nullptr;\n}\n' \
    >"$tree/lumide/a/Foo.cpp"
  printf 'void Use()\n{\n    Foo::Make(1);\n}\nint Foo::Size() const;\n' >"$tree/lumide/b/Use.cpp"
  printf 'void Foo::Inner::Run()\n{\n}\n' >"$tree/lumide/tests/b/FooTest.cpp"
}

make_tree
expect one-folder 0 'class-homes: 1 classes, each in one folder'

make_tree
printf 'void Foo::Inner::Run()\n{\n}\n' >"$tree/lumide/b/Inner.cpp"
expect nested-elsewhere 1 '^class-homes: Inner has member definitions in 2 folders: lumide\/a \(header\), lumide\/b \(1\)$'

make_tree
printf 'static int g = 0;\nconst char*\nFoo::Name(int i) const\n{\n    return "";\n}\n' >"$tree/lumide/b/Name.cpp"
expect split-head 1 '^class-homes: Foo has member definitions in 2 folders: lumide/a \(2\), lumide/b \(1\)$'

make_tree
printf 'Foo::Foo(int a,\n         int b)\n    : m(a)\n{\n}\n' >"$tree/lumide/b/Make.cpp"
expect constructor 1 'Foo has member definitions in 2 folders'

finish_cases "class homes"
