// The Flash player's event infos: their class objects, their rows ("id"
// and their own values, then Cy_EventInfo's of other names) and how each
// is filled from the control event's arguments.
#include "lumolewidgets/Flash/Cy_FlashEventInfos.h"

#include "lumbase/object/Cy_ScriptRows.h"

#include <array>
#include <span>

CY_IMPLEMENT_WIDGET_CLASS(Cy_FlashProgressEventInfo, Cy_EventInfo, 1, 0)
CY_IMPLEMENT_WIDGET_CLASS(Cy_FlashReadyStateChangeEventInfo, Cy_EventInfo, 1, 0)
CY_IMPLEMENT_WIDGET_CLASS(Cy_FlashFSCommandEventInfo, Cy_EventInfo, 1, 0)

namespace {

// Value kinds of the rows.
enum : int32_t {
    kNumberKind = 0,
    kTextKind = 1,
};

constexpr auto kProgressRows = std::to_array<_MAP_OBJPROP_INFO>({
    CyWrappedInfoIdRow(),
    CyWrappedInfoValueRow<&Cy_FlashProgressEventInfo::m_nPercentDone>("percentdone", kNumberKind, "0"),
});

constexpr auto kReadyStateRows = std::to_array<_MAP_OBJPROP_INFO>({
    CyWrappedInfoIdRow(),
    CyWrappedInfoValueRow<&Cy_FlashReadyStateChangeEventInfo::m_nNewState>("newstate", kTextKind, ""),
});

constexpr auto kFSCommandRows = std::to_array<_MAP_OBJPROP_INFO>({
    CyWrappedInfoIdRow(),
    CyWrappedInfoValueRow<&Cy_FlashFSCommandEventInfo::m_strCommand>("command", kTextKind, ""),
    CyWrappedInfoValueRow<&Cy_FlashFSCommandEventInfo::m_strArgs>("args", kTextKind, ""),
});

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_FlashProgressEventInfo, Cy_EventInfo, kProgressRows,
                         std::span<const _MAP_OBJMETHOD_INFO>())
CY_IMPLEMENT_MEMBER_MAPS(Cy_FlashReadyStateChangeEventInfo, Cy_EventInfo, kReadyStateRows,
                         std::span<const _MAP_OBJMETHOD_INFO>())
CY_IMPLEMENT_MEMBER_MAPS(Cy_FlashFSCommandEventInfo, Cy_EventInfo, kFSCommandRows,
                         std::span<const _MAP_OBJMETHOD_INFO>())

// --- progress -------------------------------------------------------------------------

Cy_EventInfo* Cy_FlashProgressEventInfo::Make(const Cy_XString& id, const Cy_VariableArray* args)
{
    auto* info = CyNewWrappedInfo<Cy_FlashProgressEventInfo>(id, args);
    if (info)
        info->m_nPercentDone = CyWrappedInfoNumberAt(args, 0);
    return info;
}

// --- ready state -------------------------------------------------------------------------

Cy_EventInfo* Cy_FlashReadyStateChangeEventInfo::Make(const Cy_XString& id, const Cy_VariableArray* args)
{
    auto* info = CyNewWrappedInfo<Cy_FlashReadyStateChangeEventInfo>(id, args);
    if (info)
        info->m_nNewState = CyWrappedInfoNumberAt(args, 0);
    return info;
}

// --- FSCommand -------------------------------------------------------------------------------

Cy_EventInfo* Cy_FlashFSCommandEventInfo::Make(const Cy_XString& id, const Cy_VariableArray* args)
{
    auto* info = CyNewWrappedInfo<Cy_FlashFSCommandEventInfo>(id, args);
    if (info) {
        info->m_strCommand = CyWrappedInfoTextAt(args, 0);
        info->m_strArgs = CyWrappedInfoTextAt(args, 1);
    }
    return info;
}

