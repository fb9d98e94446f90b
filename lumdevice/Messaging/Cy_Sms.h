// Cy_Sms: the script class "Sms", which sends, receives and lists text messages.
#pragma once

#include "lumdevice/Core/Cy_DeviceObject.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"

class Cy_Sms : public Cy_DeviceObject {
    CY_DECLARE_CLASS_OBJECT(Cy_Sms)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_Sms() = default;
    const char* GetTypeName() const override { return _TypeName(); }
};
