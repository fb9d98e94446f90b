// Cy_SocketReceiveEventInfo's class object and its rows, merged with the event info's.
#include "lumwidgets/Net/Cy_SocketReceiveEventInfo.h"

#include "Net/Cy_SocketEventInfoRows_p.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_SocketReceiveEventInfo, Cy_EventInfo, 1, 0)

template <>
struct Cy_ScriptTable<Cy_SocketReceiveEventInfo> {
    static constexpr _MAP_OBJPROP_INFO properties[3] = {
        CySocketNumberRow<&Cy_SocketReceiveEventInfo::errnum>("errno"),
        CySocketTextRow<&Cy_SocketReceiveEventInfo::errmsg>("errmsg"),
        CySocketNumberRow<&Cy_SocketReceiveEventInfo::bytesread>("bytesread"),
    };
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_SocketReceiveEventInfo, Cy_EventInfo, Cy_ScriptTable<Cy_SocketReceiveEventInfo>::properties,
                         std::span<const _MAP_OBJMETHOD_INFO>())
