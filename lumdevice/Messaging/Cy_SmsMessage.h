// Cy_SmsMessage: the script class "SmsMessage", which one text message of a message list.
#pragma once

#include "lumdevice/Core/Cy_DeviceObject.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"

class Cy_SmsMessage : public Cy_DeviceObject {
    CY_DECLARE_CLASS_OBJECT(Cy_SmsMessage)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_SmsMessage() = default;
    const char* GetTypeName() const override { return _TypeName(); }
};
