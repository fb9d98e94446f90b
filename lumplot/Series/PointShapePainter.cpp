// The point-shape painter (PointShapePainter.h).
#include "lumplot/Series/PointShapePainter.h"

#include "lumplot/Hit/ChartHitState.h"
#include "lumplot/Module/Cy_ChartOwner.h"
#include "lumplot/Paint/ChartPointShapes.h"
#include "lumplot/Series/Cy_ChartSeries.h"
#include "lumplot/Series/ItemPaintSet.h"
#include "lumplot/Series/SeriesPainterKit.h"
#include "lumplot/Series/SeriesStyleSet.h"

#include <algorithm>

int PointShapePainter::Draw(Cy_Painter* painter, int32_t seriesIndex, int32_t dataIndex, double value,
                            const SeriesStyleSet* styles, const ItemPaintSet* paints, const Cy_Point& point,
                            int32_t shape, bool selected)
{
    if (!painter || !styles || !paints)
        return 0;
    // Most markers of a long series draw no figure: they must not pay for
    // a pen of their own.
    if (DrawsFigure(shape)) {
        const int32_t r =
            cy_chart_point_half_size(selected ? styles->selectpointsize.Get() : styles->pointsize.Get());
        const int slot = selected ? kPaintSelectPoint : kPaintPoint;
        Cy_Pen pen = paints->pens[slot];
        (void)pen.SetCap(vg_line_cap_e(SeriesEnumValue(styles->pointstrokecap.Get(), 0)));
        (void)pen.SetJoin(vg_line_join_e(SeriesEnumValue(styles->pointstrokejoin.Get(), 2)));
        (void)cy_chart_draw_point_shape(painter, shape, pen, paints->brushes[slot], point, r);
    }

    RegisterItem(seriesIndex, dataIndex, value, point);
    return 1;
}

void PointShapePainter::RegisterItem(int32_t seriesIndex, int32_t dataIndex, double value, const Cy_Point& point)
{
    Cy_ChartOwner* chart = m_series ? m_series->GetChart() : nullptr;
    if (!chart)
        return;
    // The item's text, the value printed, is made only when asked for. The
    // painters hold their points to the pixel limit; a point from anywhere
    // else still gives a box within 32 bits.
    const auto held = [](int32_t v, int32_t d) {
        return int32_t(std::clamp<int64_t>(int64_t(v) + d, INT32_MIN, INT32_MAX));
    };
    const Cy_Rect marker(Cy_Point(held(point.x, -10), held(point.y, -10)),
                         Cy_Point(held(point.x, 10), held(point.y, 10)));
    ChartHitState& hits = chart->GetHitState();
    if (hits.table)
        (void)hits.table->RegisterMarker(value, seriesIndex, dataIndex, marker);
    else
        (void)RegisterMarkerHitItem(hits, value, seriesIndex, dataIndex, marker);
}

void PointShapePainter::BeginMarkers(const Cy_Rect& plot, const SeriesStyleSet* styles, size_t count)
{
    m_plot = plot;
    m_styles = styles;
    m_filled = m_shapeKnown = false;
    m_shape = 0;
    m_stylesVary = m_series && m_series->RowStylesVary();
    m_shapeVaries = m_series && m_series->PointShapeVaries();
    if (Cy_ChartOwner* chart = m_series ? m_series->GetChart() : nullptr)
        (void)ReserveHitItems(chart->GetHitState(), count);
}

void PointShapePainter::Marker(Cy_Painter* painter, int32_t seriesIndex, int64_t row, double value,
                               const Cy_Point& point)
{
    if (!m_series)
        return;
    if (m_shapeVaries || !m_shapeKnown) {
        m_shape = m_series->ResolveItemPointShape(int(row));
        m_shapeKnown = true;
    }
    // A marker that draws no figure only registers its item: it needs no
    // pens or brushes.
    if (!DrawsFigure(m_shape)) {
        RegisterItem(seriesIndex, int32_t(row), value, point);
        return;
    }
    if (m_stylesVary || !m_filled) {
        (void)m_series->FillItemPaintSet(m_plot, m_styles, int(row), &m_paints);
        m_filled = true;
    }
    (void)Draw(painter, seriesIndex, int32_t(row), value, m_styles, &m_paints, point, m_shape,
               m_series->IsItemSelected(int(row)));
}
