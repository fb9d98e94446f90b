// The axis's class, its 68 script rows, its lifecycle and the property
// changes it reports to the chart. Its accessors are in
// Cy_ChartAxisProperties.cpp.
#include "lumplot/Parts/Cy_ChartAxis.h"

#include "lumplot/Chart/Cy_Chart.h"
#include "lumplot/EventInfo/Cy_ChartAxisEventInfo.h"
#include "lumplot/EventInfo/Cy_ChartEventFire.h"
#include "lumplot/Module/Cy_ChartKeywords.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumdata/Cy_Dataset.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_VariantOps.h"
#include "lumcore/PlatformLib/Style/Cy_StyleEnumInfo.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"
#include "lumwidgets/Common/Cy_WidgetStyleRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_ChartAxis, Cy_Component, 0, 1)

namespace {

using namespace cy_widget_style_rows;
using A = Cy_ChartAxis;

constexpr int32_t kCategoryPlain = 2;
constexpr int32_t kCategoryPosition = 3;
constexpr int32_t kCategoryDebug = 8;

}  // namespace

#define CY_AXIS_STYLE_ROW(name, typeName, typeCode, defaultText, help, design) \
    Row<&A::get_##name, &A::set_##name>(#name, kStyleRow, typeCode, typeName, defaultText, kCategoryStyle, help, design)
#define CY_AXIS_PLAIN_ROW(name, flags, typeCode, category, defaultText, help, values) \
    Row<&A::get_##name, &A::set_##name>(#name, flags, typeCode, "", defaultText, category, help, 0, values)
#define CY_AXIS_RULER_ROW(name, slot, help)                                                                      \
    Row<CyRead<&A::GetRuler, A::slot>, CyWrite<&A::SetRuler, A::slot>>(#name, 0, 3, "", "", kCategoryPlain, help, \
                                                                       0)
#define CY_AXIS_VIEW_ROW(name, slot, help)                                                                          \
    Row<CyRead<&A::GetView, A::slot>, CyWrite<&A::SetView, A::slot>>(#name, 0x20, 0, "", "", kCategoryPlain, help, 0)
#define CY_AXIS_POSITION_ROW(name, typeCode, help)                                                           \
    Row<&Cy_Component::get_##name, &Cy_Component::set_##name>(#name, 0x40, typeCode, "", "", kCategoryPosition, \
                                                              help, 0)
#define CY_AXIS_EVENT_ROW(slot, name, signature) EventRow<&A::slot, name>(signature)

template <>
struct Cy_ScriptTable<Cy_ChartAxis> {
    static const _MAP_OBJPROP_INFO properties[69];
    static _MAP_OBJSTATUS_INFO status[5];
    static _MAP_OBJPSEUDO_INFO pseudo[6];
};

// 28 style rows, 18 plain rows, 10 position rows and 12 events, then the
// closing row the maps do not read.
const _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_ChartAxis>::properties[69] = {
    CY_AXIS_STYLE_ROW(axissize, "Scalar", 0, "0", "Axis Size Property", 1),
    CY_AXIS_STYLE_ROW(labelalign, "Align", 100, "", "Label Align Property", 1),
    CY_AXIS_STYLE_ROW(labelcolor, "Color", 9, "", "Label Color Property", 1),
    CY_AXIS_STYLE_ROW(labelfont, "Font", 8, "", "Label Font Property", 1),
    CY_AXIS_STYLE_ROW(labelrotate, "Scalar", 0, "0", "Label Rotate Property", 1),
    CY_AXIS_STYLE_ROW(labelpadding, "Padding", 100, "", "Label Padding Property", 1),
    CY_AXIS_STYLE_ROW(markcolor, "Color", 9, "", "Mark Color Property", 1),
    CY_AXIS_STYLE_ROW(markfont, "Font", 8, "", "Mask Font Property", 1),
    CY_AXIS_STYLE_ROW(markline, "LineType", 100, "", "Mark Line Property", 1),
    CY_AXIS_STYLE_ROW(markpadding, "Padding", 100, "", "Mark Padding Property", 1),
    CY_AXIS_STYLE_ROW(marksize, "Scalar", 0, "0", "Mark Size Property", 1),
    CY_AXIS_STYLE_ROW(origincolor, "Color", 9, "", "Origin Color Property", 1),
    CY_AXIS_STYLE_ROW(originfont, "Font", 8, "", "Origin Font Property", 1),
    CY_AXIS_STYLE_ROW(originline, "LineType", 100, "", "Origin Line Property", 1),
    CY_AXIS_STYLE_ROW(originpadding, "Padding", 100, "", "Origin Padding Property", 0),
    CY_AXIS_STYLE_ROW(originsize, "Scalar", 0, "0", "Origin Size Property", 1),
    Row<&A::get_padding, &A::set_padding>("padding", 0x28, 100, "Padding", "", kCategoryStyle, "Padding Property",
                                          0),
    CY_AXIS_STYLE_ROW(ruleralign, "Align", 100, "", "Ruler Align Property", 1),
    CY_AXIS_STYLE_ROW(rulermajorline, "LineType", 100, "", "Ruler Major Line Property", 1),
    CY_AXIS_STYLE_ROW(rulermajorsize, "Scalar", 0, "0", "Ruler Major Size Property", 1),
    CY_AXIS_STYLE_ROW(rulerminorline, "LineType", 100, "", "Ruler Minor Line Property", 1),
    CY_AXIS_STYLE_ROW(rulerminorsize, "Scalar", 0, "0", "Ruler Minor Size Property", 1),
    CY_AXIS_STYLE_ROW(scrollbarsize, "Scalar", 0, "-1", "Scrollbar Size Property", 0),
    CY_AXIS_STYLE_ROW(titlealign, "Align", 100, "", "Title Align Property", 0),
    CY_AXIS_STYLE_ROW(titlecolor, "Color", 9, "", "Title Color Property", 1),
    CY_AXIS_STYLE_ROW(titlefont, "Font", 8, "", "Title Font Property", 1),
    CY_AXIS_STYLE_ROW(titlepadding, "Padding", 100, "", "Title Padding Property", 1),
    CY_AXIS_STYLE_ROW(titlerotate, "Scalar", 0, "0", "Title Rotate Property", 2),
    Row<&A::get_gdidebug, &A::set_gdidebug>("gdidebug", 0x20, 2, "", "false", kCategoryDebug, "Gdi debug Property", 0),
    Row<&A::get_label, &A::set_label>("label", 0, 38, "", "", kCategoryDebug, "Label Property", 1),
    CY_AXIS_PLAIN_ROW(labelmask, 0, 1, kCategoryPlain, "", "Labelmask Property", nullptr),
    CY_AXIS_PLAIN_ROW(markdata, 0, 0, kCategoryPlain, "", "Markdata Property", nullptr),
    CY_AXIS_PLAIN_ROW(marklabel, 0, 1, kCategoryPlain, "", "Marklabel Property", nullptr),
    CY_AXIS_PLAIN_ROW(origindata, 0, 0, kCategoryPlain, "", "Origindata Property", nullptr),
    CY_AXIS_PLAIN_ROW(originlabel, 0, 1, kCategoryPlain, "", "Originlabel Property", nullptr),
    CY_AXIS_PLAIN_ROW(rulerbasetype, 0, 21, kCategoryPlain, "point", "Rulerbasetype Property",
                      static_cast<const Cy_EnumInfo*>(&g_Enum_RulerBaseType)),
    CY_AXIS_RULER_ROW(rulermajorunit, kRulerMajorUnit, "Rulermajorunit Property"),
    CY_AXIS_RULER_ROW(rulermax, kRulerMax, "Ruler Max Property"),
    CY_AXIS_RULER_ROW(rulermin, kRulerMin, "Ruler Min Property"),
    CY_AXIS_RULER_ROW(rulerminorunit, kRulerMinorUnit, "Rulerminorunit Property"),
    CY_AXIS_PLAIN_ROW(rulersort, 0, 21, kCategoryPlain, "none", "Rulersort Property",
                      static_cast<const Cy_EnumInfo*>(&g_Enum_RulerSortType)),
    Row<&Cy_Component::get_text, &Cy_Component::set_text>("text", 0, 1, "", "", kCategoryPlain, "Text Property", 0),
    CY_AXIS_PLAIN_ROW(titletext, 0, 1, kCategoryPlain, "", "Titletext Property", nullptr),
    CY_AXIS_VIEW_ROW(viewcount, kViewCount, "Viewcount Property"),
    CY_AXIS_VIEW_ROW(viewmax, kViewMax, "Viewmax Property"),
    CY_AXIS_VIEW_ROW(viewmin, kViewMin, "Viewmin Property"),
    CY_AXIS_POSITION_ROW(position, 1, "Position Property"),
    CY_AXIS_POSITION_ROW(left, 0, "Left Property"),
    CY_AXIS_POSITION_ROW(top, 0, "Top Property"),
    CY_AXIS_POSITION_ROW(right, 0, "Right Property"),
    CY_AXIS_POSITION_ROW(bottom, 0, "Bottom Property"),
    CY_AXIS_POSITION_ROW(width, 0, "Width Property"),
    CY_AXIS_POSITION_ROW(height, 0, "Height Property"),
    Row<&Cy_Component::get_position2, &Cy_Component::set_position2>("position2", 0x80, 100, "", "-1",
                                                                    kCategoryPosition, "Position2 Property", 1),
    Row<&Cy_Component::get_positiontype, &Cy_Component::set_positiontype>(
        "positiontype", 0x80, 21, "Enum", "position", kCategoryPosition, "PositionType Property", 1,
        &g_Enum_PositionUsingType),
    Row<&Cy_Component::get_positionstep, &Cy_Component::set_positionstep>(
        "positionstep", 0x80, 0, "", "0", kCategoryPosition, "PositionStep Property", 1, &g_Unit_PositionStep),
    CY_AXIS_EVENT_ROW(onaxisclick, "onclick", "onclick(obj:ChartAxis,e:lumetra.ChartClickEventInfo)"),
    CY_AXIS_EVENT_ROW(onaxisdblclick, "ondblclick", "ondblclick(obj:ChartAxis,e:lumetra.ChartMouseEventInfo)"),
    CY_AXIS_EVENT_ROW(onaxisdrag, "ondrag", "ondrag(obj:ChartAxis,e:lumetra.ChartDragEventInfo)"),
    CY_AXIS_EVENT_ROW(onaxisdragmove, "ondragmove", "ondragmove(obj:ChartAxis,e:lumetra.ChartDragEventInfo)"),
    CY_AXIS_EVENT_ROW(onaxisdrop, "ondrop", "ondrop(obj:ChartAxis,e:lumetra.ChartDragEventInfo)"),
    CY_AXIS_EVENT_ROW(onaxislbuttondown, "onlbuttondown",
                      "onlbuttondown(obj:ChartAxis,e:lumetra.ChartMouseEventInfo)"),
    CY_AXIS_EVENT_ROW(onaxislbuttonup, "onlbuttonup", "onlbuttonup(obj:ChartAxis,e:lumetra.ChartMouseEventInfo)"),
    CY_AXIS_EVENT_ROW(onaxismousedown, "onmousedown", "onmousedown(obj:ChartAxis,e:lumetra.ChartMouseEventInfo)"),
    CY_AXIS_EVENT_ROW(onaxismousemove, "onmousemove", "onmousemove(obj:ChartAxis,e:lumetra.ChartMouseEventInfo)"),
    CY_AXIS_EVENT_ROW(onaxismouseup, "onmouseup", "onmouseup(obj:ChartAxis,e:lumetra.ChartMouseEventInfo)"),
    CY_AXIS_EVENT_ROW(onaxisrbuttondown, "onrbuttondown",
                      "onrbuttondown(obj:ChartAxis,e:lumetra.ChartMouseEventInfo)"),
    CY_AXIS_EVENT_ROW(onaxisrbuttonup, "onrbuttonup", "onrbuttonup(obj:ChartAxis,e:lumetra.ChartMouseEventInfo)"),
    {},
};

#undef CY_AXIS_STYLE_ROW
#undef CY_AXIS_PLAIN_ROW
#undef CY_AXIS_RULER_ROW
#undef CY_AXIS_VIEW_ROW
#undef CY_AXIS_POSITION_ROW
#undef CY_AXIS_EVENT_ROW

_MAP_OBJSTATUS_INFO Cy_ScriptTable<Cy_ChartAxis>::status[5] = {
    cy_status_rows::kFocused,
    cy_status_rows::kMouseOver,
    cy_status_rows::kSelected,
    cy_status_rows::kDisabled,
    cy_status_rows::kEnd,
};

_MAP_OBJPSEUDO_INFO Cy_ScriptTable<Cy_ChartAxis>::pseudo[6] = {
    cy_pseudo_rows::kFocused,
    cy_pseudo_rows::kMouseOver,
    cy_pseudo_rows::kPushed,
    cy_pseudo_rows::kSelected,
    cy_pseudo_rows::kDisabled,
    cy_pseudo_rows::kEnd,
};

// The axis adds no methods: its method map is the component's.
CY_IMPLEMENT_MEMBER_MAPS(Cy_ChartAxis, Cy_Component,
                         std::span<const _MAP_OBJPROP_INFO>(Cy_ScriptTable<Cy_ChartAxis>::properties, 68), {})
CY_IMPLEMENT_STATUS_MAP(Cy_ChartAxis, Cy_ScriptTable<Cy_ChartAxis>::status)
CY_IMPLEMENT_PSEUDO_MAP(Cy_ChartAxis, Cy_ScriptTable<Cy_ChartAxis>::pseudo)

// --- lifecycle ------------------------------------------------------------------------------

Cy_ChartAxis::Cy_ChartAxis()
{
    (void)m_rawRuler[kRulerMax].SetNULL();
}

Cy_ChartAxis::~Cy_ChartAxis()
{
    OnDestroy();
    SetParentObject(nullptr);
}

Cy_ChartAxis::AxisKind Cy_ChartAxis::KindOfName(const char* name)
{
    if (!name || !*name)
        return kNone;
    // Lower or upper case as written, nothing between; any other name is
    // an x axis.
    static const Cy_StyleEnumInfo kNames{{"xaxis", kX, 0},  {"yaxis", kY, 0},  {"y2axis", kY2, 0},
                                         {"XAXIS", kX, 0},  {"YAXIS", kY, 0},  {"Y2AXIS", kY2, 0}};
    return static_cast<AxisKind>(kNames.ConvToValue(name, kX));
}

int32_t Cy_ChartAxis::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    if (parent) {
        m_chart = dynamic_cast<Cy_Chart*>(parent);
        m_dataset = nullptr;
    }
    return Cy_Component::OnCreate(parent, node, args, argc);
}

int32_t Cy_ChartAxis::OnCreated()
{
    if (!m_chart)
        return 0;
    m_dataset = dynamic_cast<Cy_Dataset*>(m_chart->GetBindDataset());
    (void)ResetBindPropInfo(1);
    (void)ResetExprPropInfo(1);
    m_kind = KindOfName(GetName());
    return Cy_Component::OnCreated();
}

int32_t Cy_ChartAxis::SetAxisDataset(Cy_Dataset* dataset)
{
    m_dataset = dataset;
    (void)ResetBindPropInfo(1);
    (void)ResetExprPropInfo(1);
    return 1;
}

int32_t Cy_ChartAxis::ResetBindPropInfo(int32_t flag)
{
    if (flag != 0)
        (void)m_label.InitBindValue(m_chart);
    return 1;
}

int32_t Cy_ChartAxis::ResetExprPropInfo(int32_t flag)
{
    if (flag != 0)
        (void)m_label.InitExprValue(m_chart);
    return 1;
}

void Cy_ChartAxis::OnDestroy()
{
#define CY_AXIS_DROP_STYLE(name) name.Destroy();
    CY_AXIS_STYLES(CY_AXIS_DROP_STYLE)
#undef CY_AXIS_DROP_STYLE
    Cy_Component::OnDestroy();
}

void Cy_ChartAxis::Relayout()
{
    if (!IsInit() && m_chart)
        (void)m_chart->RecalcLayout(4);
}

// --- changes the chart hears of -------------------------------------------------------------

template <class Set, class Get>
int32_t Cy_ChartAxis::ReportedSet(const char* name, Set&& set, Get&& get)
{
    // A set by name reaches the row's set inside: the outer one reports.
    const bool report = !m_reporting && HasStatus(Created) && m_chart &&
                        cy_widget_events::CanFire(*m_chart, m_chart->onupdateaxis);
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
        (void)CyChartFire<Cy_ChartAxisEventInfo>(*chart, *chart, chart->onupdateaxis,
                                                 [&](Cy_ChartAxisEventInfo& info) {
                                                     info.SetOwner(chart);
                                                     info.propid = name;
                                                     info.oldvalue = before;
                                                     info.newvalue = after;
                                                 });
    }
    return result;
}

int32_t Cy_ChartAxis::SetProperty(const Cy_XString& name, const Cy_Variant& value)
{
    return ReportedSet(
        name.GetString(), [&] { return Cy_Component::SetProperty(name, value); },
        [&](Cy_Variant& out) { return Cy_Component::GetProperty(name, out); });
}

int32_t Cy_ChartAxis::InvokeSetProperty(_OBJECTPROPINFO* info, const Cy_Variant& value)
{
    // The row's name is the map entry's; the info alone does not carry it.
    const char* name = "";
    for (int i = 0; info && i < GetObjPropMapCount(); ++i)
        if (_MAP_OBJPROP_INFO* row = GetObjPropInfo(i); row && &row->info == info) {
            name = row->item.name;
            break;
        }
    return ReportedSet(
        name, [&] { return Cy_Component::InvokeSetProperty(info, value); },
        [&](Cy_Variant& out) { return Cy_Component::InvokeGetProperty(info, out); });
}
