// The move event info: its class object and members.
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MoveEventInfo.h"

#include "lumbase/value/Cy_Variant.h"
#include "PlatformLib/Component/EventInfo/Cy_EventInfoRows_p.h"

#include <array>
#include <span>

namespace {

constexpr auto kMoveInfoProps = std::to_array<_MAP_OBJPROP_INFO>({
    lum::inforows::Row<&Cy_MoveEventInfo::get_x>("x", 0, "0", "", 0),
    lum::inforows::Row<&Cy_MoveEventInfo::get_y>("y", 0, "0", "", 0),
});

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_MoveEventInfo, Cy_WinMsgEventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_MoveEventInfo, Cy_WinMsgEventInfo, kMoveInfoProps, std::span<const _MAP_OBJMETHOD_INFO>())

Cy_MoveEventInfo::~Cy_MoveEventInfo() = default;

const char* Cy_MoveEventInfo::GetTypeName() const { return _TypeName(); }

int32_t Cy_MoveEventInfo::get_x(Cy_Variant& out) const
{
    out.Set(m_x);
    return 0;
}

int32_t Cy_MoveEventInfo::get_y(Cy_Variant& out) const
{
    out.Set(m_y);
    return 0;
}

CY_PUBLISH_CLASS(Platform, 26, "MoveEventInfo", Cy_MoveEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO)
