// The elliptical arc dialog's five values (rx, ry, x-axis-rotation,
// large-arc-flag, sweep-flag, as in the SVG arc command) and the texts of
// its five fields. Values are not checked: the path editor takes them as
// typed.
#pragma once

#include "lumstrings/strings/CString.h"

#include <array>

namespace lumide::contents {

struct ArcValues {
    int rx = 0, ry = 0, rotation = 0, largeArc = 0, sweep = 0;
};

// The fields' texts, each "%d".
std::array<CString, 5> ArcValueTexts(const ArcValues& values);
// OK: each field read as the C library reads a wide integer (leading
// blanks, a sign, the digits; 0 without any; clamped to the int range).
ArcValues ArcValuesFromTexts(const std::array<CString, 5>& texts);

}  // namespace lumide::contents
