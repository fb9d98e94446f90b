#!/usr/bin/env bash
# Runs the public-header check (cmake/LumPublicHeaders.cmake) over a small
# library with a list of its public headers, changed one way per row, and
# its reading of a header's first include over a table of openings; prints
# each case that answers otherwise than wanted. Answers 0 when every case
# holds.
#
#   scripts/test-public-headers.sh
set -uo pipefail
. "$(dirname "$0")/check-cases.sh"
check="$root/cmake/LumPublicHeaders.cmake"

# expect NAME STATUS PATTERN: the check over the library answers STATUS (0
# or 1) and prints a line matching PATTERN.
expect() { check_case "$1" "$2" "$3" -DLUM_PUBLIC_ROOT="$lib" -DLUM_PUBLIC_LIST=Public.txt -P "$check"; }

# Face.h is public and includes Shape.h, public too; Inner.h is private;
# the tests' header and the private Hidden_p.h are never public.
make_library() {
  rm -rf "$lib"
  mkdir -p "$lib/Area" "$lib/Other" "$lib/tests"
  printf '#pragma once\n#include "lib/Area/Shape.h"\n#include "other/Area/Inner.h"\n' >"$lib/Area/Face.h"
  printf '#pragma once\n' >"$lib/Area/Shape.h"
  printf '#pragma once\n#include "lib/Area/Face.h"\n' >"$lib/Other/Inner.h"
  printf '#pragma once\n' >"$lib/Other/Hidden_p.h"
  printf '#pragma once\n' >"$lib/tests/Double.h"
  printf '# The public face.\nArea/*.h\n\n' >"$lib/Public.txt"
}

lib="$scratch/lib"
make_library
expect "the library as listed passes and counts its public headers" 0 \
  "headers: lib: 2 of 3 headers public" 

make_library
echo '#include "lib/Other/Inner.h"' >>"$lib/Area/Shape.h"
expect "a public header that includes a private one fails and is named" 1 \
  "lib/Area/Shape.h includes lib/Other/Inner.h"

make_library
echo 'Other/Inner.h' >>"$lib/Public.txt"
echo '#include "lib/Other/Inner.h"' >>"$lib/Area/Shape.h"
expect "the included header made public passes" 0 "3 of 3 headers public"

for line in Other/Missing.h Other/Hidden_p.h tests/Double.h 'Missing/*.h'; do
  make_library
  echo "$line" >>"$lib/Public.txt"
  expect "a line that names no header that could be public fails: $line" 1 \
    "\"${line//\*/\\*}\" names no"
done

# The header checks precompile the header a checked header includes first,
# which is exact only when nothing but comments and the include guard comes
# before that #include: each row is a header's opening lines and the first
# include the check may precompile for it (empty: none).
first_include_rows=(
  '#pragma once\n// why\n#include "lib/Area/Shape.h"\n#include "lib/Area/Face.h"\n|lib/Area/Shape.h'
  '/* a comment\n   of two lines */\n#ifndef LIB_H\n#define LIB_H\n\n#include "lib/Area/Shape.h"\n|lib/Area/Shape.h'
  '#pragma once\n#include <cstdint>\n#include "lib/Area/Shape.h"\n|'
  '#pragma once\n#define LIB_WIDE 1\n#include "lib/Area/Shape.h"\n|'
  '#ifndef LIB_WIDE\n#include "lib/Area/Shape.h"\n#endif\n|'
  '#pragma once\n#include "Beside.h"\n|'
  '#pragma once\n#include "Area/Beside.h"\n|'
  '#pragma once\nclass Early;\n#include "lib/Area/Shape.h"\n|'
  '/* a */ int early;\n#include "lib/Area/Shape.h"\n|'
)
mkdir -p "$scratch/first/Area"
printf '#pragma once\n' >"$scratch/first/Area/Beside.h"
for row in "${first_include_rows[@]}"; do
  printf "${row%%|*}" >"$scratch/first/Header.h"
  check_case "first include: ${row%%|*}" 0 "^first include: \[${row##*|}\]\$" \
    -DLUM_FIRST_INCLUDE="$scratch/first/Header.h" -P "$check"
done

finish_cases test-public-headers
