// The axis's class, its 68 script rows, its lifecycle and the property
// changes it reports to the chart. Its accessors are in
// Cy_ChartAxisProperties.cpp.
#include "lumplot/Parts/Cy_ChartAxis.h"

#include "lumplot/EventInfo/Cy_ChartAxisEventInfo.h"
#include "lumplot/EventInfo/Cy_ChartEventFire.h"
#include "lumplot/Module/Cy_ChartKeywords.h"
#include "lumplot/Module/Cy_ChartOwner.h"
#include "lumplot/Module/Cy_ChartPartRows.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumdata/Cy_Dataset.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumcore/PlatformLib/Style/Cy_StyleEnumInfo.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"
#include "lumwidgets/Common/Cy_WidgetStyleRows.h"

// Describes a chart axis to script through static tables, sets it up under its chart and passes
// its property changes on to that chart. OnCreate finds the chart in the parent, and OnCreated
// then takes the chart's dataset, prepares the label's bind and expression values and derives the
// axis kind from the name, so the two must run in that order. SetProperty and InvokeSetProperty
// both go through ReportedSet, which wraps the component's own setter. Teardown drops the styles
// before the component's part.
CY_IMPLEMENT_WIDGET_CLASS(Cy_ChartAxis, Cy_Component, 0, 1)

namespace {

using namespace cy_widget_style_rows;
using A = Cy_ChartAxis;

// The category a row is listed under: gdidebug and label go under 8, the other plain rows under 2.
constexpr int32_t kCategoryPlain = 2;
constexpr int32_t kCategoryPosition = 3;
constexpr int32_t kCategoryDebug = 8;

}  // namespace

// An explicit specialisation has to be declared before anything uses the table, so it stands ahead
// of the map macros below. Its members are then defined without a template<> line of their own.
template <>
struct Cy_ScriptTable<Cy_ChartAxis> {
    // 68 rows and the empty closing one. A new row means raising this size, the size in the
    // definition and the 68 given to the member maps; if only the last were forgotten, the final
    // event row would drop out of the map.
    static const _MAP_OBJPROP_INFO properties[69];
    static _MAP_OBJSTATUS_INFO status[5];
    static _MAP_OBJPSEUDO_INFO pseudo[6];
};

// 28 style rows, 18 plain rows, 10 position rows and 12 events, then the
// closing row the maps do not read.
const _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_ChartAxis>::properties[69] = {
    CY_ACCESSOR_ROW(StylePropertyRow, A, axissize, 0, "Scalar", "0", "Axis Size Property", 1),
    CY_ACCESSOR_ROW(StylePropertyRow, A, labelalign, 100, "Align", "", "Label Align Property", 1),
    CY_ACCESSOR_ROW(StylePropertyRow, A, labelcolor, 9, "Color", "", "Label Color Property", 1),
    CY_ACCESSOR_ROW(StylePropertyRow, A, labelfont, 8, "Font", "", "Label Font Property", 1),
    CY_ACCESSOR_ROW(StylePropertyRow, A, labelrotate, 0, "Scalar", "0", "Label Rotate Property", 1),
    CY_ACCESSOR_ROW(StylePropertyRow, A, labelpadding, 100, "Padding", "", "Label Padding Property", 1),
    CY_ACCESSOR_ROW(StylePropertyRow, A, markcolor, 9, "Color", "", "Mark Color Property", 1),
    CY_ACCESSOR_ROW(StylePropertyRow, A, markfont, 8, "Font", "", "Mask Font Property", 1),
    CY_ACCESSOR_ROW(StylePropertyRow, A, markline, 100, "LineType", "", "Mark Line Property", 1),
    CY_ACCESSOR_ROW(StylePropertyRow, A, markpadding, 100, "Padding", "", "Mark Padding Property", 1),
    CY_ACCESSOR_ROW(StylePropertyRow, A, marksize, 0, "Scalar", "0", "Mark Size Property", 1),
    CY_ACCESSOR_ROW(StylePropertyRow, A, origincolor, 9, "Color", "", "Origin Color Property", 1),
    CY_ACCESSOR_ROW(StylePropertyRow, A, originfont, 8, "Font", "", "Origin Font Property", 1),
    CY_ACCESSOR_ROW(StylePropertyRow, A, originline, 100, "LineType", "", "Origin Line Property", 1),
    CY_ACCESSOR_ROW(StylePropertyRow, A, originpadding, 100, "Padding", "", "Origin Padding Property", 0),
    CY_ACCESSOR_ROW(StylePropertyRow, A, originsize, 0, "Scalar", "0", "Origin Size Property", 1),
    Row<&A::get_padding, &A::set_padding>("padding", 0x28, 100, "Padding", "", kCategoryStyle, "Padding Property", 0),
    CY_ACCESSOR_ROW(StylePropertyRow, A, ruleralign, 100, "Align", "", "Ruler Align Property", 1),
    CY_ACCESSOR_ROW(StylePropertyRow, A, rulermajorline, 100, "LineType", "", "Ruler Major Line Property", 1),
    CY_ACCESSOR_ROW(StylePropertyRow, A, rulermajorsize, 0, "Scalar", "0", "Ruler Major Size Property", 1),
    CY_ACCESSOR_ROW(StylePropertyRow, A, rulerminorline, 100, "LineType", "", "Ruler Minor Line Property", 1),
    CY_ACCESSOR_ROW(StylePropertyRow, A, rulerminorsize, 0, "Scalar", "0", "Ruler Minor Size Property", 1),
    CY_ACCESSOR_ROW(StylePropertyRow, A, scrollbarsize, 0, "Scalar", "-1", "Scrollbar Size Property", 0),
    CY_ACCESSOR_ROW(StylePropertyRow, A, titlealign, 100, "Align", "", "Title Align Property", 0),
    CY_ACCESSOR_ROW(StylePropertyRow, A, titlecolor, 9, "Color", "", "Title Color Property", 1),
    CY_ACCESSOR_ROW(StylePropertyRow, A, titlefont, 8, "Font", "", "Title Font Property", 1),
    CY_ACCESSOR_ROW(StylePropertyRow, A, titlepadding, 100, "Padding", "", "Title Padding Property", 1),
    CY_ACCESSOR_ROW(StylePropertyRow, A, titlerotate, 0, "Scalar", "0", "Title Rotate Property", 2),
    Row<&A::get_gdidebug, &A::set_gdidebug>("gdidebug", 0x20, 2, "", "false", kCategoryDebug, "Gdi debug Property", 0),
    Row<&A::get_label, &A::set_label>("label", 0, 38, "", "", kCategoryDebug, "Label Property", 1),
    CY_ACCESSOR_ROW(Row, A, labelmask, 0, 1, "", "", kCategoryPlain, "Labelmask Property", 0, nullptr),
    CY_ACCESSOR_ROW(Row, A, markdata, 0, 0, "", "", kCategoryPlain, "Markdata Property", 0, nullptr),
    CY_ACCESSOR_ROW(Row, A, marklabel, 0, 1, "", "", kCategoryPlain, "Marklabel Property", 0, nullptr),
    CY_ACCESSOR_ROW(Row, A, origindata, 0, 0, "", "", kCategoryPlain, "Origindata Property", 0, nullptr),
    CY_ACCESSOR_ROW(Row, A, originlabel, 0, 1, "", "", kCategoryPlain, "Originlabel Property", 0, nullptr),
    CY_ACCESSOR_ROW(Row, A, rulerbasetype, 0, 21, "", "point", kCategoryPlain, "Rulerbasetype Property", 0,
                    static_cast<const Cy_EnumInfo*>(&g_Enum_RulerBaseType)),
    Row<CyRead<&A::GetRuler, A::kRulerMajorUnit>, CyWrite<&A::SetRuler, A::kRulerMajorUnit>>(
        "rulermajorunit", 0, 3, "", "", kCategoryPlain, "Rulermajorunit Property", 0),
    Row<CyRead<&A::GetRuler, A::kRulerMax>, CyWrite<&A::SetRuler, A::kRulerMax>>(
        "rulermax", 0, 3, "", "", kCategoryPlain, "Ruler Max Property", 0),
    Row<CyRead<&A::GetRuler, A::kRulerMin>, CyWrite<&A::SetRuler, A::kRulerMin>>(
        "rulermin", 0, 3, "", "", kCategoryPlain, "Ruler Min Property", 0),
    Row<CyRead<&A::GetRuler, A::kRulerMinorUnit>, CyWrite<&A::SetRuler, A::kRulerMinorUnit>>(
        "rulerminorunit", 0, 3, "", "", kCategoryPlain, "Rulerminorunit Property", 0),
    CY_ACCESSOR_ROW(Row, A, rulersort, 0, 21, "", "none", kCategoryPlain, "Rulersort Property", 0,
                    static_cast<const Cy_EnumInfo*>(&g_Enum_RulerSortType)),
    Row<&Cy_Component::get_text, &Cy_Component::set_text>("text", 0, 1, "", "", kCategoryPlain, "Text Property", 0),
    CY_ACCESSOR_ROW(Row, A, titletext, 0, 1, "", "", kCategoryPlain, "Titletext Property", 0, nullptr),
    Row<CyRead<&A::GetView, A::kViewCount>, CyWrite<&A::SetView, A::kViewCount>>(
        "viewcount", 0x20, 0, "", "", kCategoryPlain, "Viewcount Property", 0),
    Row<CyRead<&A::GetView, A::kViewMax>, CyWrite<&A::SetView, A::kViewMax>>("viewmax", 0x20, 0, "", "",
                                                                             kCategoryPlain, "Viewmax Property", 0),
    Row<CyRead<&A::GetView, A::kViewMin>, CyWrite<&A::SetView, A::kViewMin>>("viewmin", 0x20, 0, "", "",
                                                                             kCategoryPlain, "Viewmin Property", 0),
    CY_CHART_PART_GEOMETRY_ROWS(0),
    Row<&Cy_Component::get_position2, &Cy_Component::set_position2>("position2", 0x80, 100, "", "-1",
                                                                    kCategoryPosition, "Position2 Property", 1),
    Row<&Cy_Component::get_positiontype, &Cy_Component::set_positiontype>("positiontype", 0x80, 21, "Enum", "position",
                                                                          kCategoryPosition, "PositionType Property",
                                                                          1, &g_Enum_PositionUsingType),
    Row<&Cy_Component::get_positionstep, &Cy_Component::set_positionstep>(
        "positionstep", 0x80, 0, "", "0", kCategoryPosition, "PositionStep Property", 1, &g_Unit_PositionStep),
    EventRow<&A::onaxisclick, "onclick">("onclick(obj:ChartAxis,e:lumetra.ChartClickEventInfo)"),
    EventRow<&A::onaxisdblclick, "ondblclick">("ondblclick(obj:ChartAxis,e:lumetra.ChartMouseEventInfo)"),
    EventRow<&A::onaxisdrag, "ondrag">("ondrag(obj:ChartAxis,e:lumetra.ChartDragEventInfo)"),
    EventRow<&A::onaxisdragmove, "ondragmove">("ondragmove(obj:ChartAxis,e:lumetra.ChartDragEventInfo)"),
    EventRow<&A::onaxisdrop, "ondrop">("ondrop(obj:ChartAxis,e:lumetra.ChartDragEventInfo)"),
    EventRow<&A::onaxislbuttondown, "onlbuttondown">("onlbuttondown(obj:ChartAxis,e:lumetra.ChartMouseEventInfo)"),
    EventRow<&A::onaxislbuttonup, "onlbuttonup">("onlbuttonup(obj:ChartAxis,e:lumetra.ChartMouseEventInfo)"),
    EventRow<&A::onaxismousedown, "onmousedown">("onmousedown(obj:ChartAxis,e:lumetra.ChartMouseEventInfo)"),
    EventRow<&A::onaxismousemove, "onmousemove">("onmousemove(obj:ChartAxis,e:lumetra.ChartMouseEventInfo)"),
    EventRow<&A::onaxismouseup, "onmouseup">("onmouseup(obj:ChartAxis,e:lumetra.ChartMouseEventInfo)"),
    EventRow<&A::onaxisrbuttondown, "onrbuttondown">("onrbuttondown(obj:ChartAxis,e:lumetra.ChartMouseEventInfo)"),
    EventRow<&A::onaxisrbuttonup, "onrbuttonup">("onrbuttonup(obj:ChartAxis,e:lumetra.ChartMouseEventInfo)"),
    {},
};

_MAP_OBJSTATUS_INFO Cy_ScriptTable<Cy_ChartAxis>::status[5] = {CY_STATUS_ROWS_FOCUS_MOUSE_SELECT_DISABLE};

// One entry longer than the status table, because push is a pseudo state here but not a status.
_MAP_OBJPSEUDO_INFO Cy_ScriptTable<Cy_ChartAxis>::pseudo[6] = {CY_PSEUDO_ROWS_FOCUS_MOUSE_PUSH_SELECT_DISABLE};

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
    // Called from a destructor, this runs the axis's own OnDestroy even if the object was of a
    // derived class. It also runs when OnDestroy was called before, so each step in there has to
    // bear a second call. The parent link is cut only afterwards.
    OnDestroy();
    SetParentObject(nullptr);
}

// Turns the axis name into its kind: "y2axis" gives kY2, a null or empty name kNone. A mixed
// spelling such as "yAxis" matches no entry and so counts as an x axis.
Cy_ChartAxis::AxisKind Cy_ChartAxis::KindOfName(const char* name)
{
    if (!name || !*name)
        return kNone;
    // Lower or upper case as written, nothing between; any other name is
    // an x axis.
    static const Cy_StyleEnumInfo kNames{{"xaxis", kX, 0},  {"yaxis", kY, 0},  {"y2axis", kY2, 0},
                                         {"XAXIS", kX, 0},  {"YAXIS", kY, 0},  {"Y2AXIS", kY2, 0}};
    // kX is the answer for a name not in the table, so a misspelt y axis shows up as an x axis and
    // not as an error.
    return static_cast<AxisKind>(kNames.ConvToValue(name, kX));
}

int32_t Cy_ChartAxis::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    // A new parent replaces the chart, and the dataset of the former one is dropped with it until
    // OnCreated looks it up again. A parent that is no Cy_ChartOwner leaves m_chart null. Without
    // a parent both stay as they are.
    if (parent) {
        m_chart = dynamic_cast<Cy_ChartOwner*>(parent);
        m_dataset = nullptr;
    }
    return Cy_Component::OnCreate(parent, node, args, argc);
}

int32_t Cy_ChartAxis::OnCreated()
{
    // An axis whose parent was no chart stops here with 0, before the component's OnCreated has
    // run.
    if (!m_chart)
        return 0;
    // Replaces whatever SetAxisDataset stored earlier, so a dataset of the axis's own has to be
    // set after this. The cast gives null when the chart is bound to nothing or to another kind of
    // object.
    m_dataset = dynamic_cast<Cy_Dataset*>(m_chart->GetChartComponent().GetBindDataset());
    (void)ResetBindPropInfo(1);
    (void)ResetExprPropInfo(1);
    // Read from the name once, so the name must be set by now; nothing in this method follows a
    // later rename. The kind is settled before the component's OnCreated runs.
    m_kind = KindOfName(GetName());
    return Cy_Component::OnCreated();
}

// The label was prepared against the former dataset, so its bind and expression values are set up
// again right after the change.
int32_t Cy_ChartAxis::SetAxisDataset(Cy_Dataset* dataset)
{
    m_dataset = dataset;
    (void)ResetBindPropInfo(1);
    (void)ResetExprPropInfo(1);
    return 1;
}

// Label is the one property prepared here, and it is resolved through the chart component. A flag
// of 0 does nothing and still answers 1.
int32_t Cy_ChartAxis::ResetBindPropInfo(int32_t flag)
{
    if (flag != 0)
        (void)m_label.InitBindValue(CyChartComponentOf(m_chart));
    return 1;
}

// The counterpart of ResetBindPropInfo for a label given as an expression; the callers here run
// the two as a pair, bind first.
int32_t Cy_ChartAxis::ResetExprPropInfo(int32_t flag)
{
    if (flag != 0)
        (void)m_label.InitExprValue(CyChartComponentOf(m_chart));
    return 1;
}

void Cy_ChartAxis::OnDestroy()
{
// CY_AXIS_STYLES applies this macro to every style name in its list, so a style added to that list
// is also dropped here. The macro is undefined right after so that its name does not leak into the
// code below.
#define CY_AXIS_DROP_STYLE(name) name.Destroy();
    CY_AXIS_STYLES(CY_AXIS_DROP_STYLE)
#undef CY_AXIS_DROP_STYLE
    Cy_Component::OnDestroy();
}

// A change made while IsInit() holds, or before the axis has a chart, asks for no layout, so
// callers need not test for either.
void Cy_ChartAxis::Relayout()
{
    if (!IsInit() && m_chart)
        (void)m_chart->GetChartComponent().RecalcLayout(4);
}

// --- changes the chart hears of -------------------------------------------------------------

template <class Set, class Get>
int32_t Cy_ChartAxis::ReportedSet(const char* name, Set&& set, Get&& get)
{
    // Both setters pass through here: set does the write and get reads the same property back. The
    // event is the chart's update-axis event, picked by member pointer, and m_reporting and the
    // Created status go along so that the helper can decide on reporting. The empty function at
    // the end is the place to fill in event details, and the axis has none to add.
    return CyChartReportedSet<Cy_ChartAxisEventInfo>(m_reporting, HasStatus(Created), m_chart,
                                                     &Cy_ChartOwner::GetUpdateAxisEvent, name, set, get,
                                                     [](Cy_ChartAxisEventInfo&) {});
}

int32_t Cy_ChartAxis::SetProperty(const Cy_XString& name, const Cy_Variant& value)
{
    // The calls name Cy_Component on purpose: the axis's own SetProperty would lead back into
    // ReportedSet and never end.
    return ReportedSet(
        name.GetString(), [&] { return Cy_Component::SetProperty(name, value); },
        [&](Cy_Variant& out) { return Cy_Component::GetProperty(name, out); });
}

int32_t Cy_ChartAxis::InvokeSetProperty(_OBJECTPROPINFO* info, const Cy_Variant& value)
{
    // The row's name is the map entry's; the info alone does not carry it.
    const char* name = "";
    // Rows are compared by address, not by content, so info must point into this object's own
    // property map. A copy of an entry, or a null info, finds no row and leaves the name empty,
    // yet the set below is still carried out.
    for (int i = 0; info && i < GetObjPropMapCount(); ++i)
        if (_MAP_OBJPROP_INFO* row = GetObjPropInfo(i); row && &row->info == info) {
            // For the info of the titletext row this gives "titletext", the same name SetProperty
            // would have reported.
            name = row->item.name;
            break;
        }
    // Reads and writes through info and not through the name just found, so an empty name affects
    // only what is reported, not which property is set.
    return ReportedSet(
        name, [&] { return Cy_Component::InvokeSetProperty(info, value); },
        [&](Cy_Variant& out) { return Cy_Component::InvokeGetProperty(info, out); });
}
