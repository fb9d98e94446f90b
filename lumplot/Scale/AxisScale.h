// AxisScale: the scale of one value axis for one measuring or drawing
// pass: its lowest and highest value, origin and mark, units, where each
// bound came from, and the data ranges it was computed from. The axis,
// the board and the series compute it afresh in every pass and pass it by
// reference; nothing keeps one between passes.
#pragma once

#include <cstdint>

struct AxisScale {
    double max = 0;
    double min = 0;
    double mark = 0;
    double origin = 0;
    // -1 while automatic.
    double majorUnit = -1;
    double minorUnit = -1;
    // Where a bound came from: 0 the ruler property, 1 the data in the
    // chart's view, 2 all the data.
    int32_t maxSource = 0;
    int32_t minSource = 0;
    double explicitMax = 0;
    double explicitMin = 0;
    double dataMax = 0;
    double dataMin = 0;
    double viewMax = 0;
    double viewMin = 0;
};
