// Cy_FrameSet's class object, its keyword tables and its member tables.
#include "lumwidgets/Frame/Cy_FrameSet.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_FrameSet, Cy_FrameBase, 1, 1)

namespace {

// The keywords of "ctrltaborder".
Cy_EnumInfo g_frameSetCtrlTabOrder(2, "active", 0, 0, "index", 1, 0);
// The keywords of "ctrltabtype".
Cy_EnumInfo g_frameSetCtrlTabType(2, "order", 0, 0, "swap", 1, 0);
// The keywords of "minimizedchildposition".
Cy_EnumInfo g_frameSetMinimizedChildPosition(4, "left", 0, 0, "top", 1, 0, "right", 2, 0, "bottom", 3, 0);

}  // namespace

template <>
struct Cy_ScriptTable<Cy_FrameSet> {
    static const _MAP_OBJPROP_INFO properties[7];
    static const _MAP_OBJMETHOD_INFO methods[3];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_FrameSet>::properties[7] = {
    CyImportedPropRow<&Cy_Component::get_zorder, &Cy_Component::set_zorder>("zorder"),
    CyImportedPropRow<&Cy_FrameBase::get_openstatus, &Cy_FrameBase::set_openstatus>("openstatus", &g_Enum_OpenStatus),
    CyOwnPropRow("minimizewidth", &g_Unit_Size),
    CyOwnPropRow("minimizeheight", &g_Unit_Size),
    CyOwnPropRow("ctrltaborder", &g_frameSetCtrlTabOrder),
    CyOwnPropRow("ctrltabtype", &g_frameSetCtrlTabType),
    CyOwnPropRow("minimizedchildposition", &g_frameSetMinimizedChildPosition),
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_FrameSet>::methods[3] = {
    CyOwnMethodRow("getActiveFrame", "getActivateFrame()", 0, 0, 1, 0x0),
    CyOwnMethodRow("arrange", "arrange(strArrangeType)", 0, 0, 1, 0x0),
    CyMethodRow<&Cy_FrameBase::method_getHandle>("getHandle", "getHandle()", 0, 0, 0, 0x0),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_FrameSet, Cy_FrameBase, Cy_ScriptTable<Cy_FrameSet>::properties,
                         Cy_ScriptTable<Cy_FrameSet>::methods)
