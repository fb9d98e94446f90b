// Rules the painter's pen and brush members share: when a pen draws and how
// its dash pattern reaches the rasteriser, rectangles from a corner and a
// size, the radius limit of rounded shapes, and the centre and radii of arcs
// and ellipses taken from a rectangle. Sizes are worked in 64 bits and
// brought back to the 32-bit range, so no caller's extreme coordinates can
// wrap.
#pragma once

#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Colorref.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGShapeRenderers.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGTransform.h"

#include <algorithm>
#include <cstdint>

namespace Cy_PainterGeometry {

inline int32_t ClampInt(int64_t v)
{
    return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

inline uint32_t ColourWord(const Cy_Colorref& c)
{
    return c.GetValue();
}

inline Cy_VGRect ToVG(const Cy_Rect& r)
{
    return Cy_VGRect{r.left, r.top, r.right, r.bottom};
}

// A pen of style 6, a transparent colour or no width draws nothing.
inline bool PenDraws(const Cy_Pen& pen)
{
    return pen.GetStyle() != CY_PS_NULL && pen.GetColor().a != 0 && pen.GetWidth() != 0;
}

// A custom pen draws solid: nothing sets a pattern of its own, and the
// line styles that come as one (double and the 3-D styles of borders) are
// solid lines, never the dots of the pattern a pen starts with.
inline bool IsSolid(const Cy_Pen& pen)
{
    return pen.GetStyle() == CY_PS_SOLID || pen.GetStyle() == CY_PS_CUSTOM;
}

// The pen's pattern as the rasteriser reads it; pens start it at 0.
inline Cy_VGDashPattern DashOf(const Cy_Pen& pen)
{
    Cy_VGDashPattern dash;
    dash.count = std::clamp(pen.GetDashCount(), 0, Cy_VGDashPattern::kMaxEntries);
    dash.start = 0;
    dash.period = pen.GetDashTotal();
    std::copy_n(pen.GetDashPattern(), dash.count, dash.lengths);
    return dash;
}

// (x, y, x + width, y + height) with the edges put in order.
inline Cy_Rect RectOf(int64_t x, int64_t y, int64_t width, int64_t height)
{
    const int64_t x2 = x + width, y2 = y + height;
    return Cy_Rect(ClampInt(std::min(x, x2)), ClampInt(std::min(y, y2)), ClampInt(std::max(x, x2)),
                   ClampInt(std::max(y, y2)));
}

// A radius whose double exceeds the shorter side becomes half of it.
inline void ClampRadii(int64_t shorter, int64_t& rx, int64_t& ry)
{
    if (2 * rx > shorter)
        rx = shorter / 2;
    if (2 * ry > shorter)
        ry = shorter / 2;
}

// Arc paths take a point every 5 degrees, so a sweep of millions of
// degrees would build millions of points round the same ellipse. Beyond
// three turns whole turns are dropped, keeping the end angle and whether
// the turn count is odd (what an even-odd clip of the arc sees).
inline int BoundedSweep(int sweep)
{
    const int64_t magnitude = sweep < 0 ? -int64_t(sweep) : int64_t(sweep);
    const int64_t turns = magnitude / 360;
    if (turns <= 3)
        return sweep;
    const int64_t kept = (2 + turns % 2) * 360 + magnitude % 360;
    return int(sweep < 0 ? -kept : kept);
}

// Centre (left + hw, top + hh) and radii (hw, hh) of the arc in a
// rectangle, halves truncated toward zero.
struct ArcFrame {
    int32_t cx, cy, rx, ry;
};

inline ArcFrame ArcOf(const Cy_Rect& r)
{
    const int64_t hw = r.Width() / 2, hh = r.Height() / 2;
    return ArcFrame{ClampInt(r.left + hw), ClampInt(r.top + hh), ClampInt(hw), ClampInt(hh)};
}

// Centre pixel and diameters of the ellipse inscribed in a rectangle.
struct EllipseFrame {
    int32_t cx, cy, width, height;
};

inline EllipseFrame EllipseOf(const Cy_Rect& r)
{
    return EllipseFrame{ClampInt(r.left + r.Width() / 2), ClampInt(r.top + r.Height() / 2), ClampInt(r.Width()),
                        ClampInt(r.Height())};
}

}  // namespace Cy_PainterGeometry
