// Cy_ChildFrame's class object, its keyword table and its member tables.
// The window levels are the window manager's placement values.
#include "lumwidgets/Frame/Cy_ChildFrame.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_ChildFrame, Cy_FrameBase, 1, 1)

namespace {

// The keywords of "winlevel".
Cy_EnumInfo g_childFrameWinLevel(4, "bottom", 1, 0, "notopmost", -2, 0, "top", 0, 0, "topmost", -1, 0);

}  // namespace

template <>
struct Cy_ScriptTable<Cy_ChildFrame> {
    static const _MAP_OBJPROP_INFO properties[7];
    static const _MAP_OBJMETHOD_INFO methods[10];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_ChildFrame>::properties[7] = {
    CyImportedPropRow<&Cy_Component::get_zorder, &Cy_Component::set_zorder>("zorder"),
    CyImportedPropRow<&Cy_FrameBase::get_frames>("frames"),
    CyImportedPropRow<&Cy_FrameBase::get_openstatus, &Cy_FrameBase::set_openstatus>("openstatus", &g_Enum_OpenStatus),
    CyImportedPropRow<&Cy_FrameBase::get_dragmovetype, &Cy_FrameBase::set_dragmovetype>("dragmovetype",
                                                                                        &g_Enum_DragMoveType),
    CyOwnPropRow("minimizewidth", &g_Unit_Size),
    CyOwnPropRow("minimizeheight", &g_Unit_Size),
    CyOwnPropRow("winlevel", &g_childFrameWinLevel),
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_ChildFrame>::methods[10] = {
    CyOwnMethodRow("show", "show({argument})", 0, 1, 1, 0x0),
    CyOwnMethodRow("showModal",
                   "showModal(parentFrameObj,{argument}[, objOpener[, strLockType [, callbackFunc[, bAsync ]]]]])", 0,
                   1, 1, 0x0),
    CyOwnMethodRow("showModeless",
                   "showModeless(parentFrameObj,{argument})\nshowModeless(strID, parentFrameObj,{argument})", 0, 1, 2,
                   0x0),
    CyOwnMethodRow("showModalAsync",
                   "showModalAsync(parentFrameObj,{argument}[,opener][,callbackFunc])\nshowModal(strID, "
                   "parentFrameObj,{argument}[,callbackFunc])",
                   0, 1, 0, 0x0),
    CyOwnMethodRow("hideModalAsync", "hideModalAsync()", 0, 1, 0, 0x0),
    CyMethodRow<&Cy_FrameBase::method_getHandle>("getHandle", "getHandle()", 0, 0, 0, 0x0),
    CyOwnMethodRow("hideModal", "hideModal()", 0, 0, 1, 0x0),
    CyOwnMethodRow("hideModeless", "hideModeless()", 0, 0, 0, 0x0),
    CyOwnMethodRow("activate", "activate(strMessage)", 0, 1, 1, 0x0),
    CyOwnMethodRow("getForm", "getForm()", 0, 1, 1, 0x0),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_ChildFrame, Cy_FrameBase, Cy_ScriptTable<Cy_ChildFrame>::properties,
                         Cy_ScriptTable<Cy_ChildFrame>::methods)
