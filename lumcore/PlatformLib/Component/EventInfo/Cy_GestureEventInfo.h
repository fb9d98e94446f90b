// The gesture event infos: Cy_GestureEventInfo and the infos of the
// pinch, fling, long-press and slide events that components declare. The
// engine recognises gestures but fills and fires none of these infos; a
// script can make them through their class objects, and every property they
// list reads no value.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"

class Cy_GestureEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_GestureEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_GestureEventInfo() = default;
    ~Cy_GestureEventInfo() override;

    const char* GetTypeName() const override;
};

class Cy_PinchEventInfo : public Cy_GestureEventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_PinchEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_PinchEventInfo() = default;
    ~Cy_PinchEventInfo() override;

    const char* GetTypeName() const override;
};

class Cy_FlingEventInfo : public Cy_GestureEventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_FlingEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_FlingEventInfo() = default;
    ~Cy_FlingEventInfo() override;

    const char* GetTypeName() const override;
};

class Cy_LongPressEventInfo : public Cy_GestureEventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_LongPressEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_LongPressEventInfo() = default;
    ~Cy_LongPressEventInfo() override;

    const char* GetTypeName() const override;
};

class Cy_SlideEventInfo : public Cy_GestureEventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_SlideEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_SlideEventInfo() = default;
    ~Cy_SlideEventInfo() override;

    const char* GetTypeName() const override;
};
