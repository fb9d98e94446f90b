// Cy_FileDownload's class object, its method rows and the property rows it
// completes from the platform library. Method rows without a handler are the
// file download's own methods, which come with its behaviour; until then a
// call answers 0x85000002.
#include "lumwidgets/File/Cy_FileDownload.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_FileDownload, Cy_Static, 0, 1)

namespace {

constexpr _MAP_OBJMETHOD_INFO kMethods[] = {
    CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 1, 0, 1, 0x0),
    CyOwnMethodRow("download", "download([strUrl])", 1, 1, 2, 0x0),
};

constexpr _MAP_OBJPROP_INFO kProperties[] = {
    CyImportedPropRow<CyRead<&Cy_Component::get_taborder>, &Cy_Component::set_taborder>("taborder"),
    CyImportedPropRow<CyRead<&Cy_Component::get_tabstop>, &Cy_Component::set_tabstop>("tabstop"),
};

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_FileDownload, Cy_Static, kProperties, kMethods)
