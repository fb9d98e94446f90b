// Cy_Div's class object, its keyword tables, its method rows and the
// property rows it completes from the platform library. Method rows without
// a handler are the div's own methods, which come with its behaviour; until
// then a call answers 0x85000002.
#include "lumwidgets/Container/Cy_Div.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_Div, Cy_Form, 0, 1)

namespace {

// How the div hands its style to its children ("applystyletype", default
// "cascade,keep"); "cascade,keep" is one keyword. Its row comes with the property.
Cy_EnumInfo g_Enum_ApplyStyleType(4, "keep", 1, 0, "apply", 4, 0, "cascade", 5, 0, "cascade,keep", 3, 0);

constexpr _MAP_OBJMETHOD_INFO kMethods[] = {
    CyOwnMethodRow("reload", "reload()", 0, 0, 1, 0x0),
    CyMethodRow<&Cy_Component::method_resize>("resize", "resize(nSx,nSy)", 1, 2, 1, 0x0),
    CyMethodRow<&Cy_Component::method_move>("move", "move(nLeft,nTop[,nRight,nBottm])", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_Component::method_sendToNext>("sendToNext", "sendToNext()", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_Component::method_sendToBack>("sendToBack", "sendToBack()", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_Component::method_bringToPrev>("bringToPrev", "bringToPrev()", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_Component::method_bringToFront>("bringToFront", "bringToFornt()", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_Component::method_moveToNext>(
        "moveToNext", "moveToNext(objTarget)\nmoveToNext(strTargetid)", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_Component::method_moveToPrev>(
        "moveToPrev", "moveToPrev(objTarget)\nmoveToPrev(strTargetid)", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_Component::method_init>("init", "init(strid[,nLeft,nTop,nRight,nBottm])", 0, 5, 1, 0x0),
    CyMethodRow<&Cy_Component::method_show>("show", "show()", 1, 0, 1, 0x0),
    CyMethodRow<&Cy_FormBase::method_destroy>("destroy", "destroy()", 0, 0, 1, 0x0),
    CyMethodRow<&Cy_FormBase::method_getStepCount>("getStepCount", "getStepCount()", 0, 0, 1, 0x0),
    CyMethodRow<&Cy_FormBase::method_setStepIndex>("setStepIndex", "setStepIndex(nIndex)", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_FormBase::method_getStepIndex>("getStepIndex", "getStepIndex()", 0, 0, 1, 0x0),
    CyMethodRow<&Cy_FormBase::method_getFocus>("getFocus", "getFocus()", 1, 0, 1, 0x80),
    CyMethodRow<&Cy_FormBase::method_close>("close", "close()", 0, 0, 0, 0x80),
    CyMethodRow<&Cy_FormBase::method_go>("go", "go(strURL)", 0, 1, 1, 0x80),
    CyMethodRow<&Cy_FormBase::method_loadStyle>("loadStyle", "loadStyle(strURL[, bClear])", 0, 1, 1, 0x80),
    CyMethodRow<&Cy_FormBase::method_reload>("reload", "reload()", 0, 0, 1, 0x80),
    CyMethodRow<&Cy_FormBase::method_alert>("alert", "alert(strText[, strCaption])", 1, 0, 2, 0x80),
    CyMethodRow<&Cy_FormBase::method_confirm>("confirm", "confirm(strText[, strCaption])", 1, 0, 2, 0x80),
    CyMethodRow<&Cy_FormBase::method_sleep>("sleep", "sleep(msec)", 0, 1, 1, 0x80),
    CyMethodRow<&Cy_FormBase::method_transaction>(
        "transaction", "transaction(strSvcID,strURL,strInDatasets,strOutDatasets,strArgument,"
        "strCallbackFunc[,bAsync[,bBinary]])", 0, 6, 1, 0x80),
    CyMethodRow<&Cy_FormBase::method_setTimer>("setTimer", "setTimer(nEventID,nElapse)", 0, 2, 1, 0x80),
    CyMethodRow<&Cy_FormBase::method_killTimer>("killTimer", "killTimer(nEventID)", 0, 1, 1, 0x80),
    CyMethodRow<&Cy_FormBase::method_setWaitCursor>("setWaitCursor", "setWaitCursor([bWaitFlag])", 0, 1, 1, 0x80),
};

constexpr _MAP_OBJPROP_INFO kProperties[] = {
    CyImportedPropRow<CyRead<&Cy_Component::get_anchor>, &Cy_Component::set_anchor>(
        "anchor", &g_Enum_AnchorSubChild),
    CyImportedPropRow<CyRead<&Cy_Component::get_taborder>, &Cy_Component::set_taborder>("taborder"),
    CyImportedPropRow<CyRead<&Cy_Component::get_tabstop>, &Cy_Component::set_tabstop>("tabstop"),
    CyImportedPropRow<CyRead<&Cy_FormBase::get_classname>, &Cy_FormBase::set_classname>("classname"),
    CyImportedPropRow<CyRead<&Cy_Component::get_text>, &Cy_Component::set_text>("text"),
    CyImportedPropRow<CyRead<&Cy_Component::get_positionstep>, &Cy_Component::set_positionstep>(
        "positionstep", &g_Unit_PositionStep),
    CyImportedPropRow<CyRead<&Cy_FormBase::get_layoutselecttype>, &Cy_FormBase::set_layoutselecttype>(
        "layoutselecttype", &g_Enum_LayoutSelectType),
    CyOwnPropRow("position", &g_Enum_PositionType),
    CyOwnPropRow("left", &g_Unit_Position2Type),
    CyOwnPropRow("top", &g_Unit_Position2Type),
    CyOwnPropRow("right", &g_Unit_Position2Type),
    CyOwnPropRow("bottom", &g_Unit_Position2Type),
    CyOwnPropRow("width", &g_Unit_Position2Type),
    CyOwnPropRow("height", &g_Unit_Position2Type),
    CyImportedPropRow<CyRead<&Cy_Component::get_position2>, &Cy_Component::set_position2>("position2"),
    CyImportedPropRow<CyRead<&Cy_Component::get_positiontype>, &Cy_Component::set_positiontype>(
        "positiontype", &g_Enum_PositionUsingType),
    CyImportedPropRow<CyRead<&Cy_FormBase::get_titletext>, &Cy_FormBase::set_titletext>("titletext"),
    CyImportedPropRow<CyRead<&Cy_FormBase::get_statustext>, &Cy_FormBase::set_statustext>("statustext"),
    CyImportedPropRow<CyRead<&Cy_FormBase::get_components>, nullptr>("components"),
    CyImportedPropRow<CyRead<&Cy_FormBase::get_locale>, &Cy_FormBase::set_locale>("locale", &g_Enum_LocaleCode),
    CyImportedPropRow<CyRead<&Cy_FormBase::get_inheritanceid>, &Cy_FormBase::set_inheritanceid>("inheritanceid"),
    CyImportedPropRow<CyRead<&Cy_FormBase::get_layoutautofittype>, &Cy_FormBase::set_layoutautofittype>(
        "layoutautofittype", &g_Enum_LayoutAutoFitType),
};

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_Div, Cy_Form, kProperties, kMethods)
