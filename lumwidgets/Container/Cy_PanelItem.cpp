// Cy_PanelItem's class object, its "anchor" keywords and its script rows,
// merged with the content item's (its "name").
#include "lumwidgets/Container/Cy_PanelItem.h"

#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_PanelItem, Cy_ContentsItem_Interface, 1, 0)

namespace {

Cy_EnumInfo g_Enum_PanelItemAnchor(5, "none", 0, 0, "left", 1, 0, "top", 2, 0, "right", 3, 0, "bottom", 4, 0);

}  // namespace

template <>
struct Cy_ScriptTable<Cy_PanelItem> {
    static constexpr _MAP_OBJPROP_INFO properties[] = {
        CyOwnPropRow("anchor", &g_Enum_PanelItemAnchor, CyKeywordLook("Anchor Property")),
    };
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_PanelItem, Cy_ContentsItem_Interface, Cy_ScriptTable<Cy_PanelItem>::properties,
                         std::span<const _MAP_OBJMETHOD_INFO>())
