// The close event info: its class object, its two source properties that
// answer for the owner, and stopPropagation.
#include "lumcore/PlatformLib/Component/EventInfo/Cy_CloseEventInfo.h"

#include "lumbase/value/Cy_Variant.h"
#include "PlatformLib/Component/EventInfo/Cy_EventInfoRows_p.h"

#include <array>

namespace {

using C = Cy_CloseEventInfo;

constexpr auto kCloseInfoProps = std::to_array<_MAP_OBJPROP_INFO>({
    lum::inforows::Row<&C::get_fromobject>("fromobject", 100, "0", "", 0),
    lum::inforows::Row<&C::get_fromreferenceobject>("fromreferenceobject", 100, "0", "", 0),
});

constexpr auto kCloseInfoMethods = std::to_array<_MAP_OBJMETHOD_INFO>({
    lum::inforows::StopPropagationRow(),
});

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_CloseEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_CloseEventInfo, Cy_EventInfo, kCloseInfoProps, kCloseInfoMethods)

Cy_CloseEventInfo::~Cy_CloseEventInfo() = default;

const char* Cy_CloseEventInfo::GetTypeName() const { return _TypeName(); }

int32_t Cy_CloseEventInfo::get_fromobject(Cy_Variant& out) const
{
    if (!m_owner)
        return Cy_EventInfo::get_fromobject(out);
    if (Cy_Object* delegate = m_owner->GetDelegateObject())
        out.SetObject(delegate, 0);
    return 0;
}

int32_t Cy_CloseEventInfo::get_fromreferenceobject(Cy_Variant& out) const
{
    if (!m_owner)
        return Cy_EventInfo::get_fromreferenceobject(out);
    out.SetObject(m_owner.Get(), 0);
    return 0;
}

CY_PUBLISH_CLASS(Platform, 33, "CloseEventInfo", Cy_CloseEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO)
