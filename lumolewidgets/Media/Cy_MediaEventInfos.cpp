// The media player's event infos: their class objects, their rows ("id"
// and their own value, then Cy_EventInfo's of other names) and how each
// is filled from the control event's arguments.
#include "lumolewidgets/Media/Cy_MediaEventInfos.h"

#include "lumbase/object/Cy_ScriptRows.h"

#include <array>
#include <span>

CY_IMPLEMENT_WIDGET_CLASS(Cy_MediaPlayStateChangedEventInfo, Cy_EventInfo, 1, 0)
CY_IMPLEMENT_WIDGET_CLASS(Cy_MediaCurrentTimeChangedEventInfo, Cy_EventInfo, 1, 0)
CY_IMPLEMENT_WIDGET_CLASS(Cy_MediaErrorEventInfo, Cy_EventInfo, 1, 0)

namespace {

// Value kinds of the rows.
enum : int32_t {
    kNumberKind = 0,
    kTextKind = 1,
};

// The "id" row of these infos has no default text.
constexpr _MAP_OBJPROP_INFO IdRow()
{
    return CyWrappedInfoRow<&Cy_AxWrappedEventInfo::get_id, &Cy_AxWrappedEventInfo::set_id>("id", kTextKind, "");
}

constexpr auto kPlayStateRows = std::to_array<_MAP_OBJPROP_INFO>({
    IdRow(),
    CyWrappedInfoRow<&Cy_MediaPlayStateChangedEventInfo::get_newstate,
                     &Cy_MediaPlayStateChangedEventInfo::set_newstate>("newstate", kNumberKind, ""),
});

constexpr auto kCurrentTimeRows = std::to_array<_MAP_OBJPROP_INFO>({
    IdRow(),
    CyWrappedInfoRow<&Cy_MediaCurrentTimeChangedEventInfo::get_currenttime,
                     &Cy_MediaCurrentTimeChangedEventInfo::set_currenttime>("currenttime", kNumberKind, ""),
});

constexpr auto kErrorRows = std::to_array<_MAP_OBJPROP_INFO>({
    IdRow(),
    CyWrappedInfoRow<&Cy_MediaErrorEventInfo::get_error, &Cy_MediaErrorEventInfo::set_error>("error", kTextKind, ""),
});

// The control event's argument at index; a missing one reads as null.
Cy_Variant ArgumentAt(const Cy_VariableArray* args, int index)
{
    const Cy_Variable* variable = args ? args->GetAt(index) : nullptr;
    return variable ? variable->value.Deref() : Cy_Variant();
}

template <class Info>
Info* NewInfo(const Cy_XString& id, const Cy_VariableArray* args)
{
    Info* info = new Info(id, args);
    if (info && Info::GetClassObject())
        info->SetClassObjectBase(Info::GetClassObject());
    return info;
}

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_MediaPlayStateChangedEventInfo, Cy_EventInfo, kPlayStateRows,
                         std::span<const _MAP_OBJMETHOD_INFO>())
CY_IMPLEMENT_MEMBER_MAPS(Cy_MediaCurrentTimeChangedEventInfo, Cy_EventInfo, kCurrentTimeRows,
                         std::span<const _MAP_OBJMETHOD_INFO>())
CY_IMPLEMENT_MEMBER_MAPS(Cy_MediaErrorEventInfo, Cy_EventInfo, kErrorRows, std::span<const _MAP_OBJMETHOD_INFO>())

// --- play state -------------------------------------------------------------------------

Cy_EventInfo* Cy_MediaPlayStateChangedEventInfo::Make(const Cy_XString& id, const Cy_VariableArray* args)
{
    auto* info = NewInfo<Cy_MediaPlayStateChangedEventInfo>(id, args);
    if (info)
        info->m_nNewState = ArgumentAt(args, 0).ToInt32();
    return info;
}

int32_t Cy_MediaPlayStateChangedEventInfo::get_newstate(Cy_Variant& out) const
{
    out.Set(m_nNewState);
    return 0;
}

int32_t Cy_MediaPlayStateChangedEventInfo::set_newstate(const Cy_Variant& value)
{
    m_nNewState = value.Deref().ToInt32();
    return 0;
}

// --- position -------------------------------------------------------------------------------

Cy_EventInfo* Cy_MediaCurrentTimeChangedEventInfo::Make(const Cy_XString& id, const Cy_VariableArray* args)
{
    auto* info = NewInfo<Cy_MediaCurrentTimeChangedEventInfo>(id, args);
    if (info)
        info->m_nCurrentTime = ArgumentAt(args, 1).ToInt32();
    return info;
}

int32_t Cy_MediaCurrentTimeChangedEventInfo::get_currenttime(Cy_Variant& out) const
{
    out.Set(m_nCurrentTime);
    return 0;
}

int32_t Cy_MediaCurrentTimeChangedEventInfo::set_currenttime(const Cy_Variant& value)
{
    m_nCurrentTime = value.Deref().ToInt32();
    return 0;
}

// --- errors ------------------------------------------------------------------------------------

Cy_EventInfo* Cy_MediaErrorEventInfo::Make(const Cy_XString& id, const Cy_VariableArray* args)
{
    // The player's Error event brings no argument: the empty text.
    const bool given = args && args->GetAt(0);
    return MakeWithText(id, args, given ? ArgumentAt(args, 0).ToString() : Cy_XString());
}

Cy_EventInfo* Cy_MediaErrorEventInfo::MakeWithText(const Cy_XString& id, const Cy_VariableArray* args,
                                                   const Cy_XString& text)
{
    auto* info = NewInfo<Cy_MediaErrorEventInfo>(id, args);
    if (info)
        info->m_strError = text;
    return info;
}

int32_t Cy_MediaErrorEventInfo::get_error(Cy_Variant& out) const
{
    out.Set(m_strError);
    return 0;
}

int32_t Cy_MediaErrorEventInfo::set_error(const Cy_Variant& value)
{
    m_strError = value.Deref().ToString();
    return 0;
}
