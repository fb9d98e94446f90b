// The walks over an axis's ticks (AxisRuler.h).
#include "lumplot/Scale/AxisRuler.h"

#include "lumplot/Paint/Cy_ChartToolkit.h"

#include <algorithm>
#include <cmath>

namespace {

enum class Walk { Up, Down };

// The two fields must describe the same unit: unit moves the value, and lengthKind picks the
// matching row distance, major or minor.
struct WalkSetup {
    double unit;
    int32_t lengthKind;
};

bool Skipped(const AxisScale& scale, double value, AxisTickSkips skips)
{
    // The comparison is exact. The origin's tick does match, since each walk starts from
    // scale.origin itself.
    return (skips.origin && value == scale.origin) || (skips.mark && value == scale.mark);
}

// One walk out from the origin, at most kAxisWalkLimit steps; value and
// row both accumulate, as the axis draws them.
void WalkFromOrigin(const AxisScale& scale, int32_t height, Walk walk, const WalkSetup& setup,
                    AxisTickSkips skips, std::vector<AxisTick>& ticks)
{
    // Worked example: min and origin 0, max 100, unit 20 and height 200 give 2 rows per unit, a
    // start at row 200 and steps of 40. With the overhang added, the ticks lie at rows 220, 180,
    // 140, 100, 60 and 20.
    const Cy_Rect range(0, 0, 0, height);
    double row = cy_chart_value_to_pixel(range, scale, CY_CHART_PIXEL_ORIGIN, 0);
    const double length = cy_chart_value_to_pixel(range, scale, setup.lengthKind, 0);
    // The direction is the rows': a walk towards an end above the origin's
    // row goes up, whatever it was meant to be.
    const double endRow = walk == Walk::Up ? 0 : height;
    const bool up = endRow < row;
    double value = scale.origin;
    for (int step = 0; step < kAxisWalkLimit; ++step) {
        // An origin outside the range is still the starting point, but its steps are recorded only
        // once inside. From origin -50 with unit 20 and min 0, the values -50, -30 and -10 pass
        // unrecorded and 10 is the first tick.
        if (!Skipped(scale, value, skips) && cy_chart_in_range_real(scale.min, value, scale.max))
            ticks.push_back({value, cy_chart_round(row) + kAxisOverhang});
        const bool stepped = up ? ScaleStepUp(value, setup.unit, scale.max, value)
                                : ScaleStepDown(value, setup.unit, scale.min, value);
        if (!stepped)
            return;
        row += up ? -length : length;
    }
}

}  // namespace

std::vector<AxisTick> MajorTicks(const AxisScale& scale, int32_t height, AxisTickSkips skips)
{
    std::vector<AxisTick> ticks;
    // Written as a negated comparison so that a NaN unit also takes this branch. The range's top
    // row shows max and its bottom row min.
    if (!(scale.majorUnit > 0) || !IsFiniteScale(scale)) {
        if (!Skipped(scale, scale.max, skips))
            ticks.push_back({scale.max, kAxisOverhang});
        if (!Skipped(scale, scale.min, skips))
            ticks.push_back({scale.min, kAxisOverhang + height});
        return ticks;
    }
    const WalkSetup setup{scale.majorUnit, CY_CHART_PIXEL_MAJOR};
    // With the origin outside the range a single walk crosses all of it; with the origin inside,
    // one walk goes to each end.
    if (scale.max < scale.origin) {
        WalkFromOrigin(scale, height, Walk::Down, setup, skips, ticks);
    } else if (scale.origin < scale.min) {
        WalkFromOrigin(scale, height, Walk::Up, setup, skips, ticks);
    } else {
        WalkFromOrigin(scale, height, Walk::Up, setup, skips, ticks);
        WalkFromOrigin(scale, height, Walk::Down, setup, skips, ticks);
    }
    return ticks;
}

std::vector<AxisTick> MinorTicks(const AxisScale& scale, int32_t height, AxisTickSkips skips)
{
    std::vector<AxisTick> ticks;
    if (!(scale.minorUnit > 0) || !IsFiniteScale(scale)) {
        // For 0 to 100 over 200 rows this is value 50 at row 120. The skips are not consulted
        // here.
        ticks.push_back({(scale.min + scale.max) / 2, kAxisOverhang + height / 2});
        return ticks;
    }
    const WalkSetup setup{scale.minorUnit, CY_CHART_PIXEL_MINOR};
    if (scale.max >= scale.origin && scale.origin < scale.min) {
        WalkFromOrigin(scale, height, Walk::Up, setup, skips, ticks);
    } else if (scale.max >= scale.origin) {
        WalkFromOrigin(scale, height, Walk::Up, setup, skips, ticks);
        WalkFromOrigin(scale, height, Walk::Down, setup, skips, ticks);
    } else {
        WalkFromOrigin(scale, height, Walk::Down, setup, skips, ticks);
    }
    return ticks;
}

std::vector<double> MeasuredLabelValues(const AxisScale& scale, double rulerMajorUnit)
{
    // The automatic unit must be tested first, as the next check would turn -1 into an empty list.
    if (rulerMajorUnit == -1 || !IsFiniteScale(scale))
        return {scale.min, scale.max};
    if (!(rulerMajorUnit > 0) || scale.min > scale.max)
        return {};
    // Thinned on the span (not on max, which may be 0 or below), and never
    // more than a walk's steps however small the unit is against the
    // values.
    double unit = rulerMajorUnit;
    const double span = scale.max - scale.min;
    // For 0 to 1000 with unit 1 the unit becomes 10, which leaves 101 values.
    if (span > 100 * unit)
        unit = span / 100;
    std::vector<double> values;
    // The size limit also ends a loop whose value no longer moves: at 1e17, adding 1 gives 1e17
    // again.
    for (double value = scale.min; value <= scale.max && int(values.size()) < kAxisWalkLimit; value += unit)
        values.push_back(value);
    return values;
}

std::vector<CategoryTick> CategoryTicks(int32_t first, int32_t last, int32_t width, int32_t baseType,
                                        int32_t shift)
{
    std::vector<CategoryTick> ticks;
    // Counted in 64 bits, since last - first + 1 can overflow 32.
    const int64_t count = int64_t(last) - first + 1;
    if (count <= 0 || width <= 0)
        return ticks;
    // Ten categories over 5 columns give w = 0.5. Centred ticks then start at column 20, and the
    // jump below goes from category 0 to 2, 4, 6 and 8, one tick per column.
    const double w = double(width) / double(count);
    const double into = baseType == CY_CHART_RULER_DISTANCE ? 0 : w / 2;
    int32_t previous = INT32_MIN;
    for (int64_t k = 0; k < count;) {
        const double left = kAxisOverhang + double(k) * w;
        const auto column = int32_t(std::trunc(left + into));
        if (column != previous) {
            // The shift is added only to the stored positions, so which categories are left out
            // does not depend on it.
            ticks.push_back({int32_t(first + k), column + shift, int32_t(std::trunc(left)) + shift,
                             int32_t(std::trunc(left + w)) + shift});
            previous = column;
        }
        // The next category whose tick leaves this column; at least the
        // next one.
        const double next = std::ceil((double(column) + 1 - kAxisOverhang - into) / w);
        // An estimate past the end is replaced by count before the conversion to an integer, and k
        // + 1 guarantees progress when rounding would stand still.
        k = std::max(k + 1, next > double(count) ? count : int64_t(next));
    }
    return ticks;
}

int32_t CategoryShift(int32_t first, int32_t last, int32_t width, int32_t seriesExtendAxis,
                      int32_t lineExtendOrigin)
{
    const int64_t count = int64_t(last) - first + 1;
    if (count <= 0)
        return 0;
    // Truncated twice: 105 columns over 10 categories give 10, then 5.
    const auto half = int32_t((int64_t(width) / count) / 2);
    // seriesextendaxis: 0 none, 1 start, 2 end, 3 both; lineextendorigin
    // the same keywords.
    switch (seriesExtendAxis) {
    case 2: return half;
    case 1:
    case 3: return lineExtendOrigin == 0 || lineExtendOrigin == 2 ? -half : half;
    default: return 0;
    }
}
