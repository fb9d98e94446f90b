// Cy_Contact: the script class "Contact", which one contact record.
#pragma once

#include "lumdevice/Core/Cy_DeviceObject.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"

class Cy_Contact : public Cy_DeviceObject {
    CY_DECLARE_CLASS_OBJECT(Cy_Contact)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_Contact() = default;
    const char* GetTypeName() const override { return _TypeName(); }
};
