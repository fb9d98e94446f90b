// The point shapes of a series: the figures drawn around a data point
// (circle, crossline, horzline, rectangle, rhombus, triangle, vertline),
// their size from the series' pointsize, and the pen rule for items
// drawn with a transparent pen.
//
// r is the half size; the arms of the cross and the bars are t = r / 3
// (truncating) wide on each side. Polygons are filled with the brush, then
// outlined closed with the pen.
#pragma once

#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"

#include <cstdint>

class Cy_Brush;
class Cy_Painter;
class Cy_PainterPath;
class Cy_Pen;
class Cy_Scalar;

// The shapes, as g_Enum_ChartSeries_PointShape numbers them.
enum : int32_t {
    CY_CHART_SHAPE_NONE = 0,
    CY_CHART_SHAPE_CIRCLE = 1,
    CY_CHART_SHAPE_CROSSLINE = 2,
    CY_CHART_SHAPE_HORZLINE = 3,
    CY_CHART_SHAPE_RECTANGLE = 4,
    CY_CHART_SHAPE_RHOMBUS = 5,
    CY_CHART_SHAPE_TRIANGLE = 6,
    CY_CHART_SHAPE_VERTLINE = 7,
};

// The polygon of a shape around the point, in drawing order; nothing for
// "none", the circle and any other value.
void cy_chart_shape_polygon(int32_t shape, const Cy_Point& point, int32_t r, Cy_PainterPath& path);

// Each draws its figure; 0 without a painter, else 1.
int cy_chart_shape_circle(Cy_Painter* painter, const Cy_Pen& pen, const Cy_Brush& brush, const Cy_Point& point,
                          int32_t r);
int cy_chart_shape_crossline(Cy_Painter* painter, const Cy_Pen& pen, const Cy_Brush& brush, const Cy_Point& point,
                             int32_t r);
int cy_chart_shape_horzline(Cy_Painter* painter, const Cy_Pen& pen, const Cy_Brush& brush, const Cy_Point& point,
                            int32_t r);
int cy_chart_shape_rectangle(Cy_Painter* painter, const Cy_Pen& pen, const Cy_Brush& brush, const Cy_Point& point,
                             int32_t r);
int cy_chart_shape_rhombus(Cy_Painter* painter, const Cy_Pen& pen, const Cy_Brush& brush, const Cy_Point& point,
                           int32_t r);
int cy_chart_shape_triangle(Cy_Painter* painter, const Cy_Pen& pen, const Cy_Brush& brush, const Cy_Point& point,
                            int32_t r);
int cy_chart_shape_vertline(Cy_Painter* painter, const Cy_Pen& pen, const Cy_Brush& brush, const Cy_Point& point,
                            int32_t r);
// The figure of a shape value; values other than 1 to 7 draw nothing.
int cy_chart_draw_point_shape(Cy_Painter* painter, int32_t shape, const Cy_Pen& pen, const Cy_Brush& brush,
                              const Cy_Point& point, int32_t r);

// The half size of a point shape from a point size: halved, truncating;
// 5 without one.
int32_t cy_chart_point_half_size(const Cy_Scalar* size);

// A bar or slice drawn with a transparent pen gets a one-pixel opaque red
// pen of style 5 instead, so that it still shows its outline.
void cy_chart_opaque_item_pen(Cy_Pen& pen);
