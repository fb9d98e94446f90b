// Cy_TimerEventInfo: the argument of "ontimer" of forms, divs and tabs. The
// component library fills in the id of the timer that fired; until then the
// id reads -1.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"

#include <cstdint>

class Cy_TimerEventInfo : public Cy_WinMsgEventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_TimerEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_TimerEventInfo() = default;
    explicit Cy_TimerEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record) : Cy_WinMsgEventInfo(record) {}
    ~Cy_TimerEventInfo() override;

    const char* GetTypeName() const override;

    int32_t GetTimerId() const { return m_timerId; }
    void SetTimerId(int32_t id) { m_timerId = id; }

private:
    int32_t m_timerId = -1;
};
