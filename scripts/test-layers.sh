#!/usr/bin/env bash
# Runs the layer check (cmake/LumLayers.cmake) over a small library of
# three areas, changed one way per row, and over copies of lumcore's and
# lumpaint's areas with one include line added that runs upward; prints
# each case that answers otherwise than wanted. Answers 0 when every case
# holds.
#
#   scripts/test-layers.sh
set -uo pipefail
. "$(dirname "$0")/check-cases.sh"
check="$root/cmake/LumLayers.cmake"

# expect NAME STATUS PATTERN LIBRARY: the check over LIBRARY answers STATUS
# (0 or 1) and prints a line matching PATTERN.
expect() { check_case "$1" "$2" "$3" -DLUM_LAYER_ROOT="$4" -P "$check"; }

# Base below Middle below Top; Top names Middle only, so it reaches Base
# through it. One line of Base runs upward and is in the list.
make_library() {
  local lib=$1
  rm -rf "$lib"
  mkdir -p "$lib/PlatformLib/Base" "$lib/PlatformLib/Middle" "$lib/PlatformLib/Top/Sub"
  echo 'lum_area(Base)' >"$lib/PlatformLib/Base/Layer.cmake"
  echo 'lum_area(Middle USES Base)' >"$lib/PlatformLib/Middle/Layer.cmake"
  echo 'lum_area(Top USES Middle)' >"$lib/PlatformLib/Top/Layer.cmake"
  printf '#pragma once\n' >"$lib/PlatformLib/Base/Cy_Base.h"
  printf '#pragma once\n' >"$lib/PlatformLib/Base/Cy_Hidden_p.h"
  printf '#include "lib/PlatformLib/Base/Cy_Base.h"\n#include "lib/PlatformLib/Top/Cy_Top.h"\n' \
    >"$lib/PlatformLib/Base/Cy_Base.cpp"
  printf '#pragma once\n#include "lib/PlatformLib/Base/Cy_Base.h"\n' >"$lib/PlatformLib/Middle/Cy_Middle.h"
  printf '#pragma once\n#include "lib/PlatformLib/Middle/Cy_Middle.h"\n' >"$lib/PlatformLib/Top/Cy_Top.h"
  printf '#include "lib/PlatformLib/Base/Cy_Base.h"\n  #  include "PlatformLib/Top/Cy_Top.h"\n' \
    >"$lib/PlatformLib/Top/Sub/Cy_Deep.cpp"
  printf '# Lines that still run upward.\nBase/Cy_Base.cpp -> Top/Cy_Top.h\n' >"$lib/PlatformLib/UpwardIncludes.txt"
}

lib="$scratch/lib"
make_library "$lib"
expect "the library as made passes and counts its list" 0 \
  "layers: lib: 3 areas, 1 upward include lines" "$lib"

make_library "$lib"
echo '#include "lib/PlatformLib/Top/Cy_Top.h"' >>"$lib/PlatformLib/Middle/Cy_Middle.h"
expect "a new upward include fails and is named" 1 \
  "runs upward: Middle/Cy_Middle.h -> Top/Cy_Top.h" "$lib"

make_library "$lib"
echo '#include "PlatformLib/Top/Cy_Top.h"' >>"$lib/PlatformLib/Base/Cy_Base.h"
expect "an upward include by the library-relative path fails too" 1 \
  "runs upward: Base/Cy_Base.h -> Top/Cy_Top.h" "$lib"

make_library "$lib"
echo '#include "PlatformLib/Base/Cy_Hidden_p.h"' >>"$lib/PlatformLib/Top/Cy_Top.h"
expect "another area's private header fails even from above" 1 \
  "runs upward: Top/Cy_Top.h -> Base/Cy_Hidden_p.h" "$lib"

make_library "$lib"
echo '#include "PlatformLib/Base/Cy_Hidden_p.h"' >>"$lib/PlatformLib/Base/Cy_Base.cpp"
expect "an area's own private header passes" 0 "1 upward include lines" "$lib"

make_library "$lib"
printf '#include "lib/PlatformLib/Base/Cy_Base.h"\n' >"$lib/PlatformLib/Base/Cy_Base.cpp"
expect "a line of the list that no longer runs upward fails" 1 \
  "no longer upward, delete its line: Base/Cy_Base.cpp -> Top/Cy_Top.h" "$lib"

make_library "$lib"
echo 'lum_area(Base USES Top)' >"$lib/PlatformLib/Base/Layer.cmake"
expect "areas that use each other in a ring fail" 1 "uses itself through the areas below it" "$lib"

make_library "$lib"
echo 'lum_area(Middle USES Bottom)' >"$lib/PlatformLib/Middle/Layer.cmake"
expect "an area that uses no area fails" 1 "Middle uses Bottom, which is no area" "$lib"

make_library "$lib"
mkdir -p "$lib/PlatformLib/Loose"
printf '#pragma once\n' >"$lib/PlatformLib/Loose/Cy_Loose.h"
expect "a folder of sources without Layer.cmake fails" 1 "Loose/ has sources but no Layer.cmake" "$lib"

make_library "$lib"
echo 'lum_area(Middle)' >"$lib/PlatformLib/Top/Layer.cmake"
expect "a Layer.cmake that names another area fails" 1 "Top/Layer.cmake names the area Middle" "$lib"

make_library "$lib"
echo '#include "lib/PlatformLib/Top/Cy_Top.h"' >>"$lib/PlatformLib/Middle/Cy_Middle.h"
printf '#include "lib/PlatformLib/Base/Cy_Base.h"\n' >"$lib/PlatformLib/Base/Cy_Base.cpp"
cmake -DLUM_LAYER_ROOT="$lib" -DLUM_LAYER_WRITE=ON -P "$check" >/dev/null 2>&1
if [ "$(cat "$lib/PlatformLib/UpwardIncludes.txt")" != "$(printf '# Lines that still run upward.\nMiddle/Cy_Middle.h -> Top/Cy_Top.h')" ]; then
  echo "FAIL writing the list anew keeps its comment, adds the new line and drops the stale one:"
  sed 's/^/    /' "$lib/PlatformLib/UpwardIncludes.txt"
  failures=$((failures + 1))
fi
expect "the list written anew passes" 0 "1 upward include lines" "$lib"

# lumcore itself: its areas pass as they are, and fail with one line more
# from its lowest area into its highest hub.
core="$scratch/lumcore"
mkdir -p "$core"
(cd "$root/lumcore" && find PlatformLib \( -name '*.h' -o -name '*.cpp' -o -name Layer.cmake \
  -o -name UpwardIncludes.txt \) -print0 | tar --null -T - -cf -) | tar -C "$core" -xf -
expect "lumcore passes" 0 "layers: lumcore: [0-9]+ areas, [0-9]+ upward include lines" "$core"
echo '#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"' >>"$core/PlatformLib/AppServices/Cy_AppState.h"
expect "lumcore with AppServices including the platform global fails" 1 \
  "runs upward: AppServices/Cy_AppState.h -> App/Cy_PlatformGlobal.h" "$core"

# lumpaint, whose areas left lumcore's, passes as it is, and fails once its
# geometry includes its painter.
paint="$scratch/lumpaint"
mkdir -p "$paint"
(cd "$root/lumpaint" && find PlatformLib \( -name '*.h' -o -name '*.cpp' -o -name Layer.cmake \
  -o -name UpwardIncludes.txt \) -print0 | tar --null -T - -cf -) | tar -C "$paint" -xf -
expect "lumpaint passes" 0 "layers: lumpaint: 5 areas, 2 upward include lines" "$paint"
echo '#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"' >>"$paint/PlatformLib/Geometry/Cy_Rect.h"
expect "lumpaint with Geometry including the painter fails" 1 \
  "runs upward: Geometry/Cy_Rect.h -> Painter/Cy_Painter.h" "$paint"

finish_cases test-layers
