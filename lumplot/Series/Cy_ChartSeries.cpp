// The series' class, its 85 script rows and six methods, its lifecycle, its
// attachment to the chart and the property changes it reports. Its
// accessors are in Cy_ChartSeriesProperties.cpp, its row queries and
// selection methods in Cy_ChartSeriesData.cpp.
#include "lumplot/Series/Cy_ChartSeries.h"

#include "lumplot/EventInfo/Cy_ChartEventFire.h"
#include "lumplot/EventInfo/Cy_ChartSeriesEventInfo.h"
#include "lumplot/Module/Cy_ChartKeywords.h"
#include "lumplot/Module/Cy_ChartOwner.h"
#include "lumplot/Series/Cy_ChartSeriesSet.h"
#include "lumplot/Module/Cy_ChartPartRows.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"
#include "lumdata/Cy_Dataset.h"
#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Common/Cy_WidgetStyleRows.h"

// Describes the chart series to the script system and ties each series to its chart. The static
// tables list the properties, methods, states and pseudo states, and the map macros join the first
// two with the component's own. On creation a series finds its chart two levels up the object
// tree; attaching it then stores its index and dataset and renews its bindings and expressions.
// Property writes, by name or through the table, pass through one shared helper that carries them
// out with the base class and is given what it needs to report them to the chart.
CY_IMPLEMENT_WIDGET_CLASS(Cy_ChartSeries, Cy_ContainerComponent, 0, 1)

namespace {

using namespace cy_widget_style_rows;
using S = Cy_ChartSeries;

constexpr int32_t kCategoryPlain = 2;
// Used in this table by the hidden position rows alone, through HiddenRow.
constexpr int32_t kCategoryPosition = 3;
// Marks the rows data, datatext, selectdata and tooltiptext; these four are also in the list that
// is bound and compiled below.
constexpr int32_t kCategorySource = 4;
constexpr int32_t kCategoryDebug = 8;

// Hands out the table's address as its base type. The property rows keep that pointer, so the
// table has to live as long as they do, which the global keyword tables do.
const Cy_EnumInfo* Keywords(const Cy_ChartKeywordTable& table)
{
    return &table;
}

// A keyword style row names the style system's table: a style sheet's
// value for the row is parsed through it.
const Cy_StyleEnumInfo* StyleKeywords(const Cy_ChartKeywordTable& table)
{
    // Points at the style part inside the table, not at a copy, so the same lifetime rule holds as
    // for Keywords. Plain rows take Keywords and style rows take this one; the two pointer types
    // differ, so the compiler rejects a mix-up.
    return &table.style;
}

// A hidden row the design tools list; scripts reach the component's own.
constexpr _MAP_OBJPROP_INFO HiddenRow(const char* name, int32_t typeCode, const char* typeName,
                                      const char* defaultText, const char* help)
{
    // Both accessor arguments are null, so the row itself has no getter or setter to run. It
    // carries just the description: name, type, default text and help.
    _MAP_OBJPROP_INFO row = CyPropRow<nullptr, nullptr>(name, -1, 0x80, help, defaultText, kCategoryPosition);
    // The type is filled in after the row is made, because the accessors from which a type might
    // be told are null. The callers give it: position2 passes 100 with an empty type name,
    // positiontype 21 with "Enum".
    row.info.typeCode = typeCode;
    row.info.typeName = typeName;
    row.info.designFlag = 1;
    return row;
}

}  // namespace

// Gathers the four tables in one specialisation for this class, so the map macros below can name
// them together. It must be declared before the definitions that follow.
template <>
struct Cy_ScriptTable<Cy_ChartSeries> {
    // 49 + 22 + 14 rows make 85, and the empty closing row makes 86. A new row means raising this
    // size, the one in the definition and the 85 in the span below. If the span keeps the old
    // count the last row drops out of the map without an error; if the arrays keep the old size
    // the compiler stops.
    static const _MAP_OBJPROP_INFO properties[86];
    static const _MAP_OBJMETHOD_INFO methods[6];
    // The status and pseudo tables are not const, unlike the two above, so the maps are given
    // writable rows. Their sizes have to hold what the shared row macros expand to.
    static _MAP_OBJSTATUS_INFO status[5];
    static _MAP_OBJPSEUDO_INFO pseudo[6];
};

// 49 style rows, 22 plain rows and 14 events, then the closing row the
// maps do not read.
const _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_ChartSeries>::properties[86] = {
    CY_ACCESSOR_ROW(StylePropertyRow, S, datatextalign, 100, "Align", "", "Datatextalign Property", 1),
    CY_ACCESSOR_ROW(StylePropertyRow, S, datatextbackground, 15, "Background", "", "Datatextbackground Property", 0),
    CY_ACCESSOR_ROW(StylePropertyRow, S, datatextborder, 13, "Border", "", "Datatextborder Property", 0),
    CY_ACCESSOR_ROW(StylePropertyRow, S, datatextbordertype, 13, "BorderType", "", "Datatextbordertype Property", 0),
    CY_ACCESSOR_ROW(StylePropertyRow, S, datatextcolor, 9, "Color", "", "Datatextcolor Property", 1),
    CY_ACCESSOR_ROW(StylePropertyRow, S, datatextfont, 8, "Font", "", "Datatextfont Property", 1),
    CY_ACCESSOR_ROW(StylePropertyRow, S, datatextgradation, 14, "Gradations", "", "Datatextgradation Property", 0),
    CY_ACCESSOR_ROW(StylePropertyRow, S, datatextguideline, 100, "LineType", "", "Datatextguideline Property", 1),
    CY_ACCESSOR_ROW(StylePropertyRow, S, datatextguidesize, 0, "Scalar", "", "Datatextguidesize Property", 1),
    CY_ACCESSOR_ROW(StylePropertyRow, S, datatextguidetype, 21, "Enum", "straight", "Datatextguidetype Property", 0,
                    StyleKeywords(g_Enum_ChartSeries_DataTextGuideType)),
    CY_ACCESSOR_ROW(StylePropertyRow, S, datatextlocation, 21, "Enum", "point", "Datatextlocation Property", 0,
                    StyleKeywords(g_Enum_ChartSeries_DataTextLocation)),
    CY_ACCESSOR_ROW(StylePropertyRow, S, datatextmargin, 100, "Margin", "", "Datatextmargin Property", 0),
    CY_ACCESSOR_ROW(StylePropertyRow, S, datatextpadding, 100, "Padding", "", "Datatextpadding Property", 0),
    CY_ACCESSOR_ROW(StylePropertyRow, S, extendoriginline, 100, "LineType", "", "ExtebdOriginLine Property", 0),
    CY_ACCESSOR_ROW(StylePropertyRow, S, fillbrush, 100, "FillBrush", "", "Fillbrush Property", 1),
    CY_ACCESSOR_ROW(StylePropertyRow, S, fillgradation, 14, "Gradations", "", "Fillgradation Property", 0),
    CY_ACCESSOR_ROW(StylePropertyRow, S, fillhatch, 100, "Hatch", "", "Fillhatch Property", 0),
    CY_ACCESSOR_ROW(StylePropertyRow, S, miterjoinlimit, 0, "Scalar", "", "Miterjoinlimit Property", 0),
    CY_ACCESSOR_ROW(StylePropertyRow, S, pointfillbrush, 100, "FillBrush", "", "Pointfillbrush Property", 0),
    CY_ACCESSOR_ROW(StylePropertyRow, S, pointfillgradation, 14, "Gradations", "", "Pointfillgradation Property", 0),
    CY_ACCESSOR_ROW(StylePropertyRow, S, pointfillhatch, 100, "Hatch", "", "Pointfillhatch Property", 0),
    CY_ACCESSOR_ROW(StylePropertyRow, S, pointmiterjoinlimit, 0, "Scalar", "3", "Pointmiterjoinlimit Property", 0),
    CY_ACCESSOR_ROW(StylePropertyRow, S, pointshape, 21, "Enum", "none", "Pointshape Property", 0,
                    StyleKeywords(g_Enum_ChartSeries_PointShape)),
    CY_ACCESSOR_ROW(StylePropertyRow, S, pointsize, 0, "Scalar", "10", "Pointsize Property", 0),
    CY_ACCESSOR_ROW(StylePropertyRow, S, pointstrokecap, 21, "Enum", "flat", "Pointstrokecap Property", 0,
                    StyleKeywords(g_Enum_ChartSeries_PointStrokeCap)),
    CY_ACCESSOR_ROW(StylePropertyRow, S, pointstrokejoin, 21, "Enum", "bevel", "Pointstrokejoin Property", 0,
                    StyleKeywords(g_Enum_ChartSeries_PointStrokeJoin)),
    CY_ACCESSOR_ROW(StylePropertyRow, S, pointstrokepen, 100, "Stroke", "", "Pointstrokepen Property", 0),
    CY_ACCESSOR_ROW(StylePropertyRow, S, selectcolor, 9, "Color", "", "Selectcolor Property", 0),
    CY_ACCESSOR_ROW(StylePropertyRow, S, selectdatatextbackground, 15, "Background", "",
                    "Selectdatatextbackground Property", 0),
    CY_ACCESSOR_ROW(StylePropertyRow, S, selectdatatextborder, 13, "Border", "", "Selectdatatextborder Property", 0),
    CY_ACCESSOR_ROW(StylePropertyRow, S, selectdatatextcolor, 9, "Color", "", "Selectdatatextcolor Property", 0),
    CY_ACCESSOR_ROW(StylePropertyRow, S, selectdatatextfont, 8, "Font", "", "Selectdatatextfont Property", 0),
    CY_ACCESSOR_ROW(StylePropertyRow, S, selectdatatextgradation, 14, "Gradations", "",
                    "selectdatatextgradation Property", 0),
    CY_ACCESSOR_ROW(StylePropertyRow, S, selectdatatextguideline, 13, "Border", "", "Selectdatatextguideline Property",
                    0),
    CY_ACCESSOR_ROW(StylePropertyRow, S, selectfillbrush, 100, "FillBrush", "", "Selectfillbrush Property", 0),
    CY_ACCESSOR_ROW(StylePropertyRow, S, selectfillgradation, 14, "Gradations", "", "selectfillgradation Property", 0),
    CY_ACCESSOR_ROW(StylePropertyRow, S, selectfillhatch, 100, "Hatch", "", "Selectfillhatch Property", 0),
    CY_ACCESSOR_ROW(StylePropertyRow, S, selectfont, 8, "Font", "", "Selectfont Property", 0),
    CY_ACCESSOR_ROW(StylePropertyRow, S, selectindent, 0, "Scalar", "0", "Selectintent Property", 0),
    CY_ACCESSOR_ROW(StylePropertyRow, S, selectpointsize, 0, "Scalar", "", "Selectpointsize Property", 0),
    CY_ACCESSOR_ROW(StylePropertyRow, S, selectpointfillbrush, 100, "FillBrush", "", "Selectpointfillbrush Property",
                    0),
    CY_ACCESSOR_ROW(StylePropertyRow, S, selectpointfillgradation, 14, "Gradations", "",
                    "selectpointfillgradationProperty", 0),
    CY_ACCESSOR_ROW(StylePropertyRow, S, selectpointfillhatch, 100, "Hatch", "", "Selectpointfillhatch Property", 0),
    CY_ACCESSOR_ROW(StylePropertyRow, S, selectpointstrokepen, 100, "Stroke", "", "Selectpointstrokepen Property", 0),
    CY_ACCESSOR_ROW(StylePropertyRow, S, selectstrokepen, 100, "Stroke", "", "Selectstrokepen Property", 0),
    CY_ACCESSOR_ROW(StylePropertyRow, S, startangle, 0, "Scalar", "", "Start Angle Property", 0),
    CY_ACCESSOR_ROW(StylePropertyRow, S, strokecap, 21, "Enum", "flat", "StrokeCap Property", 0,
                    StyleKeywords(g_Enum_ChartSeries_StrokeCap)),
    CY_ACCESSOR_ROW(StylePropertyRow, S, strokejoin, 21, "Enum", "bevel", "StrokeJoin Property", 0,
                    StyleKeywords(g_Enum_ChartSeries_StrokeJoin)),
    CY_ACCESSOR_ROW(StylePropertyRow, S, strokepen, 100, "Stroke", "", "Strokepen Property", 1),

    CY_ACCESSOR_ROW(Row, S, gdidebug, 0x20, 2, "", "false", kCategoryDebug, "Gdi debug Property", 0, nullptr),
    CY_ACCESSOR_ROW(Row, S, gdihistory, 0x20, 1, "", "false", kCategoryDebug, "Gdi debug Property", 0, nullptr),
    CY_ACCESSOR_ROW(Row, S, data, 0, 38, "", "", kCategorySource, "Data Property", 0, nullptr),
    CY_ACCESSOR_ROW(Row, S, datatext, 0, 38, "", "", kCategorySource, "Datatext Property", 1, nullptr),
    CY_ACCESSOR_ROW(Row, S, label, 0, 1, "", "", kCategoryPlain, "Label Property", 1, nullptr),
    CY_CHART_PART_READONLY_GEOMETRY_ROWS(0),
    CY_ACCESSOR_ROW(Row, S, select, 0, 2, "", "false", kCategoryPlain, "Select Property", 0, nullptr),
    CY_ACCESSOR_ROW(Row, S, selectdata, 0, 2, "", "false", kCategorySource, "Selectdata Property", 0, nullptr),
    Row<&Cy_Component::get_text, &S::set_seriestext>("text", 0, 1, "", "", kCategoryPlain, "Text Property", 0),
    CY_ACCESSOR_ROW(Row, S, tooltiptext, 0, 1, "", "", kCategorySource, "Tooltiptext Property", 0, nullptr),
    CY_ACCESSOR_ROW(Row, S, type, 0, 21, "", "line", kCategoryPlain, "Type Property", 0,
                    Keywords(g_Enum_ChartSeries_Type)),
    CY_ACCESSOR_ROW(Row, S, xaxis, 0, 21, "", "xaxis", kCategoryPlain, "X Axis Property", 1,
                    Keywords(g_Enum_ChartSeries_XAxis)),
    CY_ACCESSOR_ROW(Row, S, yaxis, 0, 21, "", "yaxis", kCategoryPlain, "Y Axis Property", 1,
                    Keywords(g_Enum_ChartSeries_YAxis)),
    HiddenRow("position2", 100, "", "-1", "Position2 Property"),
    HiddenRow("positiontype", 21, "Enum", "position", "PositionType Property"),
    HiddenRow("positionstep", 0, "", "0", "PositionStep Property"),

    Row<CyReadEvent<&S::onclick, "onclick">>("onclick", CY_PROPFLAG_EVENT, kEventType, "", "", kCategoryEvent,
                                             "onclick(obj:ChartSeries,e:lumetra.ChartClickEventInfo)", 0),
    Row<CyReadEvent<&S::ondatachanged, "ondatachanged">>(
        "ondatachanged", CY_PROPFLAG_EVENT, kEventType, "", "", kCategoryEvent,
        "ondatachanged(obj:ChartSeries,e:lumetra.ChartDataEventInfo)", 0),
    Row<CyReadEvent<&S::ondataselectchanged, "ondataselectchanged">>(
        "ondataselectchanged", CY_PROPFLAG_EVENT, kEventType, "", "", kCategoryEvent,
        "ondataselectchanged(obj:ChartSeries,e:lumetra.ChartSelectEventInfo)", 0),
    Row<CyReadEvent<&S::ondrag, "ondrag">>("ondrag", CY_PROPFLAG_EVENT, kEventType, "", "", kCategoryEvent,
                                           "ondrag(obj:ChartSeries,e:lumetra.ChartDragEventInfo)", 0),
    Row<CyReadEvent<&S::ondragmove, "ondragmove">>("ondragmove", CY_PROPFLAG_EVENT, kEventType, "", "", kCategoryEvent,
                                                   "ondragmove(obj:ChartSeries,e:lumetra.ChartDragEventInfo)", 0),
    Row<CyReadEvent<&S::ondrop, "ondrop">>("ondrop", CY_PROPFLAG_EVENT, kEventType, "", "", kCategoryEvent,
                                           "ondrop(obj:ChartSeries,e:lumetra.ChartDragEventInfo)", 0),
    Row<CyReadEvent<&S::onlbuttondown, "onlbuttondown">>(
        "onlbuttondown", CY_PROPFLAG_EVENT, kEventType, "", "", kCategoryEvent,
        "onlbuttondown(obj:ChartSeries,e:lumetra.ChartMouseEventInfo)", 0),
    Row<CyReadEvent<&S::onlbuttonup, "onlbuttonup">>("onlbuttonup", CY_PROPFLAG_EVENT, kEventType, "", "",
                                                     kCategoryEvent,
                                                     "onlbuttonup(obj:ChartSeries,e:lumetra.ChartMouseEventInfo)", 0),
    Row<CyReadEvent<&S::onmousedown, "onmousedown">>("onmousedown", CY_PROPFLAG_EVENT, kEventType, "", "",
                                                     kCategoryEvent,
                                                     "onmousedown(obj:ChartSeries,e:lumetra.ChartMouseEventInfo)", 0),
    Row<CyReadEvent<&S::onmousemove, "onmousemove">>("onmousemove", CY_PROPFLAG_EVENT, kEventType, "", "",
                                                     kCategoryEvent,
                                                     "onmousemove(obj:ChartSeries,e:lumetra.ChartMouseEventInfo)", 0),
    // This one row closes its signature with a semicolon.
    Row<CyReadEvent<&S::onmouseup, "onmouseup">>("onmouseup", CY_PROPFLAG_EVENT, kEventType, "", "", kCategoryEvent,
                                                 "onmouseup(obj:ChartSeries,e:lumetra.ChartMouseEventInfo);", 0),
    Row<CyReadEvent<&S::onrbuttondown, "onrbuttondown">>(
        "onrbuttondown", CY_PROPFLAG_EVENT, kEventType, "", "", kCategoryEvent,
        "onrbuttondown(obj:ChartSeries,e:lumetra.ChartMouseEventInfo)", 0),
    Row<CyReadEvent<&S::onrbuttonup, "onrbuttonup">>("onrbuttonup", CY_PROPFLAG_EVENT, kEventType, "", "",
                                                     kCategoryEvent,
                                                     "onrbuttonup(obj:ChartSeries,e:lumetra.ChartMouseEventInfo)", 0),
    Row<CyReadEvent<&S::onselectchanged, "onselectchanged">>(
        "onselectchanged", CY_PROPFLAG_EVENT, kEventType, "", "", kCategoryEvent,
        "onselectchanged(obj:ChartSeries,e:lumetra.ChartSelectEventInfo)", 0),
    {},
};

// The second number after each signature is its argument count: 0 for getSelect, 1 for
// getSelectData, 2 for setSelectData. It has to change together with the signature text and the
// method that reads the arguments.
constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_ChartSeries>::methods[6] = {
    CyMethodRow<&S::method_getSelect>("getSelect", "getSelect()", 1, 0, 0, 0),
    CyMethodRow<&S::method_getSelectData>("getSelectData", "getSelectData(nDataIdx)", 1, 1, 0, 0),
    CyMethodRow<&S::method_setSelect>("setSelect", "setSelect(bSelect)", 1, 1, 0, 0),
    CyMethodRow<&S::method_setSelectData>("setSelectData", "setSelectData(nDataIdx,bSelect)", 1, 2, 0, 0),
    CyMethodRow<&S::method_toggleSelect>("toggleSelect", "toggleSelect()", 1, 0, 0, 0),
    CyMethodRow<&S::method_toggleSelectData>("toggleSelectData", "toggleSelectData(nDataIdx)", 1, 1, 0, 0),
};

// The rows come from a shared macro, so a change to that macro's row count has to be matched by
// the size here and in the declaration. The pseudo table below has one row more to name, the push
// state.
_MAP_OBJSTATUS_INFO Cy_ScriptTable<Cy_ChartSeries>::status[5] = {CY_STATUS_ROWS_FOCUS_MOUSE_SELECT_DISABLE};

_MAP_OBJPSEUDO_INFO Cy_ScriptTable<Cy_ChartSeries>::pseudo[6] = {CY_PSEUDO_ROWS_FOCUS_MOUSE_PUSH_SELECT_DISABLE};

// The properties and methods merge with the component's.
CY_IMPLEMENT_MEMBER_MAPS(Cy_ChartSeries, Cy_Component,
                         std::span<const _MAP_OBJPROP_INFO>(Cy_ScriptTable<Cy_ChartSeries>::properties, 85),
                         Cy_ScriptTable<Cy_ChartSeries>::methods)
CY_IMPLEMENT_STATUS_MAP(Cy_ChartSeries, Cy_ScriptTable<Cy_ChartSeries>::status)
CY_IMPLEMENT_PSEUDO_MAP(Cy_ChartSeries, Cy_ScriptTable<Cy_ChartSeries>::pseudo)

// --- lifecycle ------------------------------------------------------------------------------

Cy_ChartSeries::Cy_ChartSeries() = default;

// Tears down in two steps: first the series' own styles and the base class's part through
// OnDestroy, then the link to the parent.
Cy_ChartSeries::~Cy_ChartSeries()
{
    // Inside a destructor the call reaches this class's version, not an override in a derived
    // class, whose part is already gone. It runs here even if OnDestroy was called earlier, so
    // whatever is added there must bear running twice.
    OnDestroy();
    // Comes last, so the parent link is still in place while OnDestroy runs.
    SetParentObject(nullptr);
}

// Returns string literals, so the caller must not free the result and may keep it. A type outside
// the three known ones gives "unknown" and never null; a new series type needs its own case here.
const char* Cy_ChartSeries::GetSeriesTypeName() const
{
    switch (m_type) {
    case kLine:
        return "line";
    case kBar:
        return "bar";
    case kPie:
        return "pie";
    default:
        return "unknown";
    }
}

// Finds the chart before handing over to the base class, so the base class's creation already runs
// with m_chart set. A null parent leaves the chart and dataset as they were and goes straight to
// the base class.
int32_t Cy_ChartSeries::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    if (parent) {
        // The chart is the parent's parent: the series sits in a container that belongs to the
        // chart.
        Cy_Object* chart = parent->GetParentObject();
        // A parent that hangs nowhere fails the creation with -1 before the base class has done
        // anything.
        if (!chart)
            return -1;
        // If the grandparent is no chart owner the cast gives null and creation still goes on.
        // That is why the methods that use the chart, such as RelayoutAlways and AttachSeries,
        // test m_chart first.
        m_chart = dynamic_cast<Cy_ChartOwner*>(chart);
        // The dataset is not known yet; AttachSeries supplies it later from the chart's component.
        m_dataset = nullptr;
    }
    return Cy_ContainerComponent::OnCreate(parent, node, args, argc);
}

// Binds first and compiles the expressions second, the same order as in SetSeriesDataset, and does
// both before the base class's own OnCreated. The results are dropped, so a value that fails to
// bind does not stop the creation.
int32_t Cy_ChartSeries::OnCreated()
{
    (void)ResetBindPropInfo(1);
    (void)ResetExprPropInfo(1);
    return Cy_ContainerComponent::OnCreated();
}

void Cy_ChartSeries::OnDestroy()
{
// Expands to one Destroy call for each name in CY_SERIES_STYLES, so a style added to that list is
// released here without further work. strokepen has its own call after the list.
#define CY_SERIES_DROP_STYLE(name) name.Destroy();
    CY_SERIES_STYLES(CY_SERIES_DROP_STYLE)
#undef CY_SERIES_DROP_STYLE
    strokepen.Destroy();
    // The base class goes last, once the series has released its own style values.
    Cy_ContainerComponent::OnDestroy();
}

// Does nothing while IsInit holds, so a run of property changes in that state does not ask for a
// layout each time. RelayoutAlways is the way past this test.
void Cy_ChartSeries::Relayout()
{
    if (!IsInit())
        RelayoutAlways();
}

// Skips the IsInit test but still needs a chart; without one the call has no effect.
void Cy_ChartSeries::RelayoutAlways()
{
    // The request goes to the chart's component, since the series does not lay itself out alone.
    if (m_chart)
        (void)m_chart->GetChartComponent().RecalcLayout(4);
}

// --- the chart's use ------------------------------------------------------------------------

int32_t Cy_ChartSeries::AttachSeries(int32_t index)
{
    // Returns 0 before anything is stored, so a series without a chart keeps its old index and
    // dataset.
    if (!m_chart)
        return 0;
    // The index is stored before the dataset is set and the set renumbers, so both steps already
    // see the new one. SetProperty later reports this number to the chart.
    m_seriesIndex = index;
    (void)SetSeriesDataset(dynamic_cast<Cy_Dataset*>(m_chart->GetChartComponent().GetBindDataset()));
    // The set is optional: a chart without one still attaches the series and the result is 1.
    if (Cy_ChartSeriesSet* set = m_chart->GetSeriesSet())
        set->RenumberSeries();
    return 1;
}

// Takes the dataset, then renews all bindings and expressions, even when the pointer is the same
// as before or null. AttachSeries passes null when the chart's bound object is missing or is not a
// Cy_Dataset.
int32_t Cy_ChartSeries::SetSeriesDataset(Cy_Dataset* dataset)
{
    // Stored first, so that the rebinding below already runs with the new dataset in place.
    m_dataset = dataset;
    (void)ResetBindPropInfo(1);
    (void)ResetExprPropInfo(1);
    return 1;
}

// The twenty row sources and bindable styles, in the order they bind.
#define CY_SERIES_BOUND(X)                                                                                       \
    X(data) X(datatext) X(fillbrush) X(fillgradation) X(fillhatch) X(pointfillbrush) X(pointfillgradation)      \
    X(pointfillhatch) X(pointshape) X(selectdata) X(selectfillbrush) X(selectfillgradation) X(selectfillhatch) \
    X(selectindent) X(selectpointfillbrush) X(selectpointfillgradation) X(selectpointfillhatch)               \
    X(selectstrokepen) X(strokepen) X(tooltiptext)

// Binds the twenty listed values to the chart's component again. A flag of 0 turns the call into a
// no-op that still returns 1; the callers here pass 1.
int32_t Cy_ChartSeries::ResetBindPropInfo(int32_t flag)
{
    if (flag == 0)
        return 1;
// The macro makes one statement for each name in CY_SERIES_BOUND. Each result is dropped, so a
// value that fails does not keep the later ones from binding.
#define CY_SERIES_BIND(name) (void)name.InitBindValue(CyChartComponentOf(m_chart));
    CY_SERIES_BOUND(CY_SERIES_BIND)
#undef CY_SERIES_BIND
    return 1;
}

// The counterpart of ResetBindPropInfo for expressions, with the same flag rule and the same list,
// so a name added to CY_SERIES_BOUND is both bound and compiled. A name left out of the list gets
// neither.
int32_t Cy_ChartSeries::ResetExprPropInfo(int32_t flag)
{
    if (flag == 0)
        return 1;
#define CY_SERIES_COMPILE(name) (void)name.InitExprValue(CyChartComponentOf(m_chart));
    CY_SERIES_BOUND(CY_SERIES_COMPILE)
#undef CY_SERIES_COMPILE
    return 1;
}

#undef CY_SERIES_BOUND

// --- changes the chart hears of -------------------------------------------------------------

template <class Set, class Get>
int32_t Cy_ChartSeries::ReportedSet(const char* name, int32_t seriesIndex, Set&& set, Get&& get)
{
    // The one way to the chart's update event for both setters, which share m_reporting. set
    // carries out the write and get reads the value back; both are lambdas that capture by
    // reference, so they are valid for the length of this call and must not be kept. The last
    // lambda adds the series' place to the event info, which the shared helper cannot know.
    return CyChartReportedSet<Cy_ChartSeriesEventInfo>(
        m_reporting, HasStatus(Created), m_chart, &Cy_ChartOwner::GetUpdateSeriesEvent, name, set, get,
        [&](Cy_ChartSeriesEventInfo& info) { info.seriesindex = seriesIndex; });
}

// Overrides the write by name to wrap it in a report, and returns what ReportedSet gives back.
int32_t Cy_ChartSeries::SetProperty(const Cy_XString& name, const Cy_Variant& value)
{
    // Both lambdas name the base class outright. An unqualified SetProperty would come back to
    // this method and recurse. The name's text is borrowed from the caller's string, which
    // outlives the call.
    return ReportedSet(
        name.GetString(), m_seriesIndex, [&] { return Cy_ContainerComponent::SetProperty(name, value); },
        [&](Cy_Variant& out) { return Cy_ContainerComponent::GetProperty(name, out); });
}

int32_t Cy_ChartSeries::InvokeSetProperty(_OBJECTPROPINFO* info, const Cy_Variant& value)
{
    // The row's name is the map entry's; the info alone does not carry it.
    const char* name = "";
    // Matches by address, not by content: info must be the very one inside a row of the merged
    // map. With a null info, or one that is in no row, the name stays empty and the write still
    // goes to the base class.
    for (int i = 0; info && i < GetObjPropMapCount(); ++i)
        if (_MAP_OBJPROP_INFO* row = GetObjPropInfo(i); row && &row->info == info) {
            // Points at the map entry's own text, which is not copied. The search stops at the
            // first match, since an address can belong to one row alone.
            name = row->item.name;
            break;
        }
    // Through the table the series' place is not known: -1.
    return ReportedSet(
        name, -1, [&] { return Cy_ContainerComponent::InvokeSetProperty(info, value); },
        [&](Cy_Variant& out) { return Cy_ContainerComponent::InvokeGetProperty(info, out); });
}
