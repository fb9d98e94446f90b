// The timer event info: its class object and its read-only timer id.
#include "lumcore/PlatformLib/Component/EventInfo/Cy_TimerEventInfo.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"
#include "PlatformLib/Component/EventInfo/Cy_EventInfoRows_p.h"

#include <array>
#include <span>

namespace {

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_TimerEventInfo, Cy_WinMsgEventInfo, 1)

template <>
struct Cy_ScriptTable<Cy_TimerEventInfo> {
    static const _MAP_OBJPROP_INFO properties[1];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_TimerEventInfo>::properties[1] = {
    lum::inforows::Row<CyReadMember<&Cy_TimerEventInfo::m_timerId>>("timerid", 0, "", "timerid Property", -1),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_TimerEventInfo, Cy_WinMsgEventInfo, Cy_ScriptTable<Cy_TimerEventInfo>::properties,
                         std::span<const _MAP_OBJMETHOD_INFO>())

Cy_TimerEventInfo::~Cy_TimerEventInfo() = default;

const char* Cy_TimerEventInfo::GetTypeName() const { return _TypeName(); }

CY_PUBLISH_CLASS(Platform, 28, "TimerEventInfo", Cy_TimerEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO)
