// The legend's class, its 40 script rows, its lifecycle and its accessors.
// Each property asks for one of three reactions when it changes:
//
//   layout    what sizes the box or picks its items: the chart lays out
//             again (not while the legend is being set up)
//   redraw    what only changes the look of the items: the legend repaints
//   none      the title's colour, font and alignment: kept for the next
//             paint
#include "lumplot/Parts/Cy_ChartLegend.h"

#include "lumplot/Module/Cy_ChartKeywords.h"
#include "lumplot/Module/Cy_ChartOwner.h"
#include "lumplot/Module/Cy_ChartStyleAccess.h"
#include "lumplot/Module/Cy_ChartPartRows.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"
#include "lumwidgets/Common/Cy_WidgetStyleRows.h"

// Ties the legend to the script system and keeps its property values. The tables map script names
// to getter and setter pairs, and the member, status and pseudo maps publish them. Most pairs are
// stamped out by one macro that stores the value, then relayouts, repaints or does nothing. Layout
// changes go through Relayout, which asks the chart for a new layout unless the legend is still
// initialising. OnCreate has to run first, since it finds the chart those requests go to; without
// a chart they do nothing.
CY_IMPLEMENT_WIDGET_CLASS(Cy_ChartLegend, Cy_Component, 0, 1)

namespace {

using namespace cy_widget_style_rows;
using L = Cy_ChartLegend;

// Shared by the series and text rows, the two plain rows outside the behaviour group.
constexpr int32_t kCategoryLegendText = 19;
// The debug switch is of the behaviour group (kCategoryBehaviour, 8).

template <Cy_ChartKeywordTable& Table>
Cy_PropertyValue_Interface* MakeKeyword(Cy_VisualObject* owner)
{
    // The table is a template argument, so each instantiation is a plain maker taking only the
    // owner, as the style accessors expect. The new value points into the table, which is sound
    // because a reference template argument must have static storage.
    return new Cy_Enum(owner, &Table.style);
}

// A keyword style row names the style system's table: a style sheet's
// value for the row is parsed through it.
const Cy_StyleEnumInfo* StyleKeywords(const Cy_ChartKeywordTable& table)
{
    // Only the address is taken, so building the rows does not read the table's contents. Pass a
    // table that lives as long as the rows, never a temporary.
    return &table.style;
}

// Each accessor line names one of these as a constant, so a setter's reaction is fixed per
// property and never depends on the value set.
enum class Reaction { Layout, Redraw, None };

}  // namespace

template <>
struct Cy_ScriptTable<Cy_ChartLegend> {
    // One longer than the 40 rows given to the member map. Adding a row means raising both this
    // size, here and at the definition, and the 40 in the span, or the last event row drops out of
    // the map.
    static const _MAP_OBJPROP_INFO properties[41];
    static _MAP_OBJSTATUS_INFO status[5];
    static _MAP_OBJPSEUDO_INFO pseudo[6];
};

// 17 style rows, 7 geometry rows, 3 plain rows, 3 hidden rows and 10
// events, then the closing row the maps do not read.
const _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_ChartLegend>::properties[41] = {
    CY_ACCESSOR_ROW(StylePropertyRow, L, arrange, 21, "Enum", "", "Arrange Property", 0,
                    StyleKeywords(g_Enum_ChartLegend_ArrangeType)),
    CY_ACCESSOR_ROW(StylePropertyRow, L, imagepadding, 100, "Padding", "", "Image Padding Property", 1),
    CY_ACCESSOR_ROW(StylePropertyRow, L, itemalign, 100, "Align", "", "Item Align Property", 0),
    CY_ACCESSOR_ROW(StylePropertyRow, L, itembackground, 100, "Background", "", "Item Background Property", 0),
    CY_ACCESSOR_ROW(StylePropertyRow, L, itemborder, 100, "Border", "", "Item Border Property", 1),
    CY_ACCESSOR_ROW(StylePropertyRow, L, itembordertype, 100, "BorderType", "", "Item BorderType Property", 0),
    CY_ACCESSOR_ROW(StylePropertyRow, L, itemcolor, 9, "Color", "", "Item Color Property", 1),
    CY_ACCESSOR_ROW(StylePropertyRow, L, itemfont, 8, "Font", "", "Item Font Property", 1),
    CY_ACCESSOR_ROW(StylePropertyRow, L, itemgradation, 100, "Gradations", "", "Item Gradation Property", 0),
    CY_ACCESSOR_ROW(StylePropertyRow, L, itempadding, 100, "Padding", "", "Item Padding Property", 1),
    CY_ACCESSOR_ROW(StylePropertyRow, L, location, 21, "Enum", "", "Location Property", 1,
                    StyleKeywords(g_Enum_ChartLegend_LocationType)),
    CY_ACCESSOR_ROW(StylePropertyRow, L, titlealign, 100, "Align", "", "Title Align Property", 0),
    CY_ACCESSOR_ROW(StylePropertyRow, L, titlecolor, 9, "Color", "", "Title Color Property", 1),
    CY_ACCESSOR_ROW(StylePropertyRow, L, titlefont, 8, "Font", "", "Title Font Property", 1),
    CY_ACCESSOR_ROW(StylePropertyRow, L, titlepadding, 100, "Padding", "", "Title Padding Property", 1),
    CY_ACCESSOR_ROW(StylePropertyRow, L, titletext, 1, "Text", "", "Title Text Property", 1),
    CY_ACCESSOR_ROW(StylePropertyRow, L, type, 21, "Enum", "", "Type Property", 0,
                    StyleKeywords(g_Enum_ChartLegend_TypeType)),
    CY_CHART_PART_GEOMETRY_ROWS(0),
    Row<&L::get_series, &L::set_series>("series", 0, 1, "", "", kCategoryLegendText, "Series Property", 0),
    Row<&Cy_Component::get_text, &L::set_legendtext>("text", 0, 1, "", "", kCategoryLegendText, "Text Property", 0),
    Row<&L::get_gdidebug, &L::set_gdidebug>("gdidebug", 0x20, 2, "", "false", kCategoryBehaviour, "Gid Debug Property",
                                            0),
    CY_CHART_PART_HIDDEN_ROWS,
    CY_CHART_PART_EVENT_ROW(onclick, "ChartLegend", "ChartClickEventInfo"),
    CY_CHART_PART_EVENT_ROW(ondblclick, "ChartLegend", "ChartMouseEventInfo"),
    CY_CHART_PART_EVENT_ROW(ondrag, "ChartLegend", "ChartDragEventInfo"),
    CY_CHART_PART_EVENT_ROW(ondragmove, "ChartLegend", "ChartDragEventInfo"),
    CY_CHART_PART_EVENT_ROW(ondrop, "ChartLegend", "ChartDragEventInfo"),
    CY_CHART_PART_EVENT_ROW(onlbuttondown, "ChartLegend", "ChartMouseEventInfo"),
    CY_CHART_PART_EVENT_ROW(onmousedown, "ChartLegend", "ChartMouseEventInfo"),
    CY_CHART_PART_EVENT_ROW(onmouseup, "ChartLegend", "ChartMouseEventInfo"),
    CY_CHART_PART_EVENT_ROW(onrbuttondown, "ChartLegend", "ChartMouseEventInfo"),
    CY_CHART_PART_EVENT_ROW(onrbuttonup, "ChartLegend", "ChartMouseEventInfo"),
    {},
};

// Not const, because GetObjStatusMap hands out a mutable pointer to these rows.
_MAP_OBJSTATUS_INFO Cy_ScriptTable<Cy_ChartLegend>::status[5] = {CY_STATUS_ROWS_FOCUS_MOUSE_SELECT_DISABLE};

_MAP_OBJPSEUDO_INFO Cy_ScriptTable<Cy_ChartLegend>::pseudo[6] = {CY_PSEUDO_ROWS_FOCUS_MOUSE_PUSH_SELECT_DISABLE};

// The legend adds no methods; its rows merge above the component's, whose
// onlbuttonup it keeps.
CY_IMPLEMENT_MEMBER_MAPS(Cy_ChartLegend, Cy_Component,
                         std::span<const _MAP_OBJPROP_INFO>(Cy_ScriptTable<Cy_ChartLegend>::properties, 40), {})
CY_IMPLEMENT_STATUS_MAP(Cy_ChartLegend, Cy_ScriptTable<Cy_ChartLegend>::status)
CY_IMPLEMENT_PSEUDO_MAP(Cy_ChartLegend, Cy_ScriptTable<Cy_ChartLegend>::pseudo)

// --- lifecycle ------------------------------------------------------------------------------

Cy_ChartLegend::Cy_ChartLegend() = default;

Cy_ChartLegend::~Cy_ChartLegend()
{
    // Within a destructor this virtual call resolves to this class's own version, so the style
    // values are dropped while their holders still exist.
    OnDestroy();
    // Comes after OnDestroy, so the teardown runs with the parent link still in place.
    SetParentObject(nullptr);
}

int32_t Cy_ChartLegend::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    // Set before the component's OnCreate, so code reached from there already finds the chart. A
    // parent that is not a chart gives null; no parent at all leaves m_chart as it was.
    if (parent)
        m_chart = dynamic_cast<Cy_ChartOwner*>(parent);
    return Cy_Component::OnCreate(parent, node, args, argc);
}

void Cy_ChartLegend::OnDestroy()
{
// Expands over the same list that declares the holders and accessors, so a name added there is
// dropped here without further work. It still needs its own script row, accessor line and style
// lookup.
#define CY_LEGEND_DROP_STYLE(name) name.Destroy();
    CY_LEGEND_STYLES(CY_LEGEND_DROP_STYLE)
#undef CY_LEGEND_DROP_STYLE
    Cy_Component::OnDestroy();
}

Cy_Canvas* Cy_ChartLegend::CreateComponentCanvas(Cy_Object* object, Cy_Canvas* parentCanvas, Cy_Object* form)
{
    SetBaseFormObject(form);
    // Without a parent canvas the container is null and creation is still attempted.
    Cy_Canvas* container = parentCanvas ? parentCanvas->ContainerCanvas() : nullptr;
    // A nonzero result means failure, which callers see as a null canvas.
    if (CreateCanvas(object, container, nullptr, GetRect(), 0, GetCanvasCreateFlag() | 4) != 0)
        return nullptr;
    return canvas.Get();
}

int32_t Cy_ChartLegend::onchange_visible(void* info)
{
    (void)Cy_Component::onchange_visible(info);
    // Asks for a layout even during initialisation, unlike Relayout, since a legend shown or
    // hidden changes the room left for the rest of the chart.
    if (m_chart)
        (void)m_chart->GetChartComponent().RecalcLayout(4);
    return 0;
}

void Cy_ChartLegend::Relayout()
{
    // Cell, title and marker sizes are written only while measuring and read back by drawing, so a
    // size change that merely repainted would use the old cells. The IsInit test avoids one chart
    // layout per property during set-up.
    if (!IsInit() && m_chart)
        (void)m_chart->GetChartComponent().RecalcLayout(4);
}

// --- accessors ------------------------------------------------------------------------------

#define CY_LEGEND_STYLE(name, holder, maker, reaction)                    \
    int32_t Cy_ChartLegend::get_##name(Cy_Variant& out)                  \
    {                                                                    \
        return CyChartGetStyle(this, holder, maker, out);                \
    }                                                                    \
    int32_t Cy_ChartLegend::set_##name(const Cy_Variant& value)          \
    {                                                                    \
        (void)CyChartSetStyle(this, holder, maker, value);               \
        if (Reaction::reaction == Reaction::Layout)                      \
            Relayout();                                                  \
        else if (Reaction::reaction == Reaction::Redraw)                 \
            Redraw(1);                                                   \
        return 0;                                                        \
    }
// The setter ignores the store's result: the reaction runs and 0 is returned even if the value was
// not accepted. Reading an unset property may create an empty value, which GetLegendMode treats as
// absent: with type, arrange and location all empty, location counts as 19, within 12 to 19,
// giving SeriesVertical.
CY_LEGEND_STYLE(arrange, arrange, &MakeKeyword<g_Enum_ChartLegend_ArrangeType>, Layout)
CY_LEGEND_STYLE(imagepadding, imagepadding, &CyChartMake<Cy_Padding>, Layout)
CY_LEGEND_STYLE(itemalign, itemalign, &CyChartMake<Cy_Align>, Redraw)
CY_LEGEND_STYLE(itembackground, itembackground, &CyChartMake<Cy_BackGround>, Redraw)
CY_LEGEND_STYLE(itemborder, itemborder, &CyChartMake<Cy_Border>, Layout)
CY_LEGEND_STYLE(itembordertype, itembordertype, &CyChartMake<Cy_BorderType>, Layout)
CY_LEGEND_STYLE(itemcolor, itemcolor, &CyChartMake<Cy_Color>, Redraw)
CY_LEGEND_STYLE(itemfont, itemfont, &CyChartMake<Cy_Font>, Layout)
CY_LEGEND_STYLE(itemgradation, itemgradation, &CyChartMake<Cy_Gradations>, Redraw)
CY_LEGEND_STYLE(itempadding, itempadding, &CyChartMake<Cy_Padding>, Layout)
CY_LEGEND_STYLE(location, location, &MakeKeyword<g_Enum_ChartLegend_LocationType>, Layout)
CY_LEGEND_STYLE(titlealign, titlealign, &CyChartMake<Cy_Align>, None)
CY_LEGEND_STYLE(titlecolor, titlecolor, &CyChartMake<Cy_Color>, None)
CY_LEGEND_STYLE(titlefont, titlefont, &CyChartMake<Cy_Font>, None)
CY_LEGEND_STYLE(titlepadding, titlepadding, &CyChartMake<Cy_Padding>, Layout)
CY_LEGEND_STYLE(titletext, titletext, &CyChartMake<Cy_Text>, Layout)
CY_LEGEND_STYLE(type, type, &MakeKeyword<g_Enum_ChartLegend_TypeType>, Layout)
// Border, margin and padding are the legend's own values.
CY_LEGEND_STYLE(border, legendBorder, &CyChartMake<Cy_Border>, Layout)
CY_LEGEND_STYLE(margin, legendMargin, &CyChartMake<Cy_Margin>, Layout)
CY_LEGEND_STYLE(padding, legendPadding, &CyChartMake<Cy_Padding>, Layout)
#undef CY_LEGEND_STYLE

int32_t Cy_ChartLegend::get_series(Cy_Variant& out)
{
    out.Set(m_series);
    return 0;
}

int32_t Cy_ChartLegend::set_series(const Cy_Variant& value)
{
    // The name is not checked here; FindListedSeries looks it up at each measure and draw, and
    // only for a "single" legend. An empty name picks series 0. If none is found, the items add no
    // size and neither title nor items are drawn.
    m_series = value.Deref().ToString();
    Relayout();
    return 0;
}

int32_t Cy_ChartLegend::set_legendtext(const Cy_Variant& value)
{
    // Writes the component's own text field, which the row's inherited getter reads. It is
    // separate from titletext and is painted in the padded client area before the title and items.
    text = value.Deref().ToString();
    Relayout();
    return 0;
}

int32_t Cy_ChartLegend::get_gdidebug(Cy_Variant& out)
{
    out = m_gdiDebug;
    return 0;
}

int32_t Cy_ChartLegend::set_gdidebug(const Cy_Variant& value)
{
    // Read only by the drawing pass, which hands it to the helpers for debug crosses and paddings;
    // measured sizes do not depend on it.
    m_gdiDebug = value.Deref().ToBoolean() != 0;
    Relayout();
    return 0;
}
