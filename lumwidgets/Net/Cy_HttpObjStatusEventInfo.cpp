// Cy_HttpObjStatusEventInfo's class object and its read-only status.
#include "lumwidgets/Net/Cy_HttpObjStatusEventInfo.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

#include <array>
#include <span>

CY_IMPLEMENT_WIDGET_CLASS(Cy_HttpObjStatusEventInfo, Cy_EventInfo, 1, 0)

namespace {

const auto kStatusInfoProps = std::to_array<_MAP_OBJPROP_INFO>({
    CyDescribed(CyPropRow<CyReadMember<&Cy_HttpObjStatusEventInfo::status>>("status", 0, 0, "", "0", 8),
                {.level = 0, .typeCode = 0}),
});

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_HttpObjStatusEventInfo, Cy_EventInfo, kStatusInfoProps,
                         std::span<const _MAP_OBJMETHOD_INFO>())
