// How an axis measures itself for the chart layout and draws itself. An
// axis is three bands across its thickness: the axis band (its line,
// touching the board), the label band (ticks and labels) and the title
// band; the y axis has them in the opposite order. Measuring leaves where
// each band starts in the chart's layout record, and drawing reads them
// back, so an axis draws with the bands of the last layout.
#include "lumplot/Parts/Cy_ChartAxis.h"

#include "lumplot/Module/Cy_ChartOwner.h"
#include "lumplot/Paint/ChartLayoutRecord.h"
#include "lumplot/Paint/Cy_ChartToolkit.h"
#include "lumplot/Parts/Cy_ChartAxisStyles.h"
#include "lumplot/Scale/AxisRuler.h"
#include "lumplot/Scale/AxisScale.h"

#include "lumpaint/PlatformLib/GraphicValue/Cy_Brush.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"

#include <algorithm>

namespace {

// The pen style of a two-colour line.
constexpr int kDoubleLine = 10;

// An unset style value counts as 0, so it adds nothing to the sums and maxima that size the bands.
// Where unset has to differ from 0, the caller tests the pointer itself, as DrawValueTick does.
int32_t IntOf(const Cy_ObjectPtrT<Cy_Scalar>& scalar)
{
    return scalar ? scalar->GetValue().Deref().ToInt32() : 0;
}

// A missing font or a failed measurement gives 0, so such a label claims no room in the label
// band.
int32_t TextWidth(const Cy_Font* font, const Cy_BoxValue* padding, const Cy_XString& text)
{
    Cy_Rect measured;
    return font && cy_chart_measure_text(padding, font, text, 0, measured) ? measured.Width() : 0;
}

// A tick or line: two lines, the second moved by the line's offset, for a
// two-colour line type.
void DrawTickLine(Cy_Painter& painter, const Cy_LineType* line, Cy_Point from, Cy_Point to, bool alongX)
{
    // alongX gives the direction in which the second line is moved: true for the upright ticks of
    // the category axis, false for the level ticks of the value axes. With an offset of 2 and
    // alongX false, a tick from (59, 40) to (54, 40) gets its second line from (59, 42) to (54,
    // 42).
    Cy_Pen pen;
    (void)cy_chart_pen_from_line(line, pen);
    if (line && pen.GetStyle() == kDoubleLine) {
        Cy_Pen first, second;
        int32_t offset = 0;
        (void)cy_chart_double_line_pens(line, first, second, &offset);
        painter.DrawLine(first, from, to);
        const Cy_Point shift(alongX ? offset : 0, alongX ? 0 : offset);
        painter.DrawLine(second, Cy_Point(from.x + shift.x, from.y + shift.y), Cy_Point(to.x + shift.x, to.y + shift.y));
        return;
    }
    painter.DrawLine(pen, from, to);
}

// A line that yields no pen has width 0, so the axis bands, which grow by half this width, then
// keep their plain length.
int32_t LineWidth(const Cy_LineType* line)
{
    Cy_Pen pen;
    return cy_chart_pen_from_line(line, pen) ? pen.GetWidth() : 0;
}

}  // namespace

Cy_ChartAxis::AxisBands Cy_ChartAxis::LayoutBands() const
{
    AxisBands bands;
    if (!m_chart)
        return bands;
    const ChartLayoutRecord& record = m_chart->GetLayoutRecord();
    // Neighbouring bands share a boundary, since each end is exclusive. On the y axis the title
    // comes first and the axis band last: boundaries 0, 20, 60, 70 mean title 0 to 20, labels 20
    // to 60, axis band 60 to 70. The second y axis reads the same four entries the other way
    // about, with its axis band first. The fifth entry is the widest value label, which the x axis
    // does not have.
    if (m_kind == kY) {
        const int32_t* b = record.GetYAxisBands();
        bands = {b[2], b[3], b[1], b[2], b[0], b[1], b[4]};
    } else if (m_kind == kY2) {
        const int32_t* b = record.GetY2AxisBands();
        bands = {b[0], b[1], b[1], b[2], b[2], b[3], b[4]};
    } else {
        const int32_t* b = record.GetXAxisBands();
        bands = {b[0], b[1], b[1], b[2], b[2], b[3], 0};
    }
    return bands;
}

// For a value axis the band has to hold the widest of four rows: a minor tick, a major tick with
// its label, the origin line with its label, and the mark line with its label. With a minor tick
// of 3, a major tick of 5 beside labels of 30, an origin line of 10 with a text of 40 and no mark,
// the band is max(3, 35, 50) = 50. The x axis ignores widestLabel and measures its category texts
// instead.
int32_t Cy_ChartAxis::AxisLabelBand(const AxisStyleSet& styles, int32_t widestLabel)
{
    if (m_kind != kY && m_kind != kY2)
        return MeasureCategoryLabelHeight(styles);
    int32_t band = std::max(IntOf(styles.rulerminorsize), IntOf(styles.rulermajorsize) + widestLabel);
    band = std::max(band, IntOf(styles.originsize) +
                              TextWidth(styles.originfont.Get(), styles.originpadding.Get(), m_originLabel));
    return std::max(band,
                    IntOf(styles.marksize) + TextWidth(styles.markfont.Get(), styles.markpadding.Get(), m_markLabel));
}

// Styles are resolved first because the scale is computed from them, and the widest label in turn
// needs the scale. The metrics stored in the layout record here are the source of the bands
// LayoutBands returns while drawing, so a change to a size below must stay in step with the
// drawing code.
int Cy_ChartAxis::MeasureAxisBox(PartBox* box, const Cy_Rect& available)
{
    if (!box || !m_chart || m_kind == kNone)
        return 0;
    AxisStyleSet styles;
    (void)ResolveAxisStyles(*this, &styles);
    AxisScale scale;
    (void)ComputeAxisScale(&scale, &styles);
    const int32_t widest = MeasureValueLabelWidth(scale, styles.labelfont.Get(), styles.labelpadding.Get());
    const int32_t band = IntOf(styles.axissize);
    const int32_t labels = AxisLabelBand(styles, widest);
    const int32_t title = MeasureAxisTitle(styles);
    ChartLayoutRecord& record = m_chart->GetLayoutRecord();
    if (m_kind == kY)
        (void)record.SetYAxisMetrics(band, labels, title, widest);
    else if (m_kind == kY2)
        (void)record.SetY2AxisMetrics(band, labels, title, widest);
    else
        (void)record.SetXAxisMetrics(band, labels, title);

    *box = PartBox();
    // Sides are numbered clockwise from the top: 0 top, 1 right, 2 bottom, 3 left.
    // MeasureAxisTitle relies on the same numbering.
    const Cy_Margin* margin = styles.margin.Get();
    box->leftMargin = cy_chart_padding_side(margin, 3);
    box->rightMargin = cy_chart_padding_side(margin, 1);
    box->topMargin = cy_chart_padding_side(margin, 0);
    box->bottomMargin = cy_chart_padding_side(margin, 2);
    const int32_t thickness = title + labels + band;
    // An axis takes the full available length along the board and its own thickness across it. A
    // title of 20, labels of 50 and an axis band of 10 make a y axis 80 wide and as high as the
    // space offered.
    if (m_kind == kX) {
        box->contentWidth = available.Width();
        box->contentHeight = thickness;
    } else {
        box->contentWidth = thickness;
        box->contentHeight = available.Height();
    }
    ReleaseAxisStyles(styles);
    return 1;
}

// A size of 0 or below counts as not given. With scrollbarsize unset, axissize 12 and a proposal
// of 17 the answer is 12; with both unset it is 17.
int32_t Cy_ChartAxis::GetAxisScrollBarSize(int32_t proposal)
{
    AxisStyleSet styles;
    (void)ResolveAxisStyles(*this, &styles);
    const int32_t bar = IntOf(styles.scrollbarsize);
    const int32_t band = IntOf(styles.axissize);
    ReleaseAxisStyles(styles);
    return bar > 0 ? bar : band > 0 ? band : proposal;
}

int32_t Cy_ChartAxis::OnDrawClient(Cy_Object* object)
{
    // The cast also gives null for a null object, so a single test covers both a missing painter
    // and an object of another class.
    auto* painter = dynamic_cast<Cy_Painter*>(object);
    if (!m_chart || !HasStatus(Created) || !painter)
        return -1;
    AxisStyleSet styles;
    (void)ResolveAxisStyles(*this, &styles);
    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_CLIENT);
    if (client.Width() <= 0 || client.Height() <= 0)
        return -1;
    Cy_Rect range;
    // The overhang is taken off both ends of the axis's length, top and bottom for a value axis,
    // left and right for the x axis. The component's own text is then placed in what remains and
    // drawn last, over the bands.
    if (m_kind == kY || m_kind == kY2) {
        AxisScale scale;
        (void)ComputeAxisScale(&scale, &styles);
        DrawValueAxis(*painter, styles, scale, client);
        range = Cy_Rect(client.left, client.top + kAxisOverhang, client.right, client.bottom - kAxisOverhang);
    } else {
        DrawCategoryAxis(*painter, styles, client);
        range = Cy_Rect(client.left + kAxisOverhang, client.top, client.right - kAxisOverhang, client.bottom);
    }
    if (!text.IsEmpty())
        (void)cy_chart_draw_text_padded(painter, styles.color ? &styles.color->GetColorref() : nullptr,
                                        styles.font.Get(), styles.align.Get(), range, styles.padding.Get(), text);
    ReleaseAxisStyles(styles);
    return 0;
}

void Cy_ChartAxis::DrawValueTick(Cy_Painter& painter, const AxisStyleSet& styles, int32_t x, int32_t row, bool major)
{
    const Cy_ObjectPtrT<Cy_Scalar>& size = major ? styles.rulermajorsize : styles.rulerminorsize;
    const Cy_LineType* line = major ? styles.rulermajorline.Get() : styles.rulerminorline.Get();
    if (!size || !line)
        return;
    // Away from the board: leftwards on the y axis, rightwards on the second.
    const int32_t length = IntOf(size);
    const int32_t end = m_kind == kY2 ? x + length : x - length;
    DrawTickLine(painter, line, Cy_Point(x, row), Cy_Point(end, row), false);
}

void Cy_ChartAxis::DrawValueAxis(Cy_Painter& painter, const AxisStyleSet& styles, const AxisScale& scale,
                                 const Cy_Rect& client)
{
    // These bands come from the last layout, while the scale was computed for this drawing pass.
    const AxisBands bands = LayoutBands();
    const int32_t height = client.Height() - 2 * kAxisOverhang;
    // This range starts at 0 and carries only a height; DrawLineLabel adds the overhang back when
    // it turns a value into a row.
    const Cy_Rect range(0, 0, 0, height);
    // Ticks start at the edge of the label band that touches the axis band. Ends are exclusive, so
    // on the y axis with labels from 20 to 60 that is column 59.
    const int32_t edge = m_kind == kY2 ? bands.labelStart : bands.labelEnd - 1;
    const Cy_Rect titleBand(bands.titleStart, kAxisOverhang, bands.titleEnd, kAxisOverhang + height);
    // The axis band reaches past the range by half a major line, so that a thick tick centred on
    // either end still meets it. A line of width 3 gives half = 1: one row more above and two more
    // below.
    const int32_t half = LineWidth(styles.rulermajorline.Get()) / 2;
    const Cy_Rect axisBand(bands.bandStart, kAxisOverhang - half, bands.bandEnd, kAxisOverhang + height + half + 1);
    // Both kinds are painted from left to right: title, labels, axis band on the y axis, and axis
    // band, labels, title on the second. Where pieces overlap, the later one stays on top.
    if (m_kind == kY2)
        DrawAxisBand(painter, styles, axisBand);
    else
        DrawAxisTitle(painter, styles, titleBand);

    const AxisTickSkips skips{!m_originLabel.IsEmpty(), !m_markLabel.IsEmpty()};
    for (const AxisTick& tick : MinorTicks(scale, height, skips))
        DrawValueTick(painter, styles, edge, tick.row, false);
    // The digits are counted once for the whole scale, so that the labels of one axis share the
    // same number format.
    const LabelDigits digits = CountLabelDigits(scale);
    for (const AxisTick& tick : MajorTicks(scale, height, skips)) {
        DrawValueTick(painter, styles, edge, tick.row, true);
        DrawValueLabel(painter, styles, edge, tick.row, FormatAxisLabel(tick.value, digits));
    }
    // The origin line goes first, then the mark line, which therefore covers it where both fall on
    // one row.
    DrawLineLabel(painter, styles, scale, range, false);
    DrawLineLabel(painter, styles, scale, range, true);

    if (m_kind == kY2)
        DrawAxisTitle(painter, styles, titleBand);
    else
        DrawAxisBand(painter, styles, axisBand);
}

void Cy_ChartAxis::DrawCategoryAxis(Cy_Painter& painter, const AxisStyleSet& styles, const Cy_Rect& client)
{
    const AxisBands bands = LayoutBands();
    const int32_t half = LineWidth(styles.rulermajorline.Get()) / 2;
    Cy_Rect axisBand(client.left + kAxisOverhang, bands.bandStart, client.right - kAxisOverhang, bands.bandEnd);
    // With the distance ruler a tick can stand on the very end of the axis, so the band grows by
    // half the line's width, plus one column on the right because the right end is exclusive.
    if (m_rulerBaseType == CY_CHART_RULER_DISTANCE) {
        axisBand.left -= half;
        axisBand.right += half + 1;
    }
    DrawAxisBand(painter, styles, axisBand);

    // An unset major size is 0 here, and the labels then start directly at the end of the axis
    // band. The label cell begins where the tick stops, matching MeasureCategoryLabelHeight, which
    // adds the tick length to the text height.
    const int32_t tickLength = IntOf(styles.rulermajorsize);
    for (const CategoryTick& tick : GetCategoryTicks(client.Width())) {
        DrawTickLine(painter, styles.rulermajorline.Get(), Cy_Point(tick.column, bands.bandEnd),
                     Cy_Point(tick.column, bands.bandEnd + tickLength), true);
        DrawCategoryLabel(painter, styles, tick, bands.bandEnd + tickLength, bands.labelEnd - 1);
    }
    DrawAxisTitle(painter, styles,
                  Cy_Rect(client.left + kAxisOverhang, bands.titleStart, client.right - kAxisOverhang, bands.titleEnd));
}

void Cy_ChartAxis::DrawAxisBand(Cy_Painter& painter, const AxisStyleSet& styles, const Cy_Rect& band)
{
    // An unset axissize leaves a band of no thickness, which ends here before any background is
    // looked at.
    if (band.Width() <= 0 || band.Height() <= 0)
        return;
    // The x axis shows its line in grey without a background of its own.
    if (!styles.background && m_kind != kY && m_kind != kY2) {
        painter.FillRectangle(Cy_Brush(Cy_Colorref(127, 127, 127, 255)), band);
        return;
    }
    (void)DrawBackGround(&painter, band, styles.background.Get(), styles.gradation.Get());
    (void)DrawBackGroundImage(&painter, band, styles.background.Get(), 0);
}
