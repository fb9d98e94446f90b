// The load event info: its class object and its read-only url.
#include "lumcore/PlatformLib/Component/EventInfo/Cy_LoadEventInfo.h"

#include "lumbase/value/Cy_Variant.h"
#include "PlatformLib/Component/EventInfo/Cy_EventInfoRows_p.h"

#include <array>
#include <span>

namespace {

constexpr auto kLoadInfoProps = std::to_array<_MAP_OBJPROP_INFO>({
    lum::inforows::Row<&Cy_LoadEventInfo::get_url>("url", 1, "", "url Property", -1),
});

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_LoadEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_LoadEventInfo, Cy_EventInfo, kLoadInfoProps, std::span<const _MAP_OBJMETHOD_INFO>())

Cy_LoadEventInfo::~Cy_LoadEventInfo() = default;

const char* Cy_LoadEventInfo::GetTypeName() const { return _TypeName(); }

int32_t Cy_LoadEventInfo::get_url(Cy_Variant& out) const
{
    out.Set(m_url);
    return 0;
}

CY_PUBLISH_CLASS(Platform, 34, "LoadEventInfo", Cy_LoadEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO)
