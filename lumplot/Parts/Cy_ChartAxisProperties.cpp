// The axis's style and plain properties. A change of a size asks the chart
// for a layout (not while the axis is being set up, and only when it is
// attached); a change of a look redraws the axis.
#include "lumplot/Parts/Cy_ChartAxis.h"

#include "lumplot/Module/Cy_ChartKeywords.h"
#include "lumplot/Module/Cy_ChartOwner.h"
#include "lumplot/Module/Cy_ChartStyleAccess.h"
#include "lumplot/Paint/Cy_ChartToolkit.h"

#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

namespace {

// What a setter does once its value is stored: Layout goes through Relayout(), Look calls
// Redraw(1) and Contents calls Redraw(4). The two redraws are called straight away, with no test
// here for an axis that is still being set up.
enum class Reaction { Layout, Look, Contents };

}  // namespace

// Each name stands both for the accessor pair and for the style holder member it works on, so the
// two must be spelled alike: labelfont gives get_labelfont and set_labelfont over the holder
// labelfont, made as a Cy_Font. The result of storing is dropped, so the setter reacts and returns
// 0 whatever CyChartSetStyle reported.
#define CY_AXIS_STYLE(name, Value, reaction)                                                  \
    int32_t Cy_ChartAxis::get_##name(Cy_Variant& out)                                         \
    {                                                                                         \
        return CyChartGetStyle(this, name, &CyChartMake<Value>, out);                         \
    }                                                                                         \
    int32_t Cy_ChartAxis::set_##name(const Cy_Variant& value)                                 \
    {                                                                                         \
        (void)CyChartSetStyle(this, name, &CyChartMake<Value>, value);                        \
        if (Reaction::reaction == Reaction::Layout)                                           \
            Relayout();                                                                       \
        else                                                                                  \
            Redraw(Reaction::reaction == Reaction::Look ? 1 : 4);                             \
        return 0;                                                                             \
    }
// The third column decides how much work a change costs. A font, padding, size or rotation changes
// the room the axis takes and needs Layout; a colour does not. The lines differ: markline and
// originline ask for a layout, while the ruler's major and minor lines only redraw. ruleralign is
// the one row that redraws as Contents.
CY_AXIS_STYLE(axissize, Cy_Scalar, Layout)
CY_AXIS_STYLE(labelalign, Cy_Align, Look)
CY_AXIS_STYLE(labelcolor, Cy_Color, Look)
CY_AXIS_STYLE(labelfont, Cy_Font, Layout)
CY_AXIS_STYLE(labelrotate, Cy_Scalar, Layout)
CY_AXIS_STYLE(labelpadding, Cy_Padding, Layout)
CY_AXIS_STYLE(markcolor, Cy_Color, Look)
CY_AXIS_STYLE(markfont, Cy_Font, Layout)
CY_AXIS_STYLE(markline, Cy_LineType, Layout)
CY_AXIS_STYLE(markpadding, Cy_Padding, Layout)
CY_AXIS_STYLE(marksize, Cy_Scalar, Layout)
CY_AXIS_STYLE(origincolor, Cy_Color, Look)
CY_AXIS_STYLE(originfont, Cy_Font, Layout)
CY_AXIS_STYLE(originline, Cy_LineType, Layout)
CY_AXIS_STYLE(originpadding, Cy_Padding, Layout)
CY_AXIS_STYLE(originsize, Cy_Scalar, Layout)
CY_AXIS_STYLE(ruleralign, Cy_Align, Contents)
CY_AXIS_STYLE(rulermajorline, Cy_LineType, Look)
CY_AXIS_STYLE(rulermajorsize, Cy_Scalar, Layout)
CY_AXIS_STYLE(rulerminorline, Cy_LineType, Look)
CY_AXIS_STYLE(rulerminorsize, Cy_Scalar, Layout)
CY_AXIS_STYLE(scrollbarsize, Cy_Scalar, Layout)
CY_AXIS_STYLE(titlealign, Cy_Align, Look)
CY_AXIS_STYLE(titlecolor, Cy_Color, Look)
CY_AXIS_STYLE(titlefont, Cy_Font, Layout)
CY_AXIS_STYLE(titlepadding, Cy_Padding, Layout)
CY_AXIS_STYLE(titlerotate, Cy_Scalar, Layout)
#undef CY_AXIS_STYLE

// Border, margin and padding are the axis's own values; a change of any
// moves its content.
#define CY_AXIS_BOX_STYLE(name, holder, Value)                             \
    int32_t Cy_ChartAxis::get_##name(Cy_Variant& out)                      \
    {                                                                      \
        return CyChartGetStyle(this, holder, &CyChartMake<Value>, out);    \
    }                                                                      \
    int32_t Cy_ChartAxis::set_##name(const Cy_Variant& value)              \
    {                                                                      \
        (void)CyChartSetStyle(this, holder, &CyChartMake<Value>, value);   \
        Relayout();                                                        \
        return 0;                                                          \
    }
CY_AXIS_BOX_STYLE(border, axisBorder, Cy_Border)
CY_AXIS_BOX_STYLE(margin, axisMargin, Cy_Margin)
CY_AXIS_BOX_STYLE(padding, axisPadding, Cy_Padding)
#undef CY_AXIS_BOX_STYLE

// --- plain properties -------------------------------------------------------------------------

namespace {

// Shared by the text setters below. It keeps the string form of the value with no check, and
// leaves the reaction to the caller.
void SetText(Cy_XString& field, const Cy_Variant& value)
{
    field = value.Deref().ToString();
}

}  // namespace

int32_t Cy_ChartAxis::get_gdidebug(Cy_Variant& out)
{
    out = m_gdiDebug;
    return 0;
}

int32_t Cy_ChartAxis::set_gdidebug(const Cy_Variant& value)
{
    // The flag is stored as a plain bool, so the getter gives true or false whatever kind of value
    // was set.
    m_gdiDebug = value.Deref().ToBoolean() != 0;
    Relayout();
    return 0;
}

// Without a text of its own the result stays as the caller gave it.
int32_t Cy_ChartAxis::get_label(Cy_Variant& out)
{
    if (m_label.isSetted())
        out.Set(m_label.GetSetValue());
    return 0;
}

int32_t Cy_ChartAxis::set_label(const Cy_Variant& value)
{
    (void)m_label.SetValue(value);
    // Binding and expression are set up against the chart's component, so they need an axis that
    // is created and attached. Before that only the value itself is kept here. It is stored first,
    // so that both calls find the new label and not the one before it.
    if (HasStatus(Created) && m_chart) {
        m_label.InitBindValue(CyChartComponentOf(m_chart));
        m_label.InitExprValue(CyChartComponentOf(m_chart));
    }
    Relayout();
    return 0;
}

// For text kept as a plain string, without the binding and expression steps that label has. The
// setter does not compare with the old text, so setting the same text again also asks for a
// layout.
#define CY_AXIS_TEXT(name, field)                            \
    int32_t Cy_ChartAxis::get_##name(Cy_Variant& out)        \
    {                                                        \
        out.Set(field);                                      \
        return 0;                                            \
    }                                                        \
    int32_t Cy_ChartAxis::set_##name(const Cy_Variant& value) \
    {                                                        \
        SetText(field, value);                               \
        Relayout();                                          \
        return 0;                                            \
    }
// FormatAxisLabel reads this mask and takes an empty text, or the words undefined and null in any
// letter case, as no mask. Such texts are therefore stored here as they come.
CY_AXIS_TEXT(labelmask, m_labelMask)
CY_AXIS_TEXT(marklabel, m_markLabel)
CY_AXIS_TEXT(originlabel, m_originLabel)
CY_AXIS_TEXT(titletext, m_titleText)
#undef CY_AXIS_TEXT

// The mark and the origin read as whole numbers; the line is drawn at the
// value kept.
int32_t Cy_ChartAxis::get_markdata(Cy_Variant& out)
{
    // The cast cuts towards zero: a mark kept at 2.7 reads 2, and one at -2.7 reads -2. Writing
    // back what was read therefore loses the fraction.
    out.Set(static_cast<int32_t>(m_markData));
    return 0;
}

int32_t Cy_ChartAxis::set_markdata(const Cy_Variant& value)
{
    // Kept with its fraction, because ComputeAxisScale copies it into the scale as the mark's
    // position.
    m_markData = value.Deref().ToDouble();
    Relayout();
    return 0;
}

int32_t Cy_ChartAxis::get_origindata(Cy_Variant& out)
{
    out.Set(static_cast<int32_t>(m_originData));
    return 0;
}

int32_t Cy_ChartAxis::set_origindata(const Cy_Variant& value)
{
    // Like the mark, the origin keeps its fraction and reaches the scale through ComputeAxisScale.
    m_originData = value.Deref().ToDouble();
    Relayout();
    return 0;
}

int32_t Cy_ChartAxis::get_rulerbasetype(Cy_Variant& out)
{
    out.Set(g_Enum_RulerBaseType.ConvToName(m_rulerBaseType));
    return 0;
}

int32_t Cy_ChartAxis::set_rulerbasetype(const Cy_Variant& value)
{
    // The keyword is kept as its number, and the getter turns it back into a name with the same
    // table, so both must use one table. GetCategoryTicks passes the number on to CategoryTicks.
    m_rulerBaseType = CyChartKeywordValue(g_Enum_RulerBaseType, value.Deref().ToString().GetString(), 0);
    Relayout();
    return 0;
}

int32_t Cy_ChartAxis::get_rulersort(Cy_Variant& out)
{
    out.Set(g_Enum_RulerSortType.ConvToName(m_rulerSort));
    return 0;
}

int32_t Cy_ChartAxis::set_rulersort(const Cy_Variant& value)
{
    m_rulerSort = CyChartKeywordValue(g_Enum_RulerSortType, value.Deref().ToString().GetString(), 0);
    // A new sort order needs no layout, only a redraw, and not even that while the axis is being
    // set up.
    if (!IsInit())
        Redraw(1);
    return 0;
}

bool Cy_ChartAxis::HasRulerValue(int which) const
{
    // The range test must come first, as it guards the index. The raw value is asked because the
    // number alone cannot tell a bound set to 0 from one never given.
    return which >= 0 && which < kRulerSlots && cy_chart_has_value(m_rawRuler[which]);
}

double Cy_ChartAxis::GetRulerValue(int which) const
{
    // A slot out of range reads 0, and so does a bound that was not given; ask HasRulerValue to
    // tell them apart. A unit that was not given can read -1.
    return which >= 0 && which < kRulerSlots ? m_ruler[which] : 0;
}

// A bound reads the integer 0 while it was never given.
int32_t Cy_ChartAxis::GetRuler(int which, Cy_Variant& out)
{
    // An unknown slot leaves the result untouched and still returns 0.
    if (which < 0 || which >= kRulerSlots)
        return 0;
    // Only the two bounds have the integer case. A cleared unit reads -1, until GetCategoryTicks
    // turns an automatic major unit into 1.
    const bool bound = which == kRulerMin || which == kRulerMax;
    if (bound && m_rawRuler[which].IsEmpty())
        out.Set(int32_t(0));
    else
        out.Set(m_ruler[which]);
    return 0;
}

int32_t Cy_ChartAxis::SetRuler(int which, const Cy_Variant& value)
{
    if (which < 0 || which >= kRulerSlots)
        return 0;
    const bool bound = which == kRulerMin || which == kRulerMax;
    // The number and the raw value must change together. A text "250" is kept as the number 250 in
    // both. Without a value the raw slot becomes null and the number falls back to 0 for a bound,
    // or to -1, meaning automatic, for a unit.
    if (cy_chart_has_value(value.Deref())) {
        m_ruler[which] = value.Deref().ToDouble();
        m_rawRuler[which].Set(m_ruler[which]);
    } else {
        m_ruler[which] = bound ? 0 : -1;
        (void)m_rawRuler[which].SetNULL();
    }
    // The minor unit only needs a redraw. The bounds and the major unit decide which value labels
    // are measured, and so the width the axis takes.
    if (which == kRulerMinorUnit) {
        if (!IsInit())
            Redraw(1);
    } else {
        Relayout();
    }
    return 0;
}

int32_t Cy_ChartAxis::GetView(int which, Cy_Variant& out)
{
    if (which >= 0 && which < kViewSlots)
        out.Set(m_view[which]);
    return 0;
}

int32_t Cy_ChartAxis::SetView(int which, const Cy_Variant& value)
{
    if (which >= 0 && which < kViewSlots)
        m_view[which] = value.Deref().ToInt32();
    // Runs for a slot out of range too, although nothing was stored then; SetRuler returns early
    // instead.
    Relayout();
    return 0;
}
