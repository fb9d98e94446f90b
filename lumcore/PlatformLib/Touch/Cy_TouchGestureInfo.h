// Cy_TouchGestureInfo and Cy_TouchGestureInfos: the measurements of a
// matched multi-touch gesture, handed to scripts as the second argument of
// the gesture message. Nine read-only integers per matched step; scripts
// get them only from that message, so neither class is in the class table.
#pragma once

#include "lumcore/PlatformLib/GraphicValue/Cy_GraphicValueObject.h"
#include "lumbase/value/Cy_ArrayObject.h"

#include <cstdint>

class Cy_TouchGestureInfo : public Cy_Object {
    CY_DECLARE_GRAPHIC_VALUE(Cy_TouchGestureInfo)
public:
    int32_t get_offsetX(Cy_Variant& out) const { return Get(offsetX, out); }
    int32_t get_offsetY(Cy_Variant& out) const { return Get(offsetY, out); }
    int32_t get_centerX(Cy_Variant& out) const { return Get(centerX, out); }
    int32_t get_centerY(Cy_Variant& out) const { return Get(centerY, out); }
    int32_t get_preDistance(Cy_Variant& out) const { return Get(preDistance, out); }
    int32_t get_postDistance(Cy_Variant& out) const { return Get(postDistance, out); }
    int32_t get_rotateAngle(Cy_Variant& out) const { return Get(rotateAngle, out); }
    int32_t get_touchedFinger(Cy_Variant& out) const { return Get(touchedFinger, out); }
    int32_t get_gesturedFinger(Cy_Variant& out) const { return Get(gesturedFinger, out); }

    int32_t offsetX = 0;
    int32_t offsetY = 0;
    int32_t centerX = 0;
    int32_t centerY = 0;
    int32_t preDistance = 0;
    int32_t postDistance = 0;
    int32_t rotateAngle = 0;
    int32_t touchedFinger = 0;
    int32_t gesturedFinger = 0;

private:
    static int32_t Get(int32_t value, Cy_Variant& out)
    {
        out.Set(value);
        return 0;
    }
};

class Cy_TouchGestureInfos : public Cy_ObjectArrayObject {
    CY_DECLARE_CLASS_OBJECT(Cy_TouchGestureInfos)
public:
    const char* GetTypeName() const override;
    Cy_TouchGestureInfo* GetInfo(int index) const;
};
