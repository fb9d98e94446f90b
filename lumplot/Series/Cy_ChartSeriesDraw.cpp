// How a series draws: the styles of one pass, the paint set of each row
// (its fills, pens and point shape may be bound to columns, so each item
// asks afresh for those that are; within a drawing pass the others are
// asked once), the client drawing that hands the items to the painter of
// the series' type, and the marker the legend shows for a row.
#include "lumplot/Series/Cy_ChartSeries.h"

#include "lumplot/Hit/ChartHitState.h"
#include "lumplot/Module/Cy_ChartKeywords.h"
#include "lumplot/Module/Cy_ChartOwner.h"
#include "lumplot/Paint/Cy_ChartToolkit.h"
#include "lumplot/Paint/LegendMarkerStyle.h"
#include "lumplot/Series/BarSeriesPainter.h"
#include "lumplot/Series/Cy_ChartSeriesSet.h"
#include "lumplot/Series/ItemPaintSet.h"
#include "lumplot/Series/LineSeriesPainter.h"
#include "lumplot/Series/PieSeriesPainter.h"
#include "lumplot/Series/SeriesStyleSet.h"

#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_FillBrush.h"

#include <new>

// The painters of the three types and the row values of the last paint
// set (the bindable styles in their order).
struct SeriesPaintState {
    explicit SeriesPaintState(Cy_ChartSeries* series) : bar(series), line(series), pie(series) {}
    BarSeriesPainter bar;
    LineSeriesPainter line;
    PieSeriesPainter pie;
    Cy_ObjectPtrT<Cy_FillBrush> fillbrush, pointfillbrush, selectfillbrush, selectpointfillbrush;
    Cy_ObjectPtrT<Cy_Gradations> fillgradation, pointfillgradation, selectfillgradation, selectpointfillgradation;
    Cy_ObjectPtrT<Cy_Hatch> fillhatch, pointfillhatch, selectfillhatch, selectpointfillhatch;
    Cy_ObjectPtrT<Cy_Enum> pointshape;
    Cy_ObjectPtrT<Cy_Scalar> selectindent;
    Cy_ObjectPtrT<Cy_Stroke> selectstrokepen, strokepen;
    // The open drawing passes; in one, the bits of the row values above
    // (in their order) already looked up, and of the point shape's number.
    int passes = 0;
    uint32_t known = 0;
    int32_t shapeValue = 0;
};

namespace {

// The bit of the point shape's number in SeriesPaintState::known, after
// those of the sixteen bindable styles.
constexpr uint32_t kKnownShapeValue = 1u << 16;

}  // namespace

void Cy_ChartSeries::PaintStateDeleter::operator()(SeriesPaintState* state) const
{
    delete state;
}

SeriesPaintState* Cy_ChartSeries::PaintState()
{
    if (!m_paint)
        m_paint.reset(new (std::nothrow) SeriesPaintState(this));
    return m_paint.get();
}

// --- the styles of a pass ------------------------------------------------------------------

namespace {

template <class T>
T* FirstOf(std::initializer_list<T*> values)
{
    for (T* value : values)
        if (value)
            return value;
    return nullptr;
}

template <class T>
T* As(Cy_Object* object)
{
    return object && object->IsInstanceOf(T::_TypeCode()) ? static_cast<T*>(object) : nullptr;
}

}  // namespace

int Cy_ChartSeries::ResolveSeriesStyles(SeriesStyleSet* styles)
{
    if (!styles)
        return 0;
    SeriesStyleSet& s = *styles;
    s = SeriesStyleSet();
    Cy_Color* chartColor = m_chart ? As<Cy_Color>(m_chart->GetChartColor()) : nullptr;
    Cy_Font* chartFont = m_chart ? As<Cy_Font>(m_chart->GetChartFont()) : nullptr;
#define CY_LOOKUP(Type, holder, name) CyStyleValueOf<Type>(*this, holder, name)
    s.align = CY_LOOKUP(Cy_Align, align, "align");
    s.background = CY_LOOKUP(Cy_BackGround, background, "background");
    s.border = CY_LOOKUP(Cy_Border, seriesBorder, "border");
    s.bordertype = CY_LOOKUP(Cy_BorderType, bordertype, "bordertype");
    Cy_Color* ownColor = CY_LOOKUP(Cy_Color, color, "color");
    Cy_Font* ownFont = CY_LOOKUP(Cy_Font, font, "font");
    s.gradation = CY_LOOKUP(Cy_Gradations, gradation, "gradation");
    s.margin = CY_LOOKUP(Cy_Margin, seriesMargin, "margin");
    s.padding = CY_LOOKUP(Cy_Padding, seriesPadding, "padding");
#define CY_OWN(Type, name) s.name = CY_LOOKUP(Type, name, #name)
    CY_OWN(Cy_Align, datatextalign);
    CY_OWN(Cy_BackGround, datatextbackground);
    CY_OWN(Cy_Border, datatextborder);
    CY_OWN(Cy_BorderType, datatextbordertype);
    CY_OWN(Cy_Gradations, datatextgradation);
    CY_OWN(Cy_Border, datatextguideline);
    CY_OWN(Cy_Scalar, datatextguidesize);
    CY_OWN(Cy_Enum, datatextguidetype);
    CY_OWN(Cy_Enum, datatextlocation);
    CY_OWN(Cy_Margin, datatextmargin);
    CY_OWN(Cy_Padding, datatextpadding);
    CY_OWN(Cy_LineType, extendoriginline);
    CY_OWN(Cy_Scalar, miterjoinlimit);
    CY_OWN(Cy_Scalar, pointmiterjoinlimit);
    CY_OWN(Cy_Scalar, pointsize);
    CY_OWN(Cy_Enum, pointstrokecap);
    CY_OWN(Cy_Enum, pointstrokejoin);
    CY_OWN(Cy_Stroke, pointstrokepen);
    CY_OWN(Cy_BackGround, selectdatatextbackground);
    CY_OWN(Cy_Scalar, selectpointsize);
    CY_OWN(Cy_Stroke, selectpointstrokepen);
    CY_OWN(Cy_Scalar, startangle);
    CY_OWN(Cy_Enum, strokecap);
    CY_OWN(Cy_Enum, strokejoin);
    s.selectstrokepen = CY_LOOKUP(Cy_Stroke, selectstrokepen, "selectstrokepen");
    s.strokepen = CY_LOOKUP(Cy_Stroke, strokepen, "strokepen");
    // The chains: a text colour or font falls back to the series' own,
    // then to the chart's; the select variants to their plain ones.
    s.color = FirstOf<Cy_Color>({ownColor, chartColor});
    s.font = FirstOf<Cy_Font>({ownFont, chartFont});
    s.datatextcolor = FirstOf<Cy_Color>({CY_LOOKUP(Cy_Color, datatextcolor, "datatextcolor"), ownColor, chartColor});
    s.datatextfont = FirstOf<Cy_Font>({CY_LOOKUP(Cy_Font, datatextfont, "datatextfont"), ownFont, chartFont});
    s.selectcolor = FirstOf<Cy_Color>({CY_LOOKUP(Cy_Color, selectcolor, "selectcolor"), ownColor});
    s.selectdatatextborder = FirstOf<Cy_Border>(
        {CY_LOOKUP(Cy_Border, selectdatatextborder, "selectdatatextborder"), s.datatextborder.Get()});
    s.selectdatatextcolor =
        FirstOf<Cy_Color>({CY_LOOKUP(Cy_Color, selectdatatextcolor, "selectdatatextcolor"), ownColor, chartColor});
    s.selectdatatextfont =
        FirstOf<Cy_Font>({CY_LOOKUP(Cy_Font, selectdatatextfont, "selectdatatextfont"), ownFont, chartFont});
    s.selectdatatextgradation = FirstOf<Cy_Gradations>(
        {CY_LOOKUP(Cy_Gradations, selectdatatextgradation, "selectdatatextgradation"), s.datatextgradation.Get()});
    s.selectdatatextguideline = FirstOf<Cy_Border>(
        {CY_LOOKUP(Cy_Border, selectdatatextguideline, "selectdatatextguideline"), s.datatextguideline.Get()});
    s.selectfont = FirstOf<Cy_Font>({CY_LOOKUP(Cy_Font, selectfont, "selectfont"), ownFont, chartFont});
#undef CY_OWN
#undef CY_LOOKUP
    return 1;
}

void Cy_ChartSeries::ReleaseSeriesStyles(SeriesStyleSet& styles)
{
    styles = SeriesStyleSet();
}

// --- the paint set of a row ------------------------------------------------------------------

namespace {

// The row's value of a bindable style: the bound or computed value loaded
// from the row, or the plain value; then, while that is missing or at its
// default, what the style sheets give.
template <class T>
void RowStyle(Cy_ChartSeries& series, Cy_ChartOwner* chart, Cy_BindExprProperty& holder, const char* name, int row,
              Cy_ObjectPtrT<T>& cache)
{
    Cy_Variant held;
    if (chart)
        (void)holder.GetRealValue(CyChartComponentOf(chart), held, row, -1);
    cache = As<T>(held.Deref().ToObject());
    if (!cache || cache->ChkDefault())
        cache = CyStyleValueOf<T>(series, holder, name);
}

// Whether the row value behind bit must be looked up for this row: always
// outside a pass and for a bound or computed style; in a pass, a plain one
// only the first time (its value is the same for every row).
bool MustLookUp(SeriesPaintState& state, const Cy_BindExprProperty& holder, uint32_t bit)
{
    const bool again = state.passes == 0 || holder.isSetBindExpr() || !(state.known & bit);
    state.known |= bit;
    return again;
}

}  // namespace

void Cy_ChartSeries::BeginRowStylePass()
{
    SeriesPaintState* state = PaintState();
    if (!state || state->passes++ > 0)
        return;
    state->known = 0;
    // A binding that only reads a column (no expression, no value of its
    // own to load the cell into) gives each row's cell as it is.
    m_passRows = nullptr;
    if (m_chart && data.isSetBind() && !data.isSetExpr() && !data.GetObject())
        m_passRows = m_chart->GetBoundColumn(&data, m_passColumn);
}

void Cy_ChartSeries::EndRowStylePass()
{
    if (SeriesPaintState* state = m_paint.get())
        if (state->passes > 0 && --state->passes == 0) {
            state->known = 0;
            m_passRows = nullptr;
        }
}

bool Cy_ChartSeries::RowStylesVary() const
{
    const Cy_BindExprProperty* const holders[] = {
#define CY_HOLDER(name) &name,
        CY_SERIES_BINDABLE_STYLES(CY_HOLDER)
#undef CY_HOLDER
    };
    for (const Cy_BindExprProperty* holder : holders)
        if (holder->isSetBindExpr())
            return true;
    return false;
}

int Cy_ChartSeries::FillItemPaintSet(const Cy_Rect& rect, const SeriesStyleSet* styles, int row,
                                     ItemPaintSet* paints)
{
    if (!paints)
        return 0;
    // Fresh: a pen or brush no value is found for stays empty (a missing
    // fill paints nothing).
    for (int i = 0; i < kPaintSlots; ++i) {
        paints->pens[i] = Cy_Pen();
        paints->brushes[i] = Cy_Brush(Cy_Colorref(0, 0, 0, 0));
        paints->hatches[i] = Cy_HatchPattern();
    }
    SeriesPaintState* state = PaintState();
    if (!state)
        return 1;
    SeriesPaintState& c = *state;
    // The sixteen bindable styles in their order, a bit each.
    uint32_t bit = 1;
#define CY_ROW(name)                                        \
    if (MustLookUp(c, name, bit))                           \
        RowStyle(*this, m_chart, name, #name, row, c.name); \
    bit <<= 1;
    CY_SERIES_BINDABLE_STYLES(CY_ROW)
#undef CY_ROW
    Cy_Stroke* pointPen = styles ? styles->pointstrokepen.Get() : nullptr;
    Cy_Stroke* selectPointPen = styles ? styles->selectpointstrokepen.Get() : nullptr;
    Cy_Stroke* const pens[kPaintSlots] = {c.strokepen.Get(), c.selectstrokepen.Get(), pointPen,
                                          selectPointPen,    c.strokepen.Get(),       c.selectstrokepen.Get()};
    for (int i = 0; i < kPaintSlots; ++i)
        (void)cy_chart_pen_from_stroke(pens[i], paints->pens[i]);
    struct Fill {
        Cy_FillBrush* fill;
        Cy_Gradations* gradation;
        Cy_Hatch* hatch;
    };
    const Fill fills[kPaintSlots] = {
        {c.fillbrush.Get(), c.fillgradation.Get(), c.fillhatch.Get()},
        {c.selectfillbrush.Get(), c.selectfillgradation.Get(), c.selectfillhatch.Get()},
        {c.pointfillbrush.Get(), c.pointfillgradation.Get(), c.pointfillhatch.Get()},
        {c.selectpointfillbrush.Get(), c.selectpointfillgradation.Get(), c.selectpointfillhatch.Get()},
        {c.fillbrush.Get(), styles ? styles->datatextgradation.Get() : nullptr, c.fillhatch.Get()},
        {c.selectfillbrush.Get(), styles ? styles->selectdatatextgradation.Get() : nullptr, c.fillhatch.Get()},
    };
    for (int i = 0; i < kPaintSlots; ++i)
        (void)cy_chart_brush_from_fill(rect, fills[i].fill, fills[i].gradation, fills[i].hatch, paints->brushes[i],
                                       paints->hatches[i]);
    return 1;
}

int32_t Cy_ChartSeries::ResolveItemPointShape(int row)
{
    SeriesPaintState* state = PaintState();
    if (!state)
        return 0;
    if (!MustLookUp(*state, pointshape, kKnownShapeValue))
        return state->shapeValue;
    RowStyle(*this, m_chart, pointshape, "pointshape", row, state->pointshape);
    state->shapeValue = ItemPointShape(row);
    return state->shapeValue;
}

int32_t Cy_ChartSeries::ItemPointShape(int row)
{
    SeriesPaintState* state = m_paint.get();
    if (!state || !state->pointshape)
        return 0;
    if (pointshape.isSetted() && m_chart) {
        Cy_Variant value;
        (void)pointshape.GetRealValue(CyChartComponentOf(m_chart), value, row, -1);
        Cy_XString text;
        if (Cy_Object* object = value.Deref().ToObject())
            (void)object->ConvToString(text);
        else
            text = value.Deref().ToString();
        return CyChartKeywordValue(g_Enum_ChartSeries_PointShape, text.GetString(), 0);
    }
    return state->pointshape->GetCurValue();
}

// --- the client drawing ----------------------------------------------------------------------

int Cy_ChartSeries::DrawSeriesBackground(Cy_Painter* painter, const Cy_Rect& rect, Cy_BackGround* back,
                                         Cy_Gradations* gradation)
{
    (void)DrawBackGround(painter, rect, back, gradation);
    return 1;
}

int Cy_ChartSeries::DrawSeriesBorder(Cy_Painter* painter, const Cy_Rect& rect, Cy_Border* border,
                                     Cy_BorderType* type)
{
    (void)DrawBorder(painter, rect, border, type);
    return 1;
}

int32_t Cy_ChartSeries::OnDrawClient(Cy_Object* object)
{
    auto* painter = dynamic_cast<Cy_Painter*>(object);
    if (!painter || !m_chart)
        return 0;
    // What this pass draws replaces what the last one left for the mouse.
    ForgetSeriesHitItems(m_chart->GetHitState(), m_seriesIndex);
    if (!HasStatus(Created) || !m_dataset)
        return -1;
    SeriesStyleSet styles;
    (void)ResolveSeriesStyles(&styles);
    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_CLIENT);
    if (client.Width() <= 0 || client.Height() <= 0)
        return -1;
    Cy_Rect plot = client;
    (void)cy_chart_inflate_by_border(plot, styles.border.Get());
    Cy_Rect inner = client;
    (void)GetClientRectPadding(inner, styles.padding.Get());
    (void)DrawBackGround(painter, plot, styles.background.Get(), styles.gradation.Get());
    (void)DrawBackGroundImage(painter, plot, styles.background.Get(), 0);

    const auto message = [&](const char* why) {
        (void)cy_chart_draw_text(painter, styles.color ? &styles.color->GetColorref() : nullptr, styles.font.Get(),
                                 styles.align.Get(), inner, Cy_XString(why));
    };
    if (SeriesPaintState* state = PaintState()) {
        switch (GetType()) {
        case kLine: (void)state->line.Draw(painter, plot, &styles); break;
        case kBar: (void)state->bar.Draw(painter, plot, &styles); break;
        case kPie: {
            Cy_ChartSeriesSet* set = m_chart->GetSeriesSet();
            if (!set || set->GetSeriesCount() <= 0)
                message("갯수가 0입니다");
            else if (!(set->GetSeriesSum(m_seriesIndex) > 0))
                message("합계가 0입니다");
            else
                (void)state->pie.Draw(painter, plot, &styles);
            break;
        }
        }
    }
    const bool selected = m_select;
    Cy_Color* textColor = selected ? styles.selectcolor.Get() : styles.color.Get();
    (void)cy_chart_draw_text(painter, textColor ? &textColor->GetColorref() : nullptr,
                             selected ? styles.selectfont.Get() : styles.font.Get(), styles.align.Get(), inner,
                             text);
    return 0;
}

// --- the legend's marker ---------------------------------------------------------------------

int Cy_ChartSeries::GetLegendMarkerStyle(int row, LegendMarkerStyle* marker)
{
    if (!marker)
        return 0;
    SeriesStyleSet styles;
    (void)ResolveSeriesStyles(&styles);
    ItemPaintSet paints;
    (void)FillItemPaintSet(Cy_Rect(0, 0, 100, 100), &styles, row, &paints);
    const bool selected = IsItemSelected(row);
    int32_t shape = ItemPointShape(row);
    if (shape == 0)
        shape = GetType() == kLine ? 3 : 4;
    marker->shape = shape;
    const int slot = selected ? kPaintSelectPoint : kPaintPoint;
    marker->pen = paints.pens[slot];
    marker->brush = paints.brushes[slot];
    marker->hatch = paints.hatches[slot];
    // The brush must point at the marker's own copy of the pattern.
    if (marker->brush.GetHatchPattern())
        marker->brush.SetHatchPattern(&marker->hatch);
    return 1;
}
