// Cy_ImagePicker: the script class "ImagePicker", which picks an image from the device.
#pragma once

#include "lumdevice/Core/Cy_DeviceObject.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"

class Cy_ImagePicker : public Cy_DeviceObject {
    CY_DECLARE_CLASS_OBJECT(Cy_ImagePicker)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_ImagePicker() = default;
    const char* GetTypeName() const override { return _TypeName(); }
};
