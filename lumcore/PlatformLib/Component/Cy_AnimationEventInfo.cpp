// The animation event infos: their class objects, the animated component
// scripts see and their read-only members.
#include "lumcore/PlatformLib/Component/Cy_AnimationEventInfo.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"
#include "PlatformLib/Component/EventInfo/Cy_EventInfoRows_p.h"

#include <array>
#include <span>

namespace {

}  // namespace

// Registers the two animation event infos with the script system and gives them their read-only
// properties. The constructor passes its target through TargetCompOf and stores the outcome, which
// get_targetcomp later hands to scripts. The repeat info builds on the first class and adds its
// pass count.
CY_IMPLEMENT_CLASS_OBJECT(Cy_AnimationEventInfo, Cy_EventInfo, 1)

template <>
struct Cy_ScriptTable<Cy_AnimationEventInfo> {
    static const _MAP_OBJPROP_INFO properties[1];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_AnimationEventInfo>::properties[1] = {
    lum::inforows::Row<&Cy_AnimationEventInfo::get_targetcomp>("targetcomp", 100, "0", "", 0, 0),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_AnimationEventInfo, Cy_EventInfo, Cy_ScriptTable<Cy_AnimationEventInfo>::properties,
                         std::span<const _MAP_OBJMETHOD_INFO>())
CY_IMPLEMENT_CLASS_OBJECT(Cy_AnimationRepeatEventInfo, Cy_AnimationEventInfo, 1)

template <>
struct Cy_ScriptTable<Cy_AnimationRepeatEventInfo> {
    static const _MAP_OBJPROP_INFO properties[1];
};

// The count is read straight from the field, with no getter returning a status as targetcomp has.
constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_AnimationRepeatEventInfo>::properties[1] = {
    lum::inforows::Row<CyReadMember<&Cy_AnimationRepeatEventInfo::m_repeatCount>>("repeatcount", 0, "0", "", 0, 0),
};

// Naming Cy_AnimationEventInfo as the parent is why this table lists only the added property.
CY_IMPLEMENT_MEMBER_MAPS(Cy_AnimationRepeatEventInfo, Cy_AnimationEventInfo,
                         Cy_ScriptTable<Cy_AnimationRepeatEventInfo>::properties,
                         std::span<const _MAP_OBJMETHOD_INFO>())

Cy_AnimationEventInfo::~Cy_AnimationEventInfo() = default;
Cy_AnimationRepeatEventInfo::~Cy_AnimationRepeatEventInfo() = default;

const char* Cy_AnimationEventInfo::GetTypeName() const { return _TypeName(); }
const char* Cy_AnimationRepeatEventInfo::GetTypeName() const { return _TypeName(); }

Cy_Object* Cy_AnimationEventInfo::TargetCompOf(Cy_Object* target)
{
    if (!target)
        return nullptr;
    if (target->IsInstanceOf("Component"))
        return target;
    // The creator itself is not what scripts should see, so its parent object stands in, without a
    // further check that it is a component.
    if (target->IsInstanceOf("UserInstanceCreator"))
        return target->GetParentObject();
    return nullptr;
}

// An info without a target gives null and still returns 0. SetTargetComp stores its argument
// without going through TargetCompOf, so such an object comes out here unchanged.
int32_t Cy_AnimationEventInfo::get_targetcomp(Cy_Variant& out) const
{
    if (m_target)
        out.SetObject(m_target.Get(), 0);
    else
        out.SetNULL();
    return 0;
}

CY_PUBLISH_CLASS(Platform, 42, "AnimationEventInfo", Cy_AnimationEventInfo, 0, CY_CLASSGROUP_EVENTINFO)
CY_PUBLISH_CLASS(Platform, 43, "AnimationRepeatEventInfo", Cy_AnimationRepeatEventInfo, 0, CY_CLASSGROUP_EVENTINFO)
