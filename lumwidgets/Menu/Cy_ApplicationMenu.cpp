// Cy_ApplicationMenu's class object, its method rows and the property rows
// it completes from the platform library.
#include "lumwidgets/Menu/Cy_ApplicationMenu.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_ApplicationMenu, Cy_Menu, 1, 0)

namespace {

constexpr _MAP_OBJMETHOD_INFO kMethods[] = {
    CyMethodRow<&Cy_Component::method_constructor>(
        "constructor", "constructor(strid[,nLeft,nTop,nRight,nBottm])", 0, 5, 0, 0x80),
    CyMethodRow<&Cy_Component::method_init>("init", "init(strid[,nLeft,nTop,nRight,nBottm])", 0, 5, 0, 0x80),
    CyMethodRow<&Cy_Component::method_destroy>("destroy", "destroy()", 0, 0, 0, 0x80),
    CyMethodRow<&Cy_Component::method_show>("show", "show()", 1, 0, 0, 0x80),
    CyMethodRow<&Cy_Component::method_move>("move", "move(nLeft,nTop[,nRight,nBottm])", 1, 4, 0, 0x80),
    CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 0, 0, 0, 0x80),
};

constexpr _MAP_OBJPROP_INFO kProperties[] = {
    CyImportedPropRow<CyRead<&Cy_Component::get_taborder>, &Cy_Component::set_taborder>("taborder"),
    CyImportedPropRow<CyRead<&Cy_Component::get_tabstop>, &Cy_Component::set_tabstop>("tabstop"),
};

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_ApplicationMenu, Cy_Menu, kProperties, kMethods)
