// The user-notify event info: its class object and its two read-only
// properties.
#include "lumcore/PlatformLib/Component/EventInfo/Cy_UserNotifyEventInfo.h"

#include "lumbase/value/Cy_Variant.h"
#include "PlatformLib/Component/EventInfo/Cy_EventInfoRows_p.h"

#include <array>
#include <span>

namespace {

using U = Cy_UserNotifyEventInfo;

constexpr auto kUserNotifyInfoProps = std::to_array<_MAP_OBJPROP_INFO>({
    lum::inforows::Row<&U::get_notifyid>("notifyid", 0, "", "notifyid Property", -1, 0),
    lum::inforows::Row<&U::get_message>("message", 1, "", "message Property", -1, 0),
});

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_UserNotifyEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_UserNotifyEventInfo, Cy_EventInfo, kUserNotifyInfoProps,
                         std::span<const _MAP_OBJMETHOD_INFO>())

Cy_UserNotifyEventInfo::~Cy_UserNotifyEventInfo() = default;

const char* Cy_UserNotifyEventInfo::GetTypeName() const { return _TypeName(); }

int32_t Cy_UserNotifyEventInfo::get_notifyid(Cy_Variant& out) const
{
    out.Set(m_notifyId);
    return 0;
}

int32_t Cy_UserNotifyEventInfo::get_message(Cy_Variant& out) const
{
    out.Set(m_message);
    return 0;
}
