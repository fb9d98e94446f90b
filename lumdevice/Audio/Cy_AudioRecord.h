// Cy_AudioRecord: the script class "AudioRecorder", which records audio.
#pragma once

#include "lumdevice/Core/Cy_DeviceObject.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"

class Cy_AudioRecord : public Cy_DeviceObject {
    CY_DECLARE_CLASS_OBJECT(Cy_AudioRecord)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_AudioRecord() = default;
    const char* GetTypeName() const override { return _TypeName(); }
};
