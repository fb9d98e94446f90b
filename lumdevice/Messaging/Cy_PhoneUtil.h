// Cy_PhoneUtil: the script class "PhoneUtil", which places phone calls.
#pragma once

#include "lumdevice/Core/Cy_DeviceObject.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"

class Cy_PhoneUtil : public Cy_DeviceObject {
    CY_DECLARE_CLASS_OBJECT(Cy_PhoneUtil)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_PhoneUtil() = default;
    const char* GetTypeName() const override { return _TypeName(); }
};
