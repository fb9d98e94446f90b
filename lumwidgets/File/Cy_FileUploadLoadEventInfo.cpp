// Cy_FileUploadLoadEventInfo's class object and rows.
#include "lumwidgets/File/Cy_FileUploadLoadEventInfo.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

namespace {

using L = Cy_FileUploadLoadEventInfo;

template <auto Getter>
constexpr _MAP_OBJPROP_INFO InfoRow(const char* name, const char* help, int32_t typeCode)
{
    return CyDescribed(CyPropRow<Getter>(name, -1, 0, help, "", 8), {.level = 1, .typeCode = typeCode});
}

constexpr _MAP_OBJPROP_INFO kRows[] = {
    InfoRow<CyReadMember<&L::datasets>>("datasets", "datasets Property", 0x64),
    InfoRow<&L::get_nothing>("errorcode", "errorcode Property", 0),
    InfoRow<&L::get_nothing>("errormsg", "errormsg Property", 1),
    InfoRow<CyReadMember<&L::url>>("url", "url Property", 1),
};

}  // namespace

CY_IMPLEMENT_WIDGET_CLASS(Cy_FileUploadLoadEventInfo, Cy_HttpObjLoadEventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_FileUploadLoadEventInfo, Cy_HttpObjLoadEventInfo, kRows, {})
