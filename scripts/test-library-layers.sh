#!/usr/bin/env bash
# Runs the layer check across libraries (cmake/LumLibraryLayers.cmake) over
# a small tree of three libraries, changed one way per row, over a copy of
# the real rows with lummfc's sources and one include line added that
# reaches the engine, and configures a scratch project whose library links
# upward; prints each case that answers otherwise than wanted. Answers 0
# when every case holds.
#
#   scripts/test-library-layers.sh
set -uo pipefail
. "$(dirname "$0")/check-cases.sh"
check="$root/cmake/LumLibraryLayers.cmake"

# expect NAME STATUS PATTERN TREE: the include check over TREE answers
# STATUS (0 or 1) and prints a line matching PATTERN.
expect() { check_case "$1" "$2" "$3" -DLUM_LIBRARY_LAYER_ROOT="$4" -P "$check"; }

# low below mid below top; top names mid only, so it reaches low through
# it. A row names "later", whose folder is not in the tree. top's tests and
# the free folder include anything; one crossing of mid is listed.
make_tree() {
  local tree=$1
  rm -rf "$tree"
  mkdir -p "$tree/cmake" "$tree/low" "$tree/mid/sub" "$tree/top/tests" "$tree/checks"
  cat >"$tree/Layers.cmake" <<'EOF'
lum_layer(low)
lum_layer(mid USES low)
lum_layer(top USES mid)
lum_layer(later USES top)
lum_layer(side USES low)
lum_layer_free(checks)
EOF
  printf '# Crossings still to cut.\nmid -> side\n' >"$tree/cmake/LayerCrossings.txt"
  mkdir -p "$tree/side"
  printf '#pragma once\n' >"$tree/low/Low.h"
  printf '#pragma once\n' >"$tree/side/Side.h"
  printf '#pragma once\n#include "low/Low.h"\n#include "platformless/Other.h"\n' >"$tree/mid/Mid.h"
  printf '#include "mid/Mid.h"\n  #  include "side/Side.h"\n' >"$tree/mid/sub/Deep.cpp"
  printf '#include "low/Low.h"\n#include "mid/Mid.h"\n' >"$tree/top/Top.cpp"
  printf '#include "later/Later.h"\n' >"$tree/top/tests/TopTest.cpp"
  printf '#include "top/Top.h"\n' >"$tree/checks/Check.cpp"
}

tree="$scratch/tree"
make_tree "$tree"
expect "the tree as made passes and counts its list" 0 "layers: 5 libraries, 1 crossings" "$tree"

make_tree "$tree"
printf '#include "top/Top.h"\n' >"$tree/low/Upward.cpp"
expect "an include of a higher library fails, naming the file and the row" 1 \
  "low/Upward.cpp includes top/Top.h: top is not below low \(lum_layer\(low\)\)" "$tree"

make_tree "$tree"
printf '#include "side/Side.h"\n' >>"$tree/top/Top.cpp"
expect "a library beside, not below, fails too" 1 \
  "top/Top.cpp includes side/Side.h: side is not below top \(lum_layer\(top USES mid\)\)" "$tree"

make_tree "$tree"
printf 'lum_layer(low USES top)\nlum_layer(mid USES low)\nlum_layer(top USES mid)\n' >"$tree/Layers.cmake"
expect "rows that use each other in a ring fail" 1 "uses itself through the libraries below it" "$tree"

make_tree "$tree"
printf 'lum_layer(low USES gone)\n' >"$tree/Layers.cmake"
expect "a row that uses a library with no row fails" 1 "low uses gone, which has no row in Layers.cmake" "$tree"

make_tree "$tree"
printf 'mid -> low\n' >>"$tree/cmake/LayerCrossings.txt"
expect "a listed crossing the rows allow fails" 1 "no longer against the layers, delete its line: mid -> low" "$tree"

make_tree "$tree"
printf 'mid to side\n' >>"$tree/cmake/LayerCrossings.txt"
expect "a line that is no crossing fails" 1 "\"mid to side\" is not \"library -> library\"" "$tree"

# The real rows over lummfc's sources: they pass, and fail once the device
# context includes the engine.
real="$scratch/real"
mkdir -p "$real/cmake"
cp "$root/Layers.cmake" "$real/"
cp "$root/cmake/LayerCrossings.txt" "$real/cmake/"
(cd "$root" && find lummfc \( -name '*.h' -o -name '*.cpp' \) -print0 | tar --null -T - -cf -) | tar -C "$real" -xf -
expect "lummfc passes" 0 "layers: [0-9]+ libraries" "$real"
echo '#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"' >>"$real/lummfc/gdi/CDC.cpp"
expect "lummfc with its device context including the engine fails" 1 \
  "lummfc/gdi/CDC.cpp includes lumcore/PlatformLib/App/Cy_PlatformGlobal.h: lumcore is not below lummfc \(lum_layer\(lummfc USES lumstrings lumpaint\)\)" \
  "$real"

# The links, at the end of a configure: low linking top fails, naming the
# target and the row; the same tree without that link passes, and a listed
# crossing that nothing uses any more fails.
make_project() {
  local project=$1 link=$2
  make_tree "$project"
  rm -rf "$project/top/tests" "$project/low/Upward.cpp"
  printf 'void low() {}\n' >"$project/low/Low.cpp"
  printf 'void top() {}\n' >"$project/top/Top.cpp"
  printf 'void side() {}\n' >"$project/side/Side.cpp"
  printf 'void mid() {}\n#include "side/Side.h"\n' >"$project/mid/Mid.cpp"
  printf 'add_library(low STATIC Low.cpp)\n%s\n' "$link" >"$project/low/CMakeLists.txt"
  printf 'add_library(mid STATIC Mid.cpp)\ntarget_link_libraries(mid PUBLIC low side)\n' >"$project/mid/CMakeLists.txt"
  printf 'add_library(top STATIC Top.cpp)\ntarget_link_libraries(top PUBLIC mid)\n' >"$project/top/CMakeLists.txt"
  printf 'add_library(side STATIC Side.cpp)\n' >"$project/side/CMakeLists.txt"
  cat >"$project/CMakeLists.txt" <<EOF
cmake_minimum_required(VERSION 3.25)
project(layers LANGUAGES CXX)
include($check)
lum_check_library_includes(\${CMAKE_SOURCE_DIR})
add_subdirectory(side)
add_subdirectory(top)
add_subdirectory(mid)
add_subdirectory(low)
lum_check_library_links()
EOF
}
configure() { check_case "$1" "$2" "$3" -S "$4" -B "$4/build"; }

project="$scratch/project"
make_project "$project" ""
configure "the project configures" 0 "Generating done" "$project"
make_project "$project" "target_link_libraries(low PRIVATE top)"
configure "a link to a higher library fails, naming the target and the row" 1 \
  "low/CMakeLists.txt: low links top: top is not below low \(lum_layer\(low\)\)" "$project"
make_project "$project" ""
printf 'top -> side\n' >>"$project/cmake/LayerCrossings.txt"
configure "a listed crossing nothing uses fails" 1 "no longer crosses, delete its line: top -> side" "$project"

finish_cases test-library-layers
