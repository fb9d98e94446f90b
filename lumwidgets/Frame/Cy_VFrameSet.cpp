// Cy_VFrameSet's class object and member tables; it adds getHandle to the
// frame set's methods.
#include "lumwidgets/Frame/Cy_VFrameSet.h"

#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_VFrameSet, Cy_FrameSet, 1, 1)

template <>
struct Cy_ScriptTable<Cy_VFrameSet> {
    static const _MAP_OBJPROP_INFO properties[3];
    static const _MAP_OBJMETHOD_INFO methods[1];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_VFrameSet>::properties[3] = {
    CyImportedPropRow<&Cy_FrameBase::get_openstatus, &Cy_FrameBase::set_openstatus>("openstatus", &g_Enum_OpenStatus),
    CyOwnPropRow("minimizewidth", &g_Unit_Size),
    CyOwnPropRow("minimizeheight", &g_Unit_Size),
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_VFrameSet>::methods[1] = {
    CyMethodRow<&Cy_FrameBase::method_getHandle>("getHandle", "getHandle()", 0, 0, 0, 0x0),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_VFrameSet, Cy_FrameSet, Cy_ScriptTable<Cy_VFrameSet>::properties,
                         Cy_ScriptTable<Cy_VFrameSet>::methods)
