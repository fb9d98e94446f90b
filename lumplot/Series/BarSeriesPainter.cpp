// The bar painter (BarSeriesPainter.h).
#include "lumplot/Series/BarSeriesPainter.h"

#include "lumplot/Module/Cy_ChartOwner.h"
#include "lumplot/Paint/ChartPointShapes.h"
#include "lumplot/Paint/Cy_ChartToolkit.h"
#include "lumplot/Series/Cy_ChartSeries.h"
#include "lumplot/Series/DataTextPainter.h"
#include "lumplot/Series/ItemPaintSet.h"
#include "lumplot/Series/PointShapePainter.h"
#include "lumplot/Series/SeriesPainterKit.h"
#include "lumplot/Series/SeriesStyleSet.h"

#include "lumcore/PlatformLib/Style/Cy_Border.h"

#include <algorithm>
#include <cmath>
#include <new>

// Draws a bar series in two stages: first a list of positions, one for each visible row, then
// three walks over that list for rectangles, point shapes and labels. Widths and centres come from
// the two free functions, which hold the pure arithmetic; the value, bar end and bar foot are
// worked out once per row, so the three walks agree on them. The list lives in the painter and
// must be filled before any of the walks. A row without a value keeps its place in the list but
// draws nothing.
bool ComputeBarWidths(int32_t w, int32_t n, int32_t m, const double* spacing, int32_t itemSpacing, BarWidths& out)
{
    out = BarWidths();
    if (n <= 0 || m <= 0)
        return false;
    // With w 400, n 4 and m 2, c is 100. Without a given spacing each side takes half of one of m
    // + 1 equal shares: 100 / 3 is 33, and half of that 16.
    const int32_t c = SaturatingTrunc(double(w) / n);
    int32_t side = (c / (m + 1)) / 2;
    // A spacing of 20 gives 100 * 0.5 * 20 / 100 = 10 pixels a side; 0 or less gives no side space
    // at all, which differs from passing null.
    if (spacing)
        side = *spacing > 0 ? SaturatingTrunc(c * 0.5 * *spacing / 100) : 0;
    out.category = c;
    out.left = out.right = side;
    out.itemSpacing = itemSpacing;
    // Worked in 64 bits because itemSpacing * (m - 1) can pass the 32-bit range. A negative
    // itemSpacing adds room: c 100, sides of 10, spacing -1 and two bars leave 81, so each bar is
    // 40 wide.
    const int64_t rest = int64_t(c) - int64_t(itemSpacing) * (m - 1) - out.left - out.right;
    out.bar = int32_t(std::clamp<int64_t>(rest / m, INT32_MIN, INT32_MAX));
    return true;
}

int32_t BarCentre(const BarWidths& widths, int32_t w, int64_t n, int64_t k, int32_t o)
{
    // Taken from the full width, not from k times the truncated category, so the lost fractions do
    // not add up: w 100, n 8, k 7 gives 87, where 7 * 12 would give 84.
    const int64_t x0 = n > 0 ? int64_t(std::trunc(double(w) * double(k) / double(n))) : 0;
    // For bar 1 of category 1 with w 400, n 4, left 10, spacing -1 and bar 40: 39 + 20 + 100 + 10
    // - 1 = 168.
    const int64_t centre = (int64_t(widths.itemSpacing) + widths.bar) * o + widths.bar / 2 + x0 + widths.left - 1;
    return int32_t(std::clamp<int64_t>(centre, -kChartPixelLimit, kChartPixelLimit));
}

// A failed allocation leaves the pointer null instead of throwing; the shape and text steps test
// for that, so the bars are still drawn.
BarSeriesPainter::BarSeriesPainter(Cy_ChartSeries* series)
    : m_series(series),
      m_shapes(new (std::nothrow) PointShapePainter(series)),
      m_texts(new (std::nothrow) DataTextPainter(series))
{
}

// Defined here, where the two helper painters are complete types; the header only declares them,
// and unique_ptr needs the full type to delete.
BarSeriesPainter::~BarSeriesPainter() = default;

int BarSeriesPainter::Draw(Cy_Painter* painter, const Cy_Rect& plot, const SeriesStyleSet* styles)
{
    if (!painter || !styles || !m_series)
        return 0;
    SeriesDrawInfo info;
    if (!PrepareSeriesPass(*m_series, info))
        return 0;
    // The object has to stay in scope until the last drawing step, so it is a named local and not
    // a temporary.
    const RowStylePass pass(*m_series);
    std::vector<Position>& positions = m_positions;
    // Clearing keeps the vector's storage, so a later pass over as many rows need not allocate
    // again. If the positions cannot be computed the list stays empty and the walks below do
    // nothing.
    positions.clear();
    (void)ComputeBarPositions(plot, *styles, info, positions);
    (void)DrawBars(painter, plot, *styles, info, positions);
    (void)DrawBarShapes(painter, plot, *styles, info, positions);
    (void)DrawBarTexts(painter, plot, *styles, positions);
    EndPositionsPass(positions);
    return 1;
}

bool BarSeriesPainter::WidthsOf(const Cy_Rect& plot, const SeriesDrawInfo& info, const ItemPaintSet& paints,
                                BarWidths& out)
{
    Cy_ChartOwner* chart = m_series->GetChart();
    const auto* spacingValue = chart ? static_cast<Cy_Scalar*>(chart->GetBarSpacing()) : nullptr;
    const auto* itemValue = chart ? static_cast<Cy_Scalar*>(chart->GetBarItemSpacing()) : nullptr;
    const double spacing = spacingValue ? spacingValue->GetValue().Deref().ToDouble() : 0;
    // The default is minus the pen's width, so neighbouring bars overlap by one stroke and their
    // borders share it.
    const int32_t itemSpacing =
        itemValue ? itemValue->GetValue().Deref().ToInt32() : -paints.pens[kPaintItemText].GetWidth();
    return ComputeBarWidths(int32_t(plot.Width()), info.visibleCount, info.barSeriesCount,
                            spacingValue ? &spacing : nullptr, itemSpacing, out);
}

int BarSeriesPainter::ComputeBarPositions(const Cy_Rect& plot, const SeriesStyleSet& styles,
                                          const SeriesDrawInfo& info, std::vector<Position>& positions)
{
    // Only the categories that have a row: the others draw nothing, and a
    // view far wider than the data must not cost a step a category.
    int64_t from = 0, to = 0;
    if (!ClipToRows(info.first, info.last, info.firstDataIndex, info.lastDataIndex, from, to))
        return 1;
    const Cy_Point shift = SeriesBorderShift(styles);
    const int64_t n = info.visibleCount;
    // The widths hang on the row's stroke: without a bound or computed
    // style every row has the first one's.
    const bool vary = m_series->RowStylesVary();
    const ValuePixels pixels(plot, info.ruler);
    // The origin is the same for every row, so the foot is worked out once, outside the loop.
    const int32_t foot = cy_chart_pixel(cy_chart_value_to_pixel(plot, info.ruler, CY_CHART_PIXEL_ORIGIN, 0));
    try {
        // Reserving the whole count here keeps the later push_back calls from allocating, so this
        // is the one place where the list can run out of memory.
        positions.reserve(positions.size() + size_t(to - from + 1));
    } catch (const std::bad_alloc&) {
        return 0;
    }
    BarWidths widths;
    RowValueBlocks values(*m_series, to);
    for (int64_t i = from; i <= to; ++i) {
        // The first row is filled in either case, so widths is set before its first use. WidthsOf
        // reads just a pen width from the paint set, which is why the plot can serve as its
        // rectangle.
        if (vary || i == from) {
            ItemPaintSet paints;
            (void)m_series->FillItemPaintSet(plot, &styles, int(i), &paints);
            if (!WidthsOf(plot, info, paints, widths))
                return 1;
        }
        // The category counts from info.first, not from the first row that exists: with a view
        // starting at -2, row 0 lands in category 2.
        const int32_t x = BarCentre(widths, int32_t(plot.Width()), n, i - info.first, info.barOrdinal);
        double v = 0;
        const bool has = values.Get(i, v);
        const int32_t end = cy_chart_pixel(pixels(v));
        positions.push_back(
            {i, Cy_Point(x - shift.x, end - shift.y), Cy_Point(x - shift.x, foot - shift.y), widths, v, has});
    }
    return 1;
}

int BarSeriesPainter::DrawBars(Cy_Painter* painter, const Cy_Rect& plot, const SeriesStyleSet& styles,
                               const SeriesDrawInfo& info, const std::vector<Position>& positions)
{
    Cy_ChartOwner* chart = m_series->GetChart();
    const int32_t gradationType = chart ? chart->GetBarGradationType() : 0;
    for (const Position& at : positions) {
        if (!at.has)
            continue;
        const BarWidths& widths = at.widths;
        const int32_t h = widths.bar / 2;
        // Pixel rows grow downwards: 1 is a bar hanging below its foot, 2 one rising above it, 0
        // one without height.
        const int direction = at.foot.y < at.end.y ? 1 : at.end.y < at.foot.y ? 2 : 0;
        const Cy_Rect bar(Cy_Point(at.foot.x - h, at.foot.y), Cy_Point(at.end.x + h, at.end.y));
        const int64_t c = widths.category, k = at.row - info.first;
        const auto narrow = [](int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
        // The rectangle the brush is laid out over, apart from the bar being filled. Type 1 spans
        // the data rows, type 2 the bar's own category, anything else the bar. With c 100, first 2
        // and lastDataIndex 9, type 1 runs from -200 to 700; for k 1, type 2 runs from 100 to 200.
        Cy_Rect gradient = bar;
        if (gradationType == 1)
            gradient = Cy_Rect(Cy_Point(narrow(-int64_t(info.first) * c), plot.top),
                               Cy_Point(narrow((int64_t(info.lastDataIndex) - info.first) * c), plot.bottom));
        else if (gradationType == 2)
            gradient = Cy_Rect(Cy_Point(narrow(c * k), plot.top), Cy_Point(narrow(c * (k + 1)), plot.bottom));
        ItemPaintSet paints;
        (void)m_series->FillItemPaintSet(gradient, &styles, int(at.row), &paints);
        DrawBarRect(painter, m_series->IsItemSelected(int(at.row)), paints, bar, direction);
    }
    return 1;
}

void BarSeriesPainter::DrawBarRect(Cy_Painter* painter, bool selected, ItemPaintSet& paints, Cy_Rect rect,
                                   int direction)
{
    Cy_ChartOwner* chart = m_series->GetChart();
    // The board's y origin line lies over the bars' feet: a bar keeps
    // clear of it and leaves out the border side along it.
    const int32_t g = chart ? std::max(0, chart->GetBoardOriginLineWidth(1)) : 0;
    if (g > 0) {
        if (direction == 1)
            rect.top += (1 + g) / 2;
        else
            rect.bottom -= g / 2 + 1;
    }
    const int slot = selected ? kPaintSelectItem : kPaintItem;
    Cy_Pen pen = paints.pens[slot];
    cy_chart_opaque_item_pen(pen);
    (void)cy_chart_fill_rect_inclusive(painter, paints.brushes[slot], rect);
    // A bar without height keeps its fill but gets no border.
    if (direction == 0)
        return;
    const int32_t p = pen.GetWidth();
    Cy_ObjectPtrT<Cy_Border> border;
    if (direction == 1)
        (void)cy_chart_make_border(border, g ? 0 : p, p, p, p, pen.GetColor());
    else
        (void)cy_chart_make_border(border, p, p, g ? 0 : p, p, pen.GetColor());
    // The fill counts its right and bottom edges as inside the bar, so the border's rectangle is
    // one pixel larger to enclose the same pixels.
    if (border)
        (void)m_series->DrawBorder(painter, Cy_Rect(rect.left, rect.top, rect.right + 1, rect.bottom + 1),
                                   border.Get(), nullptr);
}

int BarSeriesPainter::DrawBarShapes(Cy_Painter* painter, const Cy_Rect& plot, const SeriesStyleSet& styles,
                                    const SeriesDrawInfo& info, const std::vector<Position>& positions)
{
    if (!m_shapes)
        return 1;
    m_shapes->BeginMarkers(plot, &styles, positions.size());
    for (const Position& at : positions)
        if (at.has)
            m_shapes->Marker(painter, info.seriesIndex, at.row, at.value, at.end);
    return 1;
}

int BarSeriesPainter::DrawBarTexts(Cy_Painter* painter, const Cy_Rect&, const SeriesStyleSet& styles,
                                   const std::vector<Position>& positions)
{
    if (!m_texts || !DataTextCanDraw(styles))
        return 1;
    for (const Position& at : positions) {
        if (!at.has)
            continue;
        const double v = at.value;
        const Cy_XString text = IntegerLabel(v);
        // The label's item point is halfway up the bar: an end at 40 and a foot at 200 give 120.
        // The sum is taken in 64 bits so that two large coordinates cannot overflow.
        const Cy_Point item(at.foot.x, int32_t((int64_t(at.end.y) + at.foot.y) / 2));
        (void)m_texts->Draw(painter, m_series->IsItemSelected(int(at.row)), &styles, &NoItemPaints(), text, item,
                            at.foot, at.end);
    }
    return 1;
}
