// The pie painter (PieSeriesPainter.h).
#include "lumplot/Series/PieSeriesPainter.h"

#include "lumplot/Module/Cy_ChartOwner.h"
#include "lumplot/Paint/ChartPointShapes.h"
#include "lumplot/Paint/Cy_ChartDebug.h"
#include "lumplot/Paint/Cy_ChartToolkit.h"
#include "lumplot/Series/Cy_ChartSeries.h"
#include "lumplot/Series/Cy_ChartSeriesSet.h"
#include "lumplot/Series/DataTextPainter.h"
#include "lumplot/Series/ItemPaintSet.h"
#include "lumplot/Series/PointShapePainter.h"
#include "lumplot/Series/SeriesPainterKit.h"
#include "lumplot/Series/SeriesStyleSet.h"

#include "lumpaint/PlatformLib/Geometry/Cy_PainterPath.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Transform.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"

#include <algorithm>
#include <cmath>
#include <new>

// The running angle stays a double and only the stored borders are truncated, so rounding does not
// add up and neighbours share a border. Values 1, 2 and 4 of total 7 with startAngle 0 give 0 to
// 51, 51 to 154 and 154 to 360.
std::vector<PieAngles> ComputePieAngles(const std::vector<double>& values, double total, int32_t startAngle)
{
    std::vector<PieAngles> angles;
    angles.reserve(values.size());
    double a = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        // With a total of 0 each value itself serves as the share, which avoids the division.
        // Values that are all 0 then give empty slices, except the last, which takes the full
        // turn.
        const double f = total != 0 ? values[i] / total : values[i];
        const double sweep = f * 360;
        const int32_t start = SaturatingTrunc(a);
        // The last end is fixed at 360 rather than summed, so truncation cannot leave a gap of a
        // degree.
        const int32_t end = i + 1 == values.size() ? 360 : SaturatingTrunc(a + sweep);
        angles.push_back({SaturatingTrunc(double(start) + startAngle), SaturatingTrunc(double(end) + startAngle)});
        a += sweep;
    }
    return angles;
}

int32_t PieSweep(const PieAngles& angles)
{
    // The difference is taken in 64 bits, as saturated angles can lie further apart than int32
    // holds. A slice from 0 to 720 is held to 360.
    return int32_t(std::clamp<int64_t>(int64_t(angles.end) - angles.start, -360, 360));
}

Cy_Point cy_chart_polar_offset(int32_t radius, int32_t angle)
{
    // Turning back by 90 makes angle 0 point up, and the second step lifts a negative remainder
    // into the table's 0 to 359: angle 45 gives -45 and so entry 315.
    const int32_t a = int32_t(((int64_t(angle) - 90) % 360 + 360) % 360);
    return Cy_Point(SaturatingTrunc(radius * _Cy_Cos[a]), SaturatingTrunc(radius * _Cy_Sin[a]));
}

Cy_Point cy_chart_pie_label_point(const Cy_Rect& slice, int32_t start, int32_t sweep)
{
    Cy_PointF m;
    (void)Cy_Painter::GetMidPointArc(slice, start, sweep, m);
    const int32_t cx = int32_t((int64_t(slice.left) + slice.right) >> 1);
    const int32_t cy = int32_t((int64_t(slice.top) + slice.bottom) >> 1);
    // Truncates the sum first and halves it as an integer: a centre of 50 and an arc point of 85.7
    // give 135, then 67.
    return Cy_Point(SaturatingTrunc(cx + m.x) / 2, SaturatingTrunc(cy + m.y) / 2);
}

PieSeriesPainter::PieSeriesPainter(Cy_ChartSeries* series)
    : m_series(series),
      m_texts(new (std::nothrow) DataTextPainter(series)),
      m_shapes(new (std::nothrow) PointShapePainter(series))
{
}

PieSeriesPainter::~PieSeriesPainter() = default;

Cy_Rect PieSeriesPainter::SliceRect(const Cy_Rect& base, int row, bool selected, int32_t start, int32_t sweep)
{
    if (!selected)
        return base;
    // Half the sweep added to the start is the bisector, in whole degrees: start 30 and sweep 45
    // give 52. Both corners move by the same offset, so a pulled slice keeps its size.
    const Cy_Point d = cy_chart_polar_offset(m_series->GetItemSelectIndent(row), start + sweep / 2);
    return Cy_Rect(Cy_Point(base.left + d.x, base.top + d.y), Cy_Point(base.right + d.x, base.bottom + d.y));
}

void PieSeriesPainter::DrawPieSlice(Cy_Painter* painter, bool selected, const SeriesStyleSet& styles,
                                    const Cy_Rect& plot, const Cy_Rect& rect, int row, int32_t start, int32_t sweep)
{
    // Filled for each row, but with the whole plot as the rectangle, so a gradient is laid over
    // the pie and not over the single slice.
    ItemPaintSet paints;
    (void)m_series->FillItemPaintSet(plot, &styles, row, &paints);
    const int slot = selected ? kPaintSelectItem : kPaintItem;
    Cy_ObjectPtrT<Cy_PainterPath> wedge(new Cy_PainterPath());
    if (!wedge)
        return;
    wedge->AddArc(rect, start, sweep);
    // The centre added after the arc turns the arc into a wedge.
    wedge->AddPoint(int((int64_t(rect.left) + rect.right) >> 1), int((int64_t(rect.top) + rect.bottom) >> 1));
    // A copy, because the next call changes the pen.
    Cy_Pen pen = paints.pens[slot];
    cy_chart_opaque_item_pen(pen);
    // Filled before the outline is drawn, so the fill does not cover the inner half of the line.
    painter->FillPath(paints.brushes[slot], *wedge);
    painter->DrawPath(pen, *wedge, 1);
}

int PieSeriesPainter::Draw(Cy_Painter* painter, const Cy_Rect& plot, const SeriesStyleSet* styles)
{
    if (!painter || !styles || !m_series)
        return 0;
    SeriesDrawInfo info;
    if (!PrepareSeriesPass(*m_series, info))
        return 0;
    const RowStylePass pass(*m_series);
    Cy_ChartOwner* chart = m_series->GetChart();
    Cy_ChartSeriesSet* set = chart ? chart->GetSeriesSet() : nullptr;
    // A negative count is raised to 0 before the cast, which would otherwise ask for a huge
    // vector. The values start at 0, the share a row without a value is meant to have.
    std::vector<double> values(size_t(std::max(0, info.dataCount)));
    RowValueBlocks rows(*m_series, int64_t(values.size()) - 1);
    for (size_t i = 0; i < values.size(); ++i)
        (void)rows.Get(int64_t(i), values[i]);
    const int32_t startAngle = styles->startangle ? styles->startangle->GetValue().Deref().ToInt32() : 0;
    // Without a series set the total is 0, and ComputePieAngles then uses the values themselves as
    // shares.
    const std::vector<PieAngles> angles =
        ComputePieAngles(values, set ? set->GetSeriesSum(info.seriesIndex) : 0, startAngle);

    const int32_t e = m_series->GetMaxSelectIndent(info.seriesCount);
    const Cy_Rect base(Cy_Point(e, e), Cy_Point(plot.right - e, plot.bottom - e));
    // All slices come before the first label, so a later slice cannot cover the label of an
    // earlier one.
    for (size_t i = 0; i < angles.size(); ++i) {
        const bool selected = m_series->IsItemSelected(int(i));
        const int32_t sweep = PieSweep(angles[i]);
        DrawPieSlice(painter, selected, *styles, plot, SliceRect(base, int(i), selected, angles[i].start, sweep),
                     int(i), angles[i].start, sweep);
    }
    // The slices are already drawn, so the result is 1 even without a label painter.
    if (!m_texts)
        return 1;
    for (size_t i = 0; i < angles.size(); ++i) {
        const bool selected = m_series->IsItemSelected(int(i));
        const int32_t sweep = PieSweep(angles[i]);
        // Worked out from the same inputs as in the first loop, so the label moves along with a
        // pulled slice.
        const Cy_Rect slice = SliceRect(base, int(i), selected, angles[i].start, sweep);
        const Cy_Point anchor = cy_chart_pie_label_point(slice, angles[i].start, sweep);
        // The label shows the row's value with one decimal, not its share of the sum: 12.34
        // becomes 12.3.
        Cy_XString text;
        (void)text.Format("%3.1f", values[i]);
        (void)m_texts->Draw(painter, selected, styles, &NoItemPaints(), text, anchor, anchor, anchor);
        (void)cy_chart_debug_marker(cy_chart_debug_flag(*m_series), painter, anchor, 2, 6);
    }
    return 1;
}
