#!/usr/bin/env bash
# Runs the folder check (cmake/LumFolders.cmake) over a small component
# library of three folders, changed one way per row, and over a copy of
# lumwidgets with one include line added that closes a ring; prints each
# case that answers otherwise than wanted. Answers 0 when every case holds.
#
#   scripts/test-folders.sh
set -uo pipefail
. "$(dirname "$0")/check-cases.sh"
check="$root/cmake/LumFolders.cmake"

# expect NAME STATUS PATTERN LIBRARY: the check over LIBRARY answers STATUS
# (0 or 1) and prints a line matching PATTERN.
expect() { check_case "$1" "$2" "$3" -DLUM_FOLDER_ROOT="$4" -P "$check"; }

# Base below Middle below Top, each including only downward; the tests,
# bench and fuzz folders and a file lying in the library's folder include
# upward, which the check ignores, and so is a line without the library's
# name.
make_library() {
  local lib=$1
  rm -rf "$lib"
  mkdir -p "$lib/Base" "$lib/Middle" "$lib/Top/Sub" "$lib/tests/Base" "$lib/bench" "$lib/fuzz"
  printf '#pragma once\n' >"$lib/Base/Cy_Base.h"
  printf '#include "lib/Base/Cy_Base.h"\n#include "Top/Cy_Top.h"\n' >"$lib/Base/Cy_Base.cpp"
  printf '#pragma once\n#include "lib/Base/Cy_Base.h"\n' >"$lib/Middle/Cy_Middle.h"
  printf '#pragma once\n#include "lib/Middle/Cy_Middle.h"\n' >"$lib/Top/Cy_Top.h"
  printf '  #  include "lib/Base/Cy_Base.h"\n' >"$lib/Top/Sub/Cy_Deep.cpp"
  for upward in tests/Base/Cy_BaseTest.cpp bench/Cy_Bench.cpp fuzz/Cy_Fuzz.cpp Cy_Loose.cpp; do
    printf '#include "lib/Top/Cy_Top.h"\n' >"$lib/$upward"
  done
  printf '# Folders that still include each other.\n' >"$lib/FolderPairs.txt"
}

lib="$scratch/lib"
make_library "$lib"
expect "the library as made passes and counts its folders" 0 \
  "folders: lib: 3 folders, no cycle; 0 two-way pairs" "$lib"

make_library "$lib"
rm "$lib/FolderPairs.txt"
expect "a library without a list passes" 0 "3 folders, no cycle; 0 two-way pairs" "$lib"

make_library "$lib"
echo '#include "lib/Top/Cy_Top.h"' >>"$lib/Base/Cy_Base.cpp"
expect "a ring fails and names its folders" 1 \
  "^ *(Base -> Top -> Middle -> Base|Top -> Middle -> Base -> Top|Middle -> Base -> Top -> Middle)$" "$lib"
expect "the ring prints one include line per edge" 1 \
  "Base/Cy_Base.cpp includes lib/Top/Cy_Top.h" "$lib"
expect "the ring's other edges print their lines" 1 \
  "Top/Cy_Top.h includes lib/Middle/Cy_Middle.h" "$lib"

make_library "$lib"
echo '#include "lib/Top/Cy_Top.h"' >>"$lib/Middle/Cy_Middle.h"
expect "a two-way pair not in the list fails" 1 "^ *(Middle -> Top -> Middle|Top -> Middle -> Top)$" "$lib"
echo 'Middle <-> Top  # the middle asks the top for its hook' >>"$lib/FolderPairs.txt"
expect "a two-way pair in the list passes" 0 "3 folders, no cycle; 1 two-way pairs" "$lib"
echo '#include "lib/Top/Cy_Top.h"' >>"$lib/Base/Cy_Base.h"
expect "a listed pair inside a longer ring fails as one node" 1 "^ *Base -> Middle <-> Top -> Base$" "$lib"

make_library "$lib"
echo 'Middle <-> Top  # the middle asks the top for its hook' >>"$lib/FolderPairs.txt"
expect "a listed pair that is no longer two-way fails" 1 \
  "Middle <-> Top is no longer two-way, delete its line" "$lib"

make_library "$lib"
echo '#include "lib/Top/Cy_Top.h"' >>"$lib/Middle/Cy_Middle.h"
echo 'Middle <-> Top' >>"$lib/FolderPairs.txt"
expect "a pair without a reason fails" 1 "the pair Middle <-> Top gives no reason" "$lib"
make_library "$lib"
echo '#include "lib/Top/Cy_Top.h"' >>"$lib/Middle/Cy_Middle.h"
echo 'Middle <-> Top  #   ' >>"$lib/FolderPairs.txt"
expect "a pair with an empty reason fails" 1 "the pair Middle <-> Top gives no reason" "$lib"

make_library "$lib"
echo '#include "lib/Top/Cy_Top.h"' >>"$lib/Middle/Cy_Middle.h"
printf 'Middle <-> Top  # one reason\nTop <-> Middle  # and another\n' >>"$lib/FolderPairs.txt"
expect "a pair named twice fails" 1 "the pair Top <-> Middle is named twice" "$lib"

make_library "$lib"
echo 'Middle <-> Roof  # gone' >>"$lib/FolderPairs.txt"
expect "a pair naming no folder fails" 1 "the pair Middle <-> Roof names Roof, which is no folder" "$lib"

make_library "$lib"
echo 'Middle -> Top  # one way' >>"$lib/FolderPairs.txt"
expect "a line that is no pair fails" 1 "not a pair" "$lib"

make_library "$lib"
for n in 1 2 3 4 5 6; do
  mkdir -p "$lib/Ring$n"
  printf '#include "lib/Base/Cy_Base.h"\n' >"$lib/Ring$n/Cy_Ring.cpp"
  echo "#include \"lib/Ring$n/Cy_Ring.h\"" >>"$lib/Base/Cy_Base.cpp"
  echo "Base <-> Ring$n  # row $n" >>"$lib/FolderPairs.txt"
done
expect "more than five pairs fail" 1 "names 6 pairs; at most 5" "$lib"
sed -i '$d' "$lib/FolderPairs.txt"
rm -r "$lib/Ring6"
sed -i '/Ring6/d' "$lib/Base/Cy_Base.cpp"
expect "five pairs pass, chained into one node" 0 "8 folders, no cycle; 5 two-way pairs" "$lib"

# lumwidgets itself passes as it is, and fails with one line more from its
# lowest folder into the one that includes every family.
widgets="$scratch/lumwidgets"
mkdir -p "$widgets"
(cd "$root/lumwidgets" && find . \( -name '*.h' -o -name '*.cpp' -o -name FolderPairs.txt \) -print0 |
  tar --null -T - -cf -) | tar -C "$widgets" -xf -
expect "lumwidgets passes" 0 "folders: lumwidgets: [0-9]+ folders, no cycle" "$widgets"
echo '#include "lumwidgets/Registration/Cy_LoadTimeInit.h"' >>"$widgets/Framework/Cy_WidgetClass.h"
expect "lumwidgets with Framework including Registration fails" 1 \
  "Framework/Cy_WidgetClass.h includes lumwidgets/Registration/Cy_LoadTimeInit.h" "$widgets"

finish_cases test-folders
