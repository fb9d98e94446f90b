// Cy_AsyncTyrse: the script class "Tyrse", which the script shell of the push client.
#pragma once

#include "lumdevice/Core/Cy_DeviceObject.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"

class Cy_AsyncTyrse : public Cy_DeviceObject {
    CY_DECLARE_CLASS_OBJECT(Cy_AsyncTyrse)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_AsyncTyrse() = default;
    const char* GetTypeName() const override { return _TypeName(); }
};
