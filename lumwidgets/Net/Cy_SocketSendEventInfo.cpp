// Cy_SocketSendEventInfo's class object and its rows, merged with the event info's.
#include "lumwidgets/Net/Cy_SocketSendEventInfo.h"

#include "Net/Cy_SocketEventInfoRows_p.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_SocketSendEventInfo, Cy_EventInfo, 1, 0)

template <>
struct Cy_ScriptTable<Cy_SocketSendEventInfo> {
    static constexpr _MAP_OBJPROP_INFO properties[4] = {
        CySocketNumberRow<&Cy_SocketSendEventInfo::errnum>("errno"),
        CySocketTextRow<&Cy_SocketSendEventInfo::errmsg>("errmsg"),
        CySocketNumberRow<&Cy_SocketSendEventInfo::bytessent>("bytessent"),
        CySocketNumberRow<&Cy_SocketSendEventInfo::bytesremain>("bytesremain"),
    };
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_SocketSendEventInfo, Cy_EventInfo, Cy_ScriptTable<Cy_SocketSendEventInfo>::properties,
                         std::span<const _MAP_OBJMETHOD_INFO>())
