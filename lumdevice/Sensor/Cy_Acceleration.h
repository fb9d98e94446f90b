// Cy_Acceleration: the script class "Acceleration", which reports acceleration readings.
#pragma once

#include "lumdevice/Core/Cy_DeviceObject.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"

class Cy_Acceleration : public Cy_DeviceObject {
    CY_DECLARE_CLASS_OBJECT(Cy_Acceleration)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_Acceleration() = default;
    const char* GetTypeName() const override { return _TypeName(); }
};
