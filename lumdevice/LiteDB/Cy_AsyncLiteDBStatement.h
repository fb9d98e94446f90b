// Cy_AsyncLiteDBStatement: the script class "LiteDBStatement", which a statement run on a local database.
#pragma once

#include "lumdevice/Core/Cy_DeviceObject.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"

class Cy_AsyncLiteDBStatement : public Cy_DeviceObject {
    CY_DECLARE_CLASS_OBJECT(Cy_AsyncLiteDBStatement)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_AsyncLiteDBStatement() = default;
    const char* GetTypeName() const override { return _TypeName(); }
};
