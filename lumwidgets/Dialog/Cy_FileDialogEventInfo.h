// Cy_FileDialogEventInfo: the argument of a file dialog's onclose event:
// why it closed, the path, and the virtual file, the array of virtual
// files or the folder path it gave.
#pragma once

#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_FileDialogEventInfo : public Cy_EventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_FileDialogEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    int32_t get_virtualfiles(Cy_Variant& out) const;

    int32_t reason = 0;
    Cy_XString path;
    Cy_Variant virtualFiles;
};
