// The point-shape painter (PointShapePainter.h).
#include "lumplot/Paint/PointShapePainter.h"

#include "lumplot/Chart/Cy_Chart.h"
#include "lumplot/Hit/ChartHitState.h"
#include "lumplot/Paint/ChartPointShapes.h"
#include "lumplot/Paint/ItemPaintSet.h"
#include "lumplot/Paint/SeriesPainterKit.h"
#include "lumplot/Paint/SeriesStyleSet.h"
#include "lumplot/Series/Cy_ChartSeries.h"

#include <charconv>
#include <cstring>

namespace {

// The value as "%6.2f" prints it, without the formatter's cost: once a
// marker a repaint.
Cy_XString ValueText(double value)
{
    // Large enough for any finite double: the longest, the most negative one, takes a sign, 309
    // digits, the point and two decimals, 313 characters. The Format branch is there should the
    // conversion still report an error.
    char digits[400];
    const std::to_chars_result r =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 2);
    if (r.ec != std::errc()) {
        Cy_XString text;
        (void)text.Format("%6.2f", value);
        return text;
    }
    const size_t length = size_t(r.ptr - digits);
    char padded[408];
    // "%6.2f" fills up to six characters with blanks on the left: 3.14159 becomes "3.14" and gets
    // two blanks, while 1234.5 becomes "1234.50" and gets none.
    const size_t pad = length < 6 ? 6 - length : 0;
    std::memset(padded, ' ', pad);
    std::memcpy(padded + pad, digits, length);
    padded[pad + length] = 0;
    return Cy_XString(padded);
}

}  // namespace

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
        // A copy, since the paint set is const and serves other markers as well; the cap and join
        // below change only this marker's pen.
        Cy_Pen pen = paints->pens[slot];
        (void)pen.SetCap(vg_line_cap_e(SeriesEnumValue(styles->pointstrokecap.Get(), 0)));
        (void)pen.SetJoin(vg_line_join_e(SeriesEnumValue(styles->pointstrokejoin.Get(), 2)));
        (void)cy_chart_draw_point_shape(painter, shape, pen, paints->brushes[slot], point, r);
    }

    // Without a series or chart there is no hit table to register with, but the figure is already
    // drawn, so the answer is still 1.
    Cy_Chart* chart = m_series ? m_series->GetChart() : nullptr;
    if (!chart)
        return 1;
    const Cy_XString text = ValueText(value);
    // Ten pixels to each side of the point, whatever the point size, so a small or undrawn marker
    // is as easy to hit as a large one.
    const Cy_Rect marker(Cy_Point(point.x - 10, point.y - 10), Cy_Point(point.x + 10, point.y + 10));
    (void)RegisterHitItem(chart->GetHitState(), MakePointShapeHitItem(&text, seriesIndex, dataIndex, &marker));
    return 1;
}
