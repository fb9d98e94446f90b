// The analysed form of a format cell's mask: its kind (number, string,
// date, time), its number layout (digits before and after the point, the
// required ones, grouping, zero fill), the text around the digits and the
// edit pattern of a non-numeric mask. The cell analyses its mask whenever
// the mask changes, after loading and when the grid prepares it for a row;
// the grid's mask formatting reads the result.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <cstdint>

struct Cy_CellMaskInfo {
    // Kind flags.
    enum : uint16_t { kNumber = 0x1, kString = 0x2, kDate = 0x4, kTime = 0x8, kBraces = 0x20 };

    Cy_XString prefix;
    Cy_XString suffix;
    uint16_t kind = 0;
    int16_t groupSize = 3;
    int16_t intDigits = -1;
    int16_t decDigits = -1;
    int16_t reqIntDigits = 0;
    int16_t reqDecDigits = 0;
    int16_t zeroFill = 0;
    Cy_XString editPattern;

    // Analyses mask; maskChar's first character stands for each input place
    // of a non-numeric pattern ('_' when it is empty). 1 when a mask was
    // analysed, 0 for an empty one (the values of no mask). A numeric mask
    // leaves it to the cell to turn a "normal" display type into the one
    // whose value equals the kind.
    int Parse(const Cy_XString& mask, const Cy_XString& maskChar);
    // Whether the values are those of no mask (what Parse leaves for an
    // empty one).
    bool IsNone() const
    {
        return kind == 0 && groupSize == 3 && intDigits == -1 && decDigits == -1 && reqIntDigits == 0 &&
               reqDecDigits == 0 && zeroFill == 0 && prefix.IsEmpty() && suffix.IsEmpty() && editPattern.IsEmpty();
    }
};
