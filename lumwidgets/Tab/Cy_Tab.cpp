// Cy_Tab's class object and member tables, over the tab strip's.
#include "lumwidgets/Tab/Cy_Tab.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_Tab, Cy_TabComponent, 0, 1)

template <>
struct Cy_ScriptTable<Cy_Tab> {
    static const _MAP_OBJPROP_INFO properties[17];
    static const _MAP_OBJMETHOD_INFO methods[11];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_Tab>::properties[17] = {
    CyImportedPropRow<&Cy_Component::get_anchor, &Cy_Component::set_anchor>("anchor", &g_Enum_AnchorSubChild),
    CyImportedPropRow<&Cy_Component::get_taborder, &Cy_Component::set_taborder>("taborder"),
    CyImportedPropRow<&Cy_Component::get_tabstop, &Cy_Component::set_tabstop>("tabstop"),
    CyImportedPropRow<&Cy_Component::get_text, &Cy_Component::set_text>("text"),
    CyImportedPropRow<&Cy_FormBase::get_inheritanceid, &Cy_FormBase::set_inheritanceid>("inheritanceid"),
    CyImportedPropRow<&Cy_Component::get_positionstep, &Cy_Component::set_positionstep>("positionstep",
                                                                                        &g_Unit_PositionStep),
    CyOwnPropRow("position", &g_Enum_PositionType),
    CyOwnPropRow("left", &g_Unit_Position2Type),
    CyOwnPropRow("top", &g_Unit_Position2Type),
    CyOwnPropRow("right", &g_Unit_Position2Type),
    CyOwnPropRow("bottom", &g_Unit_Position2Type),
    CyOwnPropRow("width", &g_Unit_Position2Type),
    CyOwnPropRow("height", &g_Unit_Position2Type),
    CyImportedPropRow<&Cy_Component::get_position2, &Cy_Component::set_position2>("position2"),
    CyImportedPropRow<&Cy_Component::get_positiontype, &Cy_Component::set_positiontype>("positiontype",
                                                                                        &g_Enum_PositionUsingType),
    CyImportedPropRow<&Cy_FormBase::get_layoutselecttype, &Cy_FormBase::set_layoutselecttype>("layoutselecttype",
                                                                                              &g_Enum_LayoutSelectType),
    CyImportedPropRow<&Cy_FormBase::get_layoutautofittype, &Cy_FormBase::set_layoutautofittype>(
        "layoutautofittype", &g_Enum_LayoutAutoFitType),
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_Tab>::methods[11] = {
    CyOwnMethodRow("insertTabpage", "insertTabpage(strID,nIdx[,strURL[,strText]])", 3, 1, 1, 0x0),
    CyOwnMethodRow("removeTabpage", "removeTabpage(nIndex)", 1, 1, 1, 0x0),
    CyOwnMethodRow("moveTabpage", "moveTabpage(nFromIndex,nToIndex)", 2, 1, 1, 0x0),
    CyOwnMethodRow("getTabpageCount", "getTabpageCount()", 0, 1, 1, 0x0),
    CyOwnMethodRow("getIndex", "getIndex(nXPos,nYPos)", 2, 1, 1, 0x0),
    CyMethodRow<&Cy_Component::method_sendToNext>("sendToNext", "sendToNext()", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_Component::method_sendToBack>("sendToBack", "sendToBack()", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_Component::method_bringToPrev>("bringToPrev", "bringToPrev()", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_Component::method_bringToFront>("bringToFront", "bringToFornt()", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_Component::method_moveToNext>("moveToNext", "moveToNext(objTarget)\nmoveToNext(strTargetid)", 0, 1,
                                                  1, 0x0),
    CyMethodRow<&Cy_Component::method_moveToPrev>("moveToPrev", "moveToPrev(objTarget)\nmoveToPrev(strTargetid)", 0, 1,
                                                  1, 0x0),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_Tab, Cy_TabComponent, Cy_ScriptTable<Cy_Tab>::properties, Cy_ScriptTable<Cy_Tab>::methods)
