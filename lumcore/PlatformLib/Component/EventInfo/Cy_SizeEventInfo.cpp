// The size event info: its class object and members.
#include "lumcore/PlatformLib/Component/EventInfo/Cy_SizeEventInfo.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"
#include "PlatformLib/Component/EventInfo/Cy_EventInfoRows_p.h"

#include <array>
#include <iterator>
#include <span>

namespace {

using Z = Cy_SizeEventInfo;

constexpr const char* kOrientationNames[] = {"resize", "portrait", "landscape"};

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_SizeEventInfo, Cy_WinMsgEventInfo, 1)

template <>
struct Cy_ScriptTable<Cy_SizeEventInfo> {
    static const _MAP_OBJPROP_INFO properties[4];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_SizeEventInfo>::properties[4] = {
    lum::inforows::Row<CyReadMember<&Cy_SizeEventInfo::m_cx>>("cx", 0, "0", "", 0),
    lum::inforows::Row<CyReadMember<&Cy_SizeEventInfo::m_cy>>("cy", 0, "0", "", 0),
    lum::inforows::Row<&Z::get_orientation>("orientation", 1, "resize", "", 0),
    lum::inforows::Row<&Z::get_reverse>("reverse", 2, "false", "", 0, 0),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_SizeEventInfo, Cy_WinMsgEventInfo, Cy_ScriptTable<Cy_SizeEventInfo>::properties,
                         std::span<const _MAP_OBJMETHOD_INFO>())

Cy_SizeEventInfo::~Cy_SizeEventInfo() = default;

const char* Cy_SizeEventInfo::GetTypeName() const { return _TypeName(); }

int32_t Cy_SizeEventInfo::get_orientation(Cy_Variant& out) const
{
    if (m_orientation >= 0 && m_orientation < int32_t(std::size(kOrientationNames)))
        out.Set(Cy_XString(kOrientationNames[m_orientation]));
    return 0;
}

int32_t Cy_SizeEventInfo::get_reverse(Cy_Variant& out) const
{
    out.SetBoolean(m_reverse != 0 ? 1 : 0);
    return 0;
}

CY_PUBLISH_CLASS(Platform, 25, "SizeEventInfo", Cy_SizeEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO)
