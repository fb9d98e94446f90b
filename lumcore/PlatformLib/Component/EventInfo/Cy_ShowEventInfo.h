// Cy_ShowEventInfo: the info of a visibility message. No event table
// declares it; the component library's form makes one while it handles its
// visibility, gives it the message and fires an event of its own with it.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"

#include <cstdint>

class Cy_ShowEventInfo : public Cy_WinMsgEventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_ShowEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_ShowEventInfo() = default;
    explicit Cy_ShowEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record) : Cy_WinMsgEventInfo(record) {}
    ~Cy_ShowEventInfo() override;

    const char* GetTypeName() const override;

    // Whether the message shows (its show word, the lParam of the
    // visibility message, is non-zero); no value without a message.
    int32_t get_show(Cy_Variant& out) const;
};
