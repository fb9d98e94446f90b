// The toolkit's numbers and geometry (Cy_ChartToolkit.h); pens, brushes
// and texts are in Cy_ChartToolkitPaint.cpp.
#include "lumplot/Paint/Cy_ChartToolkit.h"

#include "lumpaint/PlatformLib/Geometry/Cy_Transform.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

// --- numbers ----------------------------------------------------------------

int cy_chart_in_range(int32_t low, int32_t value, int32_t high)
{
    // Both ends belong to the range, and a range with low above high contains nothing.
    return low <= value && value <= high ? 1 : 0;
}

int cy_chart_in_range_real(double low, double value, double high)
{
    // NaN in any of the three makes a comparison false, so the answer is 0.
    return low <= value && value <= high ? 1 : 0;
}

int cy_chart_is_not_one(int32_t value)
{
    return value != 1 ? 1 : 0;
}

int32_t cy_chart_round_outside(double value)
{
    // Outside the 32-bit range (or not a number) the nearest end.
    const double rounded = std::round(value);
    // The test is negated on purpose: NaN fails every comparison, so it lands in this branch
    // together with the values that are too low and is told apart there. It must come before the
    // cast, which is undefined for NaN.
    if (!(rounded >= double(INT32_MIN)))
        return std::isnan(rounded) ? 0 : INT32_MIN;
    if (rounded > double(INT32_MAX))
        return INT32_MAX;
    return static_cast<int32_t>(rounded);
}

int32_t cy_chart_count_digits(double x, int32_t mode)
{
    // A double prints at most 309 integer digits and 11 fraction digits.
    char text[400];
    // Padded with blanks on the left to 40 characters: 12.5 prints as 26 blanks and
    // "12.50000000000".
    const int length = std::snprintf(text, sizeof text, "%40.11f", x);
    if (length <= 0 || size_t(length) >= sizeof text)
        return 0;
    // This length includes the leading blanks, so it is at least 40.
    if (mode != 1 && mode != 2)
        return length;
    const char* dot = length > 1 ? std::strchr(text + 1, '.') : nullptr;
    if (mode == 1) {
        // Infinity and NaN print as words without a dot; mode 1 answers 1 for them and mode 2
        // answers 0.
        if (!dot)
            return 1;
        const char* start = text;
        // A minus sign is counted too: -12.5 gives 3, while 0.5 gives 1 for its leading zero.
        return static_cast<int32_t>(std::count_if(start, dot, [](char c) { return c != ' '; }));
    }
    if (!dot)
        return 0;
    int32_t last = 0;
    // Walks the whole fraction and keeps the last place that is not 0: 0.25 gives 2, 3.0 gives 0.
    // With 11 places the binary error of a value such as 0.1 does not show, so it gives 1.
    for (int32_t i = 1; dot[i]; ++i)
        if (dot[i] != '0')
            last = i;
    return last;
}

int cy_chart_swap(int32_t& a, int32_t& b)
{
    std::swap(a, b);
    return 1;
}

int32_t cy_chart_mid(int32_t a, int32_t b)
{
    // Added in 64 bits, so two large values do not overflow. The halving truncates toward zero: -3
    // and 0 give -1.
    return static_cast<int32_t>((int64_t(a) + b) / 2);
}

int32_t cy_chart_half(int32_t a)
{
    return a / 2;
}

int32_t cy_chart_max5(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e)
{
    return std::max({a, b, c, d, e});
}

int32_t cy_chart_box_width(const PartBox* box)
{
    // A missing box counts as a part that takes no room.
    if (!box)
        return 0;
    return box->leftMargin + box->leftBorder + box->contentWidth + box->rightBorder + box->rightMargin;
}

int32_t cy_chart_box_height(const PartBox* box)
{
    if (!box)
        return 0;
    return box->topMargin + box->topBorder + box->contentHeight + box->bottomBorder + box->bottomMargin;
}

int cy_chart_has_value(const Cy_Variant& value)
{
    return value.IsEmptyOrNull() ? 0 : 1;
}

double cy_chart_variant_to_real(const Cy_Variant& value, double def)
{
    return value.IsEmptyOrNull() ? def : value.ToDouble();
}

int cy_chart_shift_value(int32_t direction, int32_t step, int32_t& value)
{
    if (direction == 1)
        value -= step;
    else if (direction == 2)
        value += step;
    return 1;
}

int cy_chart_shift_span(int32_t direction, int32_t step, Cy_Rect& span)
{
    // Both edges move by the same step, so the span keeps its width; top and bottom are not
    // touched. Direction 1 with step 10 turns 0..100 into -10..90.
    cy_chart_shift_value(direction, step, span.left);
    cy_chart_shift_value(direction, step, span.right);
    return 1;
}

// --- geometry ---------------------------------------------------------------

Cy_Rect cy_chart_normalize(const Cy_Rect& rect)
{
    return Cy_Rect(std::min(rect.left, rect.right), std::min(rect.top, rect.bottom), std::max(rect.left, rect.right),
                   std::max(rect.top, rect.bottom));
}

namespace {

// The anchor point of the code and its diagonal opposite.
std::pair<Cy_Point, Cy_Point> AnchorPair(const Cy_Rect& r, int32_t anchor)
{
    // Half the width is added to the left edge, so an odd width rounds toward that edge: -3 to 0
    // gives -2, where cy_chart_mid gives -1.
    const int32_t cx = r.left + (r.right - r.left) / 2;
    const int32_t cy = r.top + (r.bottom - r.top) / 2;
    // A corner's opposite is mirrored both ways, an edge middle's only across the rectangle.
    switch (anchor) {
    case CY_CHART_ANCHOR_LEFT_TOP: return {{r.left, r.top}, {r.right, r.bottom}};
    case CY_CHART_ANCHOR_LEFT_MIDDLE: return {{r.left, cy}, {r.right, cy}};
    case CY_CHART_ANCHOR_LEFT_BOTTOM: return {{r.left, r.bottom}, {r.right, r.top}};
    case CY_CHART_ANCHOR_CENTER_TOP: return {{cx, r.top}, {cx, r.bottom}};
    case CY_CHART_ANCHOR_CENTER_BOTTOM: return {{cx, r.bottom}, {cx, r.top}};
    case CY_CHART_ANCHOR_RIGHT_TOP: return {{r.right, r.top}, {r.left, r.bottom}};
    case CY_CHART_ANCHOR_RIGHT_MIDDLE: return {{r.right, cy}, {r.left, cy}};
    case CY_CHART_ANCHOR_RIGHT_BOTTOM: return {{r.right, r.bottom}, {r.left, r.top}};
    // The centre is its own opposite, and an unknown code is treated as the centre.
    default: return {{cx, cy}, {cx, cy}};
    }
}

// Shifts both edges of each axis by to - from, so the size stays the same; only a rectangle given
// with crossed edges is reordered.
Cy_Rect Moved(const Cy_Rect& rect, const Cy_Point& from, const Cy_Point& to)
{
    return cy_chart_normalize(Cy_Rect(rect.left + (to.x - from.x), rect.top + (to.y - from.y),
                                      rect.right + (to.x - from.x), rect.bottom + (to.y - from.y)));
}

int32_t SideValue(const Cy_Scalar* side)
{
    return side ? side->GetValue().ToInt32() : 0;
}

// Reads box without a test, so the caller must rule out null, as cy_chart_padding_side does. An
// unknown side gives null, which SideValue turns into 0.
Cy_Scalar* SideOf(const Cy_BoxValue* box, int32_t side)
{
    switch (side) {
    case 0: return box->GetTop();
    case 1: return box->GetRight();
    case 2: return box->GetBottom();
    case 3: return box->GetLeft();
    default: return nullptr;
    }
}

}  // namespace

Cy_Point cy_chart_anchor_point(const Cy_Rect& rect, int32_t anchor)
{
    return AnchorPair(rect, anchor).first;
}

Cy_Point cy_chart_opposite_anchor_point(const Cy_Rect& rect, int32_t anchor)
{
    return AnchorPair(rect, anchor).second;
}

Cy_Rect cy_chart_place_at_point(const Cy_Point& point, int32_t anchor, const Cy_Rect& rect)
{
    // The opposite anchor is what lands on the point, so the anchor tells which way the rectangle
    // extends. For LEFT_TOP, a 40 by 20 rectangle at point (100, 50) comes to 60, 30, 100, 50: up
    // and to the left of the point.
    return Moved(rect, cy_chart_opposite_anchor_point(rect, anchor), point);
}

Cy_Rect cy_chart_align_in_rect(const Cy_Rect& within, int32_t anchor, const Cy_Rect& rect)
{
    // With RIGHT_BOTTOM, a 40 by 20 rectangle in 0, 0, 100, 100 comes to 60, 80, 100, 100.
    return Moved(rect, cy_chart_anchor_point(rect, anchor), cy_chart_anchor_point(within, anchor));
}

Cy_Rect cy_chart_offset_rect(const Cy_Rect& rect, int32_t dl, int32_t dt, int32_t dr, int32_t db)
{
    // Each edge has its own offset, and positive values move right or down. Edges that pass each
    // other are swapped back into order.
    return cy_chart_normalize(Cy_Rect(rect.left + dl, rect.top + dt, rect.right + dr, rect.bottom + db));
}

int32_t cy_chart_padding_side(const Cy_BoxValue* padding, int32_t side)
{
    return padding ? SideValue(SideOf(padding, side)) : 0;
}

Cy_Rect cy_chart_inflate_by_padding(const Cy_Rect& rect, const Cy_BoxValue* padding)
{
    if (!padding)
        return rect;
    // Left and top stay where they are, so the left padding is added on the right: 0..100 with
    // left 2 and right 3 becomes 0..105. Deflating that gives 2..102, the old width moved in by
    // the left padding.
    return cy_chart_offset_rect(rect, 0, 0, cy_chart_padding_side(padding, 3) + cy_chart_padding_side(padding, 1),
                                cy_chart_padding_side(padding, 0) + cy_chart_padding_side(padding, 2));
}

Cy_Rect cy_chart_deflate_by_padding(const Cy_Rect& rect, const Cy_BoxValue* padding)
{
    if (!padding)
        return rect;
    // Right and bottom are negated because they move inward. Paddings larger than the rectangle
    // make the edges cross: 0..10 with 8 on both sides comes out as 2..8, not as an empty span.
    return cy_chart_offset_rect(rect, cy_chart_padding_side(padding, 3), cy_chart_padding_side(padding, 0),
                                -cy_chart_padding_side(padding, 1), -cy_chart_padding_side(padding, 2));
}

int32_t cy_chart_border_width(const Cy_Border* border, int32_t side)
{
    // The border's draw value of a side is its own line or, without one,
    // the overall line.
    if (!border)
        return 0;
    switch (side) {
    case 0: return border->GetWidthTop();
    case 1: return border->GetWidthRight();
    case 2: return border->GetWidthBottom();
    case 3: return border->GetWidthLeft();
    default: return 0;
    }
}

int cy_chart_inflate_by_border(Cy_Rect& rect, const Cy_Border* border)
{
    if (!border)
        return 1;
    // Changes the caller's rectangle in place, with no normalising. As with paddings, the whole
    // growth goes to the right and bottom.
    rect.right += cy_chart_border_width(border, 3) + cy_chart_border_width(border, 1);
    rect.bottom += cy_chart_border_width(border, 0) + cy_chart_border_width(border, 2);
    return 1;
}

int32_t cy_chart_snap_angle(int32_t degrees)
{
    // C++ keeps the sign of the dividend, so a negative angle stays negative.
    int32_t a = degrees;
    // 360 itself is left alone and snaps to 360, but -360 is reduced to 0. 450 becomes 90.
    if (a < 0 || a > 360)
        a %= 360;
    struct Band {
        int32_t low, high, snapped;
    };
    // Neighbouring bands share their ends and the first match wins, so a tie goes to the lower
    // band: 45 gives 0, 135 gives 90, and -45 gives -90.
    static constexpr Band kBands[] = {{-360, -315, -360}, {-315, -225, -270}, {-225, -135, -180},
                                      {-135, -45, -90},   {-45, 45, 0},       {45, 135, 90},
                                      {135, 225, 180},    {225, 315, 270},    {315, 360, 360}};
    for (const Band& band : kBands)
        if (band.low <= a && a <= band.high)
            return band.snapped;
    // The bands cover -360 to 360 without a gap, so the loop has already returned for any reduced
    // angle.
    return 0;
}

Cy_Rect cy_chart_rotated_bounds(const Cy_Rect& rect, int32_t degrees, int32_t* parts)
{
    // A half turn changes only the signs of sine and cosine, and the products below are taken as
    // absolute values, so 270 can be handled as 90.
    int32_t a = degrees % 360;
    if (a > 180)
        a -= 180;
    // The tables are indexed by whole degrees from 0 up. The cosine is the same for -a, while the
    // sine needs the equal angle one full turn on.
    const double cosine = _Cy_Cos[a < 0 ? -a : a];
    const double sine = _Cy_Sin[a < 0 ? a + 360 : a];
    const double w = double(rect.right) - rect.left;
    const double h = double(rect.bottom) - rect.top;
    auto part = [](double product) {
        const double whole = std::trunc(std::fabs(product));
        return whole < double(INT32_MAX) ? static_cast<int32_t>(whole) : INT32_MAX;
    };
    // For a 100 by 20 rectangle turned by 90 degrees (cosine 0, sine 1) the parts are 0, 20, 100,
    // 0, which makes bounds 20 wide and 100 high.
    const int32_t p[4] = {part(w * cosine), part(h * sine), part(w * sine), part(h * cosine)};
    // The caller's array must have room for four values.
    if (parts)
        std::copy(p, p + 4, parts);
    // The bounds keep the rectangle's left-top and grow right and down, so they give the size of
    // the turned rectangle, not where its corners really go.
    return cy_chart_normalize(Cy_Rect(rect.left, rect.top, static_cast<int32_t>(int64_t(rect.left) + p[0] + p[1]),
                                      static_cast<int32_t>(int64_t(rect.top) + p[2] + p[3])));
}

int32_t cy_chart_align_anchor(const Cy_Align* align)
{
    if (!align)
        return CY_CHART_ANCHOR_CENTER;
    const int32_t h = align->GetHAlign(4);
    const int32_t v = align->GetVAlign(1);
    struct Pair {
        int32_t h, v, anchor;
    };
    // Horizontal 0, 4 and 8 go with the left, centre and right anchors, vertical 0, 1 and 2 with
    // top, middle and bottom. The pair 4, 1 is left out because it falls through to the centre, as
    // unknown pairs do.
    static constexpr Pair kPairs[] = {{0, 0, 1}, {0, 1, 2}, {0, 2, 3}, {4, 0, 4},
                                      {4, 2, 5}, {8, 0, 6}, {8, 1, 7}, {8, 2, 8}};
    for (const Pair& pair : kPairs)
        if (pair.h == h && pair.v == v)
            return pair.anchor;
    return CY_CHART_ANCHOR_CENTER;
}

namespace {

// The turned text's centre: at the start or the end of rect's length.
Cy_Point RotatedAnchor(const Cy_Rect& rect, const Cy_BoxValue* padding, const Cy_Align* align,
                       const Cy_Rect& extent, bool towardBottomFirst)
{
    const Cy_Rect r = padding ? cy_chart_deflate_by_padding(rect, padding) : rect;
    Cy_Point centre = cy_chart_anchor_point(r, CY_CHART_ANCHOR_CENTER);
    if (!align)
        return centre;
    // Half the longer side of the text, which runs vertically after a quarter turn. An extent of
    // 80 by 12 gives 40, so in a rectangle from 0 to 200 the centre goes to 40 or 160 and the text
    // just touches the edge.
    const int64_t e = std::max(extent.Width(), extent.Height()) / 2;
    const int32_t nearBottom = static_cast<int32_t>(r.bottom - e);
    const int32_t nearTop = static_cast<int32_t>(r.top + e);
    const int32_t anchor = cy_chart_align_anchor(align);
    // Only y moves; x stays in the middle. The horizontal alignment picks the end of the text's
    // run, and the vertical alignment has no effect here.
    if (anchor >= 1 && anchor <= 3)
        centre.y = towardBottomFirst ? nearBottom : nearTop;
    else if (anchor >= 6 && anchor <= 8)
        centre.y = towardBottomFirst ? nearTop : nearBottom;
    return centre;
}

// Writes value into the target's side when the target has that side.
void PutSide(Cy_Scalar* side, int32_t value)
{
    if (side)
        side->Init(int(value));
}

}  // namespace

Cy_Point cy_chart_rotated_anchor_270(const Cy_Rect& rect, const Cy_BoxValue* padding, const Cy_Align* align,
                                     const Cy_Rect& extent)
{
    // Text turned by 270 degrees reads upward, so left-aligned text starts at the bottom; at 90 it
    // reads downward and starts at the top.
    return RotatedAnchor(rect, padding, align, extent, true);
}

Cy_Point cy_chart_rotated_anchor_90(const Cy_Rect& rect, const Cy_BoxValue* padding, const Cy_Align* align,
                                    const Cy_Rect& extent)
{
    return RotatedAnchor(rect, padding, align, extent, false);
}

int cy_chart_padding_for_270(Cy_BoxValue* target, const Cy_BoxValue* source)
{
    if (!source || !target)
        return 0;
    // All four sides are read before any is written, so target and source may be the same box.
    const int32_t top = cy_chart_padding_side(source, 0), right = cy_chart_padding_side(source, 1);
    const int32_t bottom = cy_chart_padding_side(source, 2), left = cy_chart_padding_side(source, 3);
    // Each side takes the value of its clockwise neighbour: top, right, bottom, left of 1, 2, 3, 4
    // become 2, 3, 4, 1. The text's left padding ends up at the bottom, where the turned text
    // starts.
    PutSide(target->GetTop(), right);
    PutSide(target->GetRight(), bottom);
    PutSide(target->GetBottom(), left);
    PutSide(target->GetLeft(), top);
    return 1;
}

int cy_chart_padding_for_90(Cy_BoxValue* target, const Cy_BoxValue* source)
{
    if (!source || !target)
        return 0;
    const int32_t top = cy_chart_padding_side(source, 0), right = cy_chart_padding_side(source, 1);
    const int32_t bottom = cy_chart_padding_side(source, 2), left = cy_chart_padding_side(source, 3);
    // The reverse of the turn for 270: 1, 2, 3, 4 become 4, 1, 2, 3. Applying both in turn
    // restores the values when the boxes have all four sides.
    PutSide(target->GetTop(), left);
    PutSide(target->GetRight(), top);
    PutSide(target->GetBottom(), right);
    PutSide(target->GetLeft(), bottom);
    return 1;
}
