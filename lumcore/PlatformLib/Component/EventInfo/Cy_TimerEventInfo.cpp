// The timer event info: its class object and its read-only timer id.
#include "lumcore/PlatformLib/Component/EventInfo/Cy_TimerEventInfo.h"

#include "lumbase/value/Cy_Variant.h"
#include "PlatformLib/Component/EventInfo/Cy_EventInfoRows_p.h"

#include <array>
#include <span>

namespace {

constexpr auto kTimerInfoProps = std::to_array<_MAP_OBJPROP_INFO>({
    lum::inforows::Row<&Cy_TimerEventInfo::get_timerid>("timerid", 0, "", "timerid Property", -1),
});

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_TimerEventInfo, Cy_WinMsgEventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_TimerEventInfo, Cy_WinMsgEventInfo, kTimerInfoProps, std::span<const _MAP_OBJMETHOD_INFO>())

Cy_TimerEventInfo::~Cy_TimerEventInfo() = default;

const char* Cy_TimerEventInfo::GetTypeName() const { return _TypeName(); }

int32_t Cy_TimerEventInfo::get_timerid(Cy_Variant& out) const
{
    out.Set(m_timerId);
    return 0;
}

CY_PUBLISH_CLASS(Platform, 28, "TimerEventInfo", Cy_TimerEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO)
