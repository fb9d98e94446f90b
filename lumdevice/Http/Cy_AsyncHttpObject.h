// Cy_AsyncHttpObject: the script class "AsyncHttpObject", which an asynchronous HTTP request object.
#pragma once

#include "lumdevice/Core/Cy_DeviceObject.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"

class Cy_AsyncHttpObject : public Cy_DeviceObject {
    CY_DECLARE_CLASS_OBJECT(Cy_AsyncHttpObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_AsyncHttpObject() = default;
    const char* GetTypeName() const override { return _TypeName(); }
};
