// Cy_SocketCloseEventInfo: the script class "SocketCloseEventInfo", the
// info of a socket's "onclose" event: the socket error number (errno, 0 for
// none) and its text.
#pragma once

#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/text/Cy_XString.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_SocketCloseEventInfo : public Cy_EventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_SocketCloseEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_SocketCloseEventInfo() = default;

    // The script's "errno" (the C library claims the name).
    int32_t errnum = 0;
    Cy_XString errmsg;
};
