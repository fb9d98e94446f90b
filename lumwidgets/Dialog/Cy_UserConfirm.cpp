// Cy_UserConfirm's class object and member tables: its methods stand over
// the component's, its properties over the Confirm dialog's.
#include "lumwidgets/Dialog/Cy_UserConfirm.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_UserConfirm, Cy_Confirm, 1, 1)

namespace {

// The keywords of "type".
Cy_EnumInfo g_userConfirmType(5, "default", 0, 0, "error", 1, 0, "question", 2, 0, "warning", 3, 0, "information", 4,
                              0);

}  // namespace

template <>
struct Cy_ScriptTable<Cy_UserConfirm> {
    static const _MAP_OBJPROP_INFO properties[6];
    static const _MAP_OBJMETHOD_INFO methods[2];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_UserConfirm>::properties[6] = {
    CyImportedPropRow<&Cy_Component::get_dropformat, &Cy_Component::set_dropformat>("dropformat",
                                                                                    &g_Enum_DropFormatType),
    CyOwnPropRow("titleheight", &g_Unit_Size),
    CyOwnPropRow("iconsize", &g_Unit_Size),
    CyOwnPropRow("buttonwidth", &g_Unit_Size),
    CyOwnPropRow("buttonheight", &g_Unit_Size),
    CyOwnPropRow("type", &g_userConfirmType),
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_UserConfirm>::methods[2] = {
    CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 0, 1, 0, 0x0),
    CyOwnMethodRow("getCheck", "getCheck()", 0, 0, 0, 0x80),
};

using Cy_UserConfirmMapBases = CyMapBases<Cy_Confirm, Cy_Component>;
CY_IMPLEMENT_MEMBER_MAPS(Cy_UserConfirm, Cy_UserConfirmMapBases, Cy_ScriptTable<Cy_UserConfirm>::properties,
                         Cy_ScriptTable<Cy_UserConfirm>::methods)
