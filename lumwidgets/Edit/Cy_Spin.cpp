// Cy_Spin's class object, its keyword tables and its member tables: the
// methods stand over the component's, the properties over the container's.
#include "lumwidgets/Edit/Cy_Spin.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_Spin, Cy_ContainerComponent, 0, 1)

namespace {

// The keywords of "buttonalign".
Cy_EnumInfo g_spinButtonAlign(2, "left", 0, 0, "right", 1, 0);
// The keywords of "type".
Cy_EnumInfo g_spinType(3, "normal", 0, 0, "spinonly", 1, 0, "noneditable", 2, 0);

}  // namespace

template <>
struct Cy_ScriptTable<Cy_Spin> {
    static const _MAP_OBJPROP_INFO properties[6];
    static const _MAP_OBJMETHOD_INFO methods[8];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_Spin>::properties[6] = {
    CyImportedPropRow<&Cy_Component::get_taborder, &Cy_Component::set_taborder>("taborder"),
    CyImportedPropRow<&Cy_Component::get_tabstop, &Cy_Component::set_tabstop>("tabstop"),
    CyOwnPropRow("dropformat", &g_Enum_DropFormatType),
    CyOwnPropRow("locale", &g_Enum_LocaleCode),
    CyOwnPropRow("buttonalign", &g_spinButtonAlign),
    CyOwnPropRow("type", &g_spinType),
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_Spin>::methods[8] = {
    CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 1, 0, 1, 0x0),
    CyOwnMethodRow("getCaretPos", "getCaretPos()", 0, 1, 1, 0x0),
    CyOwnMethodRow("setCaretPos", "setCaretPos(nPos)", 1, 1, 1, 0x0),
    CyOwnMethodRow("getSelect", "getSelect()", 0, 1, 1, 0x0),
    CyOwnMethodRow("setSelect", "setSelect([nbegin[,nend]])", 1, 1, 1, 0x0),
    CyOwnMethodRow("getSelectedText", "getSelectedText()", 0, 1, 1, 0x0),
    CyOwnMethodRow("setRange", "setRange(nMin,nMax)", 0, 1, 1, 0x0),
    CyOwnMethodRow("updateToDataset", "updateToDataset()", 0, 1, 1, 0x0),
};

using Cy_SpinMapBases = CyMapBases<Cy_ContainerComponent, Cy_Component>;
CY_IMPLEMENT_MEMBER_MAPS(Cy_Spin, Cy_SpinMapBases, Cy_ScriptTable<Cy_Spin>::properties,
                         Cy_ScriptTable<Cy_Spin>::methods)
