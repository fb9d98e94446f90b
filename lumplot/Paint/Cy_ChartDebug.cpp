// The drawing debug overlay (Cy_ChartDebug.h): its palettes and fonts, the
// marks the parts draw over themselves, the chart's grid and the traces it
// and its detail overlay print.
//
// The axis-parallel strokes (dimension lines, ticks, the grid) go through
// the painter's inclusive line operations so that a padding of one pixel
// shows as one pixel; the diagonals are plain lines.
#include "lumplot/Paint/Cy_ChartDebug.h"

#include "lumplot/Module/Cy_ChartKeywords.h"
#include "lumplot/Paint/ChartLayoutRecord.h"
#include "lumplot/Paint/Cy_ChartToolkit.h"

#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"

#include <algorithm>

namespace {

constexpr Cy_Colorref kGrey(127, 127, 127, 255);
// Label text is drawn in this colour wherever DrawLabel is used; it does not follow the colour
// number a mark is given.
constexpr Cy_Colorref kLabelColor(255, 0, 100, 255);
constexpr int32_t kLineStep = 12;
constexpr int32_t kGridStep = 20;
// One past the last palette entry (0 to 10), so cy_chart_debug_pen_color falls back to grey for
// the grid.
constexpr int32_t kGridColor = 11;
constexpr unsigned kLabelOptions = 16;

// Clamps instead of wrapping: 2147483650 becomes 2147483647, not a negative coordinate. Callers do
// their sums in 64 bits first and narrow the result here.
int32_t Narrow(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// The argument types must match the format, since nothing here checks them. The result of Format
// is dropped, so a failed format is not reported to the caller.
Cy_XString Printed(const char* format, auto... values)
{
    Cy_XString text;
    (void)text.Format(format, values...);
    return text;
}

// A line between the two points inclusive when it runs along an axis.
void Straight(Cy_Painter& painter, const Cy_Pen& pen, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    // The ends are sorted, so callers may pass them in either order. Anything with differing x is
    // drawn as a horizontal line at y1 and y2 is ignored, so slanted lines must go through
    // Diagonals.
    if (x1 == x2)
        painter.DrawLineVR(pen, x1, std::min(y1, y2), std::max(y1, y2));
    else
        painter.DrawLineHB(pen, std::min(x1, x2), y1, std::max(x1, x2));
}

void Diagonals(Cy_Painter& painter, const Cy_Pen& pen, const Cy_Rect& rect)
{
    painter.DrawLine(pen, rect.left, rect.top, rect.right, rect.bottom);
    painter.DrawLine(pen, rect.left, rect.bottom, rect.right, rect.top);
}

Cy_ObjectPtrT<Cy_Font> DebugFont(int32_t number)
{
    // Load answers 0 on success. Null comes back when the font cannot be made or loaded, and
    // callers must test for it before they draw.
    Cy_ObjectPtrT<Cy_Font> font(new Cy_Font());
    if (!font || font->Load(Cy_XString(cy_chart_debug_font(number)), Cy_XString()) != 0)
        return nullptr;
    return font;
}

void DrawLabel(Cy_Painter& painter, const Cy_Font& font, const Cy_Point& at, const Cy_XString& text)
{
    // The rectangle is a fixed 10 by 10 from the point, whatever the length of the text; it is not
    // a measured text box.
    painter.CyDrawText(font.GetFontInfo(), kLabelColor, Cy_Rect(at.x, at.y, at.x + 10, at.y + 10), text, 0,
                       kLabelOptions, 0);
}

// Prints left, top, right, bottom, each at least four characters wide. The callers pad their heads
// to one length so that the columns line up.
Cy_XString RectLine(const char* head, const Cy_Rect& r)
{
    return Printed("%s[%4d][%4d][%4d][%4d]", head, r.left, r.top, r.right, r.bottom);
}

}  // namespace

// --- palettes and fonts -----------------------------------------------------

Cy_Colorref cy_chart_debug_pen_color(int32_t number)
{
    static constexpr Cy_Colorref kPalette[] = {
        {0, 0, 0, 255},   {255, 0, 0, 255}, {0, 255, 0, 255},   {0, 0, 255, 255},   {255, 255, 255, 255},
        {75, 0, 130, 255}, {128, 0, 0, 255}, {128, 0, 0, 255},   {0, 255, 0, 255},   {255, 0, 255, 255},
        {0, 255, 255, 255},
    };
    // Both ends are tested before the index is used, so a negative number also gives grey.
    if (number < 0 || number >= int32_t(std::size(kPalette)))
        return kGrey;
    return kPalette[number];
}

Cy_Pen cy_chart_debug_pen(int32_t number)
{
    Cy_Pen pen(cy_chart_debug_pen_color(number), CY_PS_SOLID);
    // One pixel wide and without antialiasing, so that a mark covers exact pixels and its position
    // can be read off the screen.
    pen.SetWidth(1);
    pen.SetAntiAliasing(0);
    return pen;
}

Cy_Brush cy_chart_debug_brush(int32_t number)
{
    // Numbered from 1: the pen palette one place on.
    Cy_Brush brush(number >= 1 && number <= 11 ? cy_chart_debug_pen_color(number - 1) : kGrey);
    brush.SetStyle(_Cy_BrushStyle(3));
    brush.SetAntiAliasing(0);
    return brush;
}

// Returns a string literal, so the pointer stays valid and must not be freed.
const char* cy_chart_debug_font(int32_t number)
{
    static constexpr const char* kFonts[] = {"Lucida console, 10", "Verdana, 6", "Courier, 10",
                                             "바탕,12",            "바탕,18",    "바탕,24"};
    // Unlike the colours, an unknown number falls back to entry 0; valid numbers are 0 to 5.
    if (number < 0 || number >= int32_t(std::size(kFonts)))
        return kFonts[0];
    return kFonts[number];
}

// --- marks --------------------------------------------------------------------

int cy_chart_debug_cross(int32_t flag, Cy_Painter* painter, const Cy_Rect& rect, int32_t color)
{
    // The painter is tested before the flag, so a missing painter answers 0 even while the flag is
    // off. The other drawing functions here keep the same order.
    if (!painter)
        return 0;
    if (!flag)
        return 1;
    Diagonals(*painter, cy_chart_debug_pen(color), rect);
    // The corners must stand out from the diagonals: they take colour 1, and when the diagonals
    // already use 1 they take 5.
    const Cy_Pen corners = cy_chart_debug_pen(color == 1 ? 5 : 1);
    // Drawn after the diagonals, which end at the same corners and would otherwise cover the
    // points.
    painter->DrawPoint(corners, rect.left, rect.top);
    painter->DrawPoint(corners, rect.right, rect.top);
    painter->DrawPoint(corners, rect.left, rect.bottom);
    painter->DrawPoint(corners, rect.right, rect.bottom);
    return 1;
}

int cy_chart_debug_marker(int32_t flag, Cy_Painter* painter, const Cy_Point& p, int32_t type, int32_t color)
{
    if (!painter)
        return 0;
    if (!flag)
        return 1;
    Cy_Pen pen = cy_chart_debug_pen(color);
    switch (type) {
    case 0:
        painter->DrawPoint(pen, p.x, p.y);
        break;
    case 1:
        // Straight includes both ends, so x - 5 to x + 5 covers 11 pixels with the point in the
        // middle.
        Straight(*painter, pen, p.x - 5, p.y - 5, p.x + 5, p.y - 5);
        Straight(*painter, pen, p.x - 5, p.y + 5, p.x + 5, p.y + 5);
        Straight(*painter, pen, p.x - 5, p.y - 5, p.x - 5, p.y + 5);
        Straight(*painter, pen, p.x + 5, p.y - 5, p.x + 5, p.y + 5);
        break;
    case 2:
        Diagonals(*painter, pen, Cy_Rect(p.x - 3, p.y - 3, p.x + 3, p.y + 3));
        break;
    case 3:
        // Widens this call's own pen; cy_chart_debug_pen returns a new pen by value, so other
        // marks keep width 1.
        pen.SetWidth(5);
        Diagonals(*painter, pen, Cy_Rect(p.x - 10, p.y - 10, p.x + 10, p.y + 10));
        break;
    default:
        break;
    }
    return 1;
}

int cy_chart_debug_padding(int32_t flag, Cy_Painter* painter, const Cy_Rect& r, const Cy_BoxValue* padding,
                           int32_t color)
{
    if (!painter)
        return 0;
    if (!flag || !padding)
        return 1;
    // The middle of the rectangle, where the dimension lines run. The difference is taken in 64
    // bits because right - left can exceed 32 bits for extreme edges. Left 10 and right 110 give
    // 60.
    const int32_t x = Narrow(int64_t(r.left) + (int64_t(r.right) - r.left) / 2);
    const int32_t y = Narrow(int64_t(r.top) + (int64_t(r.bottom) - r.top) / 2);
    // A side the padding lacks reads as 0, and the tests below skip it together with negative
    // values.
    const int32_t top = cy_chart_padding_side(padding, 0), right = cy_chart_padding_side(padding, 1);
    const int32_t bottom = cy_chart_padding_side(padding, 2), left = cy_chart_padding_side(padding, 3);
    // A vertical dimension line with a tick at each end, then the same
    // across.
    auto down = [&](int32_t y1, int32_t y2) {
        const Cy_Pen pen = cy_chart_debug_pen(color);
        Straight(*painter, pen, x, y1, x, y2);
        // The ticks reach two pixels to either side of the line, so they are five pixels wide and
        // show even when the line itself is one pixel long.
        Straight(*painter, pen, x - 2, y1, x + 2, y1);
        Straight(*painter, pen, x - 2, y2, x + 2, y2);
    };
    auto across = [&](int32_t x1, int32_t x2) {
        const Cy_Pen pen = cy_chart_debug_pen(color);
        Straight(*painter, pen, x1, y, x2, y);
        Straight(*painter, pen, x1, y - 2, x1, y + 2);
        Straight(*painter, pen, x2, y - 2, x2, y + 2);
    };
    // The - 1 makes the inclusive line as long as the padding: r.top 20 with padding 5 runs from
    // 24 to 20, five rows, and padding 1 gives the single row 20.
    if (top > 0)
        down(Narrow(int64_t(r.top) + top - 1), r.top);
    // Here the bottom edge counts as just outside the rectangle: r.bottom 100 with padding 5
    // covers rows 95 to 99. The right side below works the same way.
    if (bottom > 0)
        down(Narrow(int64_t(r.bottom) - bottom), r.bottom - 1);
    if (left > 0)
        across(Narrow(int64_t(r.left) + left - 1), r.left);
    if (right > 0)
        across(Narrow(int64_t(r.right) - right), r.right - 1);
    return 1;
}

int cy_chart_debug_label(int32_t flag, Cy_Painter* painter, const Cy_Point& point, const Cy_XString& text,
                         int32_t font)
{
    if (!painter)
        return 0;
    if (!flag)
        return 1;
    // A font that does not load leaves the label out, and the answer is still 1. The font is
    // loaded again on each call, so several lines are better sent through cy_chart_debug_lines.
    if (const Cy_ObjectPtrT<Cy_Font> face = DebugFont(font))
        DrawLabel(*painter, *face, point, text);
    return 1;
}

int cy_chart_debug_grid(int32_t flag, Cy_Painter* painter, int32_t width, int32_t height)
{
    if (!painter)
        return 0;
    if (!flag)
        return 1;
    const Cy_Pen pen = cy_chart_debug_pen(kGridColor);
    // The counter is 64-bit so that adding the step near the top of the 32-bit range cannot
    // overflow. Width 100 gives lines at 0, 20, 40, 60 and 80; a width of 0 or less gives none.
    for (int64_t x = 0; x < width; x += kGridStep)
        painter->DrawLineVR(pen, int32_t(x), 0, height);
    for (int64_t y = 0; y < height; y += kGridStep)
        painter->DrawLineHB(pen, 0, int32_t(y), width);
    return 1;
}

int cy_chart_debug_lines(int32_t flag, Cy_Painter* painter, const Cy_Point& from,
                         const std::vector<Cy_XString>& lines)
{
    if (!painter)
        return 0;
    // Leaves before the font is loaded, so a switched-off or empty trace costs nothing more.
    if (!flag || lines.empty())
        return 1;
    // One font for the whole trace rather than one a line.
    const Cy_ObjectPtrT<Cy_Font> face = DebugFont(0);
    if (!face)
        return 1;
    int64_t y = from.y;
    for (const Cy_XString& line : lines) {
        // Only the value handed to the painter is narrowed; y goes on counting in 64 bits. From y
        // 0 the third line stands at 24.
        DrawLabel(*painter, *face, Cy_Point(from.x, Narrow(y)), line);
        y += kLineStep;
    }
    return 1;
}

// --- traces -------------------------------------------------------------------

std::vector<Cy_XString> cy_chart_debug_layout_trace(const ChartLayoutRecord& record, const ChartDebugParts& parts)
{
    const int32_t* m = record.GetAxisMetrics();
    const ChartLayoutRecord::LegendStrip& strip = record.GetLegendStrip();
    std::vector<Cy_XString> lines;
    // The six rectangle lines are printed whether or not the part exists; the flags in parts
    // decide only about the metric line under each. The trace therefore has 6 to 11 lines.
    lines.push_back(RectLine("(1)TITLE   ", record.GetTitle().rect));
    if (parts.title)
        lines.push_back(Printed(">>>>[%3d]+[%3d]", record.GetTitleBands().text, record.GetTitleBands().subtext));
    lines.push_back(RectLine("(2)LEGEND  ", record.GetLegend().rect));
    // The third number is the room of all items together, multiplied in 64 bits: 4 items of 30
    // print 120.
    if (parts.legend)
        lines.push_back(Printed(">>>>[%3d]+[%3d]+[%3d]+[%3d]", strip.startPad, strip.titleSize,
                                Narrow(int64_t(strip.itemCount) * strip.cellSize), strip.endPad));
    lines.push_back(RectLine("(3)X_AXIS  ", record.GetXAxisRect()));
    if (parts.xAxis)
        lines.push_back(Printed(">>>>[%3d]+[%3d]+[%3d]", m[0], m[1], m[2]));
    lines.push_back(RectLine("(4)Y_AXIS  ", record.GetYAxisRect()));
    // The same three metrics as on the X axis line, but in reverse order, so the columns of the
    // two lines do not correspond.
    if (parts.yAxis)
        lines.push_back(Printed(">>>>[%3d]+[%3d]+[%3d]", m[2], m[1], m[0]));
    lines.push_back(RectLine("(5)Y2_AXIS ", record.GetY2AxisRect()));
    if (parts.y2Axis)
        lines.push_back(Printed(">>>>[%3d]+[%3d]+[%3d]", m[0], m[1], m[2]));
    lines.push_back(RectLine("(6)BOARD   ", record.GetBoard().rect));
    return lines;
}

std::vector<Cy_XString> cy_chart_debug_scroll_trace(const int32_t range[6])
{
    // These strings are used as formats, so each needs exactly one %d, and their order must match
    // the order of the values in range.
    static constexpr const char* kHeads[] = {"(1)viewmin[%d]",   "(2)viewmax[%d]",   "(3)viewcount[%d]",
                                             "(4)scrollmin[%d]", "(5)scrollmax[%d]", "(6)scrollpos[%d]"};
    std::vector<Cy_XString> lines{Cy_XString("About Scrollbar-----")};
    // The parameter is really a pointer despite its [6], so the caller must supply six readable
    // values.
    for (int i = 0; i < 6; ++i)
        lines.push_back(Printed(kHeads[i], range[i]));
    return lines;
}

std::vector<Cy_XString> cy_chart_debug_series_trace(const std::vector<ChartDebugSeries>& series)
{
    // The heading is there even for an empty list; without a series set the caller passes null to
    // cy_chart_debug_detail and gets no heading at all.
    std::vector<Cy_XString> lines{Cy_XString("AboutSeriesSet-----")};
    for (const ChartDebugSeries& s : series)
        lines.push_back(Printed("index=[%d] [%s]", s.index, g_Enum_ChartSeries_Type.style.ConvToName(s.type)));
    return lines;
}

// --- the chart's and the overlay's shares ---------------------------------------

int cy_chart_debug_chart(int32_t flag, Cy_Painter* painter, const Cy_Rect& client, const ChartLayoutRecord& record,
                         const ChartDebugParts& parts)
{
    if (!painter)
        return 0;
    if (!flag)
        return 1;
    (void)cy_chart_debug_grid(1, painter, Narrow(client.Width()), Narrow(client.Height()));
    // Drawn after the grid so that the text lies over the lines. The trace is built as an
    // argument, before cy_chart_debug_lines can test anything, which is why the flag is tested
    // above.
    return cy_chart_debug_lines(1, painter, Cy_Point(client.left, client.top),
                                cy_chart_debug_layout_trace(record, parts));
}

int cy_chart_debug_detail(int32_t flag, Cy_Painter* painter, const int32_t range[6],
                          const std::vector<ChartDebugSeries>* series)
{
    if (!painter)
        return 0;
    if (!flag)
        return 1;
    (void)cy_chart_debug_lines(1, painter, Cy_Point(250, 0), cy_chart_debug_scroll_trace(range));
    // A null series set is not a failure: the scroll trace is already drawn, and the answer stays
    // 1.
    if (!series)
        return 1;
    return cy_chart_debug_lines(1, painter, Cy_Point(0, 150), cy_chart_debug_series_trace(*series));
}
