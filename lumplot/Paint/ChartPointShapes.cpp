// The point shapes (ChartPointShapes.h).
#include "lumplot/Paint/ChartPointShapes.h"

#include "lumpaint/PlatformLib/Geometry/Cy_PainterPath.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Brush.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

#include <initializer_list>

namespace {

struct Offset {
    int32_t dx, dy;
};

// Adds the offsets to the point in the order given; the sum is formed in 64 bits so that the
// addition itself cannot overflow.
void AddAround(Cy_PainterPath& path, const Cy_Point& p, std::initializer_list<Offset> offsets)
{
    for (const Offset& o : offsets)
        path.AddPoint(int(int64_t(p.x) + o.dx), int(int64_t(p.y) + o.dy));
}

// Shared body of the polygon figures. The fill comes first so that the outline lies on top of it.
int FillAndOutline(Cy_Painter* painter, int32_t shape, const Cy_Pen& pen, const Cy_Brush& brush,
                   const Cy_Point& point, int32_t r)
{
    if (!painter)
        return 0;
    Cy_ObjectPtrT<Cy_PainterPath> path(new Cy_PainterPath());
    cy_chart_shape_polygon(shape, point, r, *path);
    painter->FillPath(brush, *path);
    painter->DrawPath(pen, *path, 1);
    return 1;
}

}  // namespace

void cy_chart_shape_polygon(int32_t shape, const Cy_Point& p, int32_t r, Cy_PainterPath& path)
{
    // r = 5 gives t = 1, but r below 3 gives t = 0: the bars and the arms of the cross then
    // enclose no area, and only the outline is left to show them.
    const int32_t t = r / 3;
    switch (shape) {
    case CY_CHART_SHAPE_CROSSLINE:
        // Twelve corners, walked around the cross, and then the first one again; the other
        // polygons do not repeat their first point.
        AddAround(path, p,
                  {{-t, -r}, {t, -r}, {t, -t}, {r, -t}, {r, t}, {t, t}, {t, r}, {-t, r}, {-t, t}, {-r, t}, {-r, -t},
                   {-t, -t}, {-t, -r}});
        break;
    case CY_CHART_SHAPE_HORZLINE: AddAround(path, p, {{-r, -t}, {-r, t}, {r, t}, {r, -t}}); break;
    case CY_CHART_SHAPE_RECTANGLE: AddAround(path, p, {{-r, -r}, {-r, r}, {r, r}, {r, -r}}); break;
    // With r = 5 around (20, 20) the corners are (15, 20), (20, 15), (25, 20) and (20, 25).
    case CY_CHART_SHAPE_RHOMBUS: AddAround(path, p, {{-r, 0}, {0, -r}, {r, 0}, {0, r}}); break;
    case CY_CHART_SHAPE_TRIANGLE: AddAround(path, p, {{0, -r}, {-r, r}, {r, r}}); break;
    case CY_CHART_SHAPE_VERTLINE: AddAround(path, p, {{-t, -r}, {-t, r}, {t, r}, {t, -r}}); break;
    default: break;
    }
}

int cy_chart_shape_circle(Cy_Painter* painter, const Cy_Pen& pen, const Cy_Brush& brush, const Cy_Point& point,
                          int32_t r)
{
    if (!painter)
        return 0;
    // The circle calls take the full size, not the half size: r = 5 passes 10.
    painter->FillCircle(brush, point.x, point.y, 2 * r);
    painter->DrawCircleInset(pen, point.x, point.y, 2 * r);
    return 1;
}

// Every generated function has the same signature as cy_chart_shape_circle, which lets them all
// sit in the figure table below.
#define CY_CHART_POLYGON_SHAPE(name, value)                                                                    \
    int cy_chart_shape_##name(Cy_Painter* painter, const Cy_Pen& pen, const Cy_Brush& brush, const Cy_Point& point, \
                              int32_t r)                                                                       \
    {                                                                                                          \
        return FillAndOutline(painter, value, pen, brush, point, r);                                           \
    }
CY_CHART_POLYGON_SHAPE(crossline, CY_CHART_SHAPE_CROSSLINE)
CY_CHART_POLYGON_SHAPE(horzline, CY_CHART_SHAPE_HORZLINE)
CY_CHART_POLYGON_SHAPE(rectangle, CY_CHART_SHAPE_RECTANGLE)
CY_CHART_POLYGON_SHAPE(rhombus, CY_CHART_SHAPE_RHOMBUS)
CY_CHART_POLYGON_SHAPE(triangle, CY_CHART_SHAPE_TRIANGLE)
CY_CHART_POLYGON_SHAPE(vertline, CY_CHART_SHAPE_VERTLINE)
#undef CY_CHART_POLYGON_SHAPE

int cy_chart_draw_point_shape(Cy_Painter* painter, int32_t shape, const Cy_Pen& pen, const Cy_Brush& brush,
                              const Cy_Point& point, int32_t r)
{
    using Figure = int (*)(Cy_Painter*, const Cy_Pen&, const Cy_Brush&, const Cy_Point&, int32_t);
    // Indexed by the shape value itself, so the order must follow the CY_CHART_SHAPE_ constants.
    // The null in slot 0 stands for "none" and is never called, because the range check turns 0
    // away.
    static const Figure kFigures[] = {nullptr,
                                      &cy_chart_shape_circle,
                                      &cy_chart_shape_crossline,
                                      &cy_chart_shape_horzline,
                                      &cy_chart_shape_rectangle,
                                      &cy_chart_shape_rhombus,
                                      &cy_chart_shape_triangle,
                                      &cy_chart_shape_vertline};
    // Nothing is drawn for these values, yet the answer is 1 with a painter, so 1 does not prove
    // that a figure appeared.
    if (shape < CY_CHART_SHAPE_CIRCLE || shape > CY_CHART_SHAPE_VERTLINE)
        return painter ? 1 : 0;
    return kFigures[shape](painter, pen, brush, point, r);
}

int32_t cy_chart_point_half_size(const Cy_Scalar* size)
{
    // A point size of 9 gives 4 and a size of 1 gives 0; the 5 for a missing size matches a point
    // size of 10.
    return size ? size->GetValue().Deref().ToInt32() / 2 : 5;
}

void cy_chart_opaque_item_pen(Cy_Pen& pen)
{
    // Only an alpha of exactly 0 counts as transparent; a pen with any other alpha keeps its
    // width, color and style.
    if (pen.GetColor().a != 0)
        return;
    pen.SetWidth(1);
    pen.SetColor(Cy_Colorref(255, 0, 0, 255));
    pen.SetStyle(_Cy_PenStyle(5));
}
