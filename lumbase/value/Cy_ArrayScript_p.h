// Helpers shared by the script members of the array objects: how a script
// key becomes a position, and the empty result.
#pragma once

#include "lumbase/value/Cy_Variant.h"

#include <cmath>
#include <cstdint>

namespace lum::arrayscript {

inline bool IsFiniteInteger(double number)
{
    return std::isfinite(number) && number == std::trunc(number);
}

// A finite number truncated to a position; false when it names none (not
// finite, or outside the 32-bit range).
inline bool ToIndex(double number, int& index)
{
    if (!std::isfinite(number))
        return false;
    number = std::trunc(number);
    if (number < static_cast<double>(INT32_MIN) || number > static_cast<double>(INT32_MAX))
        return false;
    index = static_cast<int>(number);
    return true;
}

// The result becomes EMPTY (through a reference, its target does).
inline void SetEmpty(Cy_Variant& result)
{
    result.Set(Cy_Variant::_CyNullVariant);
}

}  // namespace lum::arrayscript
