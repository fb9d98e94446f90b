// AxisScale: the scale of one value axis for one measuring or drawing
// pass: its lowest and highest value, origin and mark, units, where each
// bound came from, and the data ranges it was computed from. The axis,
// the board and the series compute it afresh in every pass and pass it by
// reference; nothing keeps one between passes.
//
// Beside it, the arithmetic every user of a scale shares: the bounds
// stepped out from the origin in whole units, one step of a walk, values
// turned into pixel rows, and the digits and text of a value label.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"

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

// A walk never takes more steps than this.
constexpr int kAxisWalkLimit = 1001;

// The first origin + k * unit (k = 1 to 1001) strictly above the data's
// maximum; the origin when the data stay at or below it; the maximum
// itself without a unit or when 1001 units do not reach past it.
double StepUpFromOrigin(double origin, double unit, double dataMax);
// The mirror image, below the data's minimum.
double StepDownFromOrigin(double origin, double unit, double dataMin);

// The bounds of a scale whose units, origin and data fields are filled:
// each bound the explicit one when it is set, else the data's (in the view
// or over all data) stepped out from the origin and widened to hold it.
void ScaleBounds(AxisScale& scale, bool hasMin, bool hasMax, bool inView);

// One step of a walk: false when the unit is not above 0 or the step
// would leave the limit.
bool ScaleStepUp(double value, double unit, double limit, double& next);
bool ScaleStepDown(double value, double unit, double limit, double& next);

// Where a value lies on a value axis drawn in rect, as a double counted
// down from the rectangle's top, by kind: 0 the row of 0, 2 the minimum's,
// 3 the origin's, 4 the mark's, 7 the value's; 5 and 6 the length of a
// major and a minor unit, 8 the pixels per unit; any other kind 0.
enum : int32_t {
    CY_CHART_PIXEL_ZERO = 0,
    CY_CHART_PIXEL_TOP = 1,
    CY_CHART_PIXEL_BOTTOM = 2,
    CY_CHART_PIXEL_ORIGIN = 3,
    CY_CHART_PIXEL_MARK = 4,
    CY_CHART_PIXEL_MAJOR = 5,
    CY_CHART_PIXEL_MINOR = 6,
    CY_CHART_PIXEL_VALUE = 7,
    CY_CHART_PIXEL_PER_UNIT = 8,
};
double cy_chart_value_to_pixel(const Cy_Rect& rect, const AxisScale& scale, int32_t kind, double value);
// The same for kind 7 over one rectangle and scale, the pixels per unit
// worked out once, for a painter that maps a value a row.
struct ValuePixels {
    ValuePixels(const Cy_Rect& rect, const AxisScale& scale);
    double operator()(double value) const { return height - (value - min) * perUnit; }
    double height;
    double min;
    double perUnit;
};

// The digits a label of the scale needs: integer the most characters
// before the point (sign included) and decimals the last fraction digit
// that is not 0, over min, max, the major unit, the origin and the mark.
struct LabelDigits {
    int32_t integer = 0;
    int32_t decimals = 0;
};
LabelDigits CountLabelDigits(const AxisScale& scale);

// A value label without a mask: the value in integer + decimals + 1
// columns with that many decimals.
Cy_XString FormatValueLabel(double value, const LabelDigits& digits);

// Whether the scale's numbers are all finite: a scale that is not draws
// only its two end labels.
bool IsFiniteScale(const AxisScale& scale);
