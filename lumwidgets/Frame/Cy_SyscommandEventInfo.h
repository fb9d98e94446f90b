// Cy_SyscommandEventInfo: the script class "SyscommandEventInfo", the
// event information of a window system command: the message it came with
// and the command, readable from script as "command" (90 until a command
// is set).
#pragma once

#include "lumbase/object/Cy_EventInfo.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_SyscommandEventInfo : public Cy_WinMsgEventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_SyscommandEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    static constexpr int32_t kInitialCommand = 90;

    int32_t get_command(Cy_Variant& out) const;

    Cy_ObjectPtr reserved;
    int32_t command = kInitialCommand;
};
