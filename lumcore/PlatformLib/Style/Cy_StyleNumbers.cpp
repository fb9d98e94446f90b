// Saturating conversions for the numbers of value texts.
#include "lumcore/PlatformLib/Style/Cy_StyleNumbers.h"

#include <cmath>
#include <limits>

int32_t CyStyleSaturateInt32(double value)
{
    if (std::isnan(value))
        return 0;
    if (value <= double(INT32_MIN))
        return INT32_MIN;
    if (value >= double(INT32_MAX))
        return INT32_MAX;
    return int32_t(value);
}

float CyStyleSaturateFloat(double value)
{
    if (std::isnan(value))
        return 0.0f;
    constexpr double kMax = std::numeric_limits<float>::max();
    if (value >= kMax)
        return std::numeric_limits<float>::max();
    if (value <= -kMax)
        return -std::numeric_limits<float>::max();
    return float(value);
}

int32_t CyStyleTextToInt32(const Cy_XString& text)
{
    const int32_t value = text.ToInt32(0);
    if (value != INT32_MIN)
        return value;
    // The reader answers INT32_MIN for a real it cannot hold; the real
    // itself tells which end it is past.
    return CyStyleSaturateInt32(text.ToDouble(0));
}
