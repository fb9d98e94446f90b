// Cy_ExternalAPI: the script class "ExternalAPI", which calls external applications.
#pragma once

#include "lumdevice/Core/Cy_DeviceObject.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"

class Cy_ExternalAPI : public Cy_DeviceObject {
    CY_DECLARE_CLASS_OBJECT(Cy_ExternalAPI)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_ExternalAPI() = default;
    const char* GetTypeName() const override { return _TypeName(); }
};
