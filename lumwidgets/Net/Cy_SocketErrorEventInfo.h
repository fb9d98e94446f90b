// Cy_SocketErrorEventInfo: the script class "SocketErrorEventInfo", the
// info of a socket's "onerror" event: the socket error number (errno, 0 for
// none) and its text.
#pragma once

#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/text/Cy_XString.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_SocketErrorEventInfo : public Cy_EventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_SocketErrorEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_SocketErrorEventInfo() = default;

    // The script's "errno" (the C library claims the name).
    int32_t errnum = 0;
    Cy_XString errmsg;
};
