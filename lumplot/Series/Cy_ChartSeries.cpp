// The series' class, its 85 script rows and six methods, its lifecycle, its
// attachment to the chart and the property changes it reports. Its
// accessors are in Cy_ChartSeriesProperties.cpp, its row queries and
// selection methods in Cy_ChartSeriesData.cpp.
#include "lumplot/Series/Cy_ChartSeries.h"

#include "lumplot/Chart/Cy_Chart.h"
#include "lumplot/EventInfo/Cy_ChartEventFire.h"
#include "lumplot/EventInfo/Cy_ChartSeriesEventInfo.h"
#include "lumplot/Module/Cy_ChartKeywords.h"
#include "lumplot/Series/Cy_ChartSeriesSet.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_VariantOps.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"
#include "lumdata/Cy_Dataset.h"
#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Common/Cy_WidgetStyleRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_ChartSeries, Cy_ContainerComponent, 0, 1)

namespace {

using namespace cy_widget_style_rows;
using S = Cy_ChartSeries;

constexpr int32_t kCategoryPlain = 2;
constexpr int32_t kCategoryPosition = 3;
constexpr int32_t kCategorySource = 4;
constexpr int32_t kCategoryDebug = 8;

const Cy_EnumInfo* Keywords(const Cy_ChartKeywordTable& table)
{
    return &table;
}

// A keyword style row names the style system's table: a style sheet's
// value for the row is parsed through it.
const Cy_StyleEnumInfo* StyleKeywords(const Cy_ChartKeywordTable& table)
{
    return &table.style;
}

// A hidden row the design tools list; scripts reach the component's own.
constexpr _MAP_OBJPROP_INFO HiddenRow(const char* name, int32_t typeCode, const char* typeName,
                                      const char* defaultText, const char* help)
{
    _MAP_OBJPROP_INFO row = CyPropRow<nullptr, nullptr>(name, -1, 0x80, help, defaultText, kCategoryPosition);
    row.info.typeCode = typeCode;
    row.info.typeName = typeName;
    row.info.designFlag = 1;
    return row;
}

}  // namespace

#define CY_SERIES_STYLE_ROW(name, typeName, typeCode, defaultText, design, help)                              \
    Row<&S::get_##name, &S::set_##name>(#name, kStyleRow, typeCode, typeName, defaultText, kCategoryStyle, help, \
                                        design)
#define CY_SERIES_KEYWORD_ROW(name, table, defaultText, design, help)                                       \
    Row<&S::get_##name, &S::set_##name>(#name, kStyleRow, 21, "Enum", defaultText, kCategoryStyle, help, design, \
                                        StyleKeywords(table))
#define CY_SERIES_PLAIN_ROW(name, flags, typeCode, category, defaultText, design, help, values) \
    Row<&S::get_##name, &S::set_##name>(#name, flags, typeCode, "", defaultText, category, help, design, values)
#define CY_SERIES_POSITION_ROW(name, typeCode, help) \
    Row<&Cy_Component::get_##name>(#name, 0x40, typeCode, "", "", kCategoryPosition, help, 0)
#define CY_SERIES_EVENT_ROW(name, info)                                                                             \
    Row<CyReadEvent<&S::name, #name>>(#name, CY_PROPFLAG_EVENT, kEventType, "", "", kCategoryEvent,              \
                                      #name "(obj:ChartSeries,e:lumetra." info ")", 0)

template <>
struct Cy_ScriptTable<Cy_ChartSeries> {
    static const _MAP_OBJPROP_INFO properties[86];
    static const _MAP_OBJMETHOD_INFO methods[6];
    static _MAP_OBJSTATUS_INFO status[5];
    static _MAP_OBJPSEUDO_INFO pseudo[6];
};

// 49 style rows, 22 plain rows and 14 events, then the closing row the
// maps do not read.
const _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_ChartSeries>::properties[86] = {
    CY_SERIES_STYLE_ROW(datatextalign, "Align", 100, "", 1, "Datatextalign Property"),
    CY_SERIES_STYLE_ROW(datatextbackground, "Background", 15, "", 0, "Datatextbackground Property"),
    CY_SERIES_STYLE_ROW(datatextborder, "Border", 13, "", 0, "Datatextborder Property"),
    CY_SERIES_STYLE_ROW(datatextbordertype, "BorderType", 13, "", 0, "Datatextbordertype Property"),
    CY_SERIES_STYLE_ROW(datatextcolor, "Color", 9, "", 1, "Datatextcolor Property"),
    CY_SERIES_STYLE_ROW(datatextfont, "Font", 8, "", 1, "Datatextfont Property"),
    CY_SERIES_STYLE_ROW(datatextgradation, "Gradations", 14, "", 0, "Datatextgradation Property"),
    CY_SERIES_STYLE_ROW(datatextguideline, "LineType", 100, "", 1, "Datatextguideline Property"),
    CY_SERIES_STYLE_ROW(datatextguidesize, "Scalar", 0, "", 1, "Datatextguidesize Property"),
    CY_SERIES_KEYWORD_ROW(datatextguidetype, g_Enum_ChartSeries_DataTextGuideType, "straight", 0,
                          "Datatextguidetype Property"),
    CY_SERIES_KEYWORD_ROW(datatextlocation, g_Enum_ChartSeries_DataTextLocation, "point", 0,
                          "Datatextlocation Property"),
    CY_SERIES_STYLE_ROW(datatextmargin, "Margin", 100, "", 0, "Datatextmargin Property"),
    CY_SERIES_STYLE_ROW(datatextpadding, "Padding", 100, "", 0, "Datatextpadding Property"),
    CY_SERIES_STYLE_ROW(extendoriginline, "LineType", 100, "", 0, "ExtebdOriginLine Property"),
    CY_SERIES_STYLE_ROW(fillbrush, "FillBrush", 100, "", 1, "Fillbrush Property"),
    CY_SERIES_STYLE_ROW(fillgradation, "Gradations", 14, "", 0, "Fillgradation Property"),
    CY_SERIES_STYLE_ROW(fillhatch, "Hatch", 100, "", 0, "Fillhatch Property"),
    CY_SERIES_STYLE_ROW(miterjoinlimit, "Scalar", 0, "", 0, "Miterjoinlimit Property"),
    CY_SERIES_STYLE_ROW(pointfillbrush, "FillBrush", 100, "", 0, "Pointfillbrush Property"),
    CY_SERIES_STYLE_ROW(pointfillgradation, "Gradations", 14, "", 0, "Pointfillgradation Property"),
    CY_SERIES_STYLE_ROW(pointfillhatch, "Hatch", 100, "", 0, "Pointfillhatch Property"),
    CY_SERIES_STYLE_ROW(pointmiterjoinlimit, "Scalar", 0, "3", 0, "Pointmiterjoinlimit Property"),
    CY_SERIES_KEYWORD_ROW(pointshape, g_Enum_ChartSeries_PointShape, "none", 0, "Pointshape Property"),
    CY_SERIES_STYLE_ROW(pointsize, "Scalar", 0, "10", 0, "Pointsize Property"),
    CY_SERIES_KEYWORD_ROW(pointstrokecap, g_Enum_ChartSeries_PointStrokeCap, "flat", 0, "Pointstrokecap Property"),
    CY_SERIES_KEYWORD_ROW(pointstrokejoin, g_Enum_ChartSeries_PointStrokeJoin, "bevel", 0,
                          "Pointstrokejoin Property"),
    CY_SERIES_STYLE_ROW(pointstrokepen, "Stroke", 100, "", 0, "Pointstrokepen Property"),
    CY_SERIES_STYLE_ROW(selectcolor, "Color", 9, "", 0, "Selectcolor Property"),
    CY_SERIES_STYLE_ROW(selectdatatextbackground, "Background", 15, "", 0, "Selectdatatextbackground Property"),
    CY_SERIES_STYLE_ROW(selectdatatextborder, "Border", 13, "", 0, "Selectdatatextborder Property"),
    CY_SERIES_STYLE_ROW(selectdatatextcolor, "Color", 9, "", 0, "Selectdatatextcolor Property"),
    CY_SERIES_STYLE_ROW(selectdatatextfont, "Font", 8, "", 0, "Selectdatatextfont Property"),
    CY_SERIES_STYLE_ROW(selectdatatextgradation, "Gradations", 14, "", 0, "selectdatatextgradation Property"),
    CY_SERIES_STYLE_ROW(selectdatatextguideline, "Border", 13, "", 0, "Selectdatatextguideline Property"),
    CY_SERIES_STYLE_ROW(selectfillbrush, "FillBrush", 100, "", 0, "Selectfillbrush Property"),
    CY_SERIES_STYLE_ROW(selectfillgradation, "Gradations", 14, "", 0, "selectfillgradation Property"),
    CY_SERIES_STYLE_ROW(selectfillhatch, "Hatch", 100, "", 0, "Selectfillhatch Property"),
    CY_SERIES_STYLE_ROW(selectfont, "Font", 8, "", 0, "Selectfont Property"),
    CY_SERIES_STYLE_ROW(selectindent, "Scalar", 0, "0", 0, "Selectintent Property"),
    CY_SERIES_STYLE_ROW(selectpointsize, "Scalar", 0, "", 0, "Selectpointsize Property"),
    CY_SERIES_STYLE_ROW(selectpointfillbrush, "FillBrush", 100, "", 0, "Selectpointfillbrush Property"),
    CY_SERIES_STYLE_ROW(selectpointfillgradation, "Gradations", 14, "", 0, "selectpointfillgradationProperty"),
    CY_SERIES_STYLE_ROW(selectpointfillhatch, "Hatch", 100, "", 0, "Selectpointfillhatch Property"),
    CY_SERIES_STYLE_ROW(selectpointstrokepen, "Stroke", 100, "", 0, "Selectpointstrokepen Property"),
    CY_SERIES_STYLE_ROW(selectstrokepen, "Stroke", 100, "", 0, "Selectstrokepen Property"),
    CY_SERIES_STYLE_ROW(startangle, "Scalar", 0, "", 0, "Start Angle Property"),
    CY_SERIES_KEYWORD_ROW(strokecap, g_Enum_ChartSeries_StrokeCap, "flat", 0, "StrokeCap Property"),
    CY_SERIES_KEYWORD_ROW(strokejoin, g_Enum_ChartSeries_StrokeJoin, "bevel", 0, "StrokeJoin Property"),
    CY_SERIES_STYLE_ROW(strokepen, "Stroke", 100, "", 1, "Strokepen Property"),

    CY_SERIES_PLAIN_ROW(gdidebug, 0x20, 2, kCategoryDebug, "false", 0, "Gdi debug Property", nullptr),
    CY_SERIES_PLAIN_ROW(gdihistory, 0x20, 1, kCategoryDebug, "false", 0, "Gdi debug Property", nullptr),
    CY_SERIES_PLAIN_ROW(data, 0, 38, kCategorySource, "", 0, "Data Property", nullptr),
    CY_SERIES_PLAIN_ROW(datatext, 0, 38, kCategorySource, "", 1, "Datatext Property", nullptr),
    CY_SERIES_PLAIN_ROW(label, 0, 1, kCategoryPlain, "", 1, "Label Property", nullptr),
    CY_SERIES_POSITION_ROW(position, 1, "Position Property"),
    CY_SERIES_POSITION_ROW(left, 0, "Left Property"),
    CY_SERIES_POSITION_ROW(top, 0, "Top Property"),
    CY_SERIES_POSITION_ROW(right, 0, "Right Property"),
    CY_SERIES_POSITION_ROW(bottom, 0, "Bottom Property"),
    CY_SERIES_POSITION_ROW(width, 0, "Width Property"),
    CY_SERIES_POSITION_ROW(height, 0, "Height Property"),
    CY_SERIES_PLAIN_ROW(select, 0, 2, kCategoryPlain, "false", 0, "Select Property", nullptr),
    CY_SERIES_PLAIN_ROW(selectdata, 0, 2, kCategorySource, "false", 0, "Selectdata Property", nullptr),
    Row<&Cy_Component::get_text, &S::set_seriestext>("text", 0, 1, "", "", kCategoryPlain, "Text Property", 0),
    CY_SERIES_PLAIN_ROW(tooltiptext, 0, 1, kCategorySource, "", 0, "Tooltiptext Property", nullptr),
    CY_SERIES_PLAIN_ROW(type, 0, 21, kCategoryPlain, "line", 0, "Type Property", Keywords(g_Enum_ChartSeries_Type)),
    CY_SERIES_PLAIN_ROW(xaxis, 0, 21, kCategoryPlain, "xaxis", 1, "X Axis Property",
                        Keywords(g_Enum_ChartSeries_XAxis)),
    CY_SERIES_PLAIN_ROW(yaxis, 0, 21, kCategoryPlain, "yaxis", 1, "Y Axis Property",
                        Keywords(g_Enum_ChartSeries_YAxis)),
    HiddenRow("position2", 100, "", "-1", "Position2 Property"),
    HiddenRow("positiontype", 21, "Enum", "position", "PositionType Property"),
    HiddenRow("positionstep", 0, "", "0", "PositionStep Property"),

    CY_SERIES_EVENT_ROW(onclick, "ChartClickEventInfo"),
    CY_SERIES_EVENT_ROW(ondatachanged, "ChartDataEventInfo"),
    CY_SERIES_EVENT_ROW(ondataselectchanged, "ChartSelectEventInfo"),
    CY_SERIES_EVENT_ROW(ondrag, "ChartDragEventInfo"),
    CY_SERIES_EVENT_ROW(ondragmove, "ChartDragEventInfo"),
    CY_SERIES_EVENT_ROW(ondrop, "ChartDragEventInfo"),
    CY_SERIES_EVENT_ROW(onlbuttondown, "ChartMouseEventInfo"),
    CY_SERIES_EVENT_ROW(onlbuttonup, "ChartMouseEventInfo"),
    CY_SERIES_EVENT_ROW(onmousedown, "ChartMouseEventInfo"),
    CY_SERIES_EVENT_ROW(onmousemove, "ChartMouseEventInfo"),
    // This one row closes its signature with a semicolon.
    Row<CyReadEvent<&S::onmouseup, "onmouseup">>("onmouseup", CY_PROPFLAG_EVENT, kEventType, "", "", kCategoryEvent,
                                                  "onmouseup(obj:ChartSeries,e:lumetra.ChartMouseEventInfo);", 0),
    CY_SERIES_EVENT_ROW(onrbuttondown, "ChartMouseEventInfo"),
    CY_SERIES_EVENT_ROW(onrbuttonup, "ChartMouseEventInfo"),
    CY_SERIES_EVENT_ROW(onselectchanged, "ChartSelectEventInfo"),
    {},
};

#undef CY_SERIES_STYLE_ROW
#undef CY_SERIES_KEYWORD_ROW
#undef CY_SERIES_PLAIN_ROW
#undef CY_SERIES_POSITION_ROW
#undef CY_SERIES_EVENT_ROW

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_ChartSeries>::methods[6] = {
    CyMethodRow<&S::method_getSelect>("getSelect", "getSelect()", 1, 0, 0, 0),
    CyMethodRow<&S::method_getSelectData>("getSelectData", "getSelectData(nDataIdx)", 1, 1, 0, 0),
    CyMethodRow<&S::method_setSelect>("setSelect", "setSelect(bSelect)", 1, 1, 0, 0),
    CyMethodRow<&S::method_setSelectData>("setSelectData", "setSelectData(nDataIdx,bSelect)", 1, 2, 0, 0),
    CyMethodRow<&S::method_toggleSelect>("toggleSelect", "toggleSelect()", 1, 0, 0, 0),
    CyMethodRow<&S::method_toggleSelectData>("toggleSelectData", "toggleSelectData(nDataIdx)", 1, 1, 0, 0),
};

_MAP_OBJSTATUS_INFO Cy_ScriptTable<Cy_ChartSeries>::status[5] = {
    cy_status_rows::kFocused,
    cy_status_rows::kMouseOver,
    cy_status_rows::kSelected,
    cy_status_rows::kDisabled,
    cy_status_rows::kEnd,
};

_MAP_OBJPSEUDO_INFO Cy_ScriptTable<Cy_ChartSeries>::pseudo[6] = {
    cy_pseudo_rows::kFocused,
    cy_pseudo_rows::kMouseOver,
    cy_pseudo_rows::kPushed,
    cy_pseudo_rows::kSelected,
    cy_pseudo_rows::kDisabled,
    cy_pseudo_rows::kEnd,
};

// The properties and methods merge with the component's.
CY_IMPLEMENT_MEMBER_MAPS(Cy_ChartSeries, Cy_Component,
                         std::span<const _MAP_OBJPROP_INFO>(Cy_ScriptTable<Cy_ChartSeries>::properties, 85),
                         Cy_ScriptTable<Cy_ChartSeries>::methods)
CY_IMPLEMENT_STATUS_MAP(Cy_ChartSeries, Cy_ScriptTable<Cy_ChartSeries>::status)
CY_IMPLEMENT_PSEUDO_MAP(Cy_ChartSeries, Cy_ScriptTable<Cy_ChartSeries>::pseudo)

// --- lifecycle ------------------------------------------------------------------------------

Cy_ChartSeries::Cy_ChartSeries() = default;

Cy_ChartSeries::~Cy_ChartSeries()
{
    OnDestroy();
    SetParentObject(nullptr);
}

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

int32_t Cy_ChartSeries::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    if (parent) {
        Cy_Object* chart = parent->GetParentObject();
        if (!chart)
            return -1;
        m_chart = dynamic_cast<Cy_Chart*>(chart);
        m_dataset = nullptr;
    }
    return Cy_ContainerComponent::OnCreate(parent, node, args, argc);
}

int32_t Cy_ChartSeries::OnCreated()
{
    (void)ResetBindPropInfo(1);
    (void)ResetExprPropInfo(1);
    return Cy_ContainerComponent::OnCreated();
}

void Cy_ChartSeries::OnDestroy()
{
#define CY_SERIES_DROP_STYLE(name) name.Destroy();
    CY_SERIES_STYLES(CY_SERIES_DROP_STYLE)
#undef CY_SERIES_DROP_STYLE
    strokepen.Destroy();
    Cy_ContainerComponent::OnDestroy();
}

void Cy_ChartSeries::Relayout()
{
    if (!IsInit())
        RelayoutAlways();
}

void Cy_ChartSeries::RelayoutAlways()
{
    if (m_chart)
        (void)m_chart->RecalcLayout(4);
}

// --- the chart's use ------------------------------------------------------------------------

int32_t Cy_ChartSeries::AttachSeries(int32_t index)
{
    if (!m_chart)
        return 0;
    m_seriesIndex = index;
    (void)SetSeriesDataset(dynamic_cast<Cy_Dataset*>(m_chart->GetBindDataset()));
    if (Cy_ChartSeriesSet* set = m_chart->GetSeriesSet())
        set->RenumberSeries();
    return 1;
}

int32_t Cy_ChartSeries::SetSeriesDataset(Cy_Dataset* dataset)
{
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

int32_t Cy_ChartSeries::ResetBindPropInfo(int32_t flag)
{
    if (flag == 0)
        return 1;
#define CY_SERIES_BIND(name) (void)name.InitBindValue(m_chart);
    CY_SERIES_BOUND(CY_SERIES_BIND)
#undef CY_SERIES_BIND
    return 1;
}

int32_t Cy_ChartSeries::ResetExprPropInfo(int32_t flag)
{
    if (flag == 0)
        return 1;
#define CY_SERIES_COMPILE(name) (void)name.InitExprValue(m_chart);
    CY_SERIES_BOUND(CY_SERIES_COMPILE)
#undef CY_SERIES_COMPILE
    return 1;
}

#undef CY_SERIES_BOUND

// --- changes the chart hears of -------------------------------------------------------------

template <class Set, class Get>
int32_t Cy_ChartSeries::ReportedSet(const char* name, int32_t seriesIndex, Set&& set, Get&& get)
{
    // A set by name reaches the row's set inside: the outer one reports.
    const bool report = !m_reporting && HasStatus(Created) && m_chart &&
                        cy_widget_events::CanFire(*m_chart, m_chart->onupdateseries);
    if (!report)
        return set();
    m_reporting = true;
    Cy_Variant before;
    (void)get(before);
    const int32_t result = set();
    Cy_Variant after;
    (void)get(after);
    m_reporting = false;
    if (Var_Cmp(after, before, CY_OP_STRICT_EQ) == 0) {
        Cy_Chart* chart = m_chart;
        (void)CyChartFire<Cy_ChartSeriesEventInfo>(*chart, *chart, chart->onupdateseries,
                                                   [&](Cy_ChartSeriesEventInfo& info) {
                                                       info.SetOwner(chart);
                                                       info.propid = name;
                                                       info.oldvalue = before;
                                                       info.newvalue = after;
                                                       info.seriesindex = seriesIndex;
                                                   });
    }
    return result;
}

int32_t Cy_ChartSeries::SetProperty(const Cy_XString& name, const Cy_Variant& value)
{
    return ReportedSet(
        name.GetString(), m_seriesIndex, [&] { return Cy_ContainerComponent::SetProperty(name, value); },
        [&](Cy_Variant& out) { return Cy_ContainerComponent::GetProperty(name, out); });
}

int32_t Cy_ChartSeries::InvokeSetProperty(_OBJECTPROPINFO* info, const Cy_Variant& value)
{
    // The row's name is the map entry's; the info alone does not carry it.
    const char* name = "";
    for (int i = 0; info && i < GetObjPropMapCount(); ++i)
        if (_MAP_OBJPROP_INFO* row = GetObjPropInfo(i); row && &row->info == info) {
            name = row->item.name;
            break;
        }
    // Through the table the series' place is not known: -1.
    return ReportedSet(
        name, -1, [&] { return Cy_ContainerComponent::InvokeSetProperty(info, value); },
        [&](Cy_Variant& out) { return Cy_ContainerComponent::InvokeGetProperty(info, out); });
}
