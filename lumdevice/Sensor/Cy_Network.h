// Cy_Network: the script class "Network", which reports network reachability.
#pragma once

#include "lumdevice/Core/Cy_DeviceObject.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"

class Cy_Network : public Cy_DeviceObject {
    CY_DECLARE_CLASS_OBJECT(Cy_Network)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_Network() = default;
    const char* GetTypeName() const override { return _TypeName(); }
};
