// The rulers of an axis: where the ticks of a value axis lie (the walks
// out from the origin in whole units) and where the categories of the x
// axis lie. Both give positions only; the axis draws the ticks, labels and
// lines there and the board its grid.
//
// Rows of a value axis count from the top of the axis's client rectangle,
// whose value range begins 20 rows down (the ends overhang the board so
// that the end labels have room); columns of the x axis likewise from 20
// columns in.
#pragma once

#include "lumplot/Scale/AxisScale.h"

#include <cstdint>
#include <vector>

// The overhang of an axis at each end of its range.
constexpr int32_t kAxisOverhang = 20;

struct AxisTick {
    double value = 0;
    int32_t row = 0;
};

// What the walks leave out: the origin's and the mark's value when they
// carry a label of their own (their line and label take the tick's place).
struct AxisTickSkips {
    bool origin = false;
    bool mark = false;
};

// The major ticks of a scale over a value range height rows high, in the
// order the walks visit them (a walk up from the origin, then down; the
// origin twice when both run). Without a unit, or for a scale that is not
// finite, the two ends only.
std::vector<AxisTick> MajorTicks(const AxisScale& scale, int32_t height, AxisTickSkips skips);
// The minor ticks likewise; without a minor unit one in the middle.
std::vector<AxisTick> MinorTicks(const AxisScale& scale, int32_t height, AxisTickSkips skips);

// The values whose labels a value axis measures for its width: min to max
// in major units, thinned to at most about 100 labels over the span and
// never more than 1001; min and max alone for an automatic unit (unit -1);
// none for another unit not above 0, for min above max or a scale that is
// not finite beyond its ends.
std::vector<double> MeasuredLabelValues(const AxisScale& scale, double rulerMajorUnit);

// Where the ticks of the x axis sit: "point" at a category's centre,
// "distance" on its left boundary.
enum : int32_t { CY_CHART_RULER_POINT = 0, CY_CHART_RULER_DISTANCE = 1 };

struct CategoryTick {
    int32_t index = 0;
    int32_t column = 0;
    // The label's cell across, its edges included.
    int32_t cellLeft = 0;
    int32_t cellRight = 0;
};

// The ticks of the categories first to last over a range width columns
// wide, moved by shift columns (the series' extension, negative to the
// left). A tick whose column repeats the one before is left out, so a
// view of millions of rows costs no more than the width.
std::vector<CategoryTick> CategoryTicks(int32_t first, int32_t last, int32_t width, int32_t baseType,
                                        int32_t shift);
// The shift of the categories for the chart's seriesextendaxis and
// lineextendorigin keywords: none, half a category (truncated) to the
// right for "end", and for "start" or "both" to the left while lines
// extend to "none" or "end", else to the right.
int32_t CategoryShift(int32_t first, int32_t last, int32_t width, int32_t seriesExtendAxis,
                      int32_t lineExtendOrigin);
