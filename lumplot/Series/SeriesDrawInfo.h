// SeriesDrawInfo: what a series painter knows of its series for one pass:
// the series' place in the chart's set, the scale of its value axis, and
// the categories shown against the rows the series has. The series fills
// it afresh at the start of every drawing.
#pragma once

#include "lumplot/Scale/AxisScale.h"

#include <cstdint>

struct SeriesDrawInfo {
    int32_t seriesCount = 0;
    int32_t seriesIndex = 0;
    int32_t barSeriesCount = 0;
    int32_t barOrdinal = 0;
    AxisScale ruler;
    // The categories shown: the chart's view, or every row under autofit.
    int32_t first = 0;
    int32_t last = 0;
    int32_t visibleCount = 0;
    int32_t firstDataIndex = 0;
    int32_t lastDataIndex = 0;
    int32_t dataCount = 0;
};
