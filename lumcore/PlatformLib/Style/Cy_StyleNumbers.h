// Turning the numbers of value texts into pixel integers. Texts may hold
// any number ("1e300", "NaN"); arithmetic on them happens in doubles, and
// the step back to an integer stops at the ends of the range instead of
// wrapping or leaving the result undefined.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <cstdint>

// Cut toward zero, stopping at INT32_MIN and INT32_MAX; not-a-number gives 0.
int32_t CyStyleSaturateInt32(double value);
// The same for a float; not-a-number gives 0.
float CyStyleSaturateFloat(double value);
// The text's number as Cy_XString::ToInt32 reads it, except that a real
// beyond the 32-bit range stops at its end instead of giving INT32_MIN.
int32_t CyStyleTextToInt32(const Cy_XString& text);
