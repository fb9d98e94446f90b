// Cy_FileUploadMouseEventInfo's class object and its index row.
#include "lumwidgets/File/Cy_FileUploadMouseEventInfo.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

namespace {

using M = Cy_FileUploadMouseEventInfo;

constexpr _MAP_OBJPROP_INFO kRows[] = {
    CyDescribed(CyPropRow<CyReadMember<&M::index>, CyWriteMember<&M::index>>("index", -1, 0, "index Property", "", 8),
                {.level = 1, .typeCode = 0}),
};

}  // namespace

CY_IMPLEMENT_WIDGET_CLASS(Cy_FileUploadMouseEventInfo, Cy_MouseEventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_FileUploadMouseEventInfo, Cy_MouseEventInfo, kRows, {})
