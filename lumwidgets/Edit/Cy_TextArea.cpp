// Cy_TextArea's class object and member tables: the methods stand over
// the component's, the properties over the scrolling container's; the
// edit rows read the keyword tables the edit controls share.
#include "lumwidgets/Edit/Cy_TextArea.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Style/Cy_ComponentKeywords.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"
#include "lumwidgets/TextEdit/Cy_EditKeywords.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_TextArea, Cy_ContainerNcComponent, 0, 1)

template <>
struct Cy_ScriptTable<Cy_TextArea> {
    static const _MAP_OBJPROP_INFO properties[13];
    static const _MAP_OBJMETHOD_INFO methods[14];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_TextArea>::properties[13] = {
    CyImportedPropRow<&Cy_Component::get_taborder, &Cy_Component::set_taborder>("taborder"),
    CyImportedPropRow<&Cy_Component::get_tabstop, &Cy_Component::set_tabstop>("tabstop"),
    CyOwnPropRow("scrollbars", &g_Enum_ScrollType),
    CyOwnPropRow("wordwrap", &g_Enum_WordWrapType),
    // The edit controls' shared tables.
    CyOwnPropRow("imemode", &g_Enum_ImeModeType),
    CyOwnPropRow("useime", &g_Enum_UseImeType),
    CyOwnPropRow("inputmode", &g_Enum_InputModeType),
    CyOwnPropRow("inputtype", &g_Enum_InputType),
    CyOwnPropRow("inputfilter", &g_Enum_InputFilterType),
    CyOwnPropRow("lengthunit", &g_Enum_LengthUnit),
    CyOwnPropRow("updatebindingvalue", &g_Enum_UpdateBindingValue),
    CyOwnPropRow("undotype", &g_Enum_UndoType),
    CyOwnPropRow("tabindentsize", &g_Unit_CharSize),
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_TextArea>::methods[14] = {
    CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 0, 0, 1, 0x0),
    CyOwnMethodRow("getCaretPos", "getCaretPos()", 0, 0, 1, 0x0),
    CyOwnMethodRow("setCaretPos", "setCaretPos([nNumber])", 0, 1, 1, 0x0),
    CyOwnMethodRow("getSelect", "getSelect()", 0, 0, 1, 0x0),
    CyOwnMethodRow("setSelect", "setSelect([nBegin[,nEnd]])", 0, 2, 1, 0x0),
    CyOwnMethodRow("getSelectedText", "getSelectedText()", 0, 0, 1, 0x0),
    CyOwnMethodRow("setSelectedText", "setSelectedText(strText)", 0, 1, 1, 0x0),
    CyOwnMethodRow("isAboveSelected", "isAboveSelected()", 0, 0, 0, 0x0),
    CyOwnMethodRow("getLength", "getLength([strLengthunit])", 0, 1, 1, 0x0),
    CyOwnMethodRow("find", "find(strText[, nIndex])", 0, 2, 1, 0x0),
    CyOwnMethodRow("replace", "replace(beforeString[,afterString])", 0, 2, 1, 0x0),
    CyOwnMethodRow("insertText", "insertText(strText, nPos)", 0, 1, 1, 0x0),
    CyOwnMethodRow("deleteText", "deleteText([nIndex[,nCnt]])", 0, 2, 1, 0x0),
    CyOwnMethodRow("updateToDataset", "updateToDataset()", 0, 1, 1, 0x0),
};

using Cy_TextAreaMapBases = CyMapBases<Cy_ContainerNcComponent, Cy_Component>;
CY_IMPLEMENT_MEMBER_MAPS(Cy_TextArea, Cy_TextAreaMapBases, Cy_ScriptTable<Cy_TextArea>::properties,
                         Cy_ScriptTable<Cy_TextArea>::methods)
