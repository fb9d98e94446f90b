// Cy_SocketErrorEventInfo's class object and its rows, merged with the event info's.
#include "lumwidgets/Net/Cy_SocketErrorEventInfo.h"

#include "Net/Cy_SocketEventInfoRows_p.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_SocketErrorEventInfo, Cy_EventInfo, 1, 0)

template <>
struct Cy_ScriptTable<Cy_SocketErrorEventInfo> {
    static constexpr _MAP_OBJPROP_INFO properties[2] = {
        CySocketNumberRow<&Cy_SocketErrorEventInfo::errnum>("errno"),
        CySocketTextRow<&Cy_SocketErrorEventInfo::errmsg>("errmsg"),
    };
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_SocketErrorEventInfo, Cy_EventInfo, Cy_ScriptTable<Cy_SocketErrorEventInfo>::properties,
                         std::span<const _MAP_OBJMETHOD_INFO>())
