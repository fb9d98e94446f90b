// The series' property accessors. A change of a look or a source asks the
// chart for a layout, since the series' items, the legend and the value
// ranges follow from them; nothing happens while the series is set up,
// when the whole chart is laid out once anyway.
#include "lumplot/Series/Cy_ChartSeries.h"

#include "lumplot/Module/Cy_ChartKeywords.h"
#include "lumplot/Module/Cy_ChartOwner.h"
#include "lumplot/Module/Cy_ChartStyleAccess.h"
#include "lumplot/Series/Cy_ChartSeriesSet.h"

#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Effect.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_FillBrush.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

#include <cstring>

namespace {

template <Cy_ChartKeywordTable& Table>
Cy_PropertyValue_Interface* MakeKeyword(Cy_VisualObject* owner)
{
    return new Cy_Enum(owner, &Table.style);
}

// A binding or an expression rather than a value, by its prefix in any case.
bool IsSourceText(const Cy_XString& text)
{
    const char* s = text.GetString();
    for (const char* prefix : {"bind:", "bind(", "expr:", "expr("})
        if (s && strncasecmp(s, prefix, std::strlen(prefix)) == 0)
            return true;
    return false;
}

int32_t KeywordOf(const Cy_ChartKeywordTable& table, const Cy_Variant& value)
{
    return CyChartKeywordValue(table, value.Deref().ToString().GetString(), 0);
}

}  // namespace

// --- plain style values -----------------------------------------------------------------------

#define CY_SERIES_STYLE(name, maker, form)                                      \
    int32_t Cy_ChartSeries::get_##name(Cy_Variant& out)                         \
    {                                                                           \
        return CyChartGetStyle(this, name, maker, out, CyChartStyleRead::form); \
    }                                                                           \
    int32_t Cy_ChartSeries::set_##name(const Cy_Variant& value)                 \
    {                                                                           \
        (void)CyChartSetStyle(this, name, maker, value);                        \
        Relayout();                                                             \
        return 0;                                                               \
    }
CY_SERIES_STYLE(datatextalign, &CyChartMake<Cy_Align>, Value)
CY_SERIES_STYLE(datatextbackground, &CyChartMake<Cy_BackGround>, Value)
CY_SERIES_STYLE(datatextborder, &CyChartMake<Cy_Border>, Value)
CY_SERIES_STYLE(datatextbordertype, &CyChartMake<Cy_BorderType>, Value)
CY_SERIES_STYLE(datatextcolor, &CyChartMake<Cy_Color>, Value)
CY_SERIES_STYLE(datatextfont, &CyChartMake<Cy_Font>, Value)
CY_SERIES_STYLE(datatextgradation, &CyChartMake<Cy_Gradations>, Value)
// Listed as a line type, kept and drawn as a border.
CY_SERIES_STYLE(datatextguideline, &CyChartMake<Cy_Border>, Value)
CY_SERIES_STYLE(datatextguidesize, &CyChartMake<Cy_Scalar>, Value)
CY_SERIES_STYLE(datatextguidetype, &MakeKeyword<g_Enum_ChartSeries_DataTextGuideType>, Value)
CY_SERIES_STYLE(datatextlocation, &MakeKeyword<g_Enum_ChartSeries_DataTextLocation>, Value)
CY_SERIES_STYLE(datatextmargin, &CyChartMake<Cy_Margin>, Value)
CY_SERIES_STYLE(datatextpadding, &CyChartMake<Cy_Padding>, Value)
CY_SERIES_STYLE(extendoriginline, &CyChartMake<Cy_LineType>, Value)
CY_SERIES_STYLE(miterjoinlimit, &CyChartMake<Cy_Scalar>, Value)
CY_SERIES_STYLE(pointmiterjoinlimit, &CyChartMake<Cy_Scalar>, Value)
CY_SERIES_STYLE(pointsize, &CyChartMake<Cy_Scalar>, Value)
CY_SERIES_STYLE(pointstrokecap, &MakeKeyword<g_Enum_ChartSeries_PointStrokeCap>, Value)
CY_SERIES_STYLE(pointstrokejoin, &MakeKeyword<g_Enum_ChartSeries_PointStrokeJoin>, Value)
CY_SERIES_STYLE(pointstrokepen, &CyChartMake<Cy_Stroke>, Value)
CY_SERIES_STYLE(selectcolor, &CyChartMake<Cy_Color>, Value)
CY_SERIES_STYLE(selectdatatextbackground, &CyChartMake<Cy_BackGround>, Value)
CY_SERIES_STYLE(selectdatatextborder, &CyChartMake<Cy_Border>, Value)
CY_SERIES_STYLE(selectdatatextcolor, &CyChartMake<Cy_Color>, Value)
CY_SERIES_STYLE(selectdatatextfont, &CyChartMake<Cy_Font>, Value)
CY_SERIES_STYLE(selectdatatextgradation, &CyChartMake<Cy_Gradations>, Value)
CY_SERIES_STYLE(selectdatatextguideline, &CyChartMake<Cy_Border>, Value)
CY_SERIES_STYLE(selectfont, &CyChartMake<Cy_Font>, Value)
CY_SERIES_STYLE(selectpointsize, &CyChartMake<Cy_Scalar>, Value)
CY_SERIES_STYLE(selectpointstrokepen, &CyChartMake<Cy_Stroke>, Value)
CY_SERIES_STYLE(startangle, &CyChartMake<Cy_Scalar>, Value)
// Scripts change the line's caps and joins in place: they read the object.
CY_SERIES_STYLE(strokecap, &MakeKeyword<g_Enum_ChartSeries_StrokeCap>, Object)
CY_SERIES_STYLE(strokejoin, &MakeKeyword<g_Enum_ChartSeries_StrokeJoin>, Object)
#undef CY_SERIES_STYLE

// Border, margin and padding are the series' own values behind the
// component's accessors.
#define CY_SERIES_BOX_STYLE(name, holder, Value)                          \
    int32_t Cy_ChartSeries::get_##name(Cy_Variant& out)                   \
    {                                                                     \
        return CyChartGetStyle(this, holder, &CyChartMake<Value>, out);   \
    }                                                                     \
    int32_t Cy_ChartSeries::set_##name(const Cy_Variant& value)           \
    {                                                                     \
        (void)CyChartSetStyle(this, holder, &CyChartMake<Value>, value);  \
        Relayout();                                                       \
        return 0;                                                         \
    }
CY_SERIES_BOX_STYLE(border, seriesBorder, Cy_Border)
CY_SERIES_BOX_STYLE(margin, seriesMargin, Cy_Margin)
CY_SERIES_BOX_STYLE(padding, seriesPadding, Cy_Padding)
#undef CY_SERIES_BOX_STYLE

// --- bindable style values ----------------------------------------------------------------

// A binding or an expression reads as its text; otherwise as a style value.
int32_t Cy_ChartSeries::GetBindable(Cy_BindExprProperty& holder, Cy_Variant& out,
                                    Cy_PropertyValue_Interface* (*make)(Cy_VisualObject*))
{
    if (holder.isSetted() && IsSourceText(holder.GetSetValue())) {
        out.Set(holder.GetSetValue());
        return 0;
    }
    return CyChartGetStyle(this, holder, make, out);
}

// While the form loads only the text is kept: OnCreated binds every
// property at once.
int32_t Cy_ChartSeries::SetBindable(Cy_BindExprProperty& holder, const Cy_Variant& value,
                                    Cy_PropertyValue_Interface* (*make)(Cy_VisualObject*))
{
    if (value.Deref().IsNull()) {
        holder.SetNull();
        return 0;
    }
    if (!holder.GetConstObject()) {
        Cy_PropertyValue_Interface* made = make(this);
        if (made)
            (void)holder.InitNewObject(this, made);
    }
    (void)holder.SetValue(value);
    if (HasStatus(Created) && m_chart) {
        holder.InitBindExpr(CyChartComponentOf(m_chart));
        Relayout();
    }
    return 0;
}

#define CY_SERIES_BINDABLE(name, maker)                       \
    int32_t Cy_ChartSeries::get_##name(Cy_Variant& out)       \
    {                                                         \
        return GetBindable(name, out, maker);                 \
    }                                                         \
    int32_t Cy_ChartSeries::set_##name(const Cy_Variant& value) \
    {                                                         \
        return SetBindable(name, value, maker);               \
    }
CY_SERIES_BINDABLE(fillbrush, &CyChartMake<Cy_FillBrush>)
CY_SERIES_BINDABLE(fillgradation, &CyChartMake<Cy_Gradations>)
CY_SERIES_BINDABLE(fillhatch, &CyChartMake<Cy_Hatch>)
CY_SERIES_BINDABLE(pointfillbrush, &CyChartMake<Cy_FillBrush>)
CY_SERIES_BINDABLE(pointfillgradation, &CyChartMake<Cy_Gradations>)
CY_SERIES_BINDABLE(pointfillhatch, &CyChartMake<Cy_Hatch>)
CY_SERIES_BINDABLE(pointshape, &MakeKeyword<g_Enum_ChartSeries_PointShape>)
CY_SERIES_BINDABLE(selectfillbrush, &CyChartMake<Cy_FillBrush>)
CY_SERIES_BINDABLE(selectfillgradation, &CyChartMake<Cy_Gradations>)
CY_SERIES_BINDABLE(selectfillhatch, &CyChartMake<Cy_Hatch>)
CY_SERIES_BINDABLE(selectindent, &CyChartMake<Cy_Scalar>)
CY_SERIES_BINDABLE(selectpointfillbrush, &CyChartMake<Cy_FillBrush>)
CY_SERIES_BINDABLE(selectpointfillgradation, &CyChartMake<Cy_Gradations>)
CY_SERIES_BINDABLE(selectpointfillhatch, &CyChartMake<Cy_Hatch>)
CY_SERIES_BINDABLE(selectstrokepen, &CyChartMake<Cy_Stroke>)
CY_SERIES_BINDABLE(strokepen, &CyChartMake<Cy_Stroke>)
#undef CY_SERIES_BINDABLE

// --- the row sources --------------------------------------------------------------------

// Without a text of its own the result stays as the caller gave it.
#define CY_SERIES_SOURCE_GET(name)                      \
    int32_t Cy_ChartSeries::get_##name(Cy_Variant& out) \
    {                                                   \
        if (name.isSetted())                            \
            out.Set(name.GetSetValue());                \
        return 0;                                       \
    }
CY_SERIES_SOURCES(CY_SERIES_SOURCE_GET)
#undef CY_SERIES_SOURCE_GET

// The values follow at once; the other sources are bound at the next reset
// of the bindings (OnCreated, SetSeriesDataset).
int32_t Cy_ChartSeries::set_data(const Cy_Variant& value)
{
    (void)data.SetValue(value);
    if (HasStatus(Created) && m_chart) {
        (void)data.InitBindValue(CyChartComponentOf(m_chart));
        (void)data.InitExprValue(CyChartComponentOf(m_chart));
    }
    Relayout();
    return 0;
}

#define CY_SERIES_SOURCE_SET(name)                              \
    int32_t Cy_ChartSeries::set_##name(const Cy_Variant& value) \
    {                                                           \
        (void)name.SetValue(value);                             \
        Relayout();                                             \
        return 0;                                               \
    }
CY_SERIES_SOURCE_SET(datatext)
CY_SERIES_SOURCE_SET(selectdata)
CY_SERIES_SOURCE_SET(tooltiptext)
#undef CY_SERIES_SOURCE_SET

// --- plain properties -----------------------------------------------------------------------

int32_t Cy_ChartSeries::get_gdidebug(Cy_Variant& out)
{
    out = m_gdiDebug;
    return 0;
}

int32_t Cy_ChartSeries::set_gdidebug(const Cy_Variant& value)
{
    m_gdiDebug = value.Deref().ToBoolean() != 0;
    Relayout();
    return 0;
}

int32_t Cy_ChartSeries::get_gdihistory(Cy_Variant& out)
{
    out.Set(m_gdiHistory);
    return 0;
}

int32_t Cy_ChartSeries::set_gdihistory(const Cy_Variant& value)
{
    m_gdiHistory = value.Deref().ToString();
    return 0;
}

int32_t Cy_ChartSeries::get_label(Cy_Variant& out)
{
    out.Set(m_label);
    return 0;
}

int32_t Cy_ChartSeries::set_label(const Cy_Variant& value)
{
    m_label = value.Deref().ToString();
    Relayout();
    return 0;
}

int32_t Cy_ChartSeries::set_seriestext(const Cy_Variant& value)
{
    (void)Cy_Component::set_text(value);
    Relayout();
    return 0;
}

int32_t Cy_ChartSeries::get_select(Cy_Variant& out)
{
    out = m_select;
    return 0;
}

int32_t Cy_ChartSeries::set_select(const Cy_Variant& value)
{
    m_select = value.Deref().ToBoolean() != 0;
    Relayout();
    return 0;
}

int32_t Cy_ChartSeries::get_type(Cy_Variant& out)
{
    out.Set(g_Enum_ChartSeries_Type.ConvToName(m_type));
    return 0;
}

// A new type changes the series' place among those of its type.
int32_t Cy_ChartSeries::set_type(const Cy_Variant& value)
{
    m_type = KeywordOf(g_Enum_ChartSeries_Type, value);
    if (IsInit() || !m_chart)
        return 0;
    if (Cy_ChartSeriesSet* set = m_chart->GetSeriesSet()) {
        set->RenumberSeries();
        (void)m_chart->GetChartComponent().RecalcLayout(4);
    }
    return 0;
}

int32_t Cy_ChartSeries::get_xaxis(Cy_Variant& out)
{
    out.Set(g_Enum_ChartSeries_XAxis.ConvToName(m_xAxis));
    return 0;
}

int32_t Cy_ChartSeries::set_xaxis(const Cy_Variant& value)
{
    m_xAxis = KeywordOf(g_Enum_ChartSeries_XAxis, value);
    Relayout();
    return 0;
}

int32_t Cy_ChartSeries::get_yaxis(Cy_Variant& out)
{
    out.Set(g_Enum_ChartSeries_YAxis.ConvToName(m_yAxis));
    return 0;
}

int32_t Cy_ChartSeries::set_yaxis(const Cy_Variant& value)
{
    m_yAxis = KeywordOf(g_Enum_ChartSeries_YAxis, value);
    Relayout();
    return 0;
}
