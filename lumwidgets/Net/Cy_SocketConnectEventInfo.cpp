// Cy_SocketConnectEventInfo's class object and its rows, merged with the event info's.
#include "lumwidgets/Net/Cy_SocketConnectEventInfo.h"

#include "Net/Cy_SocketEventInfoRows_p.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_SocketConnectEventInfo, Cy_EventInfo, 1, 0)

template <>
struct Cy_ScriptTable<Cy_SocketConnectEventInfo> {
    static constexpr _MAP_OBJPROP_INFO properties[2] = {
        CySocketNumberRow<&Cy_SocketConnectEventInfo::errnum>("errno"),
        CySocketTextRow<&Cy_SocketConnectEventInfo::errmsg>("errmsg"),
    };
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_SocketConnectEventInfo, Cy_EventInfo, Cy_ScriptTable<Cy_SocketConnectEventInfo>::properties,
                         std::span<const _MAP_OBJMETHOD_INFO>())
