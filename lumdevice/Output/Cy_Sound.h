// Cy_Sound: the script class "Sound", which plays short sounds.
#pragma once

#include "lumdevice/Core/Cy_DeviceObject.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"

class Cy_Sound : public Cy_DeviceObject {
    CY_DECLARE_CLASS_OBJECT(Cy_Sound)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_Sound() = default;
    const char* GetTypeName() const override { return _TypeName(); }
};
