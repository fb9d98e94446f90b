// The copy-data event info: its class object and its two read-only
// properties.
#include "lumcore/PlatformLib/Component/EventInfo/Cy_CopyDataEventInfo.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"
#include "PlatformLib/Component/EventInfo/Cy_EventInfoRows_p.h"

#include <array>
#include <span>

namespace {

using D = Cy_CopyDataEventInfo;

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_CopyDataEventInfo, Cy_WinMsgEventInfo, 1)

template <>
struct Cy_ScriptTable<Cy_CopyDataEventInfo> {
    static const _MAP_OBJPROP_INFO properties[2];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_CopyDataEventInfo>::properties[2] = {
    lum::inforows::Row<CyReadMember<&Cy_CopyDataEventInfo::m_length>>("length", 0, "0", "", 0, 0),
    lum::inforows::Row<&D::get_data>("data", 1, "0", "", 0, 0),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_CopyDataEventInfo, Cy_WinMsgEventInfo, Cy_ScriptTable<Cy_CopyDataEventInfo>::properties,
                         std::span<const _MAP_OBJMETHOD_INFO>())

Cy_CopyDataEventInfo::~Cy_CopyDataEventInfo() = default;

const char* Cy_CopyDataEventInfo::GetTypeName() const { return _TypeName(); }

int32_t Cy_CopyDataEventInfo::get_data(Cy_Variant& out) const
{
    // An info that never received data still answers a text.
    out.Set(m_data.IsEmpty() ? Cy_XString("") : m_data);
    return 0;
}

CY_PUBLISH_CLASS(Platform, 38, "CopyDataEventInfo", Cy_CopyDataEventInfo, 0, CY_CLASSGROUP_EVENTINFO)
