// Resolving an axis's styles for one pass (Cy_ChartAxisStyles.h).
#include "lumplot/Parts/Cy_ChartAxisStyles.h"

#include "lumplot/Module/Cy_ChartOwner.h"
#include "lumplot/Parts/Cy_ChartAxis.h"

#include <initializer_list>


namespace {

// The first of the values that is there; the chart's own as the last
// resort.
template <class T>
T* FirstOf(std::initializer_list<T*> values, Cy_Object* last)
{
    // The order of the list is the order of preference, so callers put the most specific value
    // first. Null entries are skipped.
    for (T* value : values)
        if (value)
            return value;
    // The chart's value arrives as a plain object, so its class is checked before the cast. A
    // missing value or one of another class gives null, and callers must allow for that.
    return last && last->IsInstanceOf(T::_TypeCode()) ? static_cast<T*>(last) : nullptr;
}

}  // namespace

int ResolveAxisStyles(Cy_ChartAxis& axis, AxisStyleSet* set)
{
    if (!set)
        return 0;
    // An axis without a chart still resolves; its chains just end in null where the chart's colour
    // or font would have been.
    Cy_ChartOwner* chart = axis.m_chart;
    Cy_Object* chartColor = chart ? chart->GetChartColor() : nullptr;
    Cy_Object* chartFont = chart ? chart->GetChartFont() : nullptr;
// Takes the axis's own holder and the name the style is looked up by. They are separate because
// the two can differ: axisBorder is looked up as border.
#define CY_AXIS_LOOKUP(Type, holder, name) CyStyleValueOf<Type>(axis, holder, name)
    set->align = CY_AXIS_LOOKUP(Cy_Align, axis.align, "align");
    set->background = CY_AXIS_LOOKUP(Cy_BackGround, axis.background, "background");
    set->bordertype = CY_AXIS_LOOKUP(Cy_BorderType, axis.bordertype, "bordertype");
    set->gradation = CY_AXIS_LOOKUP(Cy_Gradations, axis.gradation, "gradation");
    set->border = CY_AXIS_LOOKUP(Cy_Border, axis.axisBorder, "border");
    set->margin = CY_AXIS_LOOKUP(Cy_Margin, axis.axisMargin, "margin");
    set->padding = CY_AXIS_LOOKUP(Cy_Padding, axis.axisPadding, "padding");

    // These four are kept in locals because the chains below use them again as fallbacks.
    Cy_Color* color = CY_AXIS_LOOKUP(Cy_Color, axis.color, "color");
    Cy_Font* font = CY_AXIS_LOOKUP(Cy_Font, axis.font, "font");
    Cy_Color* label = CY_AXIS_LOOKUP(Cy_Color, axis.labelcolor, "labelcolor");
    Cy_Font* labelFont = CY_AXIS_LOOKUP(Cy_Font, axis.labelfont, "labelfont");
    set->color = FirstOf<Cy_Color>({color}, chartColor);
    set->font = FirstOf<Cy_Font>({font}, chartFont);
    set->labelcolor = FirstOf<Cy_Color>({label, color}, chartColor);
    set->labelfont = FirstOf<Cy_Font>({labelFont, font}, chartFont);
    // With no markcolor but a labelcolor of red, the mark's text is red; without a labelcolor it
    // takes color, and last the chart's colour. The origin follows the same steps.
    set->markcolor =
        FirstOf<Cy_Color>({CY_AXIS_LOOKUP(Cy_Color, axis.markcolor, "markcolor"), label, color}, chartColor);
    set->markfont = FirstOf<Cy_Font>({CY_AXIS_LOOKUP(Cy_Font, axis.markfont, "markfont"), labelFont, font}, chartFont);
    set->origincolor =
        FirstOf<Cy_Color>({CY_AXIS_LOOKUP(Cy_Color, axis.origincolor, "origincolor"), label, color}, chartColor);
    set->originfont =
        FirstOf<Cy_Font>({CY_AXIS_LOOKUP(Cy_Font, axis.originfont, "originfont"), labelFont, font}, chartFont);
    // The title skips the label's values, so a change of labelcolor or labelfont never reaches it.
    set->titlecolor = FirstOf<Cy_Color>({CY_AXIS_LOOKUP(Cy_Color, axis.titlecolor, "titlecolor"), color}, chartColor);
    set->titlefont = FirstOf<Cy_Font>({CY_AXIS_LOOKUP(Cy_Font, axis.titlefont, "titlefont"), font}, chartFont);

// One name serves as set member, axis holder and lookup name, so this form only fits styles where
// all three are spelled alike. A style not found stays null, with no fallback.
#define CY_AXIS_PLAIN(Type, name) set->name = CY_AXIS_LOOKUP(Type, axis.name, #name)
    CY_AXIS_PLAIN(Cy_Scalar, axissize);
    CY_AXIS_PLAIN(Cy_Align, labelalign);
    CY_AXIS_PLAIN(Cy_Scalar, labelrotate);
    CY_AXIS_PLAIN(Cy_Padding, labelpadding);
    CY_AXIS_PLAIN(Cy_LineType, markline);
    CY_AXIS_PLAIN(Cy_Padding, markpadding);
    CY_AXIS_PLAIN(Cy_Scalar, marksize);
    CY_AXIS_PLAIN(Cy_LineType, originline);
    CY_AXIS_PLAIN(Cy_Padding, originpadding);
    CY_AXIS_PLAIN(Cy_Scalar, originsize);
    CY_AXIS_PLAIN(Cy_Align, ruleralign);
    CY_AXIS_PLAIN(Cy_LineType, rulermajorline);
    CY_AXIS_PLAIN(Cy_Scalar, rulermajorsize);
    CY_AXIS_PLAIN(Cy_LineType, rulerminorline);
    CY_AXIS_PLAIN(Cy_Scalar, rulerminorsize);
    CY_AXIS_PLAIN(Cy_Scalar, scrollbarsize);
    CY_AXIS_PLAIN(Cy_Align, titlealign);
    CY_AXIS_PLAIN(Cy_Padding, titlepadding);
    CY_AXIS_PLAIN(Cy_Scalar, titlerotate);
#undef CY_AXIS_PLAIN
#undef CY_AXIS_LOOKUP
    return 1;
}

void ReleaseAxisStyles(AxisStyleSet& set)
{
    // Assigning an empty set lets go of every value at once, including members added later, and
    // leaves the set ready to be filled again.
    set = AxisStyleSet();
}
