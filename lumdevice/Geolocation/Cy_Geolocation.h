// Cy_Geolocation: the script class "Geolocation", which reports the position.
#pragma once

#include "lumdevice/Core/Cy_DeviceObject.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"

class Cy_Geolocation : public Cy_DeviceObject {
    CY_DECLARE_CLASS_OBJECT(Cy_Geolocation)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_Geolocation() = default;
    const char* GetTypeName() const override { return _TypeName(); }
};
