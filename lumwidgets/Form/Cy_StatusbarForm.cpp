// Cy_StatusbarForm's class object and member tables.
#include "lumwidgets/Form/Cy_StatusbarForm.h"

#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_StatusbarForm, Cy_FormBase, 0, 1)

template <>
struct Cy_ScriptTable<Cy_StatusbarForm> {
    static const _MAP_OBJPROP_INFO properties[8];
    static const _MAP_OBJMETHOD_INFO methods[4];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_StatusbarForm>::properties[8] = {
    CyOwnPropRow("progressbarwidth", &g_Unit_Size), CyOwnPropRow("progressbarheight", &g_Unit_Size),
    CyOwnPropRow("progressbargab", &g_Unit_Size),   CyOwnPropRow("progressbargap", &g_Unit_Size),
    CyOwnPropRow("zoomcombowidth", &g_Unit_Size),   CyOwnPropRow("zoomcomboheight", &g_Unit_Size),
    CyOwnPropRow("zoomcombogab", &g_Unit_Size),     CyOwnPropRow("zoomcombogap", &g_Unit_Size),
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_StatusbarForm>::methods[4] = {
    CyOwnMethodRow("startprogress", "startprogress()", 1, 0, 0, 0x0),
    CyOwnMethodRow("endprogress", "endprogress()", 1, 0, 0, 0x0),
    CyOwnMethodRow("refreshZoomCombo", "refreshZoomCombo()", 0, 0, 0, 0x80),
    CyOwnMethodRow("hitTestOnGripImage", "hitTestOnGripImage(nX, nY)", 0, 2, 0, 0x80),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_StatusbarForm, Cy_FormBase, Cy_ScriptTable<Cy_StatusbarForm>::properties,
                         Cy_ScriptTable<Cy_StatusbarForm>::methods)
