// Cy_HttpObjLoadEventInfo's class object, its two read-only members and
// the copy an asynchronous delivery makes of the object's record.
#include "lumwidgets/Net/Cy_HttpObjLoadEventInfo.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

#include <array>
#include <span>

CY_IMPLEMENT_WIDGET_CLASS(Cy_HttpObjLoadEventInfo, Cy_EventInfo, 1, 0)

namespace {

using L = Cy_HttpObjLoadEventInfo;

const auto kLoadInfoProps = std::to_array<_MAP_OBJPROP_INFO>({
    CyDescribed(CyPropRow<CyReadMember<&L::errorCode>>("errorcode", 0, 0, "", "0", 8), {.level = 0, .typeCode = 0}),
    CyDescribed(CyPropRow<CyReadMember<&L::errorMessage>>("errormsg", 0, 0, "", "", 8), {.level = 0, .typeCode = 1}),
});

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_HttpObjLoadEventInfo, Cy_EventInfo, kLoadInfoProps,
                         std::span<const _MAP_OBJMETHOD_INFO>())

void Cy_HttpObjLoadEventInfo::CopyResult(const Cy_HttpObjLoadEventInfo& other)
{
    errorCode = other.errorCode;
    errorMessage = other.errorMessage;
    datasets = other.datasets;
    url = other.url;
}
