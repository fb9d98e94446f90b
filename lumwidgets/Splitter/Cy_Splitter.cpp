// Cy_Splitter's class object (one for Splitter, HSplitter and VSplitter),
// its keyword table and its member tables.
#include "lumwidgets/Splitter/Cy_Splitter.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_Splitter, Cy_Component, 0, 1)

namespace {

// The keywords of "type".
Cy_EnumInfo g_splitterType(2, "horizontal", 0, 0, "vertical", 1, 0);

}  // namespace

template <>
struct Cy_ScriptTable<Cy_Splitter> {
    static const _MAP_OBJPROP_INFO properties[3];
    static const _MAP_OBJMETHOD_INFO methods[10];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_Splitter>::properties[3] = {
    CyImportedPropRow<&Cy_Component::get_dropformat, &Cy_Component::set_dropformat>("dropformat",
                                                                                    &g_Enum_DropFormatType),
    CyImportedPropRow<&Cy_Component::get_bindgestureset, &Cy_Component::set_bindgestureset>("bindgestureset"),
    CyOwnPropRow("type", &g_splitterType),
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_Splitter>::methods[10] = {
    CyOwnMethodRow("addItem", "addItem(strId,strComponentid,bStretch,strAnchor)", 3, 0, 0, 0x0),
    CyOwnMethodRow("deleteItem", "deleteItem(strComponentid)\ndeleteItem(nIndex)", 1, 0, 0, 0x0),
    CyOwnMethodRow("insertItem", "insertItem(nIndex,strId,strComponentid,bStretch,strAnchor)", 4, 0, 0, 0x0),
    CyOwnMethodRow("moveItem", "moveItem(nTarget1,nTarget2,bIndex)", 3, 0, 0, 0x0),
    CyOwnMethodRow("findItem", "findItem(strComponentid)", 1, 0, 0, 0x0),
    CyOwnMethodRow("getItemCount", "getItemCount()", 0, 0, 0, 0x0),
    CyOwnMethodRow("getComponentId", "getComponentId(nIndex)\ngetComponentId(strComponentid)", 1, 0, 0, 0x0),
    CyOwnMethodRow("getFormatString", "getFormatString()", 1, 0, 0, 0x0),
    CyOwnMethodRow("getCurFormatString", "getCurFormatString()", 1, 0, 0, 0x0),
    CyOwnMethodRow("setFormat", "setFormat( strFormatID )", 1, 1, 0, 0x0),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_Splitter, Cy_Component, Cy_ScriptTable<Cy_Splitter>::properties,
                         Cy_ScriptTable<Cy_Splitter>::methods)

namespace {

// The separator role of the accessibility interface.
constexpr int kRoleSeparator = 21;

}  // namespace

int Cy_Splitter::GetAccessibleRole(int)
{
    return kRoleSeparator;
}
