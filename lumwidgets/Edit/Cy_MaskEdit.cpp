// Cy_MaskEdit's class object and its script rows. Its own methods come with
// the class's behaviour; until then their rows have no handler.
#include "lumwidgets/Edit/Cy_MaskEdit.h"

#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_MaskEdit, Cy_Component, 0, 1)

template <>
struct Cy_ScriptTable<Cy_MaskEdit> {
    static constexpr _MAP_OBJPROP_INFO properties[] = {
        cy_widget_rows::kTabOrderRow,
        cy_widget_rows::kTabStopRow,
        CyOwnPropRow("locale", &g_Enum_LocaleCode, CyKeywordLook("Locale Property")),
    };
    static constexpr _MAP_OBJMETHOD_INFO methods[] = {
        CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 0, 0, 1, 0x0),
        CyOwnMethodRow("getCaretPos", "getCaretPos()", 0, 0, 1, 0x0),
        CyOwnMethodRow("setCaretPos", "setCaretPos([nIndex])", 0, 1, 1, 0x0),
        CyOwnMethodRow("getSelect", "getSelect()", 0, 0, 1, 0x0),
        CyOwnMethodRow("setSelect", "setSelect([nBegin[,nEnd]])", 0, 2, 1, 0x0),
        CyOwnMethodRow("getSelectedText", "getSelectedText()", 0, 0, 1, 0x0),
        CyOwnMethodRow("isAboveSelected", "isAboveSelected()", 0, 0, 0, 0x0),
        CyOwnMethodRow("getLength", "getLength([strType])", 0, 1, 1, 0x0),
        CyOwnMethodRow("updateToDataset", "updateToDataset()", 0, 1, 1, 0x0),
    };
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_MaskEdit, Cy_Component, Cy_ScriptTable<Cy_MaskEdit>::properties,
                         Cy_ScriptTable<Cy_MaskEdit>::methods)
