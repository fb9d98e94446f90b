// The painter's rectangle frames. The rasteriser always frames inside the
// rectangle it is given; the three members differ only in how far that
// rectangle reaches past the caller's, which puts the width across the
// edges, inside them or outside them.
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"

#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumpaint/PlatformLib/Painter/Cy_PainterContext.h"
#include "PlatformLib/Painter/Cy_PainterGeometry_p.h"

#include <cstdint>

using namespace Cy_PainterGeometry;

namespace {

// The rectangle grown by grow on each side.
Cy_Rect Grown(const Cy_Rect& r, int64_t grow)
{
    return Cy_Rect(ClampInt(r.left - grow), ClampInt(r.top - grow), ClampInt(r.right + grow),
                   ClampInt(r.bottom + grow));
}

}  // namespace

// --- rectangles -------------------------------------------------------------

// The frame always lies inside the rectangle handed on; the three forms
// differ only in how far that rectangle reaches past the given one.
void Cy_Painter::DrawRectangle(const Cy_Pen& pen, const Cy_Rect& rect)
{
    DrawRectangleInset(pen, Grown(rect, pen.GetWidth() / 2));
}

void Cy_Painter::DrawRectangle(const Cy_Pen& pen, int x, int y, int width, int height)
{
    DrawRectangle(pen, RectOf(x, y, width, height));
}

void Cy_Painter::DrawRectangleInset(const Cy_Pen& pen, const Cy_Rect& rect)
{
    if (!m_current || !PenDraws(pen))
        return;
    if (IsSolid(pen)) {
        m_current->DrawRectFrame(ToVG(rect), pen.GetWidth(), pen.GetJoin(), ColourWord(pen.GetColor()), nullptr);
        return;
    }
    const Cy_VGDashPattern dash = DashOf(pen);
    m_current->DrawDashedRectFrame(ToVG(rect), pen.GetWidth(), &dash, vg_butt_cap, pen.GetJoin(),
                                   ColourWord(pen.GetColor()), nullptr);
}

void Cy_Painter::FrameRectangleInset(const Cy_Colorref& colour, int width, const Cy_Rect& rect)
{
    // What DrawRectangleInset does with such a pen, PenDraws's test included.
    if (!m_current || colour.a == 0 || width == 0)
        return;
    m_current->DrawRectFrame(ToVG(rect), width, vg_miter_join, ColourWord(colour), nullptr);
}

void Cy_Painter::DrawRectangleInset(const Cy_Pen& pen, int x, int y, int width, int height)
{
    DrawRectangleInset(pen, RectOf(x, y, width, height));
}

void Cy_Painter::DrawRectangleOutset(const Cy_Pen& pen, const Cy_Rect& rect)
{
    DrawRectangleInset(pen, Grown(rect, pen.GetWidth()));
}

void Cy_Painter::DrawRectangleOutset(const Cy_Pen& pen, int x, int y, int width, int height)
{
    DrawRectangleOutset(pen, RectOf(x, y, width, height));
}

