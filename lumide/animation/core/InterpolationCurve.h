// The curve of an interpolation as the interpolation graphs draw it. The
// IDE computes no easing of its own: a name is resolved through an engine
// animation to the engine's easing function, which is called once per
// pixel column of the plot with an interpolation information object.
//
// The plot area is the control's rectangle less 16 pixels left and top and
// 20 right and bottom. Column k (0 <= k < width) asks the function with
// progress time k and duration width; the point is
// (left + k, bottom - int((bottom - top) * value)), so 0 is the bottom axis
// and 1 the top line, and values beyond them lie outside the plot (the
// curve is not clipped). While the drawing animation runs, the columns stop
// once k * 100 / width passes the progress percentage.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <vector>

class Cy_Animation;
class Cy_FunctionObject;
class Cy_InterpolationInfo;

namespace lumide::animation {

inline constexpr int kPlotMarginLeft = 16;
inline constexpr int kPlotMarginTop = 16;
inline constexpr int kPlotMarginRight = 20;
inline constexpr int kPlotMarginBottom = 20;

struct PlotRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct CurvePoint {
    int x = 0;
    int y = 0;
    bool operator==(const CurvePoint&) const = default;
};

struct CurveSample {
    std::vector<CurvePoint> points;
    // The end marker's centre: in the middle of the right margin, at the
    // last point's height, or on the bottom axis when nothing was drawn.
    CurvePoint marker;
};

// The plot area of a control's rectangle.
PlotRect PlotAreaOf(const PlotRect& control);

// The full interpolation name of a choice: the name itself when it holds
// "Interpolation.", else "Interpolation." and the name.
Cy_XString FullInterpolationName(const Cy_XString& name);

// Sets the animation's interpolation to the full name of the choice and
// answers the engine's easing function it designates; null for an empty
// choice (the animation is then left alone), for a name the engine does
// not know and for anything that is not one of the engine's easings (a
// script function draws no curve).
Cy_FunctionObject* ResolveInterpolationCurve(Cy_Animation& owner, const Cy_XString& name);

// The engine's easing function of an animation's present interpolation
// value, as above; null when it holds none of the engine's easings.
Cy_FunctionObject* EasingOfAnimation(const Cy_Animation& animation);

// The points of the curve in the control's rectangle; no points without a
// function. progress is the drawing animation's percentage, read only
// while running.
CurveSample SampleCurve(Cy_FunctionObject* function, Cy_InterpolationInfo& info, const PlotRect& control,
                        int progress, bool running);

}  // namespace lumide::animation
