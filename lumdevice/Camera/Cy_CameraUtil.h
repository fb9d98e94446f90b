// Cy_CameraUtil: the script class "Camera", which takes pictures.
#pragma once

#include "lumdevice/Core/Cy_DeviceObject.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"

class Cy_CameraUtil : public Cy_DeviceObject {
    CY_DECLARE_CLASS_OBJECT(Cy_CameraUtil)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_CameraUtil() = default;
    const char* GetTypeName() const override { return _TypeName(); }
};
