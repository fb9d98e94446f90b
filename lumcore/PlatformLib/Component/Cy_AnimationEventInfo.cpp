// The animation event infos: their script names and read-only members.
#include "lumcore/PlatformLib/Component/Cy_AnimationEventInfo.h"

#include "lumbase/value/Cy_Variant.h"

#include <array>

namespace {

constexpr auto kEventInfoProps = std::to_array<_MAP_OBJPROP_INFO>({
    CyPropRow<&Cy_AnimationEventInfo::get_targetcomp>("targetcomp", 101, CY_PROPFLAG_READONLY, "targetcomp"),
});

constexpr auto kRepeatInfoProps = std::to_array<_MAP_OBJPROP_INFO>({
    CyPropRow<&Cy_AnimationRepeatEventInfo::get_repeatcount>("repeatcount", 101, CY_PROPFLAG_READONLY,
                                                             "repeatcount"),
});

}  // namespace

CY_IMPLEMENT_TYPE(Cy_AnimationEventInfo, Cy_EventInfo, "lumetra.AnimationEventInfo")
CY_IMPLEMENT_MEMBER_MAPS(Cy_AnimationEventInfo, Cy_EventInfo, kEventInfoProps, std::span<const _MAP_OBJMETHOD_INFO>())
CY_IMPLEMENT_TYPE(Cy_AnimationRepeatEventInfo, Cy_AnimationEventInfo, "lumetra.AnimationRepeatEventInfo")
CY_IMPLEMENT_MEMBER_MAPS(Cy_AnimationRepeatEventInfo, Cy_AnimationEventInfo, kRepeatInfoProps,
                         std::span<const _MAP_OBJMETHOD_INFO>())

const char* Cy_AnimationEventInfo::GetTypeName() const { return _TypeName(); }
const char* Cy_AnimationRepeatEventInfo::GetTypeName() const { return _TypeName(); }

int32_t Cy_AnimationEventInfo::get_targetcomp(Cy_Variant& out) const
{
    if (m_target)
        out.SetObjectValue(m_target.Get(), 0);
    else
        out.SetNULL();
    return 0;
}

int32_t Cy_AnimationRepeatEventInfo::get_repeatcount(Cy_Variant& out) const
{
    out.Set(m_repeatCount);
    return 0;
}
