// Cy_ContactSet: the script class "ContactSet", which the contact store.
#pragma once

#include "lumdevice/Core/Cy_DeviceObject.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"

class Cy_ContactSet : public Cy_DeviceObject {
    CY_DECLARE_CLASS_OBJECT(Cy_ContactSet)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_ContactSet() = default;
    const char* GetTypeName() const override { return _TypeName(); }
};
