// The line painter (LineSeriesPainter.h).
#include "lumplot/Series/LineSeriesPainter.h"

#include "lumplot/Module/Cy_ChartOwner.h"
#include "lumplot/Paint/Cy_ChartToolkit.h"
#include "lumplot/Series/Cy_ChartSeries.h"
#include "lumplot/Series/DataTextPainter.h"
#include "lumplot/Series/ItemPaintSet.h"
#include "lumplot/Series/PointShapePainter.h"
#include "lumplot/Series/SeriesPainterKit.h"
#include "lumplot/Series/SeriesStyleSet.h"

#include "lumpaint/PlatformLib/Geometry/Cy_PainterPath.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"

#include <algorithm>
#include <new>

namespace {

// lineextendorigin
enum : int32_t { kExtendNone = 0, kExtendStart = 1, kExtendEnd = 2, kExtendBoth = 3 };

}  // namespace

namespace {

double CategoryWidth(int32_t w, int64_t n)
{
    return n != 0 ? double(w) / double(n) : double(w);
}

// The middle of category j, counted from 1. With w 300 and n 3, cw is 100: j 1 gives 50 and j 3
// gives 250, while the extra positions 0 and 4 fall at -50 and 350.
int32_t PositionX(int64_t j, double cw)
{
    return cy_chart_pixel(double(j) * cw - cw * 0.5);
}

}  // namespace

// Uses the same arithmetic as the drawn positions, so both agree on a column, apart from the
// border shift, which only ComputeLinePositions applies.
int32_t LinePositionX(int64_t j, int32_t w, int64_t n)
{
    return PositionX(j, CategoryWidth(w, n));
}

// The helpers are allocated without throwing. Either may stay null, and the methods that use them
// then skip the labels or shapes while the line is still drawn.
LineSeriesPainter::LineSeriesPainter(Cy_ChartSeries* series)
    : m_series(series),
      m_texts(new (std::nothrow) DataTextPainter(series)),
      m_shapes(new (std::nothrow) PointShapePainter(series))
{
}

// Defined here, where the two helper types are complete, as unique_ptr needs to delete them.
LineSeriesPainter::~LineSeriesPainter() = default;

int LineSeriesPainter::Draw(Cy_Painter* painter, const Cy_Rect& plot, const SeriesStyleSet* styles)
{
    if (!painter || !styles || !m_series)
        return 0;
    SeriesDrawInfo info;
    if (!PrepareSeriesPass(*m_series, info))
        return 0;
    // Must stay a named local: it has to last until Draw returns, and a temporary would end with
    // this statement.
    const RowStylePass pass(*m_series);
    std::vector<Position>& positions = m_positions;
    // Clearing drops the last pass's positions but keeps the vector's storage for this one.
    positions.clear();
    (void)ComputeLinePositions(plot, *styles, info, positions);
    (void)StrokeLine(painter, plot, *styles, positions);
    (void)DrawLineShapes(painter, plot, *styles, info, positions);
    (void)DrawLineTexts(painter, plot, *styles, positions);
    EndPositionsPass(positions);
    return 1;
}

int LineSeriesPainter::ComputeLinePositions(const Cy_Rect& plot, const SeriesStyleSet& styles,
                                            const SeriesDrawInfo& info, std::vector<Position>& positions)
{
    int64_t from = 0, to = 0;
    // Both ranges are widened by one before they are cut to each other, in 64 bits so that the
    // step cannot overflow. With categories 0 to 4 visible and rows 0 to 2, positions -1 to 3
    // remain, and -1 and 3 are the neighbours without data.
    if (!ClipToRows(int64_t(info.first) - 1, int64_t(info.last) + 1, int64_t(info.firstDataIndex) - 1,
                    int64_t(info.lastDataIndex) + 1, from, to))
        return 1;
    const Cy_Point shift = SeriesBorderShift(styles);
    const double cw = CategoryWidth(int32_t(plot.Width()), info.visibleCount);
    const ValuePixels pixels(plot, info.ruler);
    // The rows are known: the room for all of them at once.
    try {
        positions.reserve(positions.size() + size_t(to - from + 1));
    } catch (const std::bad_alloc&) {
        // Nothing has been added yet, so the caller goes on with an empty list and draws no line,
        // shapes or labels.
        return 0;
    }
    // The values first, then the pixels in a loop of arithmetic alone,
    // whose rows the processor overlaps.
    const size_t start = positions.size();
    // The block reader is bounded by the last data row, and the inRows test below keeps the two
    // neighbours from being asked of it.
    RowValueBlocks values(*m_series, info.lastDataIndex);
    for (int64_t i = from; i <= to; ++i) {
        double v = 0;
        const bool inRows = i >= info.firstDataIndex && i <= info.lastDataIndex;
        const bool has = inRows && values.Get(i, v);
        // A neighbour outside the rows keeps v at 0, which the loop below turns into the pixel row
        // an extension runs to.
        positions.push_back({Cy_Point(), !inRows ? 0 : has ? 1 : -1, i, v});
    }
    // Makes the position number relative to the visible part: the first visible row gets j 1, the
    // one before it j 0.
    const int64_t first = int64_t(info.first) - 1;
    // Starts at the first position added by this call, so entries already in the vector are not
    // shifted a second time.
    for (size_t k = start; k < positions.size(); ++k) {
        Position& p = positions[k];
        p.at = Cy_Point(PositionX(p.row - first, cw) - shift.x, cy_chart_pixel(pixels(p.value)) - shift.y);
    }
    return 1;
}

int LineSeriesPainter::StrokeLine(Cy_Painter* painter, const Cy_Rect& plot, const SeriesStyleSet& styles,
                                  const std::vector<Position>& positions)
{
    Cy_Pen pen;
    {
        // The paint set is needed only for its pen, which is copied out before the set goes. One
        // pen, taken from row 0 and chosen by the selection of the whole series, serves the entire
        // line.
        ItemPaintSet paints;
        (void)m_series->FillItemPaintSet(plot, &styles, 0, &paints);
        pen = paints.pens[m_series->IsSelected() ? kPaintSelectItem : kPaintItem];
    }
    (void)pen.SetCap(vg_line_cap_e(SeriesEnumValue(styles.strokecap.Get(), 0)));
    (void)pen.SetJoin(vg_line_join_e(SeriesEnumValue(styles.strokejoin.Get(), 2)));
    Cy_ChartOwner* chart = m_series->GetChart();
    const int32_t extend = chart ? chart->GetLineExtendOrigin() : kExtendNone;
    // The painter reads a path while it draws and keeps nothing of it: one
    // path serves every run of the line. Room for what is left of the line
    // is made when a run starts, so a long run never moves its points. Kept
    // from pass to pass, the block cost a repaint that registers every item
    // again more than it saved the next.
    Cy_ObjectPtrT<Cy_PainterPath> held(new Cy_PainterPath());
    if (!held)
        return 0;
    Cy_PainterPath& path = *held;
    // Ends a run: draws what has gathered and empties the path for the next. With an empty path it
    // does nothing, so missing values in a row are harmless.
    const auto stroke = [&] {
        if (path.GetCount() > 0) {
            painter->DrawPath(pen, path, 0);
            path.Clear();
        }
    };
    for (auto p = positions.begin(); p != positions.end(); ++p) {
        bool add = p->flag == 1;
        // With rows counted from 0, a negative row is the neighbour before the data and the other
        // one lies after it. A neighbour that is not added does not break the line either, as it
        // stands at an end.
        if (p->flag == 0)
            add = extend == kExtendBoth || (extend == kExtendStart && p->row < 0) ||
                  (extend == kExtendEnd && p->row >= 0);
        // With kExtendEnd, flags 0, 1, 1, -1, 1, 0 give two runs: the two values before the gap,
        // then the last value joined to the neighbour after it.
        if (p->flag == -1) {
            stroke();
        } else if (add) {
            if (path.GetCount() == 0)
                (void)path.Reserve(int(std::min<ptrdiff_t>(positions.end() - p, INT32_MAX)));
            path.AddPoint(p->at);
        }
    }
    // The last run has no missing value after it to end it.
    stroke();
    return 1;
}

int LineSeriesPainter::DrawLineShapes(Cy_Painter* painter, const Cy_Rect& plot, const SeriesStyleSet& styles,
                                      const SeriesDrawInfo& info, const std::vector<Position>& positions)
{
    if (!m_shapes)
        return 1;
    const auto valued = [](const Position& p) { return p.flag == 1; };
    // The count must use the same test as the loop below, so that the number announced matches the
    // markers that follow.
    m_shapes->BeginMarkers(plot, &styles, size_t(std::count_if(positions.begin(), positions.end(), valued)));
    for (const Position& p : positions)
        if (valued(p))
            m_shapes->Marker(painter, info.seriesIndex, p.row, p.value, p.at);
    return 1;
}

int LineSeriesPainter::DrawLineTexts(Cy_Painter* painter, const Cy_Rect&, const SeriesStyleSet& styles,
                                     const std::vector<Position>& positions)
{
    // Asked once before the loop, which spares formatting a label for each row when no style could
    // show it.
    if (!m_texts || !DataTextCanDraw(styles))
        return 1;
    for (const Position& p : positions) {
        // Gaps and extension points get no label. All three points passed below are the same, so
        // datatextlocation has no effect on a line series.
        if (p.flag != 1)
            continue;
        (void)m_texts->Draw(painter, m_series->IsItemSelected(int(p.row)), &styles, &NoItemPaints(),
                            IntegerLabel(p.value), p.at, p.at, p.at);
    }
    return 1;
}
