// Cy_TabFramePage's class object and member tables: its methods stand over
// the object's alone, not the frame base's; its properties over the frame
// base's.
#include "lumwidgets/Frame/Cy_TabFramePage.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_TabFramePage, Cy_FrameBase, 1, 1)

template <>
struct Cy_ScriptTable<Cy_TabFramePage> {
    static const _MAP_OBJPROP_INFO properties[17];
    static const _MAP_OBJMETHOD_INFO methods[17];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_TabFramePage>::properties[17] = {
    CyImportedPropRow<&Cy_FrameBase::get_titletext, &Cy_FrameBase::set_titletext>("titletext"),
    CyImportedPropRow<&Cy_FrameBase::get_statustext, &Cy_FrameBase::set_statustext>("statustext"),
    CyImportedPropRow<&Cy_FrameBase::get_showtitlebar, &Cy_FrameBase::set_showtitlebar>("showtitlebar"),
    CyImportedPropRow<&Cy_FrameBase::get_showstatusbar, &Cy_FrameBase::set_showstatusbar>("showstatusbar"),
    CyOwnPropRow("titlebarheight", &g_Unit_Size),
    CyOwnPropRow("statusbarheight", &g_Unit_Size),
    CyImportedPropRow<&Cy_Component::get_zorder, &Cy_Component::set_zorder>("zorder"),
    CyImportedPropRow<&Cy_Component::get_visible, &Cy_Component::set_visible>("visible"),
    CyImportedPropRow<&Cy_Component::get_anchor, &Cy_Component::set_anchor>("anchor"),
    CyImportedPropRow<&Cy_FrameBase::get_openstatus, &Cy_FrameBase::set_openstatus>("openstatus", &g_Enum_OpenStatus),
    CyImportedPropRow<&Cy_FrameBase::get_showcascadetitletext, &Cy_FrameBase::set_showcascadetitletext>(
        "showcascadetitletext"),
    CyImportedPropRow<&Cy_FrameBase::get_showcascadestatustext, &Cy_FrameBase::set_showcascadestatustext>(
        "showcascadestatustext"),
    CyImportedPropRow<&Cy_FrameBase::get_dragmovetype, &Cy_FrameBase::set_dragmovetype>("dragmovetype",
                                                                                        &g_Enum_DragMoveType),
    CyImportedPropRow<&Cy_FrameBase::get_topmost, &Cy_FrameBase::set_topmost>("topmost"),
    CyOwnPropRow("minimizewidth", &g_Unit_Size),
    CyOwnPropRow("minimizeheight", &g_Unit_Size),
    CyImportedPropRow<&Cy_FrameBase::get_frames>("frames"),
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_TabFramePage>::methods[17] = {
    CyOwnMethodRow("show", "show()", 0, 0, 0, 0x0),
    CyOwnMethodRow("destroy", "destroy()", 0, 1, 0, 0x0),
    CyMethodRow<&Cy_FrameBase::method_constructor>(
        "constructor", "constructor(strid[,nLeft,nTop,nRight,nBottm[,strUrl]])", 0, 0, 0, 0x0),
    CyMethodRow<&Cy_FrameBase::method_init>("init", "init(strid[,nLeft,nTop,nRight,nBottm[,strUrl]])", 0, 0, 0, 0x0),
    CyMethodRow<&Cy_FrameBase::method_getOwnerFrame>("getOwnerFrame", "getOwnerFrame()", 0, 1, 0, 0x0),
    CyMethodRow<&Cy_Component::method_saveToImage>("saveToImage", "saveToImage(strFilePath, strImageType[,nQuality])",
                                                   0, 3, 0, 0x0),
    CyMethodRow<&Cy_Component::method_move>("move", "move(nLeft,nTop[,nRight,nBottm])", 0, 2, 0, 0x0),
    CyMethodRow<&Cy_FrameBase::method_getHandle>("getHandle", "getHandle()", 0, 0, 0, 0x0),
    // The event-handler rows take the component's handlers: a frame page is
    // a component, not an event-sink object, and the component's keep its
    // handler lists.
    CyMethodRow<&Cy_Component::method_addEventHandler>("addEventHandler", "addEventHandler(evt_id, func, target)", 1, 2,
                                                       1, 0x0),
    CyMethodRow<&Cy_Component::method_setEventHandler>("setEventHandler", "setEventHandler(evt_id, func, target)", 1, 2,
                                                       1, 0x0),
    CyMethodRow<&Cy_Component::method_removeEventHandler>("removeEventHandler",
                                                          "removeEventHandler(evt_id, func, target)", 1, 2, 1, 0x0),
    CyMethodRow<&Cy_Component::method_findEventHandler>("findEventHandler", "findEventHandler(evt_id, func, target)", 1,
                                                        2, 1, 0x0),
    CyMethodRow<&Cy_Component::method_clearEventHandler>("clearEventHandler", "clearEventHandler(evt_id)", 1, 2, 1,
                                                         0x0),
    CyMethodRow<&Cy_Component::method_addEventHandlerLookup>(
        "addEventHandlerLookup", "addEventHandlerLookup(evt_id, funcstr, target)", 1, 2, 1, 0x0),
    CyMethodRow<&Cy_Component::method_setEventHandlerLookup>(
        "setEventHandlerLookup", "setEventHandlerLookup(evt_id, funcstr, target)", 1, 2, 1, 0x0),
    CyMethodRow<&Cy_Component::method_removeEventHandlerLookup>(
        "removeEventHandlerLookup", "removeEventHandlerLookup(evt_id, funcstr, target)", 1, 2, 1, 0x0),
    CyMethodRow<&Cy_Component::method_findEventHandlerLookup>(
        "findEventHandlerLookup", "findEventHandlerLookup(evt_id, funcstr, target)", 1, 2, 1, 0x0),
};

using Cy_TabFramePageMapBases = CyMapBases<Cy_FrameBase, Cy_Object>;
CY_IMPLEMENT_MEMBER_MAPS(Cy_TabFramePage, Cy_TabFramePageMapBases, Cy_ScriptTable<Cy_TabFramePage>::properties,
                         Cy_ScriptTable<Cy_TabFramePage>::methods)
