// The painter's points, dot grids and lines. Axis-parallel lines grow
// their width to one side of the given row or column (HT up, HB down, VL
// left, VR right), so borders drawn along an edge stay on their side of it.
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"

#include "lumpaint/PlatformLib/Geometry/Cy_PainterPath.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumpaint/PlatformLib/Painter/Cy_PainterContext.h"
#include "PlatformLib/Painter/Cy_PainterGeometry_p.h"

#include <algorithm>
#include <cstdint>

using namespace Cy_PainterGeometry;

// --- points and grids -------------------------------------------------------

void Cy_Painter::DrawPoint(const Cy_Pen& pen, int x, int y)
{
    if (!m_current || !PenDraws(pen))
        return;
    const int r = int(pen.GetWidth() * 0.5 + 0.5);
    m_current->FillEllipse(x, y, r, r, ColourWord(pen.GetColor()), nullptr);
}

void Cy_Painter::DrawPoint(const Cy_Pen& pen, const Cy_Point& p)
{
    DrawPoint(pen, p.x, p.y);
}

void Cy_Painter::DrawDotGrid(const Cy_Pen& pen, const Cy_Rect& rect, int dx, int dy)
{
    if (!m_current)
        return;
    m_current->DrawDotGrid(ToVG(rect), dx, dy, ColourWord(pen.GetColor()), nullptr);
}

// --- lines ------------------------------------------------------------------

void Cy_Painter::DrawLine(const Cy_Pen& pen, int x1, int y1, int x2, int y2)
{
    if (!m_current || !PenDraws(pen))
        return;
    if (IsSolid(pen)) {
        m_current->DrawLine(x1 + 0.5, y1 + 0.5, x2 + 0.5, y2 + 0.5, pen.GetWidth(), pen.GetCap(),
                              ColourWord(pen.GetColor()), nullptr);
        return;
    }
    Cy_PainterPath path;
    path.AddPoint(x1 + 0.5, y1 + 0.5);
    path.AddPoint(x2 + 0.5, y2 + 0.5);
    DrawPath(pen, path, 0);
}

void Cy_Painter::DrawLine(const Cy_Pen& pen, const Cy_Point& p1, const Cy_Point& p2)
{
    DrawLine(pen, p1.x, p1.y, p2.x, p2.y);
}

// A dashed axis line strokes the centre line of its band; solid ones hand
// the band's edge to the rasteriser, which fills whole pixels.
void Cy_Painter::DrawLineHT(const Cy_Pen& pen, int x1, int y, int x2)
{
    if (!m_current || !PenDraws(pen))
        return;
    const int x0 = std::min(x1, x2), xe = std::max(x1, x2);
    const int w = pen.GetWidth();
    if (IsSolid(pen)) {
        m_current->DrawEdgeLineAbove(ClampInt(int64_t(y) + 1), x0, ClampInt(int64_t(xe) + 1), w, pen.GetCap(),
                               ColourWord(pen.GetColor()), nullptr);
        return;
    }
    const double row = double(y) - w / 2 + 0.5;
    Cy_PainterPath path;
    path.AddPoint(x0 + 0.5, row);
    path.AddPoint(xe + 0.5, row);
    DrawPath(pen, path, 0);
}

void Cy_Painter::DrawLineHB(const Cy_Pen& pen, int x1, int y, int x2)
{
    if (!m_current || !PenDraws(pen))
        return;
    const int x0 = std::min(x1, x2), xe = std::max(x1, x2);
    const int w = pen.GetWidth();
    if (IsSolid(pen)) {
        m_current->DrawEdgeLineBelow(y, x0, ClampInt(int64_t(xe) + 1), w, pen.GetCap(), ColourWord(pen.GetColor()),
                                 nullptr);
        return;
    }
    const double row = double(y) + w / 2 + 0.5;
    Cy_PainterPath path;
    path.AddPoint(x0 + 0.5, row);
    path.AddPoint(xe + 0.5, row);
    DrawPath(pen, path, 0);
}

void Cy_Painter::DrawLineVL(const Cy_Pen& pen, int x, int y1, int y2)
{
    if (!m_current || !PenDraws(pen))
        return;
    const int y0 = std::min(y1, y2), ye = std::max(y1, y2);
    const int w = pen.GetWidth();
    if (IsSolid(pen)) {
        m_current->DrawEdgeLineLeft(ClampInt(int64_t(x) + 1), y0, ClampInt(int64_t(ye) + 1), w, pen.GetCap(),
                                 ColourWord(pen.GetColor()), nullptr);
        return;
    }
    const double column = double(x) - w / 2 + 0.5;
    Cy_PainterPath path;
    path.AddPoint(column, y0 + 0.5);
    path.AddPoint(column, ye + 0.5);
    DrawPath(pen, path, 0);
}

void Cy_Painter::DrawLineVR(const Cy_Pen& pen, int x, int y1, int y2)
{
    if (!m_current || !PenDraws(pen))
        return;
    const int y0 = std::min(y1, y2), ye = std::max(y1, y2);
    const int w = pen.GetWidth();
    if (IsSolid(pen)) {
        m_current->DrawEdgeLineRight(x, y0, ClampInt(int64_t(ye) + 1), w, pen.GetCap(), ColourWord(pen.GetColor()),
                                  nullptr);
        return;
    }
    const double column = double(x) + w / 2 + 0.5;
    Cy_PainterPath path;
    path.AddPoint(column, y0 + 0.5);
    path.AddPoint(column, ye + 0.5);
    DrawPath(pen, path, 0);
}

