// Cy_AccessibilityEventInfo: an info scripts can make through its class
// object; no event of the engine carries it, and its label, description,
// value and status are listed for scripts but never have a value.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"

class Cy_AccessibilityEventInfo : public Cy_WinMsgEventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_AccessibilityEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_AccessibilityEventInfo() = default;
    explicit Cy_AccessibilityEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record) : Cy_WinMsgEventInfo(record) {}
    ~Cy_AccessibilityEventInfo() override;

    const char* GetTypeName() const override;
};
