// Cy_SocketCloseEventInfo's class object and its rows, merged with the event info's.
#include "lumwidgets/Net/Cy_SocketCloseEventInfo.h"

#include "Net/Cy_SocketEventInfoRows_p.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_SocketCloseEventInfo, Cy_EventInfo, 1, 0)

template <>
struct Cy_ScriptTable<Cy_SocketCloseEventInfo> {
    static constexpr _MAP_OBJPROP_INFO properties[2] = {
        CySocketNumberRow<&Cy_SocketCloseEventInfo::errnum>("errno"),
        CySocketTextRow<&Cy_SocketCloseEventInfo::errmsg>("errmsg"),
    };
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_SocketCloseEventInfo, Cy_EventInfo, Cy_ScriptTable<Cy_SocketCloseEventInfo>::properties,
                         std::span<const _MAP_OBJMETHOD_INFO>())
