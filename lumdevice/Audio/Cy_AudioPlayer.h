// Cy_AudioPlayer: the script class "AudioPlayer", which plays an audio source.
#pragma once

#include "lumdevice/Core/Cy_DeviceObject.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"

class Cy_AudioPlayer : public Cy_DeviceObject {
    CY_DECLARE_CLASS_OBJECT(Cy_AudioPlayer)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_AudioPlayer() = default;
    const char* GetTypeName() const override { return _TypeName(); }
};
