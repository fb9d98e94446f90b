// The load event info: its class object and its read-only url.
#include "lumcore/PlatformLib/Component/EventInfo/Cy_LoadEventInfo.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"
#include "PlatformLib/Component/EventInfo/Cy_EventInfoRows_p.h"

#include <array>
#include <span>

namespace {

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_LoadEventInfo, Cy_EventInfo, 1)

template <>
struct Cy_ScriptTable<Cy_LoadEventInfo> {
    static const _MAP_OBJPROP_INFO properties[1];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_LoadEventInfo>::properties[1] = {
    lum::inforows::Row<CyReadMember<&Cy_LoadEventInfo::m_url>>("url", 1, "", "url Property", -1),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_LoadEventInfo, Cy_EventInfo, Cy_ScriptTable<Cy_LoadEventInfo>::properties,
                         std::span<const _MAP_OBJMETHOD_INFO>())

Cy_LoadEventInfo::~Cy_LoadEventInfo() = default;

const char* Cy_LoadEventInfo::GetTypeName() const { return _TypeName(); }

CY_PUBLISH_CLASS(Platform, 34, "LoadEventInfo", Cy_LoadEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO)
