// Cy_AsyncLiteDBConnection: the script class "LiteDBConnection", which a connection to a local database.
#pragma once

#include "lumdevice/Core/Cy_DeviceObject.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"

class Cy_AsyncLiteDBConnection : public Cy_DeviceObject {
    CY_DECLARE_CLASS_OBJECT(Cy_AsyncLiteDBConnection)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_AsyncLiteDBConnection() = default;
    const char* GetTypeName() const override { return _TypeName(); }
};
