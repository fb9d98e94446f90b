// The system-command event info: its class object, the command's script
// name and stopPropagation.
#include "lumcore/PlatformLib/Component/EventInfo/Cy_SysCommandEventInfo.h"

#include "lumbase/value/Cy_Variant.h"
#include "PlatformLib/Component/EventInfo/Cy_EventInfoRows_p.h"
#include "platform/window/WinMessages.h"

#include <array>

namespace {

constexpr auto kSysCommandInfoProps = std::to_array<_MAP_OBJPROP_INFO>({
    lum::inforows::Row<&Cy_SysCommandEventInfo::get_systemcommand>("systemcommand", 1, "1",
                                                                   "systemcommand Property", -1, 0),
});

constexpr auto kSysCommandInfoMethods = std::to_array<_MAP_OBJMETHOD_INFO>({
    lum::inforows::StopPropagationRow(),
});

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_SysCommandEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_SysCommandEventInfo, Cy_EventInfo, kSysCommandInfoProps, kSysCommandInfoMethods)

Cy_SysCommandEventInfo::~Cy_SysCommandEventInfo() = default;

const char* Cy_SysCommandEventInfo::GetTypeName() const { return _TypeName(); }

int32_t Cy_SysCommandEventInfo::get_systemcommand(Cy_Variant& out) const
{
    const char* name = nullptr;
    switch (static_cast<uint32_t>(m_command)) {
    case SC_MAXIMIZE:
        name = "maximize";
        break;
    case SC_MINIMIZE:
        name = "minimize";
        break;
    case SC_RESTORE:
        name = "restore";
        break;
    default:
        break;
    }
    if (name)
        out.Set(Cy_XString(name));
    return 0;
}

CY_PUBLISH_CLASS(Platform, 32, "SysCommandEventInfo", Cy_SysCommandEventInfo, 0, CY_CLASSGROUP_EVENTINFO)
