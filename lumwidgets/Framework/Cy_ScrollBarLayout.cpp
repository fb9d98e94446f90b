// The scroll bar's layout, track bar placement and drag arithmetic.
#include "lumwidgets/Framework/Cy_ScrollBarLayout.h"

#include <algorithm>
#include <limits>

namespace {

// Sums are made in 64 bits and pinned only here, so an edge past the int32 range stops at the
// limit and does not wrap to the other side.
int32_t Clamp32(int64_t value)
{
    return int32_t(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Sharing out a shortfall can turn a button's size negative, which reverses its ends; the swap
// keeps widths and heights from being negative.
Cy_Rect Ordered(Cy_Rect rect)
{
    if (rect.right < rect.left)
        std::swap(rect.left, rect.right);
    if (rect.bottom < rect.top)
        std::swap(rect.top, rect.bottom);
    return rect;
}

// A rectangle spanning across the axis as across does, from start to end
// along it.
Cy_Rect AlongAxis(const Cy_Rect& across, bool horizontal, int64_t start, int64_t end)
{
    if (horizontal)
        return Cy_Rect(Clamp32(start), across.top, Clamp32(end), across.bottom);
    return Cy_Rect(across.left, Clamp32(start), across.right, Clamp32(end));
}

}  // namespace

int32_t CyScrollAxisStart(const Cy_Rect& rect, bool horizontal) { return horizontal ? rect.left : rect.top; }
int32_t CyScrollAxisEnd(const Cy_Rect& rect, bool horizontal) { return horizontal ? rect.right : rect.bottom; }
int64_t CyScrollAxisLength(const Cy_Rect& rect, bool horizontal) { return horizontal ? rect.Width() : rect.Height(); }
int64_t CyScrollAxisThickness(const Cy_Rect& rect, bool horizontal)
{
    return horizontal ? rect.Height() : rect.Width();
}

bool CyScrollLayoutButtons(const Cy_Rect& area, bool horizontal, int32_t decSize, int32_t incSize,
                           Cy_ScrollBarParts& parts)
{
    if (area.Width() < 1 || area.Height() < 1)
        return false;
    const int64_t thickness = CyScrollAxisThickness(area, horizontal);
    // Only a negative size falls back to the thickness; 0 is kept and gives a button without
    // length.
    int64_t dec = decSize < 0 ? thickness : decSize;
    int64_t inc = incSize < 0 ? thickness : incSize;
    // The shortfall is shared, the start button taking the odd pixel
    // (halves truncate toward zero, as the shortfall is negative).
    const int64_t spare = CyScrollAxisLength(area, horizontal) - inc - dec;
    // On an axis of 15 with two buttons of 10, spare is -5: dec loses 3 and becomes 7, inc loses 2
    // and becomes 8. They then meet and the shaft has no length.
    if (spare < 0) {
        dec += spare / 2 + spare % 2;
        inc += spare / 2;
    }
    const int64_t start = CyScrollAxisStart(area, horizontal);
    const int64_t end = CyScrollAxisEnd(area, horizontal);
    parts.decButton = Ordered(AlongAxis(area, horizontal, start, start + dec));
    parts.incButton = Ordered(AlongAxis(area, horizontal, end - inc, end));
    parts.shaft = Ordered(AlongAxis(area, horizontal, start + dec, end - inc));
    return true;
}

// The length is the share view / (span + view) of the shaft, and the offset is the position's
// share of the room left over. For a shaft from 0 to 200, 20 thick, with range 0 to 100, view 100
// and pos 50, the track is 100 long, the offset 50, and the bar runs from 50 to 150.
Cy_Rect CyScrollTrackRect(const Cy_Rect& shaft, bool horizontal, const Cy_ScrollTrackRange& range,
                          const Cy_ScrollTrackSizes& sizes)
{
    const int64_t length = CyScrollAxisLength(shaft, horizontal);
    const int64_t thickness = CyScrollAxisThickness(shaft, horizontal);
    const int64_t out = sizes.barOut < 0 ? thickness : sizes.barOut;
    int64_t barMin = sizes.barMin;
    // A shaft 17 thick gives a minimum of 10, one 8 thick gives 6, as 4.8 is cut to 4 and then
    // raised.
    if (barMin < 0)
        barMin = std::max<int64_t>(int64_t(double(thickness) * 0.6), 6);
    const int64_t view = range.view < 0 ? 1 : range.view;
    const int64_t span = int64_t(range.max) - range.min;
    // Past this test span is at least 1, which both divisions below rely on.
    if (span <= 0 || length < 0 || length <= out)
        return Cy_Rect();
    int64_t track = sizes.fixed;
    // A positive fixed length overrides the minimum as well as the share; 0 counts as unset, like
    // -1.
    if (sizes.fixed <= 0)
        track = std::max(barMin, int64_t(double(length) * double(view) / double(span + view)));
    const int64_t offset = int64_t(double(length - track) * double(int64_t(range.pos) - range.min) / double(span));
    int64_t start = CyScrollAxisStart(shaft, horizontal) + offset;
    int64_t end = start + track;
    const int64_t shaftEnd = CyScrollAxisEnd(shaft, horizontal);
    // A position beyond max would push the bar out of the shaft; it is set flush with the end at
    // its full length.
    if (end > shaftEnd) {
        end = shaftEnd;
        start = shaftEnd - track;
    }
    return AlongAxis(shaft, horizontal, start, end);
}

// Both edges move by the same amount: with a shaft from 0 to 100, a rect from 90 to 120 becomes 70
// to 100. Nothing is shrunk to fit.
Cy_Rect CyScrollClampInto(const Cy_Rect& rect, const Cy_Rect& shaft)
{
    Cy_Rect out = rect;
    auto shift = [](int32_t& low, int32_t& high, int64_t by) {
        low = Clamp32(low + by);
        high = Clamp32(high + by);
    };
    if (out.left < shaft.left)
        shift(out.left, out.right, int64_t(shaft.left) - out.left);
    else if (out.right > shaft.right)
        shift(out.left, out.right, int64_t(shaft.right) - out.right);
    if (out.top < shaft.top)
        shift(out.top, out.bottom, int64_t(shaft.top) - out.top);
    else if (out.bottom > shaft.bottom)
        shift(out.top, out.bottom, int64_t(shaft.bottom) - out.bottom);
    return out;
}

// The inverse of the offset in CyScrollTrackRect: a bar of 100 starting at 50 in a shaft from 0 to
// 200 gives 50 for the range 0 to 100. Fractions are cut, and the result is not held to the range;
// OnTrackBarMove does that.
int32_t CyScrollTrackValue(int32_t trackStart, int64_t trackLength, const Cy_Rect& shaft, bool horizontal,
                           int32_t min, int32_t max)
{
    const int64_t room = CyScrollAxisLength(shaft, horizontal) - trackLength;
    // A bar that fills the shaft has nowhere to go, and dividing by room needs it above 0.
    if (room <= 0)
        return min;
    const double share = double(int64_t(trackStart) - CyScrollAxisStart(shaft, horizontal)) / double(room);
    return Clamp32(min + int64_t(share * double(int64_t(max) - min)));
}
