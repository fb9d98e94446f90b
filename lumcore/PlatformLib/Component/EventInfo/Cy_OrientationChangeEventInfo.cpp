// The orientation-change event info: its class object and its empty
// orientation property.
#include "lumcore/PlatformLib/Component/EventInfo/Cy_OrientationChangeEventInfo.h"

#include "PlatformLib/Component/EventInfo/Cy_EventInfoRows_p.h"

#include <array>
#include <span>

namespace {

constexpr auto kOrientationInfoProps = std::to_array<_MAP_OBJPROP_INFO>({
    lum::inforows::Row<&Cy_OrientationChangeEventInfo::get_orientation>("orientation", 0, "1",
                                                                        "orientation Property", -1),
});

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_OrientationChangeEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_OrientationChangeEventInfo, Cy_EventInfo, kOrientationInfoProps,
                         std::span<const _MAP_OBJMETHOD_INFO>())

Cy_OrientationChangeEventInfo::~Cy_OrientationChangeEventInfo() = default;

const char* Cy_OrientationChangeEventInfo::GetTypeName() const { return _TypeName(); }

int32_t Cy_OrientationChangeEventInfo::get_orientation(Cy_Variant&) const
{
    return 0;
}

CY_PUBLISH_CLASS(Platform, 31, "OrientationChangeEventInfo", Cy_OrientationChangeEventInfo, 0x11,
                 CY_CLASSGROUP_EVENTINFO)
