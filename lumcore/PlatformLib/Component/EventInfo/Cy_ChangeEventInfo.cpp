// The value-change event infos: their class objects and read-only members.
#include "lumcore/PlatformLib/Component/EventInfo/Cy_ChangeEventInfo.h"

#include "PlatformLib/Component/EventInfo/Cy_EventInfoRows_p.h"

#include <array>
#include <span>

namespace {

using C = Cy_ChangeEventInfo;
using I = Cy_ItemChangeEventInfo;
using S = Cy_StepChangeEventInfo;
using B = Cy_CheckBoxChangeEventInfo;

constexpr auto kChangeInfoProps = std::to_array<_MAP_OBJPROP_INFO>({
    lum::inforows::Row<&C::get_posttext>("posttext", 1, "", "", 0),
    lum::inforows::Row<&C::get_pretext>("pretext", 1, "", "", 0),
    lum::inforows::Row<&C::get_postvalue>("postvalue", 1, "", "", 0),
    lum::inforows::Row<&C::get_prevalue>("prevalue", 1, "", "", 0),
});

constexpr auto kItemChangeInfoProps = std::to_array<_MAP_OBJPROP_INFO>({
    lum::inforows::Row<&I::get_preindex>("preindex", 0, "0", "", 0),
    lum::inforows::Row<&I::get_postindex>("postindex", 0, "0", "", 0),
});

constexpr auto kStepChangeInfoProps = std::to_array<_MAP_OBJPROP_INFO>({
    lum::inforows::Row<&S::get_preindex>("preindex", 0, "0", "", 0),
    lum::inforows::Row<&S::get_postindex>("postindex", 0, "0", "", 0),
});

// The inherited texts stay readable but are hidden from enumeration.
constexpr auto kCheckBoxChangeInfoProps = std::to_array<_MAP_OBJPROP_INFO>({
    lum::inforows::Row<&B::get_postvalue>("postvalue", 1, "", "", 0),
    lum::inforows::Row<&B::get_prevalue>("prevalue", 1, "", "", 0),
    lum::inforows::Row<&C::get_posttext>("posttext", 1, "", "", 0, 0, lum::inforows::kHidden),
    lum::inforows::Row<&C::get_pretext>("pretext", 1, "", "", 0, 0, lum::inforows::kHidden),
});

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_ChangeEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_ChangeEventInfo, Cy_EventInfo, kChangeInfoProps, std::span<const _MAP_OBJMETHOD_INFO>())
CY_IMPLEMENT_CLASS_OBJECT(Cy_ItemChangeEventInfo, Cy_ChangeEventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_ItemChangeEventInfo, Cy_ChangeEventInfo, kItemChangeInfoProps,
                         std::span<const _MAP_OBJMETHOD_INFO>())
CY_IMPLEMENT_CLASS_OBJECT(Cy_StepChangeEventInfo, Cy_ItemChangeEventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_StepChangeEventInfo, Cy_ItemChangeEventInfo, kStepChangeInfoProps,
                         std::span<const _MAP_OBJMETHOD_INFO>())
CY_IMPLEMENT_CLASS_OBJECT(Cy_CheckBoxChangeEventInfo, Cy_ChangeEventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_CheckBoxChangeEventInfo, Cy_ChangeEventInfo, kCheckBoxChangeInfoProps,
                         std::span<const _MAP_OBJMETHOD_INFO>())

C::~Cy_ChangeEventInfo() = default;
I::~Cy_ItemChangeEventInfo() = default;
S::~Cy_StepChangeEventInfo() = default;
B::~Cy_CheckBoxChangeEventInfo() = default;

const char* C::GetTypeName() const { return _TypeName(); }
const char* I::GetTypeName() const { return _TypeName(); }
const char* S::GetTypeName() const { return _TypeName(); }
const char* B::GetTypeName() const { return _TypeName(); }

int32_t C::get_posttext(Cy_Variant& out) const
{
    out.Set(m_posttext);
    return 0;
}

int32_t C::get_pretext(Cy_Variant& out) const
{
    out.Set(m_pretext);
    return 0;
}

int32_t C::get_postvalue(Cy_Variant& out) const
{
    out.Set(m_postvalue);
    return 0;
}

int32_t C::get_prevalue(Cy_Variant& out) const
{
    out.Set(m_prevalue);
    return 0;
}

int32_t I::get_preindex(Cy_Variant& out) const
{
    out.Set(m_preindex);
    return 0;
}

int32_t I::get_postindex(Cy_Variant& out) const
{
    out.Set(m_postindex);
    return 0;
}

int32_t S::get_preindex(Cy_Variant& out) const
{
    out.Set(m_preindex);
    return 0;
}

int32_t S::get_postindex(Cy_Variant& out) const
{
    out.Set(m_postindex);
    return 0;
}

int32_t B::get_postvalue(Cy_Variant& out) const
{
    out.Set(m_postvalue);
    return 0;
}

int32_t B::get_prevalue(Cy_Variant& out) const
{
    out.Set(m_prevalue);
    return 0;
}

CY_PUBLISH_CLASS(Platform, 22, "ChangeEventInfo", Cy_ChangeEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO)
CY_PUBLISH_CLASS(Platform, 23, "ItemChangeEventInfo", Cy_ItemChangeEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO)
CY_PUBLISH_CLASS(Platform, 47, "StepChangeEventInfo", Cy_StepChangeEventInfo, 0, CY_CLASSGROUP_EVENTINFO)
CY_PUBLISH_CLASS(Platform, 50, "CheckBoxChangeEventInfo", Cy_CheckBoxChangeEventInfo, 0, CY_CLASSGROUP_EVENTINFO)
