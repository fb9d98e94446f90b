// Cy_ImageViewer's class object, its "stretch" keywords and its script
// rows. Its own methods (repeatStart, repeatStop, loadFromFile) come with
// the class's behaviour; until then their rows have no handler.
#include "lumwidgets/Display/Cy_ImageViewer.h"

#include "lumwidgets/Framework/Cy_TableRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_ImageViewer, Cy_Component, 0, 1)

namespace {

Cy_EnumInfo g_Enum_ImageViewerStretch(3, "none", 0, 0, "fit", 1, 0, "fixaspectratio", 2, 0);

}  // namespace

template <>
struct Cy_ScriptTable<Cy_ImageViewer> {
    static constexpr _MAP_OBJPROP_INFO properties[] = {
        cy_table_rows::kTabOrderRow,
        cy_table_rows::kTabStopRow,
        cy_table_rows::kTextRow,
        cy_table_rows::kExprRow,
        cy_table_rows::kDisplayTextRow,
        cy_table_rows::KeywordRow("wordwrap", &g_Enum_WordWrapType, "none", "WordWrap Property"),
        cy_table_rows::KeywordRow("stretch", &g_Enum_ImageViewerStretch, "none", "Stretch Property"),
    };
    static constexpr _MAP_OBJMETHOD_INFO methods[] = {
        CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 1, 0, 1, 0x0),
        CyMethodRow<nullptr>("repeatStart", "repeatStart(nCount)", 1, 1, 1, 0x0),
        CyMethodRow<nullptr>("repeatStop", "repeatStop()", 1, 0, 1, 0x0),
        CyMethodRow<nullptr>("loadFromFile", "loadFromFile(strUrl, bResize)", 1, 2, 0, 0x0),
    };
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_ImageViewer, Cy_Component, Cy_ScriptTable<Cy_ImageViewer>::properties,
                         Cy_ScriptTable<Cy_ImageViewer>::methods)
