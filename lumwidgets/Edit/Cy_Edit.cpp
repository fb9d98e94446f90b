// Cy_Edit's class object, its method rows and the property rows it completes
// from the platform library. Method rows without a handler are the edit's
// own methods, which come with its behaviour; until then a call answers
// 0x85000002.
#include "lumwidgets/Edit/Cy_Edit.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_Edit, Cy_Component, 0, 1)

namespace {

constexpr _MAP_OBJMETHOD_INFO kMethods[] = {
    CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 0, 0, 1, 0x0),
    CyOwnMethodRow("getCaretPos", "getCaretPos([nPos])", 0, 0, 1, 0x0),
    CyOwnMethodRow("setCaretPos", "setCaretPos(nIndex)", 0, 1, 1, 0x0),
    CyOwnMethodRow("getSelect", "getSelect([nBegin[,nEnd]])", 0, 0, 1, 0x0),
    CyOwnMethodRow("setSelect", "setSelect([[nStart][,nEnd]])", 0, 2, 1, 0x0),
    CyOwnMethodRow("getSelectedText", "getSelectedText()", 0, 0, 1, 0x0),
    CyOwnMethodRow("setSelectedText", "setSelectedText(strText)", 0, 1, 1, 0x0),
    CyOwnMethodRow("isAboveSelected", "isAboveSelected()", 0, 0, 0, 0x0),
    CyOwnMethodRow("getLength", "getLength([strLengthunit])", 0, 1, 1, 0x0),
    CyOwnMethodRow("updateToDataset", "updateToDataset()", 0, 1, 1, 0x0),
};

constexpr _MAP_OBJPROP_INFO kProperties[] = {
    CyImportedPropRow<CyRead<&Cy_Component::get_taborder>, &Cy_Component::set_taborder>("taborder"),
    CyImportedPropRow<CyRead<&Cy_Component::get_tabstop>, &Cy_Component::set_tabstop>("tabstop"),
};

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_Edit, Cy_Component, kProperties, kMethods)
