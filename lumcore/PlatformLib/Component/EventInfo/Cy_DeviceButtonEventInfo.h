// Cy_DeviceButtonEventInfo: the argument of "ondevicebuttondown",
// "ondevicebuttonup" and "ondevicebuttonpush"; it carries the code of the
// device button taken from the window message.
#pragma once

#include "lumcore/PlatformLib/Style/Cy_StyleEnumInfo.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"

#include <cstdint>

// The device buttons by name: "HOME" 0, "MENU" 1, "CANCEL" 2, the codes the
// button property holds.
extern const Cy_StyleEnumInfo g_Enum_DeviceButton;

class Cy_DeviceButtonEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_DeviceButtonEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_DeviceButtonEventInfo() = default;
    ~Cy_DeviceButtonEventInfo() override;

    const char* GetTypeName() const override;

    int32_t GetButton() const { return m_button; }
    void SetButton(int32_t button) { m_button = button; }

private:
    int32_t m_button = 0;
};
