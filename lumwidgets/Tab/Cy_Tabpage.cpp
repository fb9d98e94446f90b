// Cy_Tabpage's class object and member tables, over the Div's.
#include "lumwidgets/Tab/Cy_Tabpage.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_Tabpage, Cy_Div, 1, 1)

template <>
struct Cy_ScriptTable<Cy_Tabpage> {
    static const _MAP_OBJPROP_INFO properties[19];
    static const _MAP_OBJMETHOD_INFO methods[14];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_Tabpage>::properties[19] = {
    CyOwnPropRow("left", &g_Unit_Position2Type),
    CyOwnPropRow("top", &g_Unit_Position2Type),
    CyOwnPropRow("right", &g_Unit_Position2Type),
    CyOwnPropRow("bottom", &g_Unit_Position2Type),
    CyOwnPropRow("width", &g_Unit_Position2Type),
    CyOwnPropRow("height", &g_Unit_Position2Type),
    CyImportedPropRow<&Cy_Component::get_tabstop, &Cy_Component::set_tabstop>("tabstop"),
    CyImportedPropRow<&Cy_Component::get_taborder, &Cy_Component::set_taborder>("taborder"),
    CyImportedPropRow<&Cy_Component::get_visible, &Cy_Component::set_visible>("visible"),
    CyImportedPropRow<&Cy_Component::get_anchor, &Cy_Component::set_anchor>("anchor"),
    CyImportedPropRow<&Cy_Component::get_displaytext>("displaytext"),
    CyImportedPropRow<&Cy_FormBase::get_titletext, &Cy_FormBase::set_titletext>("titletext"),
    CyImportedPropRow<&Cy_FormBase::get_statustext, &Cy_FormBase::set_statustext>("statustext"),
    CyImportedPropRow<&Cy_FormBase::get_components>("components"),
    CyImportedPropRow<&Cy_Component::get_positionstep, &Cy_Component::set_positionstep>("positionstep",
                                                                                        &g_Unit_PositionStep),
    CyImportedPropRow<&Cy_FormBase::get_layoutselecttype, &Cy_FormBase::set_layoutselecttype>("layoutselecttype",
                                                                                              &g_Enum_LayoutSelectType),
    CyImportedPropRow<&Cy_FormBase::get_layoutautofittype, &Cy_FormBase::set_layoutautofittype>(
        "layoutautofittype", &g_Enum_LayoutAutoFitType),
    CyImportedPropRow<&Cy_Component::get_position2, &Cy_Component::set_position2>("position2"),
    CyImportedPropRow<&Cy_Component::get_positiontype, &Cy_Component::set_positiontype>("positiontype"),
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_Tabpage>::methods[14] = {
    CyMethodRow<&Cy_Component::method_destroy>("destroy", "destroy()", 0, 1, 1, 0x0),
    CyOwnMethodRow("getStepCount", "getStepCount()", 0, 0, 1, 0x0),
    CyOwnMethodRow("setStepIndex", "setStepIndex(nIndex)", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_Component::method_sendToNext>("sendToNext", "sendToNext()", 0, 1, 1, 0x80),
    CyMethodRow<&Cy_Component::method_sendToBack>("sendToBack", "sendToBack()", 0, 1, 1, 0x80),
    CyMethodRow<&Cy_Component::method_bringToPrev>("bringToPrev", "bringToPrev()", 0, 1, 1, 0x80),
    CyMethodRow<&Cy_Component::method_bringToFront>("bringToFront", "bringToFornt()", 0, 1, 1, 0x80),
    CyMethodRow<&Cy_Component::method_moveToNext>("moveToNext", "moveToNext(objTarget)\nmoveToNext(strTargetid)", 0, 1,
                                                  1, 0x0),
    CyMethodRow<&Cy_Component::method_moveToPrev>("moveToPrev", "moveToPrev(objTarget)\nmoveToPrev(strTargetid)", 0, 1,
                                                  1, 0x0),
    CyMethodRow<&Cy_Component::method_move>("move", "move(nLeft,nTop[,nRight,nBottm])", 0, 1, 1, 0x80),
    CyMethodRow<&Cy_Component::method_resize>("resize", "resize(nSx,nSy)", 1, 2, 0, 0x80),
    CyMethodRow<&Cy_Component::method_init>("init", "init(strid[,nLeft,nTop,nRight,nBottm])", 0, 5, 0, 0x80),
    CyMethodRow<&Cy_Component::method_show>("show", "show()", 1, 0, 1, 0x0),
    CyOwnMethodRow("resetScroll", "resetScroll()", 0, 0, 1, 0x0),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_Tabpage, Cy_Div, Cy_ScriptTable<Cy_Tabpage>::properties,
                         Cy_ScriptTable<Cy_Tabpage>::methods)
