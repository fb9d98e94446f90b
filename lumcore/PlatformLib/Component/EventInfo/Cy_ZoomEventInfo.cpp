// The zoom event info: its class object and its empty member.
#include "lumcore/PlatformLib/Component/EventInfo/Cy_ZoomEventInfo.h"

#include "PlatformLib/Component/EventInfo/Cy_EventInfoRows_p.h"

#include <array>
#include <span>

namespace {

// Gives scripts the single property zoom, read through the getter get_reserved inherited from the
// event info base, and publishes the class under its script name; the method list is empty and
// nothing else is added to the base.
constexpr auto kZoomEventInfoProps = std::to_array<_MAP_OBJPROP_INFO>({
    lum::inforows::Row<&Cy_EventInfo::get_reserved>("zoom", 0, "0", "", 0),
});

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_ZoomEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_ZoomEventInfo, Cy_EventInfo, kZoomEventInfoProps, std::span<const _MAP_OBJMETHOD_INFO>())

Cy_ZoomEventInfo::~Cy_ZoomEventInfo() = default;

const char* Cy_ZoomEventInfo::GetTypeName() const { return _TypeName(); }

CY_PUBLISH_CLASS(Platform, 78, "ZoomEventInfo", Cy_ZoomEventInfo, 0, CY_CLASSGROUP_EVENTINFO)
