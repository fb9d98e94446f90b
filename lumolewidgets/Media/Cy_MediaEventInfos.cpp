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
    CyWrappedInfoValueRow<&Cy_MediaPlayStateChangedEventInfo::m_nNewState>("newstate", kNumberKind, ""),
});

constexpr auto kCurrentTimeRows = std::to_array<_MAP_OBJPROP_INFO>({
    IdRow(),
    CyWrappedInfoValueRow<&Cy_MediaCurrentTimeChangedEventInfo::m_nCurrentTime>("currenttime", kNumberKind, ""),
});

constexpr auto kErrorRows = std::to_array<_MAP_OBJPROP_INFO>({
    IdRow(),
    CyWrappedInfoValueRow<&Cy_MediaErrorEventInfo::m_strError>("error", kTextKind, ""),
});

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_MediaPlayStateChangedEventInfo, Cy_EventInfo, kPlayStateRows,
                         std::span<const _MAP_OBJMETHOD_INFO>())
CY_IMPLEMENT_MEMBER_MAPS(Cy_MediaCurrentTimeChangedEventInfo, Cy_EventInfo, kCurrentTimeRows,
                         std::span<const _MAP_OBJMETHOD_INFO>())
CY_IMPLEMENT_MEMBER_MAPS(Cy_MediaErrorEventInfo, Cy_EventInfo, kErrorRows, std::span<const _MAP_OBJMETHOD_INFO>())

// --- play state -------------------------------------------------------------------------

Cy_EventInfo* Cy_MediaPlayStateChangedEventInfo::Make(const Cy_XString& id, const Cy_VariableArray* args)
{
    auto* info = CyNewWrappedInfo<Cy_MediaPlayStateChangedEventInfo>(id, args);
    if (info)
        info->m_nNewState = CyWrappedInfoNumberAt(args, 0);
    return info;
}

// --- position -------------------------------------------------------------------------------

Cy_EventInfo* Cy_MediaCurrentTimeChangedEventInfo::Make(const Cy_XString& id, const Cy_VariableArray* args)
{
    auto* info = CyNewWrappedInfo<Cy_MediaCurrentTimeChangedEventInfo>(id, args);
    if (info)
        info->m_nCurrentTime = CyWrappedInfoNumberAt(args, 1);
    return info;
}

// --- errors ------------------------------------------------------------------------------------

Cy_EventInfo* Cy_MediaErrorEventInfo::Make(const Cy_XString& id, const Cy_VariableArray* args)
{
    // The player's Error event brings no argument: the empty text.
    return MakeWithText(id, args, CyWrappedInfoTextAt(args, 0));
}

Cy_EventInfo* Cy_MediaErrorEventInfo::MakeWithText(const Cy_XString& id, const Cy_VariableArray* args,
                                                   const Cy_XString& text)
{
    auto* info = CyNewWrappedInfo<Cy_MediaErrorEventInfo>(id, args);
    if (info)
        info->m_strError = text;
    return info;
}

