// The board's class, its script rows, its lifecycle and its accessors. A
// change of a line or a switch redraws the board; a change of its border,
// margin or padding lays the chart out again.
#include "lumplot/Parts/Cy_ChartBoard.h"

#include "lumplot/Module/Cy_ChartOwner.h"
#include "lumplot/Module/Cy_ChartStyleAccess.h"
#include "lumplot/Module/Cy_ChartPartRows.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"
#include "lumwidgets/Common/Cy_WidgetStyleRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_ChartBoard, Cy_Component, 0, 1)

namespace {

using namespace cy_widget_style_rows;
using B = Cy_ChartBoard;

// Category numbers for the property rows below. The mark and origin switches share the debug
// category with gdidebug and gdihistory.
constexpr int32_t kCategoryPlain = 2;
constexpr int32_t kCategoryPosition = 3;
constexpr int32_t kCategoryDebug = 8;
constexpr int32_t kCategoryUnit = 1;

}  // namespace

// The board's own script tables, which the map macros below read. The order of the property rows
// is independent of the slot numbers, because each indexed row names its slot itself.
template <>
struct Cy_ScriptTable<Cy_ChartBoard> {
    // The size counts the closing row: 39 properties and one empty entry. A new row means raising
    // this size, the one at the definition and the 39 given to the member maps; if that last one
    // is forgotten, the maps do not see the final property.
    static const _MAP_OBJPROP_INFO properties[40];
    static _MAP_OBJSTATUS_INFO status[5];
    static _MAP_OBJPSEUDO_INFO pseudo[6];
};

// 7 line rows, 2 debug rows, 7 position rows, the text, 4 switches, 3
// units, 3 hidden position rows and 12 events, then the closing row the
// maps do not read.
const _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_ChartBoard>::properties[40] = {
    CY_ACCESSOR_ROW(StylePropertyRow, B, markliney, 100, "LineType", "", "Markliney Property", 1),
    CY_ACCESSOR_ROW(StylePropertyRow, B, markliney2, 100, "LineType", "", "Markliney2 Property", 1),
    CY_ACCESSOR_ROW(StylePropertyRow, B, originliney, 100, "LineType", "", "Originliney Property", 1),
    CY_ACCESSOR_ROW(StylePropertyRow, B, originliney2, 100, "LineType", "", "Originliney2 Property", 1),
    CY_ACCESSOR_ROW(StylePropertyRow, B, xaxismajorline, 100, "LineType", "", "Xaxismajorline Property", 0),
    CY_ACCESSOR_ROW(StylePropertyRow, B, yaxismajorline, 100, "LineType", "", "Yaxismajorline Property", 1),
    CY_ACCESSOR_ROW(StylePropertyRow, B, yaxisminorline, 100, "LineType", "", "Yaxisminorline Property", 0),
    Row<&B::get_gdidebug, &B::set_gdidebug>("gdidebug", 0x20, 2, "", "false", kCategoryDebug, "Gdi debug Property", 0),
    Row<&B::get_gdihistory, &B::set_gdihistory>("gdihistory", 0x20, 1, "", "false", kCategoryDebug,
                                                "Gdi debug Property", 0),
    CY_CHART_PART_GEOMETRY_ROWS(1),
    Row<&Cy_Component::get_text, &Cy_Component::set_text>("text", 0, 1, "", "", kCategoryPlain, "Text Property", 0),
    Row<CyRead<&B::GetSwitch, B::kUseMarkY>, CyWrite<&B::SetSwitch, B::kUseMarkY>>(
        "usemarky", 0, 2, "", "false", kCategoryDebug, "Usemarky Property", 0),
    Row<CyRead<&B::GetSwitch, B::kUseMarkY2>, CyWrite<&B::SetSwitch, B::kUseMarkY2>>(
        "usemarky2", 0, 2, "", "false", kCategoryDebug, "Usemarky2 Property", 0),
    Row<CyRead<&B::GetSwitch, B::kUseOriginY>, CyWrite<&B::SetSwitch, B::kUseOriginY>>(
        "useoriginy", 0, 2, "", "false", kCategoryDebug, "Useoriginy Property", 0),
    Row<CyRead<&B::GetSwitch, B::kUseOriginY2>, CyWrite<&B::SetSwitch, B::kUseOriginY2>>(
        "useoriginy2", 0, 2, "", "false", kCategoryDebug, "Useoriginy2 Property", 0),
    Row<&B::get_xaxismajorunit, &B::set_xaxismajorunit>("xaxismajorunit", 0, 3, "", "0", kCategoryUnit,
                                                        "Xaxismajorunit Property", 0),
    Row<CyRead<&B::GetUnit, B::kMajorUnit>, CyWrite<&B::SetUnit, B::kMajorUnit>>(
        "yaxismajorunit", 0, 3, "", "0", kCategoryUnit, "Yaxismajorunit Property", 0),
    Row<CyRead<&B::GetUnit, B::kMinorUnit>, CyWrite<&B::SetUnit, B::kMinorUnit>>(
        "yaxisminorunit", 0, 3, "", "0", kCategoryUnit, "Yaxisminorunit Property", 0),
    Row<&Cy_Component::get_position2, &Cy_Component::set_position2>("position2", 0x80, 100, "", "-1",
                                                                    kCategoryPosition, "Position2 Property", 1),
    Row<&Cy_Component::get_positiontype, &Cy_Component::set_positiontype>("positiontype", 0x80, 21, "Enum", "position",
                                                                          kCategoryPosition, "PositionType Property",
                                                                          1, &g_Enum_PositionUsingType),
    Row<&Cy_Component::get_positionstep, &Cy_Component::set_positionstep>(
        "positionstep", 0x80, 0, "", "0", kCategoryPosition, "PositionStep Property", 1, &g_Unit_PositionStep),
    EventRow<&B::onboardclick, "onclick">("onclick(obj:ChartBoard,e:lumetra.ChartClickEventInfo)"),
    EventRow<&B::onboarddblclick, "ondblclick">("ondblclick(obj:ChartBoard,e:lumetra.ChartMouseEventInfo)"),
    EventRow<&B::onboarddrag, "ondrag">("ondrag(obj:ChartBoard,e:lumetra.ChartDragEventInfo)"),
    EventRow<&B::onboarddragmove, "ondragmove">("ondragmove(obj:ChartBoard,e:lumetra.ChartDragEventInfo)"),
    EventRow<&B::onboarddrop, "ondrop">("ondrop(obj:ChartBoard,e:lumetra.ChartDragEventInfo)"),
    EventRow<&B::onboardlbuttondown, "onlbuttondown">("onlbuttondown(obj:ChartBoard,e:lumetra.ChartMouseEventInfo)"),
    EventRow<&B::onboardlbuttonup, "onlbuttonup">("onlbuttonup(obj:ChartBoard,e:lumetra.ChartMouseEventInfo)"),
    EventRow<&B::onboardmousedown, "onmousedown">("onmousedown(obj:ChartBoard,e:lumetra.ChartMouseEventInfo)"),
    EventRow<&B::onboardmousemove, "onmousemove">("onmousemove(obj:ChartBoard,e:lumetra.ChartMouseEventInfo)"),
    EventRow<&B::onboardmouseup, "onmouseup">("onmouseup(obj:ChartBoard,e:lumetra.ChartMouseEventInfo)"),
    // Named so, though their handlers read as the right-button events.
    EventRow<&B::onrbuttdown, "onrbuttdown">("onrbuttondown(obj:ChartBoard,e:lumetra.ChartMouseEventInfo)"),
    EventRow<&B::onrbuttup, "onrbuttup">("onrbuttonup(obj:ChartBoard,e:lumetra.ChartMouseEventInfo)"),
    {},
};

// Handed to its map by name alone, with no count beside it as the properties have, so the size
// here must match the rows the macro gives.
_MAP_OBJSTATUS_INFO Cy_ScriptTable<Cy_ChartBoard>::status[5] = {CY_STATUS_ROWS_FOCUS_MOUSE_SELECT_DISABLE};

// One entry longer than the status table, so the two sizes cannot be changed as a pair.
_MAP_OBJPSEUDO_INFO Cy_ScriptTable<Cy_ChartBoard>::pseudo[6] = {CY_PSEUDO_ROWS_FOCUS_MOUSE_PUSH_SELECT_DISABLE};

// The board adds no methods: its method map is the component's.
CY_IMPLEMENT_MEMBER_MAPS(Cy_ChartBoard, Cy_Component,
                         std::span<const _MAP_OBJPROP_INFO>(Cy_ScriptTable<Cy_ChartBoard>::properties, 39), {})
CY_IMPLEMENT_STATUS_MAP(Cy_ChartBoard, Cy_ScriptTable<Cy_ChartBoard>::status)
CY_IMPLEMENT_PSEUDO_MAP(Cy_ChartBoard, Cy_ScriptTable<Cy_ChartBoard>::pseudo)

// --- lifecycle ------------------------------------------------------------------------------

Cy_ChartBoard::Cy_ChartBoard() = default;

// Calls OnDestroy itself, so the lines are dropped even when nobody destroyed the board before.
// OnDestroy can therefore run twice on one board and must bear that. The parent is cleared last,
// so that the teardown still runs with it in place.
Cy_ChartBoard::~Cy_ChartBoard()
{
    OnDestroy();
    SetParentObject(nullptr);
}

int32_t Cy_ChartBoard::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    // Set before the component's own creation, so that anything run from there already finds the
    // chart. A parent that is not a chart gives null, and Relayout then does nothing. Without a
    // parent the member stays as it was.
    if (parent)
        m_chart = dynamic_cast<Cy_ChartOwner*>(parent);
    return Cy_Component::OnCreate(parent, node, args, argc);
}

void Cy_ChartBoard::OnDestroy()
{
// CY_BOARD_LINES applies a macro to each line style of the board. The same list makes the
// accessors further down, so a line added to it gets both its accessors and its release here. The
// lines go before the component's own teardown.
#define CY_BOARD_DROP_LINE(name) name.Destroy();
    CY_BOARD_LINES(CY_BOARD_DROP_LINE)
#undef CY_BOARD_DROP_LINE
    Cy_Component::OnDestroy();
}

// For the switches and units: many properties can be set during setup without a redraw for each.
// The line setters do not come through here.
void Cy_ChartBoard::RedrawUnlessInit()
{
    if (!IsInit())
        Redraw(1);
}

void Cy_ChartBoard::Relayout()
{
    // The layout is asked of the chart's component, not of the board, since the board's box values
    // affect how the chart places its parts. A board still being set up, or one without a chart,
    // skips it.
    if (!IsInit() && m_chart)
        (void)m_chart->GetChartComponent().RecalcLayout(4);
}

// --- style values ---------------------------------------------------------------------------

// The lines redraw the board after every change, also while it is set up.
#define CY_BOARD_LINE(name)                                                             \
    int32_t Cy_ChartBoard::get_##name(Cy_Variant& out)                                 \
    {                                                                                   \
        return CyChartGetStyle(this, name, &CyChartMake<Cy_LineType>, out);            \
    }                                                                                   \
    int32_t Cy_ChartBoard::set_##name(const Cy_Variant& value)                         \
    {                                                                                   \
        (void)CyChartSetStyle(this, name, &CyChartMake<Cy_LineType>, value);           \
        Redraw(1);                                                                      \
        return 0;                                                                       \
    }
// Makes one getter and one setter for each listed line, all holding a Cy_LineType. The setter
// drops the result of storing, so it redraws and returns 0 in every case.
CY_BOARD_LINES(CY_BOARD_LINE)
#undef CY_BOARD_LINE

#define CY_BOARD_BOX_STYLE(name, holder, Value)                            \
    int32_t Cy_ChartBoard::get_##name(Cy_Variant& out)                     \
    {                                                                      \
        return CyChartGetStyle(this, holder, &CyChartMake<Value>, out);    \
    }                                                                      \
    int32_t Cy_ChartBoard::set_##name(const Cy_Variant& value)             \
    {                                                                      \
        (void)CyChartSetStyle(this, holder, &CyChartMake<Value>, value);   \
        Relayout();                                                        \
        return 0;                                                          \
    }
CY_BOARD_BOX_STYLE(border, boardBorder, Cy_Border)
CY_BOARD_BOX_STYLE(margin, boardMargin, Cy_Margin)
CY_BOARD_BOX_STYLE(padding, boardPadding, Cy_Padding)
#undef CY_BOARD_BOX_STYLE

// --- plain properties -----------------------------------------------------------------------

int32_t Cy_ChartBoard::get_gdidebug(Cy_Variant& out)
{
    out = m_gdiDebug;
    return 0;
}

int32_t Cy_ChartBoard::set_gdidebug(const Cy_Variant& value)
{
    m_gdiDebug = value.Deref().ToBoolean() != 0;
    // Unlike the mark and origin switches, which only redraw the board, this flag has the whole
    // chart laid out again.
    Relayout();
    return 0;
}

int32_t Cy_ChartBoard::get_gdihistory(Cy_Variant& out)
{
    out.Set(m_gdiHistory);
    return 0;
}

int32_t Cy_ChartBoard::set_gdihistory(const Cy_Variant& value)
{
    // Kept as text, although its row gives false as the default. Nothing is redrawn or laid out,
    // so a new value has no visible effect by itself.
    m_gdiHistory = value.Deref().ToString();
    return 0;
}

// One pair of methods serves all four switches; the property rows bind the slot as a template
// argument, so usemarky2 reads slot kUseMarkY2. An unknown slot leaves the result untouched and
// returns 0.
int32_t Cy_ChartBoard::GetSwitch(int which, Cy_Variant& out)
{
    if (which >= 0 && which < kSwitches)
        out = m_switch[which];
    return 0;
}

int32_t Cy_ChartBoard::SetSwitch(int which, const Cy_Variant& value)
{
    // An unknown slot is dropped before anything is stored or redrawn, and still returns 0.
    if (which < 0 || which >= kSwitches)
        return 0;
    // Reduced to a bool first, so that any value that converts to nonzero counts as on.
    m_switch[which] = value.Deref().ToBoolean() != 0;
    RedrawUnlessInit();
    return 0;
}

int32_t Cy_ChartBoard::get_xaxismajorunit(Cy_Variant& out)
{
    out.Set(m_xAxisMajorUnit);
    return 0;
}

int32_t Cy_ChartBoard::set_xaxismajorunit(const Cy_Variant& value)
{
    // Kept as a whole number and apart from the unit slots, which hold doubles for the y axis. The
    // x axis is a category axis, where a step counts categories and not values.
    m_xAxisMajorUnit = value.Deref().ToInt32();
    RedrawUnlessInit();
    return 0;
}

int32_t Cy_ChartBoard::GetUnit(int which, Cy_Variant& out)
{
    // Both y units come through here, with the slot given by the property row. For an unknown slot
    // the caller's value stays as it was.
    if (which >= 0 && which < kUnits)
        out.Set(m_unit[which]);
    return 0;
}

int32_t Cy_ChartBoard::SetUnit(int which, const Cy_Variant& value)
{
    if (which < 0 || which >= kUnits)
        return 0;
    // Stored as given, with its fraction and without a range check: 0.5 for yaxisminorunit is kept
    // as 0.5, and zero or a negative number is kept too. Code that steps by a unit has to test it
    // first.
    m_unit[which] = value.Deref().ToDouble();
    // The units ask only for a redraw of the board, so changing one leaves the chart's layout as
    // it is.
    RedrawUnlessInit();
    return 0;
}
