// The series painters' shared steps (SeriesPainterKit.h).
#include "lumplot/Series/SeriesPainterKit.h"

#include "lumplot/Module/Cy_ChartOwner.h"
#include "lumplot/Paint/Cy_ChartToolkit.h"
#include "lumplot/Series/Cy_ChartSeries.h"
#include "lumplot/Series/Cy_ChartSeriesSet.h"
#include "lumplot/Series/ItemPaintSet.h"
#include "lumplot/Series/SeriesStyleSet.h"

#include <algorithm>
#include <cmath>
#include <string>

int PrepareSeriesPass(Cy_ChartSeries& series, SeriesDrawInfo& info)
{
    Cy_ChartOwner* chart = series.GetChart();
    if (!chart)
        return 0;
    if (series.GetSeriesIndex() == 0)
        if (Cy_ChartSeriesSet* set = chart->GetSeriesSet())
            (void)set->ComputeViewRange();
    // Starting from a fresh struct keeps the previous pass's numbers out: the results of the three
    // calls below are ignored, so a field they leave unset reads as its default.
    info = SeriesDrawInfo();
    (void)series.GetSeriesOrdinals(&info);
    (void)series.GetValueRuler(&info.ruler);
    (void)series.GetDataRange(&info);
    return 1;
}

RowStylePass::RowStylePass(Cy_ChartSeries& series) : m_series(series)
{
    m_series.BeginRowStylePass();
}

RowStylePass::~RowStylePass()
{
    // Runs on every way out of the painter's scope, early returns included, so each begin is
    // paired with an end.
    m_series.EndRowStylePass();
}

void RowValueBlocks::Fill(int64_t row)
{
    m_first = row;
    // With m_last 1000, row 900 gives 101 rows and row 1001 gives 0, raised to 1 so that Get
    // always has an entry to read.
    m_count = int(std::clamp<int64_t>(m_last - row + 1, 1, kBlock));
    // Rows beyond the int range have no value (no dataset holds them).
    if (row < INT32_MIN || row > INT32_MAX) {
        std::fill_n(m_values, m_count, 0.0);
        std::fill_n(m_has, m_count, uint8_t(0));
        return;
    }
    // Keeps row + k within int: a block starting at INT32_MAX holds one row.
    m_count = int(std::min<int64_t>(m_count, int64_t(INT32_MAX) - row + 1));
    m_series.GetItemValues(int(row), m_count, m_values, m_has);
    // A value that is not finite (a text or an expression gave it) has no
    // place on any axis: the painters treat it as no value.
    for (int k = 0; k < m_count; ++k)
        if (!std::isfinite(m_values[k])) {
            m_values[k] = 0;
            m_has[k] = 0;
        }
}

Cy_Point SeriesBorderShift(const SeriesStyleSet& styles)
{
    return Cy_Point(cy_chart_border_width(styles.border.Get(), 3), cy_chart_border_width(styles.border.Get(), 0));
}

bool ClipToRows(int64_t lowest, int64_t highest, int64_t firstRow, int64_t lastRow, int64_t& from, int64_t& to)
{
    // Rows 5 to 9 against positions 0 to 3 give from 5 and to 3, hence false.
    from = std::max(lowest, firstRow);
    to = std::min(highest, lastRow);
    return from <= to;
}

int32_t SaturatingTrunc(double value)
{
    // Tested first because clamp lets NaN through and converting it to an integer is undefined.
    if (std::isnan(value))
        return 0;
    return int32_t(std::clamp(std::trunc(value), double(INT32_MIN), double(INT32_MAX)));
}

Cy_XString IntegerLabel(double value)
{
    if (std::isnan(value))
        return Cy_XString("0");
    // The bound lies just inside the int64_t range (about 9.22e18), so the cast below stays
    // defined; larger values print as the bound.
    const double whole = std::clamp(std::trunc(value), -9.2e18, 9.2e18);
    return Cy_XString(std::to_string(int64_t(whole)).c_str());
}

const ItemPaintSet& NoItemPaints()
{
    static const ItemPaintSet none;
    return none;
}
