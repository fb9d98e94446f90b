// The legend's styles, arrangement, measuring and drawing.
//
// A legend lists the chart's series (series modes) or the rows of one
// series (data modes), stacked under its title or side by side after it:
//
//   vertical     title band on top, one cell a row downwards
//   horizontal   title band on the left, one cell a column rightwards
//
// Measuring writes the strip of the chart's layout record (start pad,
// title size, cell size, item count, end pad) and the marker size; drawing
// reads them back, so a draw shows as many items as the last measure
// counted, each cell as large as the largest. Every item is measured once
// a pass: the pass stays linear in the number of series or rows.
#include "lumplot/Parts/Cy_ChartLegend.h"

#include "lumplot/Module/Cy_ChartOwner.h"
#include "lumplot/Paint/ChartLayoutRecord.h"
#include "lumplot/Paint/ChartPointShapes.h"
#include "lumplot/Paint/Cy_ChartDebug.h"
#include "lumplot/Paint/LegendMarkerStyle.h"
#include "lumplot/Series/Cy_ChartSeries.h"
#include "lumplot/Series/Cy_ChartSeriesSet.h"

#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumdata/Cy_Dataset.h"

#include <algorithm>
#include <initializer_list>

namespace {

// The first value there, else the chart's own.
template <class T>
T* FirstOf(std::initializer_list<T*> values, Cy_Object* last)
{
    for (T* value : values)
        if (value)
            return value;
    return last && last->IsInstanceOf(T::_TypeCode()) ? static_cast<T*>(last) : nullptr;
}

const Cy_Colorref* ColorOf(const Cy_ObjectPtrT<Cy_Color>& color)
{
    return color ? &color->GetColorref() : nullptr;
}

// The keyword's value, def without a value or a keyword.
int32_t KeywordOf(const Cy_ObjectPtrT<Cy_Enum>& value, int32_t def)
{
    const int32_t current = value ? value->GetCurValue() : -1;
    return current < 0 ? def : current;
}

struct Sides {
    int32_t top = 0, right = 0, bottom = 0, left = 0;
};

Sides SidesOf(const Cy_BoxValue* box)
{
    return {cy_chart_padding_side(box, 0), cy_chart_padding_side(box, 1), cy_chart_padding_side(box, 2),
            cy_chart_padding_side(box, 3)};
}

int32_t Narrow(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// The legend's keyword values as the arrangement reads them.
enum : int32_t {
    kTypeSingle = 1,
    kArrangeAuto = 0,
    kArrangeVert = 1,
    kArrangeHorz = 2,
    kLocationRightTop = 19,
};

}  // namespace

// One measuring or drawing pass: the legend, its styles and where its
// items come from.
struct ChartLegendPass {
    Cy_ChartLegend& legend;
    const LegendStyleSet& set;
    Cy_ChartOwner& chart;
    bool dataItems;
    Cy_ChartSeries* listed;  // the series of a data mode; null for none

    int32_t ItemCount() const
    {
        if (!dataItems) {
            Cy_ChartSeriesSet* series = chart.GetSeriesSet();
            return series ? series->GetSeriesCount() : 0;
        }
        auto* dataset = dynamic_cast<Cy_Dataset*>(chart.GetChartComponent().GetBindDataset());
        return dataset ? std::max(0, dataset->GetRowCount()) : 0;
    }

    // The label of item i; false when the item has no series to show.
    bool Label(int32_t i, Cy_XString& label) const
    {
        if (dataItems) {
            if (!listed)
                return false;
            (void)listed->GetItemText(i, label);
            return true;
        }
        Cy_ChartSeriesSet* series = chart.GetSeriesSet();
        if (!series || !series->GetSeries(i))
            return false;
        label = series->GetSeriesLabel(i);
        return true;
    }

    // The series whose marker item i shows and the data index it shows it
    // for: the listed series at row i, or series i at the first row of the
    // view; null for none.
    Cy_ChartSeries* MarkerSource(int32_t i, int32_t& row) const
    {
        if (dataItems) {
            row = i;
            return listed;
        }
        row = chart.GetRangeSlot(Cy_ChartOwner::kViewMin);
        Cy_ChartSeriesSet* series = chart.GetSeriesSet();
        return series ? series->GetSeries(i) : nullptr;
    }

    Cy_XString TitleText() const { return set.titletext ? set.titletext->GetText() : Cy_XString(); }

    // The content size of the box; writes the strip and the marker size.
    void Measure(bool vertical, int32_t& width, int32_t& height) const;
    void Draw(Cy_Painter& painter, const Cy_Rect& client, bool vertical) const;
    void DrawItem(Cy_Painter& painter, const Cy_Rect& area, int32_t i, bool vertical) const;
    void DrawItemContent(Cy_Painter& painter, const Cy_Rect& cell, const LegendMarkerStyle& marker,
                         const Cy_XString& label) const;
};

// The marker of an item: the series' point shape about the centre, half
// the marker size across. The pen is drawn 2 wide; a transparent pen or
// brush would leave the marker invisible, so they take the chart's
// default colours (a thin dark red outline, a red fill).
static int DrawLegendMarker(Cy_Painter* painter, const Cy_Point& centre, int32_t size, const LegendMarkerStyle& style)
{
    if (!painter)
        return 0;
    Cy_Pen pen(style.pen);
    (void)pen.SetWidth(2);
    if (pen.GetColor().a == 0) {
        (void)pen.SetColor(Cy_Colorref(128, 0, 0, 255));
        (void)pen.SetStyle(_Cy_PenStyle(1));
        (void)pen.SetWidth(1);
    }
    Cy_Brush brush(style.brush);
    if (brush.GetColor().a == 0)
        (void)brush.SetColor(Cy_Colorref(255, 0, 0, 255));
    (void)cy_chart_draw_point_shape(painter, style.shape, pen, brush, centre, cy_chart_half(size));
    return 1;
}

// --- styles and arrangement --------------------------------------------------------------------

struct ChartLegendStyleLookup {
    static void Fill(Cy_ChartLegend& legend, LegendStyleSet& set)
    {
        Cy_ChartOwner* chart = legend.m_chart;
        Cy_Object* chartColor = chart ? chart->GetChartColor() : nullptr;
        Cy_Object* chartFont = chart ? chart->GetChartFont() : nullptr;
#define CY_LEGEND_LOOKUP(Type, holder, name) CyStyleValueOf<Type>(legend, legend.holder, name)
        set.align = CY_LEGEND_LOOKUP(Cy_Align, align, "align");
        set.arrange = CY_LEGEND_LOOKUP(Cy_Enum, arrange, "arrange");
        set.background = CY_LEGEND_LOOKUP(Cy_BackGround, background, "background");
        set.border = CY_LEGEND_LOOKUP(Cy_Border, legendBorder, "border");
        set.bordertype = CY_LEGEND_LOOKUP(Cy_BorderType, bordertype, "bordertype");
        set.gradation = CY_LEGEND_LOOKUP(Cy_Gradations, gradation, "gradation");
        set.imagepadding = CY_LEGEND_LOOKUP(Cy_Padding, imagepadding, "imagepadding");
        set.itemalign = CY_LEGEND_LOOKUP(Cy_Align, itemalign, "itemalign");
        set.itembackground = CY_LEGEND_LOOKUP(Cy_BackGround, itembackground, "itembackground");
        set.itemborder = CY_LEGEND_LOOKUP(Cy_Border, itemborder, "itemborder");
        set.itembordertype = CY_LEGEND_LOOKUP(Cy_BorderType, itembordertype, "itembordertype");
        set.itemgradation = CY_LEGEND_LOOKUP(Cy_Gradations, itemgradation, "itemgradation");
        set.itempadding = CY_LEGEND_LOOKUP(Cy_Padding, itempadding, "itempadding");
        set.location = CY_LEGEND_LOOKUP(Cy_Enum, location, "location");
        set.margin = CY_LEGEND_LOOKUP(Cy_Margin, legendMargin, "margin");
        set.padding = CY_LEGEND_LOOKUP(Cy_Padding, legendPadding, "padding");
        set.titlealign = CY_LEGEND_LOOKUP(Cy_Align, titlealign, "titlealign");
        set.titlepadding = CY_LEGEND_LOOKUP(Cy_Padding, titlepadding, "titlepadding");
        set.titletext = CY_LEGEND_LOOKUP(Cy_Text, titletext, "titletext");
        set.type = CY_LEGEND_LOOKUP(Cy_Enum, type, "type");
        Cy_Color* color = CY_LEGEND_LOOKUP(Cy_Color, color, "color");
        Cy_Font* font = CY_LEGEND_LOOKUP(Cy_Font, font, "font");
        set.color = FirstOf<Cy_Color>({color}, chartColor);
        set.font = FirstOf<Cy_Font>({font}, chartFont);
        set.itemcolor = FirstOf<Cy_Color>({CY_LEGEND_LOOKUP(Cy_Color, itemcolor, "itemcolor"), color}, chartColor);
        set.itemfont = FirstOf<Cy_Font>({CY_LEGEND_LOOKUP(Cy_Font, itemfont, "itemfont"), font}, chartFont);
        set.titlecolor = FirstOf<Cy_Color>({CY_LEGEND_LOOKUP(Cy_Color, titlecolor, "titlecolor"), color}, chartColor);
        set.titlefont = FirstOf<Cy_Font>({CY_LEGEND_LOOKUP(Cy_Font, titlefont, "titlefont"), font}, chartFont);
#undef CY_LEGEND_LOOKUP
    }
};

int Cy_ChartLegend::ResolveLegendStyles(LegendStyleSet* set)
{
    if (!set)
        return 0;
    ChartLegendStyleLookup::Fill(*this, *set);
    return 1;
}

void Cy_ChartLegend::ReleaseLegendStyles(LegendStyleSet& set)
{
    set = LegendStyleSet();
}

// A value without a keyword counts as none: reading a property that was
// never set makes an empty value, which must not change the arrangement.
LegendMode Cy_ChartLegend::GetLegendMode(const LegendStyleSet& set)
{
    const int32_t type = KeywordOf(set.type, 0);
    const int32_t location = KeywordOf(set.location, kLocationRightTop);
    const int32_t arrange = KeywordOf(set.arrange, kArrangeAuto);
    if (type == kTypeSingle) {
        if (arrange == kArrangeHorz)
            return LegendMode::DataHorizontal;
        if (arrange != kArrangeAuto)
            return LegendMode::DataVertical;
        const bool acrossEdge = (location >= 20 && location <= 23) || (location >= 0 && location <= 3);
        return acrossEdge ? LegendMode::DataHorizontal : LegendMode::DataVertical;
    }
    if (arrange == kArrangeVert)
        return LegendMode::SeriesVertical;
    if (arrange != kArrangeAuto)
        return LegendMode::SeriesHorizontal;
    const bool onSide = location >= 12 && location <= 19;
    return onSide ? LegendMode::SeriesVertical : LegendMode::SeriesHorizontal;
}

int Cy_ChartLegend::FindListedSeries()
{
    Cy_ChartSeriesSet* series = m_chart ? m_chart->GetSeriesSet() : nullptr;
    if (!series || series->GetSeriesCount() == 0)
        return -1;
    return m_series.IsEmpty() ? 0 : series->FindSeries(m_series.GetString());
}

// --- measuring ------------------------------------------------------------------------------

void ChartLegendPass::Measure(bool vertical, int32_t& width, int32_t& height) const
{
    const Sides p = SidesOf(set.padding.Get());
    const Sides image = SidesOf(set.imagepadding.Get());
    Cy_Rect title;
    const Cy_XString titleText = TitleText();
    if (titleText.IsEmpty() || !cy_chart_measure_text(set.titlepadding.Get(), set.titlefont.Get(), titleText, 0, title))
        title = Cy_Rect();
    const int32_t tw = static_cast<int32_t>(title.Width());
    const int32_t th = static_cast<int32_t>(title.Height());

    const int32_t count = ItemCount();
    int32_t row = 0, column = 0, marker = 0;
    for (int32_t i = 0; i < count; ++i) {
        Cy_XString label;
        if (!Label(i, label))
            break;  // no series for the items: the count stays, nothing is measured
        Cy_Rect box;
        int32_t textHeight = 0;
        (void)cy_chart_measure_text_box(set.itemborder.Get(), set.itempadding.Get(), set.itemfont.Get(), label, box,
                                        nullptr, &textHeight);
        marker = textHeight + 4;
        row = std::max(row, Narrow(int64_t(image.top) + box.Height() + image.bottom));
        column = std::max(column, Narrow(int64_t(image.left) + box.Width() + marker + image.right));
    }
    ChartLayoutRecord& record = chart.GetLayoutRecord();
    if (vertical) {
        width = Narrow(int64_t(p.left) + std::max(tw, column) + p.right);
        height = Narrow(int64_t(p.top) + th + int64_t(count) * row + p.bottom);
        (void)record.SetLegendStrip(p.top, th, row, count, p.bottom);
    } else {
        width = Narrow(int64_t(p.left) + tw + int64_t(count) * column + p.right);
        height = Narrow(int64_t(p.top) + std::max(th, row) + p.bottom);
        (void)record.SetLegendStrip(p.left, tw, column, count, p.right);
    }
    (void)record.SetLegendMarkerSize(marker);
}

int Cy_ChartLegend::MeasureLegendBox(const Cy_Rect&, PartBox* box)
{
    if (!box || !m_chart)
        return 0;
    LegendStyleSet set;
    (void)ResolveLegendStyles(&set);
    const LegendMode mode = GetLegendMode(set);
    const bool dataItems = mode == LegendMode::DataVertical || mode == LegendMode::DataHorizontal;
    const int listed = dataItems ? FindListedSeries() : -1;
    Cy_ChartSeriesSet* series = m_chart->GetSeriesSet();
    const ChartLegendPass pass{*this, set, *m_chart, dataItems,
                               listed >= 0 && series ? series->GetSeries(listed) : nullptr};
    const bool vertical = mode == LegendMode::SeriesVertical || mode == LegendMode::DataVertical;
    pass.Measure(vertical, box->contentWidth, box->contentHeight);

    const Sides margin = SidesOf(set.margin.Get());
    const Cy_Scalar* line = set.border ? set.border->GetWidth() : nullptr;
    const int32_t border = line ? line->GetValue().Deref().ToInt32() : 0;
    box->topMargin = margin.top;
    box->rightMargin = margin.right;
    box->bottomMargin = margin.bottom;
    box->leftMargin = margin.left;
    box->topBorder = box->rightBorder = box->bottomBorder = box->leftBorder = border;
    ReleaseLegendStyles(set);
    return 1;
}

// --- drawing --------------------------------------------------------------------------------

int32_t Cy_ChartLegend::OnDrawNC(Cy_Object* painter)
{
    (void)Cy_Component::OnDrawNC(painter);
    return 0;
}

int32_t Cy_ChartLegend::OnDrawClient(Cy_Object* object)
{
    auto* painter = dynamic_cast<Cy_Painter*>(object);
    if (!painter || !HasStatus(Created))
        return -1;
    LegendStyleSet set;
    (void)ResolveLegendStyles(&set);
    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_CLIENT);
    if (client.Width() <= 0 || client.Height() <= 0) {
        ReleaseLegendStyles(set);
        return -1;
    }
    (void)DrawBackGround(painter, client, set.background.Get(), set.gradation.Get());
    (void)DrawBackGroundImage(painter, client, set.background.Get(), 0);
    Cy_Rect inside = client;
    if (set.padding)
        (void)GetClientRectPadding(inside, set.padding.Get());
    (void)cy_chart_draw_text(painter, ColorOf(set.color), set.font.Get(), set.align.Get(), inside, text);

    if (m_chart) {
        const LegendMode mode = GetLegendMode(set);
        const bool dataItems = mode == LegendMode::DataVertical || mode == LegendMode::DataHorizontal;
        const int listed = dataItems ? FindListedSeries() : -1;
        Cy_ChartSeriesSet* series = m_chart->GetSeriesSet();
        const ChartLegendPass pass{*this, set, *m_chart, dataItems,
                                   listed >= 0 && series ? series->GetSeries(listed) : nullptr};
        // A data legend whose series is missing draws neither title nor items.
        if (!dataItems || pass.listed)
            pass.Draw(*painter, client, mode == LegendMode::SeriesVertical || mode == LegendMode::DataVertical);
    }
    ReleaseLegendStyles(set);
    return 0;
}

void ChartLegendPass::Draw(Cy_Painter& painter, const Cy_Rect& client, bool vertical) const
{
    Cy_Rect area = client;
    if (set.padding)
        (void)legend.GetClientRectPadding(area, set.padding.Get());
    const ChartLayoutRecord::LegendStrip& strip = chart.GetLayoutRecord().GetLegendStrip();
    if (set.titletext) {
        const Cy_Rect band = vertical ? Cy_Rect(area.left, area.top, area.right, area.top + strip.titleSize)
                                      : Cy_Rect(area.left, area.top, area.left + strip.titleSize, area.bottom);
        // The title padding counts only in measuring.
        (void)cy_chart_draw_text(&painter, ColorOf(set.titlecolor), set.titlefont.Get(), set.titlealign.Get(),
                                 band, TitleText());
        (void)cy_chart_debug_cross(legend.m_gdiDebug, &painter, band, 1);
    }
    // Cells that begin past the area show nothing: a legend of many rows
    // draws (and evaluates the labels of) only the cells it has room for.
    const int64_t room = vertical ? area.Height() : area.Width();
    for (int32_t i = 0; i < strip.itemCount; ++i) {
        if (int64_t(strip.titleSize) + int64_t(i) * strip.cellSize >= room)
            break;
        DrawItem(painter, area, i, vertical);
    }
    (void)cy_chart_debug_padding(legend.m_gdiDebug, &painter, client, set.padding.Get(), 1);
}

void ChartLegendPass::DrawItem(Cy_Painter& painter, const Cy_Rect& area, int32_t i, bool vertical) const
{
    const ChartLayoutRecord::LegendStrip& strip = chart.GetLayoutRecord().GetLegendStrip();
    const int32_t s = Narrow(int64_t(strip.titleSize) + int64_t(i) * strip.cellSize);
    const int32_t end = Narrow(int64_t(s) + strip.cellSize);
    const Cy_Rect cell = vertical ? Cy_Rect(area.left, area.top + s, area.right, area.top + end)
                                  : Cy_Rect(area.left + s, area.top, area.left + end, area.bottom);
    (void)legend.DrawBackGround(&painter, cell, set.itembackground.Get(), set.itemgradation.Get(),
                                set.itemborder.Get(), set.itembordertype.Get());
    (void)legend.DrawBackGroundImage(&painter, cell, set.itembackground.Get(), 0);
    (void)legend.DrawBorder(&painter, cell, set.itemborder.Get(), set.itembordertype.Get());
    Cy_XString label;
    if (!Label(i, label))
        return;
    LegendMarkerStyle marker;
    int32_t row = 0;
    if (Cy_ChartSeries* series = MarkerSource(i, row))
        (void)series->GetLegendMarkerStyle(row, &marker);
    DrawItemContent(painter, cell, marker, label);
}

void ChartLegendPass::DrawItemContent(Cy_Painter& painter, const Cy_Rect& cell, const LegendMarkerStyle& marker,
                                      const Cy_XString& label) const
{
    const Cy_Border* border = set.itemborder.Get();
    Cy_Rect content = cy_chart_normalize(Cy_Rect(
        cell.left + cy_chart_border_width(border, 3), cell.top + cy_chart_border_width(border, 0),
        cell.right - cy_chart_border_width(border, 1), cell.bottom - cy_chart_border_width(border, 2)));
    const Cy_Rect inner = content;
    if (set.itempadding)
        (void)legend.GetClientRectPadding(content, set.itempadding.Get());
    const int32_t m = chart.GetLayoutRecord().GetLegendMarkerSize();
    const Sides image = SidesOf(set.imagepadding.Get());
    const Cy_Rect markerArea = cy_chart_normalize(
        Cy_Rect(content.left, content.top, content.left + image.left + m + image.right, content.bottom));
    const Cy_Rect labelArea = cy_chart_normalize(Cy_Rect(markerArea.right + 4, content.top, content.right, content.bottom));
    // The marker hangs from the top of its area, not centred in the cell.
    const Cy_Point centre(markerArea.left + m / 2 + image.left, markerArea.top + m / 2 + image.top);
    (void)DrawLegendMarker(&painter, centre, m, marker);
    (void)cy_chart_draw_text(&painter, ColorOf(set.itemcolor), set.itemfont.Get(), set.itemalign.Get(), labelArea,
                             label);
    (void)cy_chart_debug_cross(legend.m_gdiDebug, &painter, markerArea, 3);
    (void)cy_chart_debug_cross(legend.m_gdiDebug, &painter, labelArea, 1);
    (void)cy_chart_debug_padding(legend.m_gdiDebug, &painter, inner, set.itempadding.Get(), 0);
}
