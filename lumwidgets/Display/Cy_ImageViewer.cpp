// Cy_ImageViewer's class object, its "stretch" keywords and its script
// rows. Its own methods (repeatStart, repeatStop, loadFromFile) come with
// the class's behaviour; until then their rows have no handler.
#include "lumwidgets/Display/Cy_ImageViewer.h"

#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_ImageViewer, Cy_Component, 0, 1)

namespace {

Cy_EnumInfo g_Enum_ImageViewerStretch(3, "none", 0, 0, "fit", 1, 0, "fixaspectratio", 2, 0);

}  // namespace

template <>
struct Cy_ScriptTable<Cy_ImageViewer> {
    static constexpr _MAP_OBJPROP_INFO properties[] = {
        cy_widget_rows::kTabOrderRow,
        cy_widget_rows::kTabStopRow,
        cy_widget_rows::kTextRow,
        cy_widget_rows::kExprRow,
        cy_widget_rows::kDisplayTextRow,
        CyOwnPropRow("wordwrap", &g_Enum_WordWrapType, CyKeywordLook("WordWrap Property", "none")),
        CyOwnPropRow("stretch", &g_Enum_ImageViewerStretch, CyKeywordLook("Stretch Property", "none")),
    };
    static constexpr _MAP_OBJMETHOD_INFO methods[] = {
        CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 1, 0, 1, 0x0),
        CyOwnMethodRow("repeatStart", "repeatStart(nCount)", 1, 1, 1, 0x0),
        CyOwnMethodRow("repeatStop", "repeatStop()", 1, 0, 1, 0x0),
        CyOwnMethodRow("loadFromFile", "loadFromFile(strUrl, bResize)", 1, 2, 0, 0x0),
    };
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_ImageViewer, Cy_Component, Cy_ScriptTable<Cy_ImageViewer>::properties,
                         Cy_ScriptTable<Cy_ImageViewer>::methods)
