// The scale arithmetic (AxisScale.h).
#include "lumplot/Scale/AxisScale.h"

#include "lumplot/Paint/Cy_ChartToolkit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

// The end lies strictly beyond the data: from origin 0 with unit 20, a dataMax of 95 gives 100,
// but 100 gives 120. Data not above the origin gives the origin.
double StepUpFromOrigin(double origin, double unit, double dataMax)
{
    if (!(unit > 0))
        return dataMax;
    if (!(dataMax > origin))
        return origin;
    double value = origin;
    for (int k = 0; k < kAxisWalkLimit; ++k) {
        value += unit;
        if (value > dataMax)
            return value;
    }
    // The step limit was reached before passing the data, so the end is the data's own value and
    // need not be a whole number of units from the origin.
    return dataMax;
}

// The mirror of StepUpFromOrigin: with origin 0 and unit 20, -95 gives -100 and -100 gives -120.
double StepDownFromOrigin(double origin, double unit, double dataMin)
{
    if (!(unit > 0))
        return dataMin;
    if (!(dataMin < origin))
        return origin;
    double value = origin;
    for (int k = 0; k < kAxisWalkLimit; ++k) {
        value -= unit;
        if (value < dataMin)
            return value;
    }
    return dataMin;
}

// Reads majorUnit and origin, so they must be set beforehand. The source codes are 0 for an
// explicit end, 1 for one from the view and 2 for one from all the data.
void ScaleBounds(AxisScale& scale, bool hasMin, bool hasMax, bool inView)
{
    scale.minSource = hasMin ? 0 : inView ? 1 : 2;
    scale.maxSource = hasMax ? 0 : inView ? 1 : 2;
    // An end that is not explicit always takes in the origin. The std::min matters without a
    // usable unit: origin 0 and dataMin 30 then still give min 0.
    scale.min = hasMin ? scale.explicitMin
                       : std::min(scale.origin, StepDownFromOrigin(scale.origin, scale.majorUnit,
                                                                   inView ? scale.viewMin : scale.dataMin));
    scale.max = hasMax ? scale.explicitMax
                       : std::max(scale.origin, StepUpFromOrigin(scale.origin, scale.majorUnit,
                                                                 inView ? scale.viewMax : scale.dataMax));
}

bool ScaleStepUp(double value, double unit, double limit, double& next)
{
    // A step landing exactly on the limit is taken: 80 + 20 against 100 succeeds, and the
    // following one fails. On failure next keeps its value, which lets a caller pass the same
    // variable as value and next.
    if (!(unit > 0) || value + unit > limit)
        return false;
    next = value + unit;
    return true;
}

bool ScaleStepDown(double value, double unit, double limit, double& next)
{
    if (!(unit > 0) || value - unit < limit)
        return false;
    next = value - unit;
    return true;
}

ValuePixels::ValuePixels(const Cy_Rect& rect, const AxisScale& scale)
    : height(std::fabs(double(rect.bottom) - double(rect.top))), min(scale.min)
{
    const double span = std::fabs(scale.max - scale.min);
    // An empty span counts as one unit, which avoids the division by zero.
    perUnit = span == 0 ? height : height / span;
}

double cy_chart_value_to_pixel(const Cy_Rect& rect, const AxisScale& scale, int32_t kind, double value)
{
    const ValuePixels pixels(rect, scale);
    const double height = pixels.height, perUnit = pixels.perUnit;
    // The kinds mix rows counted from the top of the range, without rect.top, and plain lengths
    // (major, minor, per unit). With height 200 and a range of -50 to 50, zero lies at 200 - 50 *
    // 2 = 100.
    switch (kind) {
    case CY_CHART_PIXEL_ZERO: return height + scale.min * perUnit;
    case CY_CHART_PIXEL_BOTTOM: return height;
    case CY_CHART_PIXEL_ORIGIN: return height - (scale.origin - scale.min) * perUnit;
    case CY_CHART_PIXEL_MARK: return height - (scale.mark - scale.min) * perUnit;
    case CY_CHART_PIXEL_MAJOR: return perUnit * scale.majorUnit;
    case CY_CHART_PIXEL_MINOR: return perUnit * scale.minorUnit;
    case CY_CHART_PIXEL_VALUE: return pixels(value);
    case CY_CHART_PIXEL_PER_UNIT: return perUnit;
    default: return 0;
    }
}

LabelDigits CountLabelDigits(const AxisScale& scale)
{
    LabelDigits digits;
    // Takes the maximum over all five values, so labels formatted with the result share one width
    // and one number of decimals.
    for (double value : {scale.min, scale.max, scale.majorUnit, scale.origin, scale.mark}) {
        digits.integer = std::max(digits.integer, cy_chart_count_digits(value, 1));
        digits.decimals = std::max(digits.decimals, cy_chart_count_digits(value, 2));
    }
    return digits;
}

Cy_XString FormatValueLabel(double value, const LabelDigits& digits)
{
    // The width grows with the value (1e300 prints 301 digits): measured
    // first, then printed into a buffer of that size.
    const int width = std::clamp(digits.integer + digits.decimals + 1, 0, 4096);
    const int decimals = std::clamp(digits.decimals, 0, 64);
    const int length = std::snprintf(nullptr, 0, "%*.*f", width, decimals, value);
    if (length <= 0)
        return Cy_XString();
    // One byte more for the terminator snprintf writes, cut off again below.
    std::string text(size_t(length) + 1, '\0');
    (void)std::snprintf(text.data(), text.size(), "%*.*f", width, decimals, value);
    text.resize(size_t(length));
    return Cy_XString(text.c_str());
}

bool IsFiniteScale(const AxisScale& scale)
{
    // Both units count as well as the ends and the origin, since the walks add them up. The mark
    // is not tested.
    return std::isfinite(scale.min) && std::isfinite(scale.max) && std::isfinite(scale.origin) &&
           std::isfinite(scale.majorUnit) && std::isfinite(scale.minorUnit);
}
