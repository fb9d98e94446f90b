// The chart's class, its script surface as rows, its lifecycle and its
// parts. Its style and plain properties are in Cy_ChartProperties.cpp.
#include "lumplot/Chart/Cy_Chart.h"

#include "lumplot/Module/Cy_ChartKeywords.h"
#include "lumplot/Parts/Cy_ChartAxis.h"
#include "lumplot/Parts/Cy_ChartBoard.h"
#include "lumplot/Parts/Cy_ChartDetail.h"
#include "lumplot/Parts/Cy_ChartLegend.h"
#include "lumplot/Parts/Cy_ChartTitle.h"
#include "lumplot/Series/Cy_ChartSeriesSet.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"
#include "lumwidgets/Common/Cy_WidgetStyleRows.h"
#include "lumwidgets/Framework/Cy_ScrollBar.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

// Ties the chart to its class, publishes its script properties, events, methods, states and
// pseudo-states as static tables, and manages the life of its parts. ControlAt gives the part
// slots one fixed order, which OnCreated follows to create and attach them and ResetParts follows
// to detach and destroy them. OnCreated runs the base class first, then the parts and the series
// set, then data binding, and lays out last. Teardown drops the bindings before the parts and
// reaches the base class last. The child lookups work on the attached controls, not on the slots.
CY_IMPLEMENT_WIDGET_CLASS(Cy_Chart, Cy_ContainerComponent, 0, 1)

namespace {

using namespace cy_widget_style_rows;
using C = Cy_Chart;

// Category numbers for the rows below; those for style and state rows are not defined here. This
// one covers the general settings, such as autofit, the scroll values and the view range.
constexpr int32_t kCategoryPlain = 2;
// Shared by binddataset, formatid and formats.
constexpr int32_t kCategoryBinding = 4;
constexpr int32_t kCategoryDebug = 8;
// Shared by the rows that expose an object owned by the chart: the board, legend, title, axes, x
// axis scroll bar and series set.
constexpr int32_t kCategoryParts = 20;
// Used by each part row except seriesset, which carries its own flags and also names its class.
constexpr uint32_t kPartFlags = 0x4020;

}  // namespace

// The tables are members of a specialisation, so each row can name the chart's accessors as
// template arguments and be built at compile time.
template <>
struct Cy_ScriptTable<Cy_Chart> {
    // Several properties share one accessor pair and differ only in a constant: the scroll and
    // view numbers go through GetRangeValue and SetRangeValue, and most parts through GetPart and
    // SetPart. xaxisscroll has a getter and no setter. Some events have a script name that differs
    // from the member behind it, such as onclick for onchartclick, so renaming a member must leave
    // the string alone.
    static const _MAP_OBJPROP_INFO properties[58];
    static const _MAP_OBJMETHOD_INFO methods[9];
    // Not const, unlike the two tables above, because the rows are reordered in place.
    static _MAP_OBJSTATUS_INFO status[4];
    static _MAP_OBJPSEUDO_INFO pseudo[5];
};

// 33 properties, 24 events and the closing row the maps do not read.
constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_Chart>::properties[58] = {
    Row<&Cy_Component::get_focusborder, &Cy_Component::set_focusborder>(
        "focusborder", kStyleRow, 100, "LineType", "1px dotted #808080", kCategoryStyle, "Focus Border Property", 0),
    CY_ACCESSOR_ROW(StylePropertyRow, C, baritemminsize, 0, "Scalar", "0", "Bar Item Min Size Property", 1, nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, C, baritemspacing, 0, "Scalar", "0", "Bar Item Spacing Property", 1, nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, C, barspacing, 0, "Scalar", "0", "Item Spacing Property", 1, nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, C, lineextendorigin, 21, "Enum", "none", "Line Extend Origin Property", 0,
                    &g_Enum_Chart_LineExtendOrigin.style),
    CY_ACCESSOR_ROW(StylePropertyRow, C, scrollbarsize, 0, "Scalar", "-1", "Scrollbar Size Property", 0, nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, C, seriesextendaxis, 21, "Enum", "none", "Series Extend Axis", 0,
                    &g_Enum_Chart_SeriesExtendAxis.style),
    CY_ACCESSOR_ROW(StylePropertyRow, C, bargradationtype, 21, "Enum", "baritem", "Bar Gragation Type", 0,
                    &g_Enum_Chart_BarGradationType.style),
    Row<&C::get_autofit, &C::set_autofit>("autofit", 0, 2, "", "false", kCategoryPlain, "Autofit Property", 0),
    Row<&C::get_autominmax, &C::set_autominmax>("autominmax", 0, 21, "", "alldata", kCategoryPlain,
                                                "AutoMinMax Property", 0, &g_Enum_Chart_AutoMinMax),
    Row<&C::get_binddataset, &C::set_binddataset>("binddataset", 0x2000, 107, "", "0", kCategoryBinding,
                                                  "Bind Dataset Property", 1),
    Row<&C::get_formatid, &C::set_formatid>("formatid", 0, 1, "", "", kCategoryBinding, "FormatID Property", 1),
    Row<&C::get_formats, &C::set_formats>("formats", 0, 12, "", "", kCategoryBinding, "Formats Property", 1),
    Row<&C::get_gdidebug, &C::set_gdidebug>("gdidebug", 0x20, 2, "", "false", kCategoryDebug, "Gdi debug Property", 0),
    Row<&C::get_rotateaxis, &C::set_rotateaxis>("rotateaxis", 0, 21, "", "none", kCategoryPlain,
                                                "Rotate Axis Property", 0, &g_Enum_Chart_RotateAxis),
    Row<CyRead<&C::GetRangeValue, C::kScrollMax>, CyWrite<&C::SetRangeValue, C::kScrollMax>>(
        "scrollmax", 0, 0, "", "0", kCategoryPlain, "Scroll Max Property", 0),
    Row<CyRead<&C::GetRangeValue, C::kScrollMin>, CyWrite<&C::SetRangeValue, C::kScrollMin>>(
        "scrollmin", 0, 0, "", "0", kCategoryPlain, "Scroll Min Property", 0),
    Row<CyRead<&C::GetRangeValue, C::kScrollPos>, CyWrite<&C::SetRangeValue, C::kScrollPos>>(
        "scrollpos", 0, 0, "", "0", kCategoryPlain, "Scroll Pos Property", 0),
    Row<&C::get_scrollvisible, &C::set_scrollvisible>("scrollvisible", 0, 21, "", "none", kCategoryPlain,
                                                      "Scroll Visible Property", 0, &g_Enum_Chart_ScrollVisible),
    Row<&Cy_Component::get_taborder, &Cy_Component::set_taborder>("taborder", 0, 0, "", "-9999", kCategoryState,
                                                                  "Tab Order Property", 1),
    Row<&Cy_Component::get_tabstop, &Cy_Component::set_tabstop>("tabstop", 0, 2, "", "true", kCategoryState,
                                                                "Tab Stop Property", 1),
    Row<&Cy_Component::get_text, &Cy_Component::set_text>("text", 0, 1, "", "", kCategoryPlain, "Text Property", 0),
    Row<CyRead<&C::GetRangeValue, C::kViewCount>, CyWrite<&C::SetRangeValue, C::kViewCount>>(
        "viewcount", 0x100, 0, "", "0", kCategoryPlain, "View Count Property", 1),
    Row<CyRead<&C::GetRangeValue, C::kViewMax>, CyWrite<&C::SetRangeValue, C::kViewMax>>(
        "viewmax", 0x100, 0, "", "0", kCategoryPlain, "View Max Property", 1),
    Row<CyRead<&C::GetRangeValue, C::kViewMin>, CyWrite<&C::SetRangeValue, C::kViewMin>>(
        "viewmin", 0x100, 0, "", "0", kCategoryPlain, "View Min Property", 1),
    Row<CyRead<&C::GetPart, C::kBoardPart>, CyWrite<&C::SetPart, C::kBoardPart>>("board", kPartFlags, 119, "", "",
                                                                                 kCategoryParts, "Board Property", 1),
    Row<CyRead<&C::GetPart, C::kLegendPart>, CyWrite<&C::SetPart, C::kLegendPart>>(
        "legend", kPartFlags, 119, "", "", kCategoryParts, "Legend Property", 1),
    Row<&C::get_seriesset, &C::set_seriesset>("seriesset", 0x2020, 120, "ChartSeriesSet", "", kCategoryParts,
                                              "Seriesset Property", 0),
    Row<CyRead<&C::GetPart, C::kTitlePart>, CyWrite<&C::SetPart, C::kTitlePart>>("title", kPartFlags, 119, "", "",
                                                                                 kCategoryParts, "Title Property", 1),
    Row<CyRead<&C::GetPart, C::kXAxisPart>, CyWrite<&C::SetPart, C::kXAxisPart>>("xaxis", kPartFlags, 119, "", "",
                                                                                 kCategoryParts, "Xaxis Property", 1),
    Row<&C::get_xaxisscroll>("xaxisscroll", kPartFlags, 119, "", "", kCategoryParts, "Xaxisscroll Property", 0),
    Row<CyRead<&C::GetPart, C::kY2AxisPart>, CyWrite<&C::SetPart, C::kY2AxisPart>>(
        "y2axis", kPartFlags, 119, "", "", kCategoryParts, "Y2axis Property", 1),
    Row<CyRead<&C::GetPart, C::kYAxisPart>, CyWrite<&C::SetPart, C::kYAxisPart>>("yaxis", kPartFlags, 119, "", "",
                                                                                 kCategoryParts, "Yaxis Property", 1),
    EventRow<&C::onappendseries, "onappendseries">("onappednseries(obj:Object,e:lumetra.ChartSeriesEventInfo)", 0),
    EventRow<&C::onchartclick, "onclick">("onclick(obj:Chart,e:lumetra.ChartClickEventInfo)", 1),
    EventRow<&C::ondatachanged, "ondatachanged">("ondatachanged(obj:Object,e:lumetra.ChartDataEventInfo)", 0),
    EventRow<&C::ondataselectchanged, "ondataselectchanged">(
        "ondataselectchanged(obj:Object,e:lumetra.ChartSelectEventInfo)", 0),
    EventRow<&C::onchartdblclick, "ondblclick">("ondblclick(obj:Chart,e:lumetra.ChartMouseEventInfo)", 1),
    EventRow<&C::ondeleteseries, "ondeleteseries">("ondeleteseries(obj:Chart,e:lumetra.ChartSeriesEventInfo)", 0),
    EventRow<&C::onchartdrag, "ondrag">("ondrag(obj:Chart,e:lumetra.ChartDragEventInfo)", 0),
    EventRow<&C::onchartdragmove, "ondragmove">("ondragmove(obj:Chart,e:lumetra.ChartDragEventInfo)", 0),
    EventRow<&C::onchartdrop, "ondrop">("ondrop(obj:Chart,e:lumetra.ChartDragEventInfo)", 0),
    EventRow<&C::onchartlbuttondown, "onlbuttondown">("onlbuttondown(obj:Chart,e:lumetra.ChartMouseEventInfo)", 1),
    EventRow<&C::onchartlbuttonup, "onlbuttonup">("onlbuttonup(obj:Chart,e:lumetra.ChartMouseEventInfo)", 1),
    EventRow<&C::onchartmousedown, "onmousedown">("onmousedown(obj:Chart,e:lumetra.ChartMouseEventInfo)", 1),
    EventRow<&C::onchartmouseup, "onmouseup">("onmouseup(obj:Chart,e:lumetra.ChartMouseEventInfo)", 1),
    EventRow<&C::onchartrbuttondown, "onrbuttondown">("onrbuttondown(obj:Chart,e:lumetra.ChartMouseEventInfo)", 1),
    EventRow<&C::onchartrbuttonup, "onrbuttonup">("onrbuttonup(obj:Chart,e:lumetra.ChartMouseEventInfo)", 1),
    EventRow<&C::onselectchanged, "onselectchanged">("onselectchanged(obj:Chart,e:lumetra.ChartSelectEventInfo)", 0),
    EventRow<&C::onupdateaxis, "onupdateaxis">("onupdateaxis(obj:Chart,e:lumetra.ChartAxisEventInfo)", 0),
    EventRow<&C::onupdateseries, "onupdateseries">("onupdateseries(obj:Chart,e:lumetra.ChartSeriesEventInfo)", 0),
    EventRow<&C::onxscroll, "onxscroll">("onxscroll(obj:Chart,e:lumetra.ScrollEventInfo)", 0),
    EventRow<&Cy_Component::onkeydown, "onkeydown">("onkeydown(obj:Chart,e:lumetra.KeyEventInfo)"),
    EventRow<&Cy_Component::onkeyup, "onkeyup">("onkeyup(obj:Chart,e:lumetra.KeyEventInfo)"),
    EventRow<&Cy_Component::onkillfocus, "onkillfocus">("onkillfocus(obj:Chart,e:lumetra.KillFocusEventInfo)"),
    EventRow<&Cy_Component::onsetfocus, "onsetfocus">("onsetfocus(obj:Chart,e:lumetra.SetFocusEventInfo)"),
    EventRow<&C::onformatchanged, "onformatchanged">("onformatchanged(obj:Chart,e:lumetra.ChartFormatChangeEventInfo)",
                                                     1),
    {},
};

// One row serves both call forms where a method has two; the forms share the signature string,
// split by a newline, so the handler must tell an id from an index itself. The second number in
// each row equals the argument count of its longest form and has to follow the signature when that
// changes. There is no closing row here, and the whole array goes to the member map.
constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_Chart>::methods[9] = {
    CyMethodRow<&Cy_Chart::method_appendSeries>(
        "appendSeries", "appendSeries(enumSeriesType,strSeriesName,DataColumnID)\nappendSeries(strXML)", 1, 3, 1, 0),
    CyMethodRow<&Cy_Chart::method_deleteSeries>(
        "deleteSeries", "deleteSeries(strSeriesID[,nCount])\ndeleteSeries(nSeriesIdx[,nCount])", 1, 2, 1, 0),
    CyMethodRow<&Cy_Chart::method_getScrollPos>(
        "getScrollPos", "getScrollPos([strAxisID])\ngetScrollPos([strScrollID])", 1, 1, 0, 0),
    CyMethodRow<&Cy_Chart::method_selectData>(
        "selectData", "selectData(strSeriesID,nDataIdx,bSelect)\nselectData(nSeriesIdx,nDataIdx,bSelect)", 1, 3, 0, 0),
    CyMethodRow<&Cy_Chart::method_selectSeries>(
        "selectSeries", "selectSeries(strSeriesID,bSelect)\nselectSeries(nSeriesIdx,bSelect)", 1, 2, 0, 0),
    CyMethodRow<&Cy_Chart::method_setScrollPos>(
        "setScrollPos", "setScrollPos([strAxisID],nPos)\nsetScrollPos([strScrollID],nPos)", 1, 2, 0, 0),
    CyMethodRow<&Cy_Chart::method_setViewCount>("setViewCount", "setViewCount(strAxisID,nCount)", 1, 2, 0, 0),
    CyMethodRow<&Cy_Chart::method_setViewRange>(
        "setViewRange", "setViewRange(strAxisID,nViewMin,nViewMax)", 1, 3, 0, 0),
    CyMethodRow<&Cy_Chart::method_updateSeries>(
        "updateSeries", "updateSeries(strSereisID,strPropID,varValue)\nupdateSeries(nSereisIdx,strPropID,varValue)", 1,
        3, 0, 0),
};

// Sorted by name in place on first use; the empty row counts.
_MAP_OBJSTATUS_INFO Cy_ScriptTable<Cy_Chart>::status[4] = {CY_STATUS_ROWS_FOCUS_MOUSE_DISABLE};

// Four states and the closing kEnd row, which the bound of 5 includes.
_MAP_OBJPSEUDO_INFO Cy_ScriptTable<Cy_Chart>::pseudo[5] = {
    cy_pseudo_rows::kFocused,
    cy_pseudo_rows::kMouseOver,
    cy_pseudo_rows::kPushed,
    cy_pseudo_rows::kDisabled,
    cy_pseudo_rows::kEnd,
};

// The properties merge with the container's, the methods with the
// component's.
using Cy_ChartMapBases = CyMapBases<Cy_ContainerComponent, Cy_Component>;
// The span stops at 57 to leave out the empty closing row. A new property or event needs both this
// number and the array bound of 58 raised: with only the bound raised, the last real row would be
// cut off. The methods have no closing row and are passed whole.
CY_IMPLEMENT_MEMBER_MAPS(Cy_Chart, Cy_ChartMapBases,
                         std::span<const _MAP_OBJPROP_INFO>(Cy_ScriptTable<Cy_Chart>::properties, 57),
                         Cy_ScriptTable<Cy_Chart>::methods)
CY_IMPLEMENT_STATUS_MAP(Cy_Chart, Cy_ScriptTable<Cy_Chart>::status)
CY_IMPLEMENT_PSEUDO_MAP(Cy_Chart, Cy_ScriptTable<Cy_Chart>::pseudo)

// --- construction and lifecycle ---------------------------------------------------------

Cy_Chart::Cy_Chart() = default;

Cy_Chart::~Cy_Chart()
{
    // When OnDestroy has already run, this is a second pass: the slots are empty by then and the
    // part loop finds nothing to do. WireScrollBar and ReleaseSeries are still called again, so
    // they have to accept a chart without parts.
    ResetParts();
}

Cy_Component* Cy_Chart::ControlAt(int index) const
{
    // The order here is the order in which OnCreated attaches the parts. The list has eight
    // entries and kControlParts must match it: a larger count would leave null entries, which the
    // return below would dereference. The series set is absent because it is not attached as a
    // control.
    const Cy_ObjectPtr* parts[kControlParts] = {&m_board, &m_detail, &m_legend, &m_title,
                                               &m_xAxis, &m_y2Axis, &m_yAxis,  &m_xAxisScroll};
    // An index out of range gives null, and callers also test the result because a slot may be
    // empty when the chart has no such part.
    if (index < 0 || index >= kControlParts)
        return nullptr;
    // The cast is unchecked, so each slot listed above must hold a Cy_Component or nothing.
    return static_cast<Cy_Component*>(parts[index]->Get());
}

int32_t Cy_Chart::OnCreated()
{
    const int32_t result = Cy_ContainerComponent::OnCreated();
    // A base class failure ends creation before any part has been created or attached.
    if (result != 0)
        return result;
    // Empty slots are skipped, so a chart with only a board and a title attaches just those two.
    // What a part's own creation returns is dropped and does not stop the chart.
    for (int i = 0; i < kControlParts; ++i)
        if (Cy_Component* part = ControlAt(i)) {
            (void)part->RunOnCreated();
            // A part is attached only after its own creation has run, so this call meets a created
            // part.
            AddControl(part);
        }
    // The series set is created after the parts and gets no AddControl, which keeps it out of
    // GetChild and GetChildCount.
    if (m_seriesSet)
        (void)m_seriesSet->RunOnCreated();
    // Runs once the parts and the series set have had their creation calls, and before binding and
    // layout.
    FinishPartCreation();
    // A binddataset loaded before the chart (and its form's datasets)
    // existed binds now.
    (void)BindInnerDataset();
    (void)ResetBindExprInfo();
    // Each part's and series' own creation put it back at its own
    // position (none): the chart's bands are placed again over them.
    (void)RecalcLayout(4);
    return 0;
}

void Cy_Chart::OnDestroy()
{
    (void)m_bindInfo.ClearBindInfo();
    (void)m_exprInfo.ClearExprInfo();
    // The dataset pointers are dropped with the binding information, before the parts go, so the
    // teardown below runs with no dataset attached to the chart.
    m_exprDataset = nullptr;
    m_boundDataset = nullptr;
    // Must come before the base class call, because it detaches each part with DelControl and
    // needs the container still in working order.
    ResetParts();
    Cy_ContainerComponent::OnDestroy();
}

// Takes the chart back to having no parts and no series. keepStyles spares only the style values
// held by the chart itself; the parts, series and hit state go either way.
void Cy_Chart::ResetParts(bool keepStyles)
{
    // These values belong to the chart and not to a part, so a caller that only replaces the parts
    // can pass true and keep them.
    if (!keepStyles)
        for (Cy_StyleProperty* held : {&baritemminsize, &baritemspacing, &barspacing, &lineextendorigin,
                                       &seriesextendaxis, &scrollbarsize})
            held->Destroy();
    // The parts go with their canvases: a canvas left behind would go on
    // showing what its part last drew (a second value tip, a scroll bar in
    // a format without an x axis).
    WireScrollBar(false);
    // The slots are still filled here because ControlAt reads them; they are emptied only in the
    // loop after this one. The scroll bar is unwired first, while its slot still holds it.
    for (int i = 0; i < kControlParts; ++i)
        if (Cy_Component* part = ControlAt(i)) {
            // Detached before it is destroyed, so the container does not go on listing a destroyed
            // part.
            DelControl(part);
            part->Destroy();
            // Clears the link back to the chart, so a part that outlives its slot does not point
            // at a chart that may be gone.
            part->SetParentObject(nullptr);
        }
    // The order does not matter here, as each part has already been detached and destroyed. Empty
    // slots are what makes a repeated call skip the part loop.
    for (Cy_ObjectPtr* part : {&m_board, &m_detail, &m_legend, &m_title, &m_xAxis, &m_yAxis, &m_y2Axis,
                               &m_xAxisScroll})
        *part = nullptr;
    // The series are released while m_seriesSet is still set; only then is the set itself let go.
    ReleaseSeries();
    m_seriesSet = nullptr;
    // Comes last, once the parts and series are gone, so that no hit item remembered from them is
    // carried over to the next set of parts.
    ForgetAllHitItems(m_hitState);
}

// --- children ---------------------------------------------------------------------------

Cy_Object* Cy_Chart::GetChildObject(const char* id) const
{
    // The null test comes first, so no string is built from a null id.
    return id ? FindControl(Cy_XString(id)) : nullptr;
}

const char* Cy_Chart::GetChildObjectID(int index) const
{
    // GetChild checks the range, so a bad index ends as a null name here.
    const Cy_Object* child = GetChild(index);
    return child ? child->GetName() : nullptr;
}

Cy_Object* Cy_Chart::GetChild(int index) const
{
    // Indexes the attached controls, so the position of a part shifts when an earlier one is
    // missing: without a detail part, the legend follows the board directly.
    return index >= 0 && index < GetControlCount() ? GetControl(index) : nullptr;
}

int Cy_Chart::GetChildPos(const Cy_Object* child) const
{
    // A null child gives -1, the same answer as a child that is not found.
    if (!child)
        return -1;
    // Matches by name and not by address: the first control with the same name wins, even if child
    // is another object. The index returned can be passed to GetChild as long as no control is
    // added or removed in between.
    for (int i = 0; i < GetControlCount(); ++i)
        if (const Cy_Object* control = GetControl(i); control && Cy_XString(control->GetName()) == child->GetName())
            return i;
    return -1;
}

int Cy_Chart::GetChildCount() const
{
    // Counts what is attached at the moment. The parts enter the count through OnCreated and leave
    // it in ResetParts.
    return GetControlCount();
}

void Cy_Chart::Relayout()
{
    // Does nothing while IsInit() holds. OnCreated makes the same RecalcLayout(4) call directly as
    // its last step, without this test, so its layout does not depend on that state.
    if (!IsInit())
        (void)RecalcLayout(4);
}
