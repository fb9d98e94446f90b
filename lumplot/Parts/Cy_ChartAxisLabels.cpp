// What an axis writes: the value labels beside its ticks, the texts of its
// origin and mark lines, the category labels of the x axis and its title;
// how each is measured for the layout and where each is placed.
#include "lumplot/Parts/Cy_ChartAxis.h"

#include "lumplot/Module/Cy_ChartOwner.h"
#include "lumplot/Paint/Cy_ChartDebug.h"
#include "lumplot/Paint/Cy_ChartToolkit.h"
#include "lumplot/Parts/Cy_ChartAxisStyles.h"
#include "lumplot/Scale/AxisRuler.h"
#include "lumplot/Scale/AxisScale.h"

#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumbase/ScriptLib/Cy_ScriptBudget.h"
#include "lumdata/Cy_Dataset.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// An empty title still takes the thickness of one line of its font.
const char kSampleTitle[] = "\xEA\xB0\x80\xEB\x82\x98\xEB\x8B\xA4\xEB\x9D\xBC\xEB\xA7\x88";

// An unset size or angle reads as 0; code that treats unset differently tests the pointer before
// calling this.
int32_t IntOf(const Cy_ObjectPtrT<Cy_Scalar>& scalar)
{
    return scalar ? scalar->GetValue().Deref().ToInt32() : 0;
}

// Negative angles are listed too because % keeps the sign of its left operand: (-180 + 90) % 360
// is -90, not 270.
bool QuarterTurned(int32_t angle)
{
    return angle == 90 || angle == -90 || angle == 270 || angle == -270;
}

// The result points into the style's colour object, so it may be used only while the style set
// still holds that colour. Null stands for no colour given.
const Cy_Colorref* ColorOf(const Cy_ObjectPtrT<Cy_Color>& color)
{
    return color ? &color->GetColorref() : nullptr;
}

}  // namespace

Cy_XString Cy_ChartAxis::GetCategoryText(int row)
{
    // This stays empty without a chart or when the budget refuses the step, and the caller then
    // gets an empty string. The chart is tested first, so without one no step is charged.
    Cy_Variant value;
    // A label per row is work the size of the dataset: a budgeted run that
    // lays out or paints the chart pays a step for each (its expression's
    // own steps besides), and once that budget is spent the labels are
    // left empty.
    if (m_chart && CyScriptChargeSteps(1))
        (void)m_label.GetRealVariant(CyChartComponentOf(m_chart), value, row, -1);
    // Empty and null values are caught before the conversion, so that a row without data gives an
    // empty label whatever ToString would write for it.
    const Cy_Variant& shown = value.Deref();
    return shown.IsEmpty() || shown.IsNull() ? Cy_XString() : shown.ToString();
}

// Measuring and drawing both take the angle from here; if one of them read titlerotate directly,
// the title could be turned differently from the band made for it.
int32_t Cy_ChartAxis::GetAxisTitleAngle(const AxisStyleSet& styles) const
{
    return cy_chart_snap_angle(IntOf(styles.titlerotate));
}

int32_t Cy_ChartAxis::MeasureAxisTitle(const AxisStyleSet& styles)
{
    const Cy_XString text = m_titleText.IsEmpty() ? Cy_XString(kSampleTitle) : m_titleText;
    const int32_t angle = GetAxisTitleAngle(styles);
    const Cy_Padding* padding = styles.titlepadding.Get();
    Cy_Rect measured;
    // On a value axis titlerotate is relative to a title that runs along the axis, so angle 0
    // already means a quarter turn on screen. The text is measured without padding, and the left
    // and right sides are added by hand because they lie across the band whichever way the text is
    // turned. A text of 80 by 16 with sides of 4 and 2 needs 16 + 6 = 22 at angle 0 and 80 + 6 =
    // 86 at angle 90.
    if (m_kind == kY || m_kind == kY2) {
        (void)cy_chart_measure_text(nullptr, styles.titlefont.Get(), text, 0, measured);
        const int32_t across = (angle + 90) % 360;
        const bool upright = across == 90 || across == 270 || across == -90 || across == -270;
        return (upright ? measured.Height() : measured.Width()) + cy_chart_padding_side(padding, 3) +
               cy_chart_padding_side(padding, 1);
    }
    (void)cy_chart_measure_text(padding, styles.titlefont.Get(), text, 0, measured);
    // Here the measured rectangle already includes the padding. On the x axis an unturned title
    // takes its height, and one turned by a quarter takes its width.
    return QuarterTurned(angle) ? measured.Width() : measured.Height();
}

int32_t Cy_ChartAxis::MeasureCategoryLabelHeight(const AxisStyleSet& styles)
{
    // The tick length is part of the result, and without a label font it is all of it.
    int32_t height = IntOf(styles.rulermajorsize);
    if (!styles.labelfont)
        return height;
    // The longest text in bytes; of equal ones the first.
    Cy_XString longest;
    // The text of every row is read, including rows that get no tick, and each read is charged as
    // a step in GetCategoryText. Without a dataset the loop does not run and an empty text is
    // measured.
    const int rows = m_dataset ? m_dataset->GetRowCount() : 0;
    for (int row = 0; row < rows; ++row) {
        const Cy_XString text = GetCategoryText(row);
        if (text.GetLength() > longest.GetLength())
            longest = text;
    }
    Cy_Rect measured;
    (void)cy_chart_measure_text(styles.labelpadding.Get(), styles.labelfont.Get(), longest, 0, measured);
    // The test is whether labelrotate is set, not whether it differs from 0: an explicit 0 also
    // takes the rotated path. DrawCategoryLabel tests the same way, and the two have to agree for
    // the label to fit its band.
    if (styles.labelrotate) {
        // The halving is a whole-number division, so an odd value keeps the larger half. With
        // parts[2] = 40 and parts[3] = 15 the label needs 40 + 15 - 7 = 48 below the tick.
        int32_t parts[4] = {};
        (void)cy_chart_rotated_bounds(measured, IntOf(styles.labelrotate), parts);
        // The turned text hangs from its middle: half its own height less.
        return height + parts[2] + parts[3] - parts[3] / 2;
    }
    return height + measured.Height();
}

void Cy_ChartAxis::DrawValueLabel(Cy_Painter& painter, const AxisStyleSet& styles, int32_t x, int32_t row,
                                  const Cy_XString& text)
{
    if (!styles.labelfont)
        return;
    const int32_t tick = IntOf(styles.rulermajorsize);
    // Half the text height on each side centres the cell on the tick's row.
    const int32_t half = cy_chart_text_height(&painter, styles.labelfont.Get(), text) / 2;
    const AxisBands bands = LayoutBands();
    // On the y axis each cell is as wide as the widest label of the last layout, so all labels
    // share one column to align in. With x = 59, a tick of 5 and a widest label of 30 it spans 24
    // to 54. On the second y axis the cell runs from the tick's end to the end of the label band.
    // The debug padding is drawn from the full cell, so it has to come before the padding is taken
    // off.
    Cy_Rect cell = m_kind == kY2 ? Cy_Rect(x + tick, row - half, bands.labelEnd, row + half)
                                 : Cy_Rect(x - bands.widest - tick, row - half, x - tick, row + half);
    (void)cy_chart_debug_padding(m_gdiDebug, &painter, cell, styles.labelpadding.Get(), m_kind == kY2 ? 0 : 3);
    (void)GetClientRectPadding(cell, styles.labelpadding.Get());
    (void)cy_chart_debug_cross(m_gdiDebug, &painter, cell, 3);
    (void)cy_chart_draw_text(&painter, ColorOf(styles.labelcolor), styles.labelfont.Get(), styles.labelalign.Get(),
                             cell, text);
}

void Cy_ChartAxis::DrawLineLabel(Cy_Painter& painter, const AxisStyleSet& styles, const AxisScale& scale,
                                 const Cy_Rect& range, bool mark)
{
    // The clamp to 2e9 either way keeps the casts inside int32_t, since converting a double beyond
    // that range is undefined. The casts cut off fractions: a minimum of 0.5 and an origin of 0.2
    // are both compared as 0.
    const double value = mark ? scale.mark : scale.origin;
    // Compared as whole numbers, as the line is drawn.
    if (!cy_chart_in_range(int32_t(std::clamp(scale.min, -2e9, 2e9)), int32_t(std::clamp(value, -2e9, 2e9)),
                           int32_t(std::clamp(scale.max, -2e9, 2e9))))
        return;
    // An unset size drops the line and its text together, whereas a missing font or an empty text
    // further down drops only the text.
    const Cy_ObjectPtrT<Cy_Scalar>& size = mark ? styles.marksize : styles.originsize;
    if (!size)
        return;
    const int32_t length = IntOf(size);
    // The range starts at row 0 below the overhang, so the overhang is added to get a row of the
    // axis itself.
    const int32_t row =
        cy_chart_round(cy_chart_value_to_pixel(range, scale, mark ? CY_CHART_PIXEL_MARK : CY_CHART_PIXEL_ORIGIN, 0)) +
        kAxisOverhang;
    Cy_Pen pen;
    (void)cy_chart_pen_from_line(mark ? styles.markline.Get() : styles.originline.Get(), pen);
    const AxisBands bands = LayoutBands();
    const int32_t first = bands.labelStart;
    // The end of the label band is exclusive, so its last column lies one before it. The line
    // starts at the side of the axis band: at last on the y axis, at first on the second.
    const int32_t last = bands.labelEnd - 1;
    const bool right = m_kind == kY2;
    if (right)
        painter.DrawLine(pen, first, row, first + length, row);
    else
        painter.DrawLine(pen, last - length, row, last, row);

    const Cy_XString& text = mark ? m_markLabel : m_originLabel;
    const Cy_Font* font = mark ? styles.markfont.Get() : styles.originfont.Get();
    if (!font || text.IsEmpty())
        return;
    const int32_t half = cy_chart_text_height(&painter, font, text) / 2;
    // The text gets what the line leaves free in the label band. With first = 20, last = 59 and a
    // length of 10, the y axis has its line from 49 to 59 and the cell from 20 to 49; the second y
    // axis has its line from 20 to 30 and the cell from 30 to 59.
    Cy_Rect cell = right ? Cy_Rect(first + length, row - half, last, row + half)
                         : Cy_Rect(first, row - half, last - length, row + half);
    const Cy_Padding* padding = mark ? styles.markpadding.Get() : styles.originpadding.Get();
    (void)cy_chart_debug_padding(m_gdiDebug, &painter, cell, padding, 6);
    (void)GetClientRectPadding(cell, padding);
    (void)cy_chart_debug_cross(m_gdiDebug, &painter, cell, 6);
    // Left of the line on the y axis, right of it on the second.
    const Cy_ObjectPtrT<Cy_Align> align(new Cy_Align());
    // The alignment is fixed by the side of the axis, so labelalign has no effect on the origin
    // and mark texts.
    align->Init(right ? 0 : 8, 1);
    (void)cy_chart_draw_text(&painter, ColorOf(mark ? styles.markcolor : styles.origincolor), font, align.Get(), cell,
                             text);
}

void Cy_ChartAxis::DrawCategoryLabel(Cy_Painter& painter, const AxisStyleSet& styles, const CategoryTick& tick,
                                     int32_t top, int32_t bottom)
{
    // The index is checked against the current row count before the binding is asked for that row.
    // An unset labelcolor also suppresses the label here, while DrawValueLabel goes on without a
    // colour.
    if (!styles.labelfont || !styles.labelcolor || !m_dataset || tick.index < 0 ||
        tick.index >= m_dataset->GetRowCount())
        return;
    // Reading the text again is charged as another step, apart from the one paid while measuring.
    const Cy_XString text = GetCategoryText(tick.index);
    const Cy_Rect cellRect(tick.cellLeft, top, tick.cellRight, bottom);
    Cy_Rect measured;
    (void)cy_chart_measure_text(styles.labelpadding.Get(), styles.labelfont.Get(), text, 0, measured);
    if (styles.labelrotate) {
        DrawRotatedCategoryLabel(painter, styles, cellRect, measured, text);
        return;
    }
    const int32_t anchor = cy_chart_align_anchor(styles.labelalign.Get());
    Cy_Rect placed;
    if (m_rulerBaseType == CY_CHART_RULER_DISTANCE) {
        // Aligned inside the category's cell.
        placed = cy_chart_align_in_rect(cellRect, anchor, measured);
    } else {
        // Hung below the tick: left-aligned labels end at it, centred ones
        // centre on it, right-aligned ones begin at it.
        const int32_t h = anchor == 1 || anchor == 2 || anchor == 3   ? CY_CHART_ANCHOR_LEFT_BOTTOM
                          : anchor == 6 || anchor == 7 || anchor == 8 ? CY_CHART_ANCHOR_RIGHT_BOTTOM
                                                                      : CY_CHART_ANCHOR_CENTER_BOTTOM;
        // The anchor passed to cy_chart_place_at_point names the side of the point on which the
        // rectangle lies. For a tick at column 100 and a label 40 wide, left-aligned covers 60 to
        // 100, centred 80 to 120 and right-aligned 100 to 140.
        placed = cy_chart_place_at_point(cy_chart_anchor_point(cellRect, CY_CHART_ANCHOR_CENTER_TOP), h, measured);
    }
    (void)cy_chart_draw_text(&painter, ColorOf(styles.labelcolor), styles.labelfont.Get(), nullptr, placed, text);
}

void Cy_ChartAxis::DrawRotatedCategoryLabel(Cy_Painter& painter, const AxisStyleSet& styles, const Cy_Rect& cell,
                                            const Cy_Rect& measured, const Cy_XString& text)
{
    // Turned about the cell's top: at its left edge between categories, at
    // its centre under a point. A positive turn hangs the text from its
    // left middle, a negative one from its right middle.
    const Cy_Point turn(m_rulerBaseType == CY_CHART_RULER_DISTANCE ? cell.left : (cell.left + cell.right) / 2,
                        cell.top);
    const int32_t rotate = IntOf(styles.labelrotate);
    // The remainder keeps its sign, so 200 becomes 20 and -200 becomes -20. A half turn would come
    // out as 0 and lose its rotation, so 180 and -180 are both set to 180, while a plain 0 stays
    // 0.
    int32_t angle = rotate % 180;
    if (angle == 0 && rotate != 0)
        angle = 180;
    // The sign is taken from rotate, not from angle, because -180 has become 180 by now and would
    // otherwise hang from the wrong side. A rotation of 0 counts as positive.
    const int32_t hangFrom = rotate < 0 ? CY_CHART_ANCHOR_RIGHT_MIDDLE : CY_CHART_ANCHOR_LEFT_MIDDLE;
    // The rectangle goes where its hanging point meets the turn.
    const Cy_Rect placed =
        cy_chart_place_at_point(turn, hangFrom == CY_CHART_ANCHOR_LEFT_MIDDLE ? CY_CHART_ANCHOR_RIGHT_MIDDLE
                                                                              : CY_CHART_ANCHOR_LEFT_MIDDLE,
                                measured);
    (void)cy_chart_draw_rotated_text(&painter, placed, styles.labelpadding.Get(), ColorOf(styles.labelcolor),
                                     styles.labelfont.Get(), styles.labelalign.Get(), text, turn, angle);
}

void Cy_ChartAxis::DrawAxisTitle(Cy_Painter& painter, const AxisStyleSet& styles, const Cy_Rect& band)
{
    // An empty title draws nothing, although MeasureAxisTitle has reserved a line's thickness for
    // it.
    if (m_titleText.IsEmpty() || !styles.titlefont)
        return;
    const int32_t angle = GetAxisTitleAngle(styles);
    // Value axis titles get their quarter turn here, in opposite directions on the two sides:
    // titlerotate 0 is drawn at 270 on the y axis and at 90 on the second, and titlerotate 90 at 0
    // and 180.
    const int32_t drawn = m_kind == kY ? (angle + 270) % 360 : m_kind == kY2 ? (angle + 90) % 360 : angle;
    const Cy_Rect inner = cy_chart_deflate_by_padding(band, styles.titlepadding.Get());
    // Measured without padding, since inner has already lost it; passing it here as well would
    // count it twice.
    Cy_Rect measured;
    (void)cy_chart_measure_text(nullptr, styles.titlefont.Get(), m_titleText, 0, measured);
    const int32_t w = measured.Width();
    const int32_t h = measured.Height();
    const int32_t anchor = cy_chart_align_anchor(styles.titlealign.Get());
    // The centre of the inner band stays in force for the anchors that no branch below names.
    Cy_Point point((inner.left + inner.right) / 2, (inner.top + inner.bottom) / 2);
    if (m_kind == kY || m_kind == kY2) {
        // a is the title's extent along the axis and b the one across it, after turning. A text of
        // 80 by 16 drawn at 270 has a = 80 and b = 16, so at the top its centre lies 8 right of
        // the inner left edge and 40 below the inner top.
        const int32_t a = QuarterTurned(drawn) ? w : h;
        const int32_t b = QuarterTurned(drawn) ? h : w;
        if (anchor == 1 || anchor == 4 || anchor == 6)
            point = Cy_Point(inner.left + b / 2, inner.top + a / 2);
        else if (anchor == 3 || anchor == 5 || anchor == 8)
            point = Cy_Point(inner.left + b / 2, inner.bottom - a / 2);
        if (m_kind == kY)
            point.x += 1;
    } else {
        // The x axis groups the anchors differently from the value axes: 1, 2 and 3 put the title
        // at the left end, 6, 7 and 8 at the right end. The point is the title's centre, so half
        // its turned size is added to or taken from the edge.
        const int32_t across = QuarterTurned(drawn) ? h : w;
        const int32_t down = QuarterTurned(drawn) ? w : h;
        if (anchor == 1 || anchor == 2 || anchor == 3)
            point = Cy_Point(inner.left + across / 2, inner.top + down / 2);
        else if (anchor == 6 || anchor == 7 || anchor == 8)
            point = Cy_Point(inner.right - across / 2, inner.top + down / 2);
    }
    (void)cy_chart_debug_padding(m_gdiDebug, &painter, band, styles.titlepadding.Get(), 0);
    (void)cy_chart_debug_marker(m_gdiDebug, &painter, point, 3, 1);
    // Width and height change places for a quarter turn, so that the debug cross covers the title
    // as it appears; the title itself is placed by the point alone.
    const Cy_Rect shown = QuarterTurned(drawn) ? Cy_Rect(0, 0, h, w) : Cy_Rect(0, 0, w, h);
    (void)cy_chart_debug_cross(m_gdiDebug, &painter, cy_chart_place_at_point(point, CY_CHART_ANCHOR_CENTER, shown), 3);
    // Centred on the point, turned about it.
    (void)cy_chart_draw_rotated_text(&painter, Cy_Rect(point.x, point.y, point.x, point.y), nullptr,
                                     ColorOf(styles.titlecolor), styles.titlefont.Get(), nullptr, m_titleText, point,
                                     drawn);
}
