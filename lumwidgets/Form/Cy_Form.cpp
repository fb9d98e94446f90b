// Cy_Form's class object, its method rows and the property rows it completes
// from the platform library. Method rows without a handler are the form's
// own methods, which come with its behaviour; until then a call answers
// 0x85000002.
#include "lumwidgets/Form/Cy_Form.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_Form, Cy_FormBase, 0, 1)

namespace {

constexpr _MAP_OBJMETHOD_INFO kMethods[] = {
    CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 1, 0, 1, 0x0),
    CyOwnMethodRow("resetScroll", "resetScroll()", 0, 0, 1, 0x0),
    CyOwnMethodRow("updateWindow", "updateWindow()", 0, 0, 0, 0x0),
};

constexpr _MAP_OBJPROP_INFO kProperties[] = {
    CyImportedPropRow<CyRead<&Cy_FormBase::get_titletext>, &Cy_FormBase::set_titletext>("titletext"),
    CyImportedPropRow<CyRead<&Cy_FormBase::get_statustext>, &Cy_FormBase::set_statustext>("statustext"),
    CyImportedPropRow<CyRead<&Cy_Component::get_name>, &Cy_Component::set_name>("name"),
    CyImportedPropRow<CyRead<&Cy_Component::get_taborder>, &Cy_Component::set_taborder>("taborder"),
    CyImportedPropRow<CyRead<&Cy_Component::get_tabstop>, &Cy_Component::set_tabstop>("tabstop"),
    CyImportedPropRow<CyRead<&Cy_Component::get_text>, &Cy_Component::set_text>("text"),
};

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_Form, Cy_FormBase, kProperties, kMethods)
