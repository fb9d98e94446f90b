// Cy_MainFrame's class object and member tables.
#include "lumwidgets/Frame/Cy_MainFrame.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_MainFrame, Cy_FrameBase, 1, 1)

template <>
struct Cy_ScriptTable<Cy_MainFrame> {
    static const _MAP_OBJPROP_INFO properties[11];
    static const _MAP_OBJMETHOD_INFO methods[9];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_MainFrame>::properties[11] = {
    CyImportedPropRow<&Cy_FrameBase::get_frames>("frames"),
    CyOwnPropRow("openstatus", &g_Enum_OpenStatus),
    CyImportedPropRow<&Cy_Component::get_zorder, &Cy_Component::set_zorder>("zorder"),
    CyOwnPropRow("position", &g_Enum_PositionType),
    CyOwnPropRow("left", &g_Unit_Position2Type),
    CyOwnPropRow("top", &g_Unit_Position2Type),
    CyOwnPropRow("right", &g_Unit_Position2Type),
    CyOwnPropRow("bottom", &g_Unit_Position2Type),
    CyImportedPropRow<&Cy_FrameBase::get_topmost, &Cy_FrameBase::set_topmost>("topmost"),
    CyOwnPropRow("minimizewidth", &g_Unit_Size),
    CyOwnPropRow("minimizeheight", &g_Unit_Size),
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_MainFrame>::methods[9] = {
    CyMethodRow<&Cy_FrameBase::method_getOwnerFrame>("getOwnerFrame", "getOwnerFrame()", 0, 1, 0, 0x0),
    CyMethodRow<&Cy_Component::method_saveToImageObject>("saveToImageObject", "saveToImageObject()", 0, 0, 0, 0x0),
    CyMethodRow<&Cy_Component::method_saveToImage>("saveToImage", "saveToImage(strFilePath, strImageType[,nQuality])",
                                                   0, 3, 0, 0x0),
    CyMethodRow<&Cy_Component::method_move>("move", "move(nLeft,nTop[,nRight,nBottm])", 0, 2, 0, 0x0),
    CyMethodRow<&Cy_FormBase::method_alert>("alert", "alert(strText[, strCaption])", 0, 2, 0, 0x0),
    CyMethodRow<&Cy_FormBase::method_confirm>("confirm", "confirm(strText[, strCaption])", 0, 2, 0, 0x0),
    CyMethodRow<&Cy_Component::method_print>("print", "print([bPrintDefault[,strVAlign[,strHAlign]]])", 0, 3, 0, 0x0),
    CyMethodRow<&Cy_FrameBase::method_getHandle>("getHandle", "getHandle()", 0, 0, 0, 0x0),
    CyOwnMethodRow("activate", "activate(strMessage)", 0, 1, 1, 0x0),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_MainFrame, Cy_FrameBase, Cy_ScriptTable<Cy_MainFrame>::properties,
                         Cy_ScriptTable<Cy_MainFrame>::methods)
