// Cy_UserNotifyEventInfo: the argument of the application's
// "onusernotify", which its script method userNotify(nNotifyID,strMessage)
// fires with the two values it was given. Scripts cannot name this class.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>

class Cy_UserNotifyEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_UserNotifyEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_UserNotifyEventInfo() = default;
    ~Cy_UserNotifyEventInfo() override;

    const char* GetTypeName() const override;

    int32_t GetNotifyId() const { return m_notifyId; }
    void SetNotifyId(int32_t id) { m_notifyId = id; }
    const Cy_XString& GetMessage() const { return m_message; }
    void SetMessage(const Cy_XString& message) { m_message = message; }

private:
    int32_t m_notifyId = 0;
    Cy_XString m_message;
};
