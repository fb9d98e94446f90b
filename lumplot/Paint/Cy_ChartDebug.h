// The chart's drawing debug overlay: thin marks a part draws over its own
// drawing while its gdidebug flag is set (crosses over the rectangles it
// lays texts into, dimension lines across its paddings, markers at the
// points it turns texts about), the chart's pixel grid and the text traces
// of the layout, the view range and the series set.
//
// Every drawing function takes the part's flag first and draws nothing
// while it is 0; each answers 1, or 0 without a painter. The overlay
// changes no geometry: a part computes the same rectangles either way.
// The traces are built as lines of text first, so that what they print can
// be read without a painter.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Brush.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Colorref.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>
#include <vector>

class ChartLayoutRecord;
class Cy_BoxValue;
class Cy_Painter;

// A part's gdidebug flag as its property gives it.
template <class Part>
int32_t cy_chart_debug_flag(Part& part)
{
    Cy_Variant flag;
    return part.get_gdidebug(flag) == 0 && flag.ToBoolean() != 0 ? 1 : 0;
}

// The palettes by number; an unknown number gives grey.
Cy_Colorref cy_chart_debug_pen_color(int32_t number);
Cy_Pen cy_chart_debug_pen(int32_t number);
Cy_Brush cy_chart_debug_brush(int32_t number);
// The font description of a debug font number.
const char* cy_chart_debug_font(int32_t number);

// The two diagonals of the rectangle, then a point on each corner.
int cy_chart_debug_cross(int32_t flag, Cy_Painter* painter, const Cy_Rect& rect, int32_t color);
// Type 0 a point, 1 a square of 11 pixels, 2 a small cross, 3 a wide
// cross of a 5-pixel pen; any other type nothing.
int cy_chart_debug_marker(int32_t flag, Cy_Painter* painter, const Cy_Point& point, int32_t type, int32_t color);
// A dimension line across each side whose padding is above 0.
int cy_chart_debug_padding(int32_t flag, Cy_Painter* painter, const Cy_Rect& rect, const Cy_BoxValue* padding,
                           int32_t color);
int cy_chart_debug_label(int32_t flag, Cy_Painter* painter, const Cy_Point& point, const Cy_XString& text,
                         int32_t font);
// Grey lines every 20 pixels over a client of width by height.
int cy_chart_debug_grid(int32_t flag, Cy_Painter* painter, int32_t width, int32_t height);
// The lines one under another, 12 pixels apart, from the point.
int cy_chart_debug_lines(int32_t flag, Cy_Painter* painter, const Cy_Point& from,
                         const std::vector<Cy_XString>& lines);

// Which parts the chart has, for the metric lines of the layout trace.
struct ChartDebugParts {
    bool title = false;
    bool legend = false;
    bool xAxis = false;
    bool yAxis = false;
    bool y2Axis = false;
};
std::vector<Cy_XString> cy_chart_debug_layout_trace(const ChartLayoutRecord& record, const ChartDebugParts& parts);
// viewmin, viewmax, viewcount, scrollmin, scrollmax, scrollpos.
std::vector<Cy_XString> cy_chart_debug_scroll_trace(const int32_t range[6]);
// One line a series: its index and its type's keyword.
struct ChartDebugSeries {
    int32_t index = 0;
    int32_t type = 0;
};
std::vector<Cy_XString> cy_chart_debug_series_trace(const std::vector<ChartDebugSeries>& series);

// The chart's and the detail overlay's shares, driven by the chart's flag:
// the grid and the layout trace over the chart's client, the scroll and
// series traces over the overlay. The chart and the overlay gather what
// they print (series null for a chart without a series set), so the
// overlay needs nothing of the chart's classes.
int cy_chart_debug_chart(int32_t flag, Cy_Painter* painter, const Cy_Rect& client, const ChartLayoutRecord& record,
                         const ChartDebugParts& parts);
int cy_chart_debug_detail(int32_t flag, Cy_Painter* painter, const int32_t range[6],
                          const std::vector<ChartDebugSeries>* series);
