// Number conversions for values that compute with the numbers of their
// texts. A text may hold any number (1e300, "NaN"), so every narrowing
// here is defined: not-a-number gives 0 and other numbers saturate at the
// limits of the target type.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

// A real as a 32-bit integer, truncated toward zero.
inline int32_t CySaturateInt32(double value)
{
    if (std::isnan(value))
        return 0;
    if (value <= -2147483648.0)
        return INT32_MIN;
    if (value >= 2147483647.0)
        return INT32_MAX;
    return static_cast<int32_t>(value);
}

inline int32_t CySaturateInt32(int64_t value)
{
    return value < INT32_MIN ? INT32_MIN : value > INT32_MAX ? INT32_MAX : static_cast<int32_t>(value);
}

// A real in single precision, saturating at the largest finite float.
inline float CySaturateFloat(double value)
{
    if (std::isnan(value))
        return 0.0f;
    if (value > FLT_MAX)
        return FLT_MAX;
    if (value < -FLT_MAX)
        return -FLT_MAX;
    return static_cast<float>(value);
}

// A number slot of a scalar value as a 32-bit integer: reals truncated
// toward zero and saturated, not set or null as 0.
inline int32_t CyStyleNumberInt(const Cy_Variant& value)
{
    const Cy_Variant& v = value.Deref();
    if (v.GetTag() == CY_VT_DOUBLE)
        return CySaturateInt32(v.ToDouble());
    return v.ToInt32();
}

// A number slot as a real; 0 when not set or null.
inline double CyStyleNumberReal(const Cy_Variant& value)
{
    const Cy_Variant& v = value.Deref();
    if (v.IsEmptyOrNull())
        return 0.0;
    return v.ToDouble();
}

// The text's number as Cy_XString::ToInt32 reads it, except that a real
// beyond the 32-bit range stops at its end instead of giving INT32_MIN.
inline int32_t CyStyleTextToInt32(const Cy_XString& text)
{
    const int32_t value = text.ToInt32(0);
    if (value != INT32_MIN)
        return value;
    // The reader answers INT32_MIN for a real it cannot hold; the real
    // itself tells which end it is past.
    return CySaturateInt32(text.ToDouble(0));
}
