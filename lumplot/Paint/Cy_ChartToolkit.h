// The chart's drawing toolkit: the free functions every part of a chart
// measures, places and draws with. They keep no state.
//
//   numbers    rounding, digit counts, shifts of the view range
//   geometry   anchors of a rectangle, placing by anchor, paddings and
//              borders, quarter turns of texts and their paddings
//   pens       pens and brushes from the stroke, line and fill styles
//   text       drawing and measuring texts with paddings and borders
//
// Rectangles built from four values come out normalised (left not above
// right, top not above bottom); halves and averages of integers truncate
// toward zero. Angles are whole degrees, 0 pointing up, growing clockwise.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Colorref.h"

#include <algorithm>
#include <cstdint>

class Cy_Align;
class Cy_Border;
class Cy_BoxValue;
class Cy_Brush;
class Cy_FillBrush;
class Cy_Font;
class Cy_Gradations;
class Cy_Hatch;
class Cy_HatchPattern;
class Cy_LineType;
class Cy_Painter;
class Cy_Pen;
class Cy_Stroke;

// How a part reports its size to the chart layout: the five widths across
// (margin, border, content, border, margin) and the five heights down.
struct PartBox {
    int32_t leftMargin = 0;
    int32_t leftBorder = 0;
    int32_t contentWidth = 0;
    int32_t rightBorder = 0;
    int32_t rightMargin = 0;
    int32_t topMargin = 0;
    int32_t topBorder = 0;
    int32_t contentHeight = 0;
    int32_t bottomBorder = 0;
    int32_t bottomMargin = 0;
};

// Anchor codes: the point of a rectangle a text or a part is placed by.
enum : int32_t {
    CY_CHART_ANCHOR_CENTER = 0,
    CY_CHART_ANCHOR_LEFT_TOP = 1,
    CY_CHART_ANCHOR_LEFT_MIDDLE = 2,
    CY_CHART_ANCHOR_LEFT_BOTTOM = 3,
    CY_CHART_ANCHOR_CENTER_TOP = 4,
    CY_CHART_ANCHOR_CENTER_BOTTOM = 5,
    CY_CHART_ANCHOR_RIGHT_TOP = 6,
    CY_CHART_ANCHOR_RIGHT_MIDDLE = 7,
    CY_CHART_ANCHOR_RIGHT_BOTTOM = 8,
};

// --- numbers ----------------------------------------------------------------
int cy_chart_in_range(int32_t low, int32_t value, int32_t high);
int cy_chart_in_range_real(double low, double value, double high);
int cy_chart_is_not_one(int32_t value);
// Nearest integer, halves away from zero; outside the 32-bit range the
// nearest end, NaN 0.
int32_t cy_chart_round_outside(double value);
inline int32_t cy_chart_round(double value)
{
    // Every position of a long series is rounded: inside the range without
    // a library call, from the truncated value and the remainder (exact
    // below 2^31).
    if (value > -2147483648.5 && value < 2147483647.5) {
        const int64_t whole = int64_t(value);
        const double rest = value - double(whole);
        return int32_t(whole + (rest >= 0.5 ? 1 : 0) - (rest <= -0.5 ? 1 : 0));
    }
    return cy_chart_round_outside(value);
}
// How far from the origin a series position may lie, in pixels either
// way: far beyond any screen, yet the shapes built around a position
// (marker boxes, bar halves, borders, shifts) stay within 32 bits and
// within the fixed-point range of the rasterisers.
inline constexpr int32_t kChartPixelLimit = 1 << 22;
// A series position as a pixel coordinate: rounded as cy_chart_round and
// held to kChartPixelLimit, so a value far off its axis draws at the edge
// of the plane; NaN 0.
inline int32_t cy_chart_pixel(double value)
{
    return cy_chart_round(std::clamp(value, -double(kChartPixelLimit), double(kChartPixelLimit)));
}
// x printed with "%40.11f": mode 1 the characters of its integer part that
// are not blanks, mode 2 the place of its last fraction digit that is not
// 0 (or 0), any other mode the printed length.
int32_t cy_chart_count_digits(double x, int32_t mode);
int cy_chart_swap(int32_t& a, int32_t& b);
int32_t cy_chart_mid(int32_t a, int32_t b);
int32_t cy_chart_half(int32_t a);
int32_t cy_chart_max5(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e);
int32_t cy_chart_box_width(const PartBox* box);
int32_t cy_chart_box_height(const PartBox* box);
int cy_chart_has_value(const Cy_Variant& value);
double cy_chart_variant_to_real(const Cy_Variant& value, double def);
// Direction 1 subtracts the step, 2 adds it, any other leaves the value.
int cy_chart_shift_value(int32_t direction, int32_t step, int32_t& value);
int cy_chart_shift_span(int32_t direction, int32_t step, Cy_Rect& span);

// --- geometry ---------------------------------------------------------------
Cy_Rect cy_chart_normalize(const Cy_Rect& rect);
Cy_Point cy_chart_anchor_point(const Cy_Rect& rect, int32_t anchor);
Cy_Point cy_chart_opposite_anchor_point(const Cy_Rect& rect, int32_t anchor);
// S moved so that its opposite anchor point lies on the point.
Cy_Rect cy_chart_place_at_point(const Cy_Point& point, int32_t anchor, const Cy_Rect& rect);
// S moved so that its anchor point lies on the same anchor point of within.
Cy_Rect cy_chart_align_in_rect(const Cy_Rect& within, int32_t anchor, const Cy_Rect& rect);
Cy_Rect cy_chart_offset_rect(const Cy_Rect& rect, int32_t dl, int32_t dt, int32_t dr, int32_t db);
// Grown on the right and bottom by the padding (a missing side counts 0).
Cy_Rect cy_chart_inflate_by_padding(const Cy_Rect& rect, const Cy_BoxValue* padding);
Cy_Rect cy_chart_deflate_by_padding(const Cy_Rect& rect, const Cy_BoxValue* padding);
int cy_chart_inflate_by_border(Cy_Rect& rect, const Cy_Border* border);
// Side 0 top, 1 right, 2 bottom, 3 left.
int32_t cy_chart_padding_side(const Cy_BoxValue* padding, int32_t side);
int32_t cy_chart_border_width(const Cy_Border* border, int32_t side);
// The bounds of the rectangle turned about its left-top corner; parts, when
// given, gets |W cos|, |H sin|, |W sin|, |H cos|.
Cy_Rect cy_chart_rotated_bounds(const Cy_Rect& rect, int32_t degrees, int32_t* parts = nullptr);
int32_t cy_chart_snap_angle(int32_t degrees);
int32_t cy_chart_align_anchor(const Cy_Align* align);
// Where the centre of a text turned by 270 (or 90) degrees goes in rect.
Cy_Point cy_chart_rotated_anchor_270(const Cy_Rect& rect, const Cy_BoxValue* padding, const Cy_Align* align,
                                     const Cy_Rect& extent);
Cy_Point cy_chart_rotated_anchor_90(const Cy_Rect& rect, const Cy_BoxValue* padding, const Cy_Align* align,
                                    const Cy_Rect& extent);
// Writes the source's sides, turned, into the sides the target has; 0
// without a source.
int cy_chart_padding_for_270(Cy_BoxValue* target, const Cy_BoxValue* source);
int cy_chart_padding_for_90(Cy_BoxValue* target, const Cy_BoxValue* source);

// --- pens and brushes -------------------------------------------------------
int cy_chart_pen_from_stroke(const Cy_Stroke* stroke, Cy_Pen& pen);
int cy_chart_pen_from_line(const Cy_LineType* line, Cy_Pen& pen);
// The two pens of a two-colour line and the offset between them.
int cy_chart_double_line_pens(const Cy_LineType* line, Cy_Pen& first, Cy_Pen& second, int32_t* offset);
// Every side line of the border (made from "1px solid red" when the holder
// is empty) takes its width, a solid style and the colour; the overall line
// keeps what it had.
int cy_chart_make_border(Cy_ObjectPtrT<Cy_Border>& holder, int32_t top, int32_t right, int32_t bottom, int32_t left,
                         const Cy_Colorref& color);
int cy_chart_brush_from_fill(const Cy_Rect& rect, const Cy_FillBrush* fill, Cy_Gradations* gradation,
                             const Cy_Hatch* hatch, Cy_Brush& brush, Cy_HatchPattern& pattern);

// --- text and filling -------------------------------------------------------
int cy_chart_draw_text(Cy_Painter* painter, const Cy_Colorref* color, const Cy_Font* font, const Cy_Align* align,
                       const Cy_Rect& rect, const Cy_XString& text);
int cy_chart_draw_text_padded(Cy_Painter* painter, const Cy_Colorref* color, const Cy_Font* font,
                              const Cy_Align* align, const Cy_Rect& rect, const Cy_BoxValue* padding,
                              const Cy_XString& text);
int cy_chart_draw_rotated_text(Cy_Painter* painter, const Cy_Rect& rect, const Cy_BoxValue* padding,
                               const Cy_Colorref* color, const Cy_Font* font, const Cy_Align* align,
                               const Cy_XString& text, const Cy_Point& turn, int32_t degrees);
int cy_chart_fill_rect_inclusive(Cy_Painter* painter, const Cy_Brush& brush, const Cy_Rect& rect);
// A line of an even width w drawn as w - 1 plus one pixel w / 2 above, so
// that it covers whole pixels.
int cy_chart_draw_even_line(Cy_Painter* painter, const Cy_Pen& pen, const Cy_Point& from, const Cy_Point& to);
// Digit mode 1 measures every digit as "0", so numbers of one length have
// one width.
int cy_chart_measure_text(const Cy_BoxValue* padding, const Cy_Font* font, const Cy_XString& text,
                          int32_t digitMode, Cy_Rect& result);
int32_t cy_chart_text_height(Cy_Painter* painter, const Cy_Font* font, const Cy_XString& text);
int cy_chart_measure_text_box(const Cy_Border* border, const Cy_BoxValue* padding, const Cy_Font* font,
                              const Cy_XString& text, Cy_Rect& result, int32_t* textWidth = nullptr,
                              int32_t* textHeight = nullptr);
