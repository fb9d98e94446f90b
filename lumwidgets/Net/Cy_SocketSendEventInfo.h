// Cy_SocketSendEventInfo: the script class "SocketSendEventInfo", the info
// of a socket's "onsend" event: the socket error number (errno, 0 for none)
// and its text, with the bytes of the chunk sent and of those still
// pending.
#pragma once

#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/text/Cy_XString.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_SocketSendEventInfo : public Cy_EventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_SocketSendEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_SocketSendEventInfo() = default;

    // The script's "errno" (the C library claims the name).
    int32_t errnum = 0;
    Cy_XString errmsg;
    // The bytes of the chunk sent, and those still waiting to go.
    int32_t bytessent = 0;
    int32_t bytesremain = 0;
};
