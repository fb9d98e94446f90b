// Cy_FileDialog's class object, its method rows and the property rows it
// completes from the platform library. Method rows without a handler are the
// file dialog's own methods, which come with its behaviour; until then a
// call answers 0x85000002.
#include "lumwidgets/Dialog/Cy_FileDialog.h"

#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_FileDialog, Cy_Object, 0, 0)

namespace {

constexpr _MAP_OBJMETHOD_INFO kMethods[] = {
    CyOwnMethodRow("open", "open(strTitle, strMode[, strFilePath[, strFileName]])", 1001, 3, 1, 0x0),
};

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_FileDialog, Cy_Object, {}, kMethods)
