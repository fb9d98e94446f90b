// Cy_Vibration: the script class "Vibrator", which vibrates the device in patterns.
#pragma once

#include "lumdevice/Core/Cy_DeviceObject.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"

class Cy_Vibration : public Cy_DeviceObject {
    CY_DECLARE_CLASS_OBJECT(Cy_Vibration)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_Vibration() = default;
    const char* GetTypeName() const override { return _TypeName(); }
};
