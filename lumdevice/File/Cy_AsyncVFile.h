// Cy_AsyncVFile: the script class "AsyncVFile", which reads and writes files on worker threads.
#pragma once

#include "lumdevice/Core/Cy_DeviceObject.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"

class Cy_AsyncVFile : public Cy_DeviceObject {
    CY_DECLARE_CLASS_OBJECT(Cy_AsyncVFile)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_AsyncVFile() = default;
    const char* GetTypeName() const override { return _TypeName(); }
};
