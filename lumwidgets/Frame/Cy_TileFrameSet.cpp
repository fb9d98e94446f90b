// Cy_TileFrameSet's class object, its keyword table and its member tables;
// it adds getHandle to the frame set's methods.
#include "lumwidgets/Frame/Cy_TileFrameSet.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_TileFrameSet, Cy_FrameSet, 1, 1)

namespace {

// The keywords of "separatetype".
Cy_EnumInfo g_tileFrameSetSeparateType(2, "horizontal", 0, 0, "vertical", 1, 0);

}  // namespace

template <>
struct Cy_ScriptTable<Cy_TileFrameSet> {
    static const _MAP_OBJPROP_INFO properties[2];
    static const _MAP_OBJMETHOD_INFO methods[1];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_TileFrameSet>::properties[2] = {
    CyImportedPropRow<&Cy_FrameBase::get_openstatus, &Cy_FrameBase::set_openstatus>("openstatus", &g_Enum_OpenStatus),
    CyOwnPropRow("separatetype", &g_tileFrameSetSeparateType),
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_TileFrameSet>::methods[1] = {
    CyMethodRow<&Cy_FrameBase::method_getHandle>("getHandle", "getHandle()", 0, 0, 0, 0x0),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_TileFrameSet, Cy_FrameSet, Cy_ScriptTable<Cy_TileFrameSet>::properties,
                         Cy_ScriptTable<Cy_TileFrameSet>::methods)
