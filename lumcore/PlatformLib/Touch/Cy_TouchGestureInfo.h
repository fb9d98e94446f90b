// Cy_TouchGestureInfo and Cy_TouchGestureInfos: the measurements of a
// matched multi-touch gesture, handed to scripts as the second argument of
// the gesture message. Nine read-only integers per matched step; scripts
// get them only from that message, so neither class is in the class table.
#pragma once

#include "lumpaint/PlatformLib/GraphicValue/Cy_GraphicValueObject.h"
#include "lumbase/value/Cy_ArrayObject.h"

#include <cstdint>

class Cy_TouchGestureInfo : public Cy_Object {
    CY_DECLARE_GRAPHIC_VALUE(Cy_TouchGestureInfo)
public:
    // Read by scripts through the class's rows.
    int32_t offsetX = 0;
    int32_t offsetY = 0;
    int32_t centerX = 0;
    int32_t centerY = 0;
    int32_t preDistance = 0;
    int32_t postDistance = 0;
    int32_t rotateAngle = 0;
    int32_t touchedFinger = 0;
    int32_t gesturedFinger = 0;
};

class Cy_TouchGestureInfos : public Cy_ObjectArrayObject {
    CY_DECLARE_CLASS_OBJECT(Cy_TouchGestureInfos)
public:
    const char* GetTypeName() const override;
    Cy_TouchGestureInfo* GetInfo(int index) const;
};
