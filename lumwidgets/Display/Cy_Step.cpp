// Cy_Step's class object and member tables.
#include "lumwidgets/Display/Cy_Step.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_Step, Cy_Component, 0, 1)

template <>
struct Cy_ScriptTable<Cy_Step> {
    static const _MAP_OBJPROP_INFO properties[5];
    static const _MAP_OBJMETHOD_INFO methods[7];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_Step>::properties[5] = {
    CyImportedPropRow<&Cy_Component::get_taborder, &Cy_Component::set_taborder>("taborder"),
    CyImportedPropRow<&Cy_Component::get_tabstop, &Cy_Component::set_tabstop>("tabstop"),
    CyImportedPropRow<&Cy_Component::get_text, &Cy_Component::set_text>("text"),
    CyImportedPropRow<&Cy_Component::get_expr, &Cy_Component::set_expr>("expr"),
    CyImportedPropRow<&Cy_Component::get_displaytext>("displaytext"),
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_Step>::methods[7] = {
    CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 1, 0, 1, 0x0),
    CyOwnMethodRow("getStepCount", "getStepCount()", 0, 0, 1, 0x0),
    CyOwnMethodRow("setStepIndex", "setStepIndex(nIndex)", 0, 1, 1, 0x0),
    CyOwnMethodRow("getStepIndex", "getStepIndex()", 0, 0, 1, 0x0),
    CyOwnMethodRow("stepIt", "stepIt([bFoword,bRotation])", 0, 2, 1, 0x0),
    CyOwnMethodRow("refreshStepInfo", "refreshStepInfo(nStepCount,nStepIndex)", 0, 1, 0, 0x80),
    CyOwnMethodRow("getCalcComponentFitSize", "getCalcComponentFitSize(objPainter)", 0, 1, 0, 0x80),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_Step, Cy_Component, Cy_ScriptTable<Cy_Step>::properties, Cy_ScriptTable<Cy_Step>::methods)
