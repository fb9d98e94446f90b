// The user-notify event info: its class object and its two read-only
// properties.
#include "lumcore/PlatformLib/Component/EventInfo/Cy_UserNotifyEventInfo.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"
#include "PlatformLib/Component/EventInfo/Cy_EventInfoRows_p.h"

#include <array>
#include <span>

namespace {

using U = Cy_UserNotifyEventInfo;

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_UserNotifyEventInfo, Cy_EventInfo, 1)

template <>
struct Cy_ScriptTable<Cy_UserNotifyEventInfo> {
    static const _MAP_OBJPROP_INFO properties[2];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_UserNotifyEventInfo>::properties[2] = {
    lum::inforows::Row<CyReadMember<&Cy_UserNotifyEventInfo::m_notifyId>>("notifyid", 0, "", "notifyid Property", -1,
                                                                          0),
    lum::inforows::Row<CyReadMember<&Cy_UserNotifyEventInfo::m_message>>("message", 1, "", "message Property", -1, 0),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_UserNotifyEventInfo, Cy_EventInfo, Cy_ScriptTable<Cy_UserNotifyEventInfo>::properties,
                         std::span<const _MAP_OBJMETHOD_INFO>())

Cy_UserNotifyEventInfo::~Cy_UserNotifyEventInfo() = default;

const char* Cy_UserNotifyEventInfo::GetTypeName() const { return _TypeName(); }
