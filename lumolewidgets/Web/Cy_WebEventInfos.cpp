// The web browser's event infos: their class objects, their rows ("id"
// and their own texts, then Cy_EventInfo's of other names) and how each
// is filled from the control event's arguments.
#include "lumolewidgets/Web/Cy_WebEventInfos.h"

#include "lumbase/object/Cy_ScriptRows.h"

#include <array>
#include <span>

// Turns the arguments of three control events into objects a script handler can read. Each class
// has a row table that exposes its text fields by name and a Make that creates the info through
// CyNewWrappedInfo, then copies the needed arguments into those fields. Rows and Make meet only in
// the fields, so a new text needs a field, a row and a line in Make.
CY_IMPLEMENT_WIDGET_CLASS(Cy_WebLoadCompEventInfo, Cy_EventInfo, 1, 0)
CY_IMPLEMENT_WIDGET_CLASS(Cy_WebErrorEventInfo, Cy_EventInfo, 1, 0)
CY_IMPLEMENT_WIDGET_CLASS(Cy_WebTitleChangeEventInfo, Cy_EventInfo, 1, 0)

namespace {

constexpr int32_t kTextKind = 1;

using LoadInfo = Cy_WebLoadCompEventInfo;
using ErrorInfo = Cy_WebErrorEventInfo;
using TitleInfo = Cy_WebTitleChangeEventInfo;

// The id row is repeated in each table because a class's own rows win over Cy_EventInfo's rows of
// the same name.
constexpr auto kLoadRows = std::to_array<_MAP_OBJPROP_INFO>({
    CyWrappedInfoIdRow(),
    CyWrappedInfoValueRow<&LoadInfo::m_strUrl>("url", kTextKind, ""),
});

constexpr auto kErrorRows = std::to_array<_MAP_OBJPROP_INFO>({
    CyWrappedInfoIdRow(),
    CyWrappedInfoValueRow<&ErrorInfo::m_strUrl>("url", kTextKind, ""),
    CyWrappedInfoValueRow<&ErrorInfo::m_strFrame>("frame", kTextKind, ""),
});

constexpr auto kTitleRows = std::to_array<_MAP_OBJPROP_INFO>({
    CyWrappedInfoIdRow(),
    CyWrappedInfoValueRow<&TitleInfo::m_strTitle>("title", kTextKind, ""),
});

}  // namespace

// The empty span says that the infos add no methods of their own to Cy_EventInfo's.
CY_IMPLEMENT_MEMBER_MAPS(Cy_WebLoadCompEventInfo, Cy_EventInfo, kLoadRows, std::span<const _MAP_OBJMETHOD_INFO>())
CY_IMPLEMENT_MEMBER_MAPS(Cy_WebErrorEventInfo, Cy_EventInfo, kErrorRows, std::span<const _MAP_OBJMETHOD_INFO>())
CY_IMPLEMENT_MEMBER_MAPS(Cy_WebTitleChangeEventInfo, Cy_EventInfo, kTitleRows, std::span<const _MAP_OBJMETHOD_INFO>())

Cy_EventInfo* Cy_WebLoadCompEventInfo::Make(const Cy_XString& id, const Cy_VariableArray* args)
{
    auto* info = CyNewWrappedInfo<LoadInfo>(id, args);
    // Argument positions count from 0, so 1 is the event's second argument.
    if (info)
        info->m_strUrl = CyWrappedInfoTextAt(args, 1);
    // Null is passed on when the info could not be made, so the caller has to test for it.
    return info;
}

Cy_EventInfo* Cy_WebErrorEventInfo::Make(const Cy_XString& id, const Cy_VariableArray* args)
{
    auto* info = CyNewWrappedInfo<ErrorInfo>(id, args);
    if (info) {
        info->m_strUrl = CyWrappedInfoTextAt(args, 1);
        info->m_strFrame = CyWrappedInfoTextAt(args, 2);
    }
    return info;
}

Cy_EventInfo* Cy_WebTitleChangeEventInfo::Make(const Cy_XString& id, const Cy_VariableArray* args)
{
    auto* info = CyNewWrappedInfo<TitleInfo>(id, args);
    // The title is the event's first argument, hence 0 where the other two infos start at 1.
    if (info)
        info->m_strTitle = CyWrappedInfoTextAt(args, 0);
    return info;
}

