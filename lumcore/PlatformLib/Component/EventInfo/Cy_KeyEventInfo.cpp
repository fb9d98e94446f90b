// The key event info: its class object, members and what each property
// reads from the key record.
#include "lumcore/PlatformLib/Component/EventInfo/Cy_KeyEventInfo.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "PlatformLib/Component/EventInfo/Cy_EventInfoRows_p.h"
#include "PlatformLib/Component/EventInfo/Cy_MessageRecord_p.h"

#include <array>

namespace {

using K = Cy_KeyEventInfo;

constexpr auto kKeyInfoProps = std::to_array<_MAP_OBJPROP_INFO>({
    lum::inforows::Row<&K::get_keycode>("keycode", 6, "0", "", 0),
    lum::inforows::Row<&K::get_ctrlKey>("ctrlKey", 2, "0", "", 0),
    lum::inforows::Row<&K::get_shiftKey>("shiftKey", 2, "0", "", 0),
    lum::inforows::Row<&K::get_altKey>("altKey", 2, "0", "", 0),
    lum::inforows::Row<&K::get_fromobject>("fromobject", 100, "0", "", 0),
    lum::inforows::Row<&K::get_fromreferenceobject>("fromreferenceobject", 100, "0", "", 0),
});

constexpr auto kKeyInfoMethods = std::to_array<_MAP_OBJMETHOD_INFO>({
    lum::inforows::StopPropagationRow(),
    lum::inforows::PreventDefaultRow(),
});

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_KeyEventInfo, Cy_WinMsgEventInfo, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_KeyEventInfo, Cy_WinMsgEventInfo, kKeyInfoProps, kKeyInfoMethods)

Cy_KeyEventInfo::~Cy_KeyEventInfo() = default;

const char* Cy_KeyEventInfo::GetTypeName() const { return _TypeName(); }

const CY_WINMSG_KEY_ARG* Cy_KeyEventInfo::KeyRecord() const
{
    return lum::inforecord::As<CY_WINMSG_KEY_ARG>(GetMessageArgument());
}

void Cy_KeyEventInfo::KeepMessageRecord()
{
    const CY_WINMSG_KEY_ARG* record = m_kept ? nullptr : KeyRecord();
    if (!record)
        return;
    Kept kept;
    kept.virtualKey = record->virtualKey;
    kept.keys = record->keys;
    (void)get_fromobject(kept.fromObject);
    (void)get_fromreferenceobject(kept.fromReferenceObject);
    m_kept = std::move(kept);
    SetMessageArgument(nullptr);
}

int32_t Cy_KeyEventInfo::get_keycode(Cy_Variant& out) const
{
    if (m_kept)
        out.Set(m_kept->virtualKey);
    else if (const CY_WINMSG_KEY_ARG* record = KeyRecord())
        out.Set(record->virtualKey);
    return 0;
}

int32_t Cy_KeyEventInfo::Modifier(int32_t bit, Cy_Variant& out) const
{
    const CY_WINMSG_KEY_ARG* record = KeyRecord();
    if (!m_kept && !record)
        return -1;
    const int32_t keys = m_kept ? m_kept->keys : record->keys;
    out.SetBoolean((keys & bit) != 0 ? 1 : 0);
    return 0;
}

int32_t Cy_KeyEventInfo::get_ctrlKey(Cy_Variant& out) const { return Modifier(CY_KEY_CTRL, out); }
int32_t Cy_KeyEventInfo::get_shiftKey(Cy_Variant& out) const { return Modifier(CY_KEY_SHIFT, out); }
int32_t Cy_KeyEventInfo::get_altKey(Cy_Variant& out) const { return Modifier(CY_KEY_ALT, out); }

int32_t Cy_KeyEventInfo::get_fromobject(Cy_Variant& out) const
{
    if (m_kept) {
        out.Set(m_kept->fromObject);
        return 0;
    }
    const CY_WINDOW_MESSAGE_ARGUMENT* record = GetMessageArgument();
    if (record)
        if (Cy_Object* outer = lum::inforecord::OuterAttachedObject(record->target))
            out.SetObject(outer, 0);
    return 0;
}

int32_t Cy_KeyEventInfo::get_fromreferenceobject(Cy_Variant& out) const
{
    if (m_kept) {
        out.Set(m_kept->fromReferenceObject);
        return 0;
    }
    const CY_WINDOW_MESSAGE_ARGUMENT* record = GetMessageArgument();
    if (record && record->target)
        if (Cy_Object* attached = record->target->GetAttachedObject())
            out.SetObject(attached, 0);
    return 0;
}

CY_PUBLISH_CLASS(Platform, 16, "KeyEventInfo", Cy_KeyEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO)
