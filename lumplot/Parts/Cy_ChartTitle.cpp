// The title's class, its script rows, its lifecycle and its accessors. A
// change of what sizes the box asks the chart for a layout (not while the
// title is being set up); a change of the subtitle's alignment or colour
// only repaints the title.
#include "lumplot/Parts/Cy_ChartTitle.h"

#include "lumplot/Module/Cy_ChartKeywords.h"
#include "lumplot/Module/Cy_ChartOwner.h"
#include "lumplot/Module/Cy_ChartStyleAccess.h"
#include "lumplot/Module/Cy_ChartPartRows.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"
#include "lumwidgets/Common/Cy_WidgetStyleRows.h"

// Ties the title to its script properties and carries its state from creation to teardown. The
// property table joins each script name to a getter and a setter; a style setter writes its holder
// through the chart's style helpers, a plain one writes a field, and then the chart is asked for a
// layout or the title repaints itself. These parts share m_chart, which OnCreate has to find
// first: without it OnCreated stops short and a layout request goes nowhere. The setters answer 0
// whatever the style helper answered.
CY_IMPLEMENT_WIDGET_CLASS(Cy_ChartTitle, Cy_Component, 0, 1)

namespace {

using namespace cy_widget_style_rows;
using T = Cy_ChartTitle;
// The plain rows are of the behaviour group (kCategoryBehaviour, 8).

Cy_PropertyValue_Interface* MakeLocation(Cy_VisualObject* owner)
{
    // Cy_Enum is built with an enum table, so location needs a maker of its own where the other
    // styles do with CyChartMake of their class. The new object passes to the caller.
    return new Cy_Enum(owner, &g_Enum_ChartTitle_Location.style);
}

}  // namespace

template <>
struct Cy_ScriptTable<Cy_ChartTitle> {
    // 33 is the 32 real rows (7 + 7 + 3 + 3 + 12) and the closing one, while the span given to the
    // member maps below says 32. A new row has to raise both numbers; with the span left at 32,
    // the last event row would drop out of the map.
    static const _MAP_OBJPROP_INFO properties[33];
    // Not const, because GetObjStatusMap and GetObjPseudoMap hand these tables out as writable
    // pointers.
    static _MAP_OBJSTATUS_INFO status[1];
    static _MAP_OBJPSEUDO_INFO pseudo[1];
};

// 7 style rows, 7 geometry rows, 3 plain rows, 3 hidden rows and 12 events,
// then the closing row the maps do not read.
const _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_ChartTitle>::properties[33] = {
    CY_ACCESSOR_ROW(StylePropertyRow, T, location, 21, "Enum", "", "Location Property", 1,
                    static_cast<const Cy_EnumInfo*>(&g_Enum_ChartTitle_Location)),
    CY_ACCESSOR_ROW(StylePropertyRow, T, size, 0, "Scalar", "", "Size Property", 1, nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, T, subalign, 100, "Align", "", "Subalign Property", 1, nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, T, subcolor, 9, "Color", "", "Subcolor Property", 1, nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, T, subfont, 8, "Font", "", "Subfont Property", 1, nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, T, subpadding, 100, "Padding", "", "Subpadding Property", 1, nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, T, titlerotate, 0, "Scalar", "", "Title rotate Property", 0, nullptr),
    CY_CHART_PART_GEOMETRY_ROWS(1),
    Row<&T::get_subtext, &T::set_subtext>("subtext", 0, 1, "", "", kCategoryBehaviour, "Subtext Property", 0),
    Row<&Cy_Component::get_text, &T::set_titletext>("text", 0, 1, "", "", kCategoryBehaviour, "Text Property", 1),
    Row<&T::get_gdidebug, &T::set_gdidebug>("gdidebug", 0x20, 2, "", "", kCategoryBehaviour, "Gdi debug Property", 0),
    CY_CHART_PART_HIDDEN_ROWS,
    CY_CHART_PART_EVENT_ROW(onclick, "ChartTitle", "ChartClickEventInfo"),
    CY_CHART_PART_EVENT_ROW(ondblclick, "ChartTitle", "ChartMouseEventInfo"),
    CY_CHART_PART_EVENT_ROW(ondrag, "ChartTitle", "ChartDragEventInfo"),
    CY_CHART_PART_EVENT_ROW(ondragmove, "ChartTitle", "ChartDragEventInfo"),
    CY_CHART_PART_EVENT_ROW(ondrop, "ChartTitle", "ChartDragEventInfo"),
    CY_CHART_PART_EVENT_ROW(onlbuttondown, "ChartTitle", "ChartMouseEventInfo"),
    CY_CHART_PART_EVENT_ROW(onlbuttonup, "ChartTitle", "ChartMouseEventInfo"),
    CY_CHART_PART_EVENT_ROW(onmousedown, "ChartTitle", "ChartMouseEventInfo"),
    CY_CHART_PART_EVENT_ROW(onmousemove, "ChartTitle", "ChartMouseEventInfo"),
    CY_CHART_PART_EVENT_ROW(onmouseup, "ChartTitle", "ChartMouseEventInfo"),
    CY_CHART_PART_EVENT_ROW(onrbuttondown, "ChartTitle", "ChartMouseEventInfo"),
    CY_CHART_PART_EVENT_ROW(onrbuttonup, "ChartTitle", "ChartMouseEventInfo"),
    {},
};

// The title has no statuses or pseudo states of its own.
_MAP_OBJSTATUS_INFO Cy_ScriptTable<Cy_ChartTitle>::status[1] = {
    cy_status_rows::kEnd,
};
_MAP_OBJPSEUDO_INFO Cy_ScriptTable<Cy_ChartTitle>::pseudo[1] = {
    cy_pseudo_rows::kEnd,
};

// The title adds no methods: its method map is the component's.
CY_IMPLEMENT_MEMBER_MAPS(Cy_ChartTitle, Cy_Component,
                         std::span<const _MAP_OBJPROP_INFO>(Cy_ScriptTable<Cy_ChartTitle>::properties, 32), {})
CY_IMPLEMENT_STATUS_MAP(Cy_ChartTitle, Cy_ScriptTable<Cy_ChartTitle>::status)
CY_IMPLEMENT_PSEUDO_MAP(Cy_ChartTitle, Cy_ScriptTable<Cy_ChartTitle>::pseudo)

// --- lifecycle ------------------------------------------------------------------------------

Cy_ChartTitle::Cy_ChartTitle() = default;

Cy_ChartTitle::~Cy_ChartTitle()
{
    // Inside a destructor this call reaches this class's OnDestroy, never an override in a derived
    // class. It comes before the parent is cleared, so the component's teardown still runs with
    // its parent set.
    OnDestroy();
    SetParentObject(nullptr);
}

int32_t Cy_ChartTitle::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    // A null parent leaves m_chart as it was; a parent that is no chart owner makes it null. It is
    // set before the component's OnCreate, so whatever that call sets off already finds the chart.
    if (parent)
        m_chart = dynamic_cast<Cy_ChartOwner*>(parent);
    return Cy_Component::OnCreate(parent, node, args, argc);
}

int32_t Cy_ChartTitle::OnCreated()
{
    // Without a chart the component's own OnCreated does not run and the answer is 0.
    return m_chart ? Cy_Component::OnCreated() : 0;
}

void Cy_ChartTitle::OnDestroy()
{
// Expands once for each name in the header's CY_TITLE_STYLES, the list that also declares the
// holders and accessors. A style added there is dropped here by itself, but its property row and
// its CY_TITLE_STYLE line have to be written by hand.
#define CY_TITLE_DROP_STYLE(name) name.Destroy();
    CY_TITLE_STYLES(CY_TITLE_DROP_STYLE)
#undef CY_TITLE_DROP_STYLE
    Cy_Component::OnDestroy();
}

Cy_Canvas* Cy_ChartTitle::CreateComponentCanvas(Cy_Object* object, Cy_Canvas* parentCanvas, Cy_Object* form)
{
    SetBaseFormObject(form);
    Cy_Canvas* container = parentCanvas ? parentCanvas->ContainerCanvas() : nullptr;
    if (CreateCanvas(object, container, nullptr, GetRect(), 0, GetCanvasCreateFlag() | 4) != 0)
        return nullptr;
    // The canvas member keeps the canvas; the caller gets a plain pointer to it.
    return canvas.Get();
}

int32_t Cy_ChartTitle::onchange_visible(void* info)
{
    (void)Cy_Component::onchange_visible(info);
    // Asked directly and not through Relayout, so a change of visibility reaches the chart even
    // while IsInit holds.
    if (m_chart)
        (void)m_chart->GetChartComponent().RecalcLayout(4);
    return 0;
}

void Cy_ChartTitle::Relayout()
{
    // During set-up several setters may run in a row; the IsInit test keeps each of them from
    // starting a layout of the whole chart.
    if (!IsInit() && m_chart)
        (void)m_chart->GetChartComponent().RecalcLayout(4);
}

Cy_XString Cy_ChartTitle::GetTitleItemText(int index) const
{
    if (index == 0)
        return text;
    if (index == 1)
        return m_subtext;
    // Any other index, a negative one too, ends here, so callers need no range check.
    return Cy_XString();
}

// --- accessors ------------------------------------------------------------------------------

#define CY_TITLE_STYLE(name, holder, maker, relayout)                     \
    int32_t Cy_ChartTitle::get_##name(Cy_Variant& out)                   \
    {                                                                    \
        return CyChartGetStyle(this, holder, maker, out);                \
    }                                                                    \
    int32_t Cy_ChartTitle::set_##name(const Cy_Variant& value)           \
    {                                                                    \
        (void)CyChartSetStyle(this, holder, maker, value);               \
        if (relayout)                                                    \
            Relayout();                                                  \
        else                                                             \
            Redraw(1);                                                   \
        return 0;                                                        \
    }
// The last argument picks what follows a set. It is true where MeasureTitleBox or the title's
// placing depends on the value: a taller subfont, say, thickens the subtext band and with it the
// box. Alignment and colour leave the box as it is, so false is enough for them.
CY_TITLE_STYLE(location, location, &MakeLocation, true)
CY_TITLE_STYLE(size, size, &CyChartMake<Cy_Scalar>, true)
CY_TITLE_STYLE(subalign, subalign, &CyChartMake<Cy_Align>, false)
CY_TITLE_STYLE(subcolor, subcolor, &CyChartMake<Cy_Color>, false)
CY_TITLE_STYLE(subfont, subfont, &CyChartMake<Cy_Font>, true)
CY_TITLE_STYLE(subpadding, subpadding, &CyChartMake<Cy_Padding>, true)
CY_TITLE_STYLE(titlerotate, titlerotate, &CyChartMake<Cy_Scalar>, true)
// Border, margin and padding are the title's own values.
CY_TITLE_STYLE(border, titleBorder, &CyChartMake<Cy_Border>, true)
CY_TITLE_STYLE(margin, titleMargin, &CyChartMake<Cy_Margin>, true)
CY_TITLE_STYLE(padding, titlePadding, &CyChartMake<Cy_Padding>, true)
#undef CY_TITLE_STYLE

int32_t Cy_ChartTitle::set_titletext(const Cy_Variant& value)
{
    // Writes the component's own text field, which is why the "text" row can pair this setter with
    // the component's getter. Nothing compares old and new: setting the same text again still asks
    // for a layout.
    text = value.Deref().ToString();
    Relayout();
    return 0;
}

int32_t Cy_ChartTitle::get_subtext(Cy_Variant& out)
{
    out.Set(m_subtext);
    return 0;
}

int32_t Cy_ChartTitle::set_subtext(const Cy_Variant& value)
{
    // An empty subtext has a band of thickness 0, so the first text set here opens a second band
    // and changes the box.
    m_subtext = value.Deref().ToString();
    Relayout();
    return 0;
}

int32_t Cy_ChartTitle::get_gdidebug(Cy_Variant& out)
{
    out = m_gdiDebug;
    return 0;
}

int32_t Cy_ChartTitle::set_gdidebug(const Cy_Variant& value)
{
    // Both drawing functions hand this flag to the debug helpers, which get it on each call.
    m_gdiDebug = value.Deref().ToBoolean() != 0;
    Relayout();
    return 0;
}
