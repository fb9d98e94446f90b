// The activate event info: its class object and its read-only state.
#include "lumcore/PlatformLib/Component/EventInfo/Cy_ActivateEventInfo.h"

#include "lumbase/value/Cy_Variant.h"
#include "PlatformLib/Component/EventInfo/Cy_EventInfoRows_p.h"

#include <array>
#include <span>

namespace {

constexpr auto kActivateInfoProps = std::to_array<_MAP_OBJPROP_INFO>({
    lum::inforows::Row<&Cy_ActivateEventInfo::get_state>("state", 0, "1", "nstate Property", -1),
});

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_ActivateEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_ActivateEventInfo, Cy_EventInfo, kActivateInfoProps,
                         std::span<const _MAP_OBJMETHOD_INFO>())

Cy_ActivateEventInfo::~Cy_ActivateEventInfo() = default;

const char* Cy_ActivateEventInfo::GetTypeName() const { return _TypeName(); }

int32_t Cy_ActivateEventInfo::get_state(Cy_Variant& out) const
{
    out.SetBoolean(m_state != 0 ? 1 : 0);
    return 0;
}

CY_PUBLISH_CLASS(Platform, 30, "ActivateEventInfo", Cy_ActivateEventInfo, 0, CY_CLASSGROUP_EVENTINFO)
