// The device-button event info: its class object and its read-only button.
#include "lumcore/PlatformLib/Component/EventInfo/Cy_DeviceButtonEventInfo.h"

#include "lumbase/value/Cy_Variant.h"
#include "PlatformLib/Component/EventInfo/Cy_EventInfoRows_p.h"

#include <array>
#include <span>

namespace {

constexpr auto kDeviceButtonInfoProps = std::to_array<_MAP_OBJPROP_INFO>({
    lum::inforows::Row<&Cy_DeviceButtonEventInfo::get_button>("button", 0, "", "devicebutton Property", -1, 0),
});

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_DeviceButtonEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_DeviceButtonEventInfo, Cy_EventInfo, kDeviceButtonInfoProps,
                         std::span<const _MAP_OBJMETHOD_INFO>())

Cy_DeviceButtonEventInfo::~Cy_DeviceButtonEventInfo() = default;

const char* Cy_DeviceButtonEventInfo::GetTypeName() const { return _TypeName(); }

int32_t Cy_DeviceButtonEventInfo::get_button(Cy_Variant& out) const
{
    out.Set(m_button);
    return 0;
}

CY_PUBLISH_CLASS(Platform, 51, "DeviceButtonEventInfo", Cy_DeviceButtonEventInfo, 0, CY_CLASSGROUP_EVENTINFO)
