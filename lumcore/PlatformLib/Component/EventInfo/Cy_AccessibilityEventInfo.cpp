// The accessibility event info: its class object and its empty members.
#include "lumcore/PlatformLib/Component/EventInfo/Cy_AccessibilityEventInfo.h"

#include "PlatformLib/Component/EventInfo/Cy_EventInfoRows_p.h"

#include <array>
#include <span>

namespace {

constexpr auto kAccessibilityEventInfoProps = std::to_array<_MAP_OBJPROP_INFO>({
    lum::inforows::Row<&Cy_EventInfo::get_reserved>("label", 1, "0", "", 0),
    lum::inforows::Row<&Cy_EventInfo::get_reserved>("description", 1, "0", "", 0),
    lum::inforows::Row<&Cy_EventInfo::get_reserved>("value", 1, "0", "", 0),
    lum::inforows::Row<&Cy_EventInfo::get_reserved>("status", 1, "0", "", 0),
});

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_AccessibilityEventInfo, Cy_WinMsgEventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_AccessibilityEventInfo, Cy_WinMsgEventInfo, kAccessibilityEventInfoProps,
                         std::span<const _MAP_OBJMETHOD_INFO>())

Cy_AccessibilityEventInfo::~Cy_AccessibilityEventInfo() = default;

const char* Cy_AccessibilityEventInfo::GetTypeName() const { return _TypeName(); }

CY_PUBLISH_CLASS(Platform, 44, "AccessibilityEventInfo", Cy_AccessibilityEventInfo, 0, CY_CLASSGROUP_EVENTINFO)
