// The move event info: its class object and members.
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MoveEventInfo.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"
#include "PlatformLib/Component/EventInfo/Cy_EventInfoRows_p.h"

#include <array>
#include <span>

namespace {

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_MoveEventInfo, Cy_WinMsgEventInfo, 1)

template <>
struct Cy_ScriptTable<Cy_MoveEventInfo> {
    static const _MAP_OBJPROP_INFO properties[2];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_MoveEventInfo>::properties[2] = {
    lum::inforows::Row<CyReadMember<&Cy_MoveEventInfo::m_x>>("x", 0, "0", "", 0),
    lum::inforows::Row<CyReadMember<&Cy_MoveEventInfo::m_y>>("y", 0, "0", "", 0),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_MoveEventInfo, Cy_WinMsgEventInfo, Cy_ScriptTable<Cy_MoveEventInfo>::properties,
                         std::span<const _MAP_OBJMETHOD_INFO>())

Cy_MoveEventInfo::~Cy_MoveEventInfo() = default;

const char* Cy_MoveEventInfo::GetTypeName() const { return _TypeName(); }

CY_PUBLISH_CLASS(Platform, 26, "MoveEventInfo", Cy_MoveEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO)
