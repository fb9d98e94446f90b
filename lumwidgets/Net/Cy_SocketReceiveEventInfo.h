// Cy_SocketReceiveEventInfo: the script class "SocketReceiveEventInfo", the
// info of a socket's "ondataarrived" event: the socket error number (errno,
// 0 for none) and its text, with the number of bytes waiting.
#pragma once

#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/text/Cy_XString.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_SocketReceiveEventInfo : public Cy_EventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_SocketReceiveEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_SocketReceiveEventInfo() = default;

    // The script's "errno" (the C library claims the name).
    int32_t errnum = 0;
    Cy_XString errmsg;
    // The bytes waiting in the socket.
    int32_t bytesread = 0;
};
