// Cy_TabFrame's class object and member tables.
#include "lumwidgets/Frame/Cy_TabFrame.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumwidgets/Container/Cy_TabComponent.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_TabFrame, Cy_FrameBase, 1, 1)

template <>
struct Cy_ScriptTable<Cy_TabFrame> {
    static const _MAP_OBJPROP_INFO properties[7];
    static const _MAP_OBJMETHOD_INFO methods[6];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_TabFrame>::properties[7] = {
    CyImportedPropRow<&Cy_Component::get_zorder, &Cy_Component::set_zorder>("zorder"),
    CyImportedPropRow<&Cy_FrameBase::get_openstatus, &Cy_FrameBase::set_openstatus>("openstatus", &g_Enum_OpenStatus),
    CyOwnPropRow("minimizewidth", &g_Unit_Size),
    CyOwnPropRow("minimizeheight", &g_Unit_Size),
    CyImportedPropRow<&Cy_FrameBase::get_frames>("frames"),
    CyOwnPropRow("tabposition", &g_Enum_TabPosition),
    CyOwnPropRow("buttonbackgroundimagemode", &g_Enum_ButtonBackgroundImageMode),
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_TabFrame>::methods[6] = {
    CyMethodRow<&Cy_FrameBase::method_addChild>("addChild", "addChild(strChildID,objFrame)", 0, 0, 0, 0x0),
    CyMethodRow<&Cy_FrameBase::method_insertChild>("insertChild", "insertChild(nIdx, strChildID, objFrame)", 0, 0, 0,
                                                   0x0),
    CyOwnMethodRow("removeChild", "removeChild(strChildID)", 0, 0, 0, 0x0),
    CyOwnMethodRow("getIndex", "getIndex(nXPos,nYPos)", 0, 1, 0, 0x0),
    CyOwnMethodRow("moveChild", "moveChild(nFromIndex,nToIndex)", 0, 1, 0, 0x0),
    CyMethodRow<&Cy_FrameBase::method_getHandle>("getHandle", "getHandle()", 0, 0, 0, 0x0),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_TabFrame, Cy_FrameBase, Cy_ScriptTable<Cy_TabFrame>::properties,
                         Cy_ScriptTable<Cy_TabFrame>::methods)
