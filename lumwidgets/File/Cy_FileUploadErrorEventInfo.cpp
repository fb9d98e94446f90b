// Cy_FileUploadErrorEventInfo's class object and its index row.
#include "lumwidgets/File/Cy_FileUploadErrorEventInfo.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

namespace {

using E = Cy_FileUploadErrorEventInfo;

// Publishes the error info's one script property of its own, index, read and written straight
// through the member; the member maps join it to the rows inherited from Cy_ErrorEventInfo.
constexpr _MAP_OBJPROP_INFO kRows[] = {
    CyDescribed(CyPropRow<CyReadMember<&E::index>, CyWriteMember<&E::index>>("index", -1, 0, "index Property", "", 8),
                {.level = 1, .typeCode = 0}),
};

}  // namespace

CY_IMPLEMENT_WIDGET_CLASS(Cy_FileUploadErrorEventInfo, Cy_ErrorEventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_FileUploadErrorEventInfo, Cy_ErrorEventInfo, kRows, {})
