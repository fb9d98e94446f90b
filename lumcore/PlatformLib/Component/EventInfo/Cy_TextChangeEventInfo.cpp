// The text-change event infos: their class objects and the texts they read
// and write in the component's text record.
#include "lumcore/PlatformLib/Component/EventInfo/Cy_TextChangeEventInfo.h"

#include "lumbase/value/Cy_Variant.h"
#include "PlatformLib/Component/EventInfo/Cy_CharText_p.h"
#include "PlatformLib/Component/EventInfo/Cy_EventInfoRows_p.h"

#include <array>
#include <span>

namespace {

using T = Cy_TextChangeEventInfo;

constexpr auto kTextChangeInfoProps = std::to_array<_MAP_OBJPROP_INFO>({
    lum::inforows::Row<&T::get_chartext, &T::set_chartext>("chartext", 1, "", "", 0),
    lum::inforows::Row<&T::get_postimetext, &T::set_postimetext>("postimetext", 1, "", "", 0),
    lum::inforows::Row<&T::get_preimetext>("preimetext", 1, "", "", 0),
    lum::inforows::Row<&T::get_pretext>("pretext", 1, "", "", 0),
    lum::inforows::Row<&T::get_posttext>("posttext", 1, "", "", 0),
});

constexpr auto kTextChangedInfoProps = std::to_array<_MAP_OBJPROP_INFO>({
    lum::inforows::Row<&Cy_TextChangedEventInfo::get_posttext>("posttext", 1, "", "", 0),
    lum::inforows::Row<&Cy_TextChangedEventInfo::get_pretext>("pretext", 1, "", "", 0),
});

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_TextChangeEventInfo, Cy_CharMsgEventInfo, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_TextChangeEventInfo, Cy_CharMsgEventInfo, kTextChangeInfoProps,
                         std::span<const _MAP_OBJMETHOD_INFO>())
CY_IMPLEMENT_CLASS_OBJECT(Cy_TextChangedEventInfo, Cy_CharMsgEventInfo, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_TextChangedEventInfo, Cy_CharMsgEventInfo, kTextChangedInfoProps,
                         std::span<const _MAP_OBJMETHOD_INFO>())

Cy_TextChangeEventInfo::~Cy_TextChangeEventInfo() = default;
Cy_TextChangedEventInfo::~Cy_TextChangedEventInfo() = default;

const char* Cy_TextChangeEventInfo::GetTypeName() const { return _TypeName(); }
const char* Cy_TextChangedEventInfo::GetTypeName() const { return _TypeName(); }

int32_t T::get_chartext(Cy_Variant& out) const
{
    return lum::chartext::Read(GetTextRecord(), &Cy_CharObject::chartext, out);
}

int32_t T::set_chartext(const Cy_Variant& value)
{
    return lum::chartext::Write(GetTextRecord(), &Cy_CharObject::chartext, value);
}

int32_t T::get_postimetext(Cy_Variant& out) const
{
    return lum::chartext::Read(GetTextRecord(), &Cy_CharObject::postimetext, out);
}

int32_t T::set_postimetext(const Cy_Variant& value)
{
    return lum::chartext::Write(GetTextRecord(), &Cy_CharObject::postimetext, value);
}

int32_t T::get_preimetext(Cy_Variant& out) const
{
    return lum::chartext::Read(GetTextRecord(), &Cy_CharObject::preimetext, out);
}

int32_t T::get_pretext(Cy_Variant& out) const
{
    return lum::chartext::Read(GetTextRecord(), &Cy_CharObject::pretext, out);
}

int32_t T::get_posttext(Cy_Variant& out) const
{
    return lum::chartext::Read(GetTextRecord(), &Cy_CharObject::posttext, out);
}

int32_t Cy_TextChangedEventInfo::get_posttext(Cy_Variant& out) const
{
    return lum::chartext::Read(GetTextRecord(), &Cy_CharObject::posttext, out);
}

int32_t Cy_TextChangedEventInfo::get_pretext(Cy_Variant& out) const
{
    return lum::chartext::Read(GetTextRecord(), &Cy_CharObject::pretext, out);
}

CY_PUBLISH_CLASS(Platform, 20, "TextChangeEventInfo", Cy_TextChangeEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO)
CY_PUBLISH_CLASS(Platform, 21, "TextChangedEventInfo", Cy_TextChangedEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO)
