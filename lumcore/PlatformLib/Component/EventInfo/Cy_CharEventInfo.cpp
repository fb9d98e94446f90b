// The character event infos: their class objects and the texts they read
// and write in the component's text record.
#include "lumcore/PlatformLib/Component/EventInfo/Cy_CharEventInfo.h"

#include "lumbase/value/Cy_Variant.h"
#include "PlatformLib/Component/EventInfo/Cy_CharText_p.h"
#include "PlatformLib/Component/EventInfo/Cy_EventInfoRows_p.h"

#include <array>
#include <span>

namespace {

constexpr auto kCharInfoProps = std::to_array<_MAP_OBJPROP_INFO>({
    lum::inforows::Row<&Cy_CharEventInfo::get_chartext, &Cy_CharEventInfo::set_chartext>("chartext", 1, "", "", 0),
    lum::inforows::Row<&Cy_CharEventInfo::get_pretext>("pretext", 1, "", "", 0),
    lum::inforows::Row<&Cy_CharEventInfo::get_posttext>("posttext", 1, "", "", 0),
});

constexpr auto kCanCharInfoProps = std::to_array<_MAP_OBJPROP_INFO>({
    lum::inforows::Row<&Cy_CanCharEventInfo::get_chartext>("chartext", 1, "", "", 0, 0),
    lum::inforows::Row<&Cy_CanCharEventInfo::get_pretext>("pretext", 1, "", "", 0, 0),
    lum::inforows::Row<&Cy_CanCharEventInfo::get_posttext>("posttext", 1, "", "", 0, 0),
});

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_CharEventInfo, Cy_CharMsgEventInfo, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_CharEventInfo, Cy_CharMsgEventInfo, kCharInfoProps, std::span<const _MAP_OBJMETHOD_INFO>())
CY_IMPLEMENT_CLASS_OBJECT(Cy_CanCharEventInfo, Cy_CharMsgEventInfo, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_CanCharEventInfo, Cy_CharMsgEventInfo, kCanCharInfoProps,
                         std::span<const _MAP_OBJMETHOD_INFO>())

namespace lum::chartext {

int32_t Read(const Cy_CharObject* record, Field text, Cy_Variant& out)
{
    if (!record)
        return -1;
    out.Set(record->*text);
    return 0;
}

int32_t Write(Cy_CharObject* record, Field text, const Cy_Variant& value)
{
    if (!record)
        return -1;
    const Cy_XString written = value.ToString();
    if (!(written == record->*text))
        record->*text = written;
    return 0;
}

}  // namespace lum::chartext

Cy_CharEventInfo::~Cy_CharEventInfo() = default;
Cy_CanCharEventInfo::~Cy_CanCharEventInfo() = default;

const char* Cy_CharEventInfo::GetTypeName() const { return _TypeName(); }
const char* Cy_CanCharEventInfo::GetTypeName() const { return _TypeName(); }

int32_t Cy_CharEventInfo::get_chartext(Cy_Variant& out) const
{
    return lum::chartext::Read(GetTextRecord(), &Cy_CharObject::chartext, out);
}

int32_t Cy_CharEventInfo::set_chartext(const Cy_Variant& value)
{
    return lum::chartext::Write(GetTextRecord(), &Cy_CharObject::chartext, value);
}

int32_t Cy_CharEventInfo::get_pretext(Cy_Variant& out) const
{
    return lum::chartext::Read(GetTextRecord(), &Cy_CharObject::pretext, out);
}

int32_t Cy_CharEventInfo::get_posttext(Cy_Variant& out) const
{
    return lum::chartext::Read(GetTextRecord(), &Cy_CharObject::posttext, out);
}

int32_t Cy_CanCharEventInfo::get_chartext(Cy_Variant& out) const
{
    return lum::chartext::Read(GetTextRecord(), &Cy_CharObject::chartext, out);
}

int32_t Cy_CanCharEventInfo::get_pretext(Cy_Variant& out) const
{
    return lum::chartext::Read(GetTextRecord(), &Cy_CharObject::pretext, out);
}

int32_t Cy_CanCharEventInfo::get_posttext(Cy_Variant& out) const
{
    return lum::chartext::Read(GetTextRecord(), &Cy_CharObject::posttext, out);
}

CY_PUBLISH_CLASS(Platform, 18, "CharEventInfo", Cy_CharEventInfo, 0, CY_CLASSGROUP_EVENTINFO)
CY_PUBLISH_CLASS(Platform, 19, "CanCharEventInfo", Cy_CanCharEventInfo, 0, CY_CLASSGROUP_EVENTINFO)
