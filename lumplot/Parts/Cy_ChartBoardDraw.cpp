// What the board draws, in this order: its background, the minor and the
// major horizontal grid of the y axis, the origin and the mark lines of
// both y axes, the vertical grid of the categories and its text. Rows come
// from the y axis's scale over the plot rectangle; major and value lines
// move left and up by the border's left and top widths, minor ones do not.
#include "lumplot/Parts/Cy_ChartBoard.h"

#include "lumplot/Module/Cy_ChartOwner.h"
#include "lumplot/Paint/Cy_ChartToolkit.h"
#include "lumplot/Parts/Cy_ChartAxis.h"
#include "lumplot/Parts/Cy_ChartAxisStyles.h"
#include "lumplot/Parts/Cy_ChartBoardStyles.h"
#include "lumplot/Scale/AxisScale.h"

#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumdata/Cy_Dataset.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Builds a pen by value for each caller. The conversion's result is dropped, so a pen comes back
// even when no line style was resolved and the pointer is null.
Cy_Pen PenOf(const Cy_LineType* line)
{
    Cy_Pen pen;
    (void)cy_chart_pen_from_line(line, pen);
    return pen;
}

// A horizontal line across the plot at a row, moved by the border's left
// and top widths when shifted.
void DrawRowLine(Cy_Painter& painter, const Cy_Pen& pen, const Cy_Rect& plot, int32_t row, const Cy_Border* border,
                 bool shifted)
{
    const int32_t left = shifted ? cy_chart_border_width(border, 3) : 0;
    const int32_t top = shifted ? cy_chart_border_width(border, 0) : 0;
    // A row far outside (a scale of huge values) stays a row far outside.
    const auto y = int32_t(std::clamp<int64_t>(int64_t(plot.top) + row - top, INT32_MIN / 2, INT32_MAX / 2));
    (void)cy_chart_draw_even_line(&painter, pen, Cy_Point(plot.left - left, y), Cy_Point(plot.right - left, y));
}

}  // namespace

// Fills the set in two stages: first a typed lookup per style through the board's own holders,
// then the chart's colour and font for whichever of those two came back empty. The chart step must
// stay last, or it would take precedence over the board's values. The set holds references, which
// ReleaseBoardStyles drops.
int ResolveBoardStyles(Cy_ChartBoard& board, BoardStyleSet* set)
{
    if (!set)
        return 0;
#define CY_BOARD_LOOKUP(Type, holder, name) CyStyleValueOf<Type>(board, holder, name)
    set->align = CY_BOARD_LOOKUP(Cy_Align, board.align, "align");
    set->background = CY_BOARD_LOOKUP(Cy_BackGround, board.background, "background");
    set->border = CY_BOARD_LOOKUP(Cy_Border, board.boardBorder, "border");
    set->gradation = CY_BOARD_LOOKUP(Cy_Gradations, board.gradation, "gradation");
    set->margin = CY_BOARD_LOOKUP(Cy_Margin, board.boardMargin, "margin");
    set->padding = CY_BOARD_LOOKUP(Cy_Padding, board.boardPadding, "padding");
    set->color = CY_BOARD_LOOKUP(Cy_Color, board.color, "color");
    set->font = CY_BOARD_LOOKUP(Cy_Font, board.font, "font");
// One token gives the set's member, the board's holder and the looked-up style name, so a line
// added to CY_BOARD_LINES also needs a member of that same name in BoardStyleSet.
#define CY_BOARD_LINE_LOOKUP(name) set->name = CY_BOARD_LOOKUP(Cy_LineType, board.name, #name);
    CY_BOARD_LINES(CY_BOARD_LINE_LOOKUP)
#undef CY_BOARD_LINE_LOOKUP
#undef CY_BOARD_LOOKUP
    // The chart's own colour and font are the last resort.
    if (Cy_ChartOwner* chart = board.m_chart) {
        // The chart hands out a plain object, so its class is checked before the static cast; an
        // object of another class leaves the colour empty.
        if (!set->color)
            if (Cy_Object* color = chart->GetChartColor(); color && color->IsInstanceOf(Cy_Color::_TypeCode()))
                set->color = static_cast<Cy_Color*>(color);
        if (!set->font)
            if (Cy_Object* font = chart->GetChartFont(); font && font->IsInstanceOf(Cy_Font::_TypeCode()))
                set->font = static_cast<Cy_Font*>(font);
    }
    return 1;
}

// Assigning an empty set drops every reference at once, so a style added to the struct later needs
// no line here.
void ReleaseBoardStyles(BoardStyleSet& set)
{
    set = BoardStyleSet();
}

// Later steps paint over earlier ones, so the order is the stacking: major grid over minor, value
// lines over both, text on top. The styles are resolved once and shared by all the helpers, which
// read m_chart unchecked and therefore run only inside the chart test below.
int32_t Cy_ChartBoard::OnDrawClient(Cy_Object* object)
{
    auto* painter = dynamic_cast<Cy_Painter*>(object);
    if (!painter || !HasStatus(Created))
        return -1;
    BoardStyleSet styles;
    (void)ResolveBoardStyles(*this, &styles);
    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_CLIENT);
    if (client.Width() <= 0 || client.Height() <= 0)
        return -1;
    Cy_Rect plot = client;
    (void)cy_chart_inflate_by_border(plot, styles.border.Get());
    // The text rectangle starts again from the client area, not from plot, so the border
    // adjustment above is not part of it.
    Cy_Rect inner = client;
    (void)GetClientRectPadding(inner, styles.padding.Get());

    (void)DrawBackGround(painter, plot, styles.background.Get(), styles.gradation.Get());
    (void)DrawBackGroundImage(painter, plot, styles.background.Get(), 0);
    if (m_chart) {
        DrawBoardGridY(*painter, styles, plot, 1);
        DrawBoardGridY(*painter, styles, plot, 0);
        DrawBoardValueLines(*painter, styles, plot, false);
        DrawBoardValueLines(*painter, styles, plot, true);
        const bool bound = m_chart->GetBoundDataset() != nullptr;
        if (!m_chart->IsAutofit() || bound) {
            // Starts as an empty range (last below first), which DrawBoardGridX rejects, so
            // nothing draws if the call leaves both values alone.
            int32_t first = 0;
            int32_t last = -1;
            m_chart->GetCategoryRange(first, last);
            DrawBoardGridX(*painter, styles, plot, first, last);
        }
    }
    // The colour is dereferenced here, so text without a resolved colour or font is skipped.
    if (!text.IsEmpty() && styles.color && styles.font)
        (void)cy_chart_draw_text(painter, &styles.color->GetColorref(), styles.font.Get(), styles.align.Get(), inner,
                                 text);
    ReleaseBoardStyles(styles);
    return 0;
}

// Resolves the axis's styles just for this computation and releases them before looking at the
// outcome, so both results leave nothing held. Only a return of exactly 1 counts as a usable
// scale.
bool Cy_ChartBoard::RulerOf(Cy_ChartAxis* axis, AxisScale& scale) const
{
    if (!axis)
        return false;
    AxisStyleSet styles;
    (void)ResolveAxisStyles(*axis, &styles);
    const int computed = axis->ComputeAxisScale(&scale, &styles);
    ReleaseAxisStyles(styles);
    return computed == 1;
}

// Takes the y axis, or the second one when there is no first, and walks from the origin in steps
// of the board's own unit. Kind 0 is the major grid, anything else the minor. At 2 pixels per
// unit, a unit of 20 puts the rows 40 pixels apart.
void Cy_ChartBoard::DrawBoardGridY(Cy_Painter& painter, const BoardStyleSet& styles, const Cy_Rect& plot, int kind)
{
    AxisScale scale;
    Cy_ChartAxis* axis = m_chart->GetYAxis() ? m_chart->GetYAxis() : m_chart->GetY2Axis();
    if (!RulerOf(axis, scale))
        return;
    const double unit = m_unit[kind == 0 ? kMajorUnit : kMinorUnit];
    // A unit of 0, the initial value, means no grid. The negated test also turns away NaN, with
    // which the walk could not advance.
    if (!(unit > 0))
        return;
    (kind == 0 ? scale.majorUnit : scale.minorUnit) = unit;
    // Based at zero, so the rows are relative to the plot; DrawRowLine adds plot.top.
    const Cy_Rect range(0, 0, plot.Width(), plot.Height());
    const double step = cy_chart_value_to_pixel(range, scale, CY_CHART_PIXEL_PER_UNIT, 0) * unit;
    const double originRow = cy_chart_value_to_pixel(range, scale, CY_CHART_PIXEL_ORIGIN, 0);
    const Cy_Pen pen = PenOf(kind == 0 ? styles.yaxismajorline.Get() : styles.yaxisminorline.Get());
    // Draws before it tests, so the origin's own row is drawn even when the origin lies outside
    // the scale. Value and row advance together, rows shrinking upwards, and kAxisWalkLimit bounds
    // the lines when the unit is tiny against the range.
    const auto run = [&](bool up) {
        double value = scale.origin;
        double row = originRow;
        for (int line = 0; line < kAxisWalkLimit; ++line) {
            DrawRowLine(painter, pen, plot, cy_chart_round(row), styles.border.Get(), kind == 0);
            value += up ? unit : -unit;
            if (up ? !(value <= scale.max) : !(value >= scale.min))
                return;
            row += up ? -step : step;
        }
    };
    // An origin outside the scale needs only the walk that leads into it: with origin 120, maximum
    // 100, minimum 0 and unit 20, lines go down at 120, 100 and so on to 0.
    if (scale.origin > scale.max) {
        run(false);
    } else if (scale.origin < scale.min) {
        run(true);
    } else {
        run(true);
        run(false);
    }
}

void Cy_ChartBoard::DrawBoardValueLines(Cy_Painter& painter, const BoardStyleSet& styles, const Cy_Rect& plot,
                                        bool marks)
{
    struct Line {
        bool on;
        Cy_ChartAxis* axis;
        const Cy_LineType* pen;
    };
    // The pens are borrowed from styles, which outlives this table. Either axis may be null here;
    // RulerOf turns that into a skipped line.
    const Line lines[] = {
        {m_switch[marks ? kUseMarkY : kUseOriginY], m_chart->GetYAxis(),
         marks ? styles.markliney.Get() : styles.originliney.Get()},
        {m_switch[marks ? kUseMarkY2 : kUseOriginY2], m_chart->GetY2Axis(),
         marks ? styles.markliney2.Get() : styles.originliney2.Get()},
    };
    const Cy_Rect range(0, 0, plot.Width(), plot.Height());
    for (const Line& line : lines) {
        AxisScale scale;
        // The switch is tested first, so no scale is computed for a line that is off.
        if (!line.on || !RulerOf(line.axis, scale))
            continue;
        const double row = cy_chart_value_to_pixel(range, scale, marks ? CY_CHART_PIXEL_MARK : CY_CHART_PIXEL_ORIGIN, 0);
        DrawRowLine(painter, PenOf(line.pen), plot, cy_chart_round(row), styles.border.Get(), true);
    }
}

// Treats each category as 100 parts and turns parts into pixels. Base type 0, also used without an
// x axis, puts the line at mid-category (50), type 1 at its start (0). With plot.left 2, side
// borders of 2, a plot width of 196 and 4 categories, a part is 0.5 pixels; type 0 puts category 1
// at 2 + 150 x 0.5 = 77, drawn at 75 after the shift.
void Cy_ChartBoard::DrawBoardGridX(Cy_Painter& painter, const BoardStyleSet& styles, const Cy_Rect& plot,
                                   int32_t first, int32_t last)
{
    if (last < first || m_xAxisMajorUnit <= 0)
        return;
    const int32_t baseType = m_chart->GetXAxis() ? m_chart->GetXAxis()->GetRulerBaseType() : 0;
    if (baseType != 0 && baseType != 1)
        return;
    const Cy_Border* border = styles.border.Get();
    double width = plot.Width();
    if (border)
        width += cy_chart_border_width(border, 3) + cy_chart_border_width(border, 1);
    // In 64 bits: a view of millions of rows has no 32-bit n x 100.
    const int64_t count = int64_t(last) - first + 1;
    const double hundreds = double(count) * 100;
    const double per = hundreds == 0 ? width : width / hundreds;
    const double into = baseType == 0 ? 50 : 0;
    const int64_t unit = m_xAxisMajorUnit;
    const int32_t shift = border ? cy_chart_border_width(border, 3) : 0;
    const Cy_Pen pen = PenOf(styles.xaxismajorline.Get());
    // Only the categories whose index is a multiple of the unit draw, and
    // of those one a column: the walk jumps past a column already drawn.
    const auto nextMultiple = [unit](int64_t index) {
        // The second modulo keeps the rest non-negative for negative indexes: with unit 5, -3
        // gives rest 2 and moves to 0, while 7 moves to 10.
        const int64_t rest = ((index % unit) + unit) % unit;
        return rest == 0 ? index : index + (unit - rest);
    };
    int64_t previous = INT64_MIN;
    for (int64_t index = nextMultiple(first); index <= last;) {
        const int64_t k = index - first;
        const auto x = int64_t(std::trunc(plot.left + (double(k) * 100 + into) * per));
        // The jump below is computed in floating point and may still land in the same column, so
        // the repeat is caught here.
        if (x != previous) {
            const auto column = int32_t(x - shift);
            painter.DrawLine(pen, column, plot.top, column, plot.bottom);
            previous = x;
        }
        // The first category whose line leaves this column.
        const double beyond = std::ceil(((double(x) + 1 - plot.left) / per - into) / 100);
        // Capping before the cast keeps a huge or infinite quotient out of the integer conversion,
        // and first + count is past last, which ends the loop. With 1000 categories over 100
        // pixels, type 1 and plot.left 0, column 0 gives 10, so the walk goes straight to category
        // 10.
        const int64_t skip = beyond > double(count) ? count : int64_t(beyond);
        // At least index + 1, so the loop advances even when rounding yields no skip.
        index = nextMultiple(std::max(index + 1, first + skip));
    }
}

// Reads the width from the same pen conversion the drawing uses, so both agree. Without an
// originliney style it is 0, and kinds other than 1 ignore the switch.
int32_t Cy_ChartBoard::GetBoardOriginLineWidth(int32_t kind)
{
    BoardStyleSet styles;
    (void)ResolveBoardStyles(*this, &styles);
    int32_t width = 0;
    if (styles.originliney)
        width = PenOf(styles.originliney.Get()).GetWidth();
    if (kind == 1 && !m_switch[kUseOriginY])
        width = 0;
    ReleaseBoardStyles(styles);
    return width;
}
