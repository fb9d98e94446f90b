// Cy_TitlebarForm's class object and method table.
#include "lumwidgets/Form/Cy_TitlebarForm.h"

#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_TitlebarForm, Cy_FormBase, 0, 1)

template <>
struct Cy_ScriptTable<Cy_TitlebarForm> {
    static const _MAP_OBJMETHOD_INFO methods[3];
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_TitlebarForm>::methods[3] = {
    CyOwnMethodRow("modifyStyle", "modifyStyle()", 0, 3, 0, 0x0),
    CyOwnMethodRow("setAbsoluteStyle", "setAbsoluteStyle()", 0, 3, 0, 0x80),
    CyOwnMethodRow("arrangeButtons", "arrangeButtons()", 0, 0, 0, 0x0),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_TitlebarForm, Cy_FormBase, {}, Cy_ScriptTable<Cy_TitlebarForm>::methods)
