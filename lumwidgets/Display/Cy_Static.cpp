// Cy_Static's class object and member tables; its methods are the
// component's.
#include "lumwidgets/Display/Cy_Static.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_ComponentKeywords.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_Static, Cy_Component, 0, 1)

template <>
struct Cy_ScriptTable<Cy_Static> {
    static const _MAP_OBJPROP_INFO properties[6];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_Static>::properties[6] = {
    CyImportedPropRow<&Cy_Component::get_dropformat, &Cy_Component::set_dropformat>("dropformat",
                                                                                    &g_Enum_DropFormatType),
    CyImportedPropRow<&Cy_Component::get_taborder, &Cy_Component::set_taborder>("taborder"),
    CyImportedPropRow<&Cy_Component::get_expr, &Cy_Component::set_expr>("expr"),
    CyImportedPropRow<&Cy_Component::get_displaytext>("displaytext"),
    CyOwnPropRow("wordwrap", &g_Enum_WordWrapType),
    CyImportedPropRow<&Cy_Component::get_bindgestureset, &Cy_Component::set_bindgestureset>("bindgestureset"),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_Static, Cy_Component, Cy_ScriptTable<Cy_Static>::properties, {})
