// ChartLayoutRecord's setters (ChartLayoutRecord.h).
#include "lumplot/Paint/ChartLayoutRecord.h"

#include <algorithm>
#include <cstdint>

namespace {

// The rectangle is stored even when placed is 0, so a reader has to look at placed before using
// it.
int Place(ChartLayoutRecord::Placed& target, int32_t placed, const Cy_Rect& rect)
{
    target.placed = placed;
    target.rect = rect;
    return 1;
}

}  // namespace

int ChartLayoutRecord::SetSeriesArea(int32_t placed, const Cy_Rect& rect)
{
    return Place(m_seriesArea, placed, rect);
}

// The first argument is not kept: the axis rectangles, unlike the Placed ones, carry no placed
// flag.
int ChartLayoutRecord::SetXAxisRect(int32_t, const Cy_Rect& rect)
{
    m_xAxis = rect;
    return 1;
}

int ChartLayoutRecord::SetYAxisRect(int32_t, const Cy_Rect& rect)
{
    m_yAxis = rect;
    return 1;
}

int ChartLayoutRecord::SetY2AxisRect(int32_t, const Cy_Rect& rect)
{
    m_y2Axis = rect;
    return 1;
}

// All three axes write this one array, so it holds the metrics of whichever axis was measured
// last; the offsets per axis are in the band arrays.
void ChartLayoutRecord::KeepMetrics(int32_t p1, int32_t p2, int32_t p3)
{
    m_axisMetrics[0] = p1;
    m_axisMetrics[1] = p2;
    m_axisMetrics[2] = p3;
}

// The left axis reads outward from its title band, the right one from its
// axis band.
int ChartLayoutRecord::SetYAxisMetrics(int32_t p1, int32_t p2, int32_t p3, int32_t v)
{
    // With p1 = 5, p2 = 20, p3 = 12 and v = 18 this gives 0, 12, 32, 38, 18. The last entry is the
    // label width, not an offset.
    const int32_t bands[5] = {0, p3, p3 + p2, p3 + p2 + p1 + 1, v};
    for (int i = 0; i < 5; ++i)
        m_yBands[i] = bands[i];
    KeepMetrics(p1, p2, p3);
    return 1;
}

int ChartLayoutRecord::SetY2AxisMetrics(int32_t p1, int32_t p2, int32_t p3, int32_t v)
{
    // The same input gives 0, 5, 25, 38, 18 here, since p1 comes first instead of p3.
    const int32_t bands[5] = {0, p1, p1 + p2, p1 + p2 + p3 + 1, v};
    for (int i = 0; i < 5; ++i)
        m_y2Bands[i] = bands[i];
    KeepMetrics(p1, p2, p3);
    return 1;
}

int ChartLayoutRecord::SetXAxisMetrics(int32_t p1, int32_t p2, int32_t p3)
{
    // Ordered like the second y axis, but without a label width, hence four entries.
    const int32_t bands[4] = {0, p1, p1 + p2, p1 + p2 + p3 + 1};
    for (int i = 0; i < 4; ++i)
        m_xBands[i] = bands[i];
    KeepMetrics(p1, p2, p3);
    return 1;
}

int ChartLayoutRecord::SetTitle(int32_t placed, const Cy_Rect& rect)
{
    return Place(m_title, placed, rect);
}

int ChartLayoutRecord::SetTitleBandsHorizontal(int32_t t, int32_t s)
{
    m_titleBands = {0, t, t, s};
    return 1;
}

int ChartLayoutRecord::SetTitleBands270(int32_t t, int32_t s)
{
    m_titleBands = {0, t, t, s};
    return 1;
}

int ChartLayoutRecord::SetTitleBands90(int32_t t, int32_t s)
{
    // The second offset is the thickness of the band that comes first, here the subtext: t = 20
    // and s = 14 give 0, 14, 20, 14, where the other two turns give 0, 20, 20, 14.
    m_titleBands = {0, s, t, s};
    return 1;
}

int ChartLayoutRecord::SetLegend(int32_t placed, const Cy_Rect& rect)
{
    return Place(m_legend, placed, rect);
}

int ChartLayoutRecord::SetLegendStrip(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e)
{
    // Summed wide and held to the 32-bit range: a huge item count makes a
    // long strip, never a wrapped one.
    auto narrow = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    // The values follow the field order of LegendStrip, so d comes before the repeated a. For a =
    // 4, b = 10, c = 30, d = 3, e = 4 the items start at 14 and the total is 108.
    m_legendStrip = {0, a, narrow(int64_t(a) + b), narrow(int64_t(a) + b + int64_t(c) * d + e), d, a, b, c, e};
    return 1;
}

int ChartLayoutRecord::SetLegendMarkerSize(int32_t size)
{
    // A negative size leaves the earlier one in place, and the answer is still 1.
    if (size >= 0)
        m_legendMarkerSize = size;
    return 1;
}

int ChartLayoutRecord::SetBoard(int32_t placed, const Cy_Rect& rect)
{
    return Place(m_board, placed, rect);
}

int ChartLayoutRecord::SetDetail(int32_t placed, const Cy_Rect& rect)
{
    return Place(m_detail, placed, rect);
}
