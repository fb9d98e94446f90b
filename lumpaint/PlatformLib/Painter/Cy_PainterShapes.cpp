// The painter's rounded frames, arcs, curves, triangles, polygons,
// ellipses and paths. Everything but the rounded frames is built as a
// temporary point path and stroked as one polyline through it (DrawPath);
// the geometry helpers at the end answer points on arcs and lines without
// drawing.
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"

#include "lumpaint/PlatformLib/Geometry/Cy_PainterPath.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Transform.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumpaint/PlatformLib/Painter/Cy_PainterContext.h"
#include "PlatformLib/Painter/Cy_PainterGeometry_p.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

using namespace Cy_PainterGeometry;

// --- rounded rectangles -----------------------------------------------------

// The frame of width w inside (x, y, width, height) with the radii held to
// half the shorter side; a corner without a radius makes it a plain frame.
void Cy_Painter::FrameRoundRectInside(const Cy_Pen& pen, int x, int y, int64_t width, int64_t height, int64_t rx,
                                      int64_t ry, int corners)
{
    // The sizes arrive in 64 bits because the callers have already taken the pen width off them or
    // added it, which could leave the range of int.
    const Cy_Rect rect = RectOf(x, y, width, height);
    if (rx <= 0 || ry <= 0) {
        DrawRectangleInset(pen, rect);
        return;
    }
    ClampRadii(std::min(width, height), rx, ry);
    // Holding the radii to a very thin frame can bring one down to zero, so the test is made a
    // second time.
    if (rx <= 0 || ry <= 0) {
        DrawRectangleInset(pen, rect);
        return;
    }
    const int w = pen.GetWidth();
    const uint32_t colour = ColourWord(pen.GetColor());
    // A corners value of 0 means all four, not none. Otherwise the low four bits decide: 15 and 31
    // are all four, 5 is tl and bl, and 16 rounds no corner, being neither 0 nor set in any low
    // bit.
    const bool all = corners == 0 || (corners & 15) == 15;
    // The bits run tl, tr, bl, br, but the corner calls below take tl, tr, br, bl, so the last two
    // change places on the way.
    const bool tl = corners & 1, tr = corners & 2, bl = corners & 4, br = corners & 8;
    if (IsSolid(pen)) {
        if (all)
            m_current->DrawRoundRectFrame(ToVG(rect), int(rx), int(ry), w, colour, nullptr);
        else
            m_current->DrawRoundRectFrameCorners(ToVG(rect), int(rx), int(ry), w, tl, tr, br, bl, pen.GetJoin(), colour,
                                             nullptr);
        return;
    }
    // With all corners round the dashes get a fixed round join; the pen's own join is used only
    // when single corners are chosen.
    const Cy_VGDashPattern dash = DashOf(pen);
    if (all)
        m_current->DrawRoundRectStroke(ToVG(rect), int(rx), int(ry), w, &dash, vg_butt_cap, vg_round_join, colour,
                                       nullptr);
    else
        m_current->DrawRoundRectStrokeCorners(ToVG(rect), int(rx), int(ry), w, &dash, vg_butt_cap, tl, tr, br, bl,
                                              pen.GetJoin(), colour, nullptr);
}

// Takes the pen width off both sizes and half of it off the radii; x and y stay as given. A 100 by
// 50 frame with radius 10 and a pen of 4 goes on as 96 by 46 with radius 8. A radius no larger
// than half the pen ends at zero or below and gives a plain frame.
void Cy_Painter::DrawRoundRect(const Cy_Pen& pen, int x, int y, int width, int height, int rx, int ry, int corners)
{
    if (!m_current || !PenDraws(pen) || width == 0 || height == 0)
        return;
    const int64_t w = pen.GetWidth();
    FrameRoundRectInside(pen, x, y, int64_t(width) - w, int64_t(height) - w, int64_t(rx) - w / 2,
                         int64_t(ry) - w / 2, corners);
}

void Cy_Painter::DrawRoundRect(const Cy_Pen& pen, const Cy_Rect& rect, int rx, int ry, int corners)
{
    // A rectangle reaching from far negative to far positive coordinates is wider than an int can
    // hold, so its sizes are cut to that range first.
    DrawRoundRect(pen, rect.left, rect.top, ClampInt(rect.Width()), ClampInt(rect.Height()), rx, ry, corners);
}

void Cy_Painter::DrawRoundRectInset(const Cy_Pen& pen, int x, int y, int width, int height, int rx, int ry,
                                    int corners)
{
    if (!m_current || !PenDraws(pen))
        return;
    // Size and radii go on unchanged, as the frame is already drawn inside them.
    FrameRoundRectInside(pen, x, y, width, height, rx, ry, corners);
}

void Cy_Painter::DrawRoundRectInset(const Cy_Pen& pen, const Cy_Rect& rect, int rx, int ry, int corners)
{
    DrawRoundRectInset(pen, rect.left, rect.top, ClampInt(rect.Width()), ClampInt(rect.Height()), rx, ry, corners);
}

void Cy_Painter::DrawRoundRectOutset(const Cy_Pen& pen, int x, int y, int width, int height, int rx, int ry,
                                     int corners)
{
    if (!m_current || !PenDraws(pen) || width == 0 || height == 0)
        return;
    const int64_t w = pen.GetWidth();
    // With a pen of 4 a radius of 0 would grow to 2 and round a frame that was asked for with
    // square corners, so that case leaves here.
    if (rx <= 0 || ry <= 0) {
        // Tested on the radii as given, before the width is added.
        DrawRectangleInset(pen, RectOf(x, y, int64_t(width) + w, int64_t(height) + w));
        return;
    }
    // The sizes grow by the whole pen and the radii by half of it: 100 by 50 with radius 10 and a
    // pen of 4 becomes 104 by 54 with radius 12.
    FrameRoundRectInside(pen, x, y, int64_t(width) + w, int64_t(height) + w, int64_t(rx) + w / 2,
                         int64_t(ry) + w / 2, corners);
}

void Cy_Painter::DrawRoundRectOutset(const Cy_Pen& pen, const Cy_Rect& rect, int rx, int ry, int corners)
{
    DrawRoundRectOutset(pen, rect.left, rect.top, ClampInt(rect.Width()), ClampInt(rect.Height()), rx, ry, corners);
}

// --- arcs -------------------------------------------------------------------

void Cy_Painter::StrokeArc(const Cy_Pen& pen, double cx, double cy, double rx, double ry, int start, int sweep)
{
    // DrawPath makes this test again; made here too, it spares building a path that would not be
    // drawn.
    if (!m_current || !PenDraws(pen))
        return;
    Cy_PainterPath path;
    path.AddArc(cx, cy, rx, ry, start, BoundedSweep(sweep));
    DrawPath(pen, path, 0);
}

void Cy_Painter::StrokeArc(const Cy_Pen& pen, const Cy_Point& from, double rx, double ry, int angle, int largeArc,
                           int sweepFlag, const Cy_Point& to)
{
    if (!m_current || !PenDraws(pen))
        return;
    Cy_PainterPath path;
    path.AddArc(Cy_PointF(from.x, from.y), rx, ry, angle, largeArc, sweepFlag, Cy_PointF(to.x, to.y));
    DrawPath(pen, path, 0);
}

// The radius is lowered as a double, so even the smallest int can lose 1. A radius of 10 with a
// pen of 4 becomes 9 here, 7 in DrawArcInset and 11 in DrawArcOutset. With a pen of 1 the half is
// 0 and all three come to 9.
void Cy_Painter::DrawArc(const Cy_Pen& pen, int cx, int cy, int rx, int ry, int start, int sweep)
{
    StrokeArc(pen, cx, cy, double(rx) - 1, double(ry) - 1, start, sweep);
}

void Cy_Painter::DrawArc(const Cy_Pen& pen, const Cy_Rect& rect, int start, int sweep)
{
    const ArcFrame a = ArcOf(rect);
    StrokeArc(pen, a.cx, a.cy, a.rx - 1, a.ry - 1, start, sweep);
}

void Cy_Painter::DrawArc(const Cy_Pen& pen, const Cy_Point& from, int rx, int ry, int angle, int largeArc,
                         int sweepFlag, const Cy_Point& to)
{
    StrokeArc(pen, from, rx, ry, angle, largeArc, sweepFlag, to);
}

void Cy_Painter::DrawArcInset(const Cy_Pen& pen, int cx, int cy, int rx, int ry, int start, int sweep)
{
    const int half = pen.GetWidth() / 2;
    StrokeArc(pen, cx, cy, double(rx) - half - 1, double(ry) - half - 1, start, sweep);
}

void Cy_Painter::DrawArcInset(const Cy_Pen& pen, const Cy_Rect& rect, int start, int sweep)
{
    const int half = pen.GetWidth() / 2;
    const ArcFrame a = ArcOf(rect);
    StrokeArc(pen, a.cx, a.cy, a.rx - half - 1, a.ry - half - 1, start, sweep);
}

// Only the radii follow the pen, by 2 for a pen of 5 as the half is a whole-number division; the
// end points stay put. Unlike the centre forms, this one takes no extra 1 off.
void Cy_Painter::DrawArcInset(const Cy_Pen& pen, const Cy_Point& from, int rx, int ry, int angle, int largeArc,
                              int sweepFlag, const Cy_Point& to)
{
    const int half = pen.GetWidth() / 2;
    StrokeArc(pen, from, double(rx) - half, double(ry) - half, angle, largeArc, sweepFlag, to);
}

void Cy_Painter::DrawArcOutset(const Cy_Pen& pen, int cx, int cy, int rx, int ry, int start, int sweep)
{
    const int half = pen.GetWidth() / 2;
    StrokeArc(pen, cx, cy, double(rx) + (half - 1), double(ry) + (half - 1), start, sweep);
}

void Cy_Painter::DrawArcOutset(const Cy_Pen& pen, const Cy_Rect& rect, int start, int sweep)
{
    const int half = pen.GetWidth() / 2;
    const ArcFrame a = ArcOf(rect);
    StrokeArc(pen, a.cx, a.cy, a.rx + (half - 1), a.ry + (half - 1), start, sweep);
}

void Cy_Painter::DrawArcOutset(const Cy_Pen& pen, const Cy_Point& from, int rx, int ry, int angle, int largeArc,
                               int sweepFlag, const Cy_Point& to)
{
    const int half = pen.GetWidth() / 2;
    StrokeArc(pen, from, double(rx) + half, double(ry) + half, angle, largeArc, sweepFlag, to);
}

// --- curves and polygons ----------------------------------------------------

void Cy_Painter::DrawBezier(const Cy_Pen& pen, int x1, int y1, int x2, int y2, int x3, int y3)
{
    if (!m_current || !PenDraws(pen))
        return;
    Cy_PainterPath path;
    // Six coordinates choose the three-point AddBezier, eight in the next overload the four-point
    // one; both curves are stroked open.
    path.AddBezier(x1, y1, x2, y2, x3, y3);
    DrawPath(pen, path, 0);
}

void Cy_Painter::DrawBezier(const Cy_Pen& pen, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    if (!m_current || !PenDraws(pen))
        return;
    Cy_PainterPath path;
    path.AddBezier(x1, y1, x2, y2, x3, y3, x4, y4);
    DrawPath(pen, path, 0);
}

void Cy_Painter::DrawBezier(const Cy_Pen& pen, const Cy_Point& p1, const Cy_Point& p2, const Cy_Point& p3)
{
    DrawBezier(pen, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
}

void Cy_Painter::DrawBezier(const Cy_Pen& pen, const Cy_Point& p1, const Cy_Point& p2, const Cy_Point& p3,
                            const Cy_Point& p4)
{
    DrawBezier(pen, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, p4.x, p4.y);
}

void Cy_Painter::DrawTriangle(const Cy_Pen& pen, int x1, int y1, int x2, int y2, int x3, int y3)
{
    if (!m_current || !PenDraws(pen))
        return;
    Cy_PainterPath path;
    // Half a pixel moves each corner to a pixel's centre, (10, 20) to (10.5, 20.5), and makes the
    // sum a double that cannot overflow. DrawPolygon hands its points on without this shift.
    path.AddPoint(x1 + 0.5, y1 + 0.5);
    path.AddPoint(x2 + 0.5, y2 + 0.5);
    path.AddPoint(x3 + 0.5, y3 + 0.5);
    DrawPath(pen, path, 1);
}

void Cy_Painter::DrawTriangle(const Cy_Pen& pen, const Cy_Point& p1, const Cy_Point& p2, const Cy_Point& p3)
{
    DrawTriangle(pen, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
}

void Cy_Painter::DrawPolygon(const Cy_Pen& pen, const Cy_PointF* points, int count)
{
    if (!m_current || !PenDraws(pen) || !points || count <= 0)
        return;
    Cy_PainterPath path;
    for (int i = 0; i < count; ++i)
        path.AddPoint(points[i]);
    // Closing the path draws the last side, so the caller need not repeat the first point at the
    // end.
    DrawPath(pen, path, 1);
}

void Cy_Painter::DrawPolygon(const Cy_Pen& pen, const Cy_Point* points, int count)
{
    if (!m_current || !PenDraws(pen) || !points || count <= 0)
        return;
    Cy_PainterPath path;
    for (int i = 0; i < count; ++i)
        path.AddPoint(points[i]);
    DrawPath(pen, path, 1);
}

void Cy_Painter::DrawPath(const Cy_Pen& pen, const Cy_PainterPath& path, int closed)
{
    // An empty path has to leave here, since the address of its first point is taken below.
    // Reading on from that address as pairs holds only while a point is made of two doubles, x
    // then y, and nothing else.
    if (!m_current || !PenDraws(pen) || path.GetCount() <= 0)
        return;
    // The point kinds are not looked at: the path is one polyline, read
    // where it is stored (x and y pairs), not copied. A pen without
    // antialiasing covers whole pixels by their centres.
    const double* points = &path.GetPoints()->x;
    const uint32_t colour = ColourWord(pen.GetColor());
    const bool smooth = pen.GetAntiAliasing() != 0;
    if (IsSolid(pen)) {
        m_current->DrawPolyline(points, path.GetCount(), pen.GetWidth(), closed != 0, vg_butt_cap, pen.GetJoin(),
                                colour, nullptr, smooth);
        return;
    }
    // The pattern is a local handed over by address, so it is valid only for the length of the
    // call.
    const Cy_VGDashPattern dash = DashOf(pen);
    m_current->DrawDashedPolyline(points, path.GetCount(), pen.GetWidth(), closed != 0, &dash, vg_butt_cap,
                                  pen.GetJoin(), colour, nullptr, smooth);
}

// --- ellipses and circles ---------------------------------------------------

void Cy_Painter::StrokeEllipse(const Cy_Pen& pen, int cx, int cy, double rx, double ry)
{
    if (!m_current || !PenDraws(pen))
        return;
    Cy_PainterPath path;
    // The arc stops at 359 degrees, short of its own start, and closing the path adds the last
    // degree as a straight piece.
    path.AddArc(cx + 0.5, cy + 0.5, rx, ry, 0, 359);
    DrawPath(pen, path, 1);
}

// Halving as a double keeps the half pixel: a width of 10 gives a radius of 4.5, and around a
// centre of 5, moved to 5.5, the outline runs from 1 to 10.
void Cy_Painter::DrawEllipse(const Cy_Pen& pen, int cx, int cy, int width, int height)
{
    StrokeEllipse(pen, cx, cy, (double(width) - 1) / 2, (double(height) - 1) / 2);
}

void Cy_Painter::DrawEllipse(const Cy_Pen& pen, const Cy_Rect& rect)
{
    const EllipseFrame e = EllipseOf(rect);
    DrawEllipse(pen, e.cx, e.cy, e.width, e.height);
}

// The half pen comes off each radius, not off the width: a width of 10 with a pen of 3 gives 4.5 -
// 1 = 3.5, and DrawEllipseOutset gives 5.5.
void Cy_Painter::DrawEllipseInset(const Cy_Pen& pen, int cx, int cy, int width, int height)
{
    const int half = pen.GetWidth() / 2;
    StrokeEllipse(pen, cx, cy, (double(width) - 1) / 2 - half, (double(height) - 1) / 2 - half);
}

void Cy_Painter::DrawEllipseInset(const Cy_Pen& pen, const Cy_Rect& rect)
{
    const EllipseFrame e = EllipseOf(rect);
    DrawEllipseInset(pen, e.cx, e.cy, e.width, e.height);
}

void Cy_Painter::DrawEllipseOutset(const Cy_Pen& pen, int cx, int cy, int width, int height)
{
    const int half = pen.GetWidth() / 2;
    StrokeEllipse(pen, cx, cy, (double(width) - 1) / 2 + half, (double(height) - 1) / 2 + half);
}

void Cy_Painter::DrawEllipseOutset(const Cy_Pen& pen, const Cy_Rect& rect)
{
    const EllipseFrame e = EllipseOf(rect);
    DrawEllipseOutset(pen, e.cx, e.cy, e.width, e.height);
}

void Cy_Painter::DrawCircle(const Cy_Pen& pen, int cx, int cy, int diameter)
{
    DrawEllipse(pen, cx, cy, diameter, diameter);
}

// The pen counts twice: half of it comes off the diameter here and half off the radius in
// DrawEllipseInset. Diameter 20 with a pen of 4 goes on as 18 and ends as radius 8.5 - 2 = 6.5;
// DrawCircleOutset goes by 22 to 12.5.
void Cy_Painter::DrawCircleInset(const Cy_Pen& pen, int cx, int cy, int diameter)
{
    const int d = ClampInt(int64_t(diameter) - pen.GetWidth() / 2);
    DrawEllipseInset(pen, cx, cy, d, d);
}

void Cy_Painter::DrawCircleOutset(const Cy_Pen& pen, int cx, int cy, int diameter)
{
    const int d = ClampInt(int64_t(diameter) + pen.GetWidth() / 2);
    DrawEllipseOutset(pen, cx, cy, d, d);
}

// --- geometry ---------------------------------------------------------------

int Cy_Painter::GetMidPointArc(int cx, int cy, int rx, int ry, int start, int sweep, Cy_PointF& out)
{
    // Angles are counted from the top: start 0 and sweep 0 give -90, the point straight above the
    // centre, and a sweep of 90 gives -45. The sum is made in 64 bits, and the remainder keeps its
    // sign, so degree stays within -359 to 359.
    const int degree = int((int64_t(start) + sweep / 2 - 90) % 360);
    out.x = cx + rx * CyDegCos(degree);
    out.y = cy + ry * CyDegSin(degree);
    return 0;
}

int Cy_Painter::GetMidPointArc(const Cy_Rect& rect, int start, int sweep, Cy_PointF& out)
{
    const ArcFrame a = ArcOf(rect);
    // The other overload takes whole numbers, so a fraction in the centre or the radii is dropped
    // before the point is worked out.
    return GetMidPointArc(int(a.cx), int(a.cy), int(a.rx), int(a.ry), start, sweep, out);
}

int Cy_Painter::GetMidPointLine(int x1, int y1, int x2, int y2, Cy_PointF& out)
{
    out.x = (double(x2) - x1) * 0.5;
    out.y = (double(y2) - y1) * 0.5;
    return 0;
}
