// Cy_SplitterItem's class object, its keyword tables and its property rows.
#include "lumwidgets/Splitter/Cy_SplitterItem.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_SplitterItem, Cy_ContentsItem_Interface, 1, 0)

namespace {

// The keywords of "bindtype".
Cy_EnumInfo g_splitterItemBindType(2, "move", 0, 0, "resize", 1, 0);
// The keywords of "position".
Cy_EnumInfo g_splitterItemPosition(2, "leftortop", 0, 0, "rightorbottom", 1, 0);

}  // namespace

template <>
struct Cy_ScriptTable<Cy_SplitterItem> {
    static const _MAP_OBJPROP_INFO properties[2];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_SplitterItem>::properties[2] = {
    CyOwnPropRow("bindtype", &g_splitterItemBindType),
    CyOwnPropRow("position", &g_splitterItemPosition),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_SplitterItem, Cy_ContentsItem_Interface, Cy_ScriptTable<Cy_SplitterItem>::properties, {})
