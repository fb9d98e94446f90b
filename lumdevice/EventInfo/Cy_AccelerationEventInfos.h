// The event infos of the Acceleration family.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_DateTime.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

// "AccelerationEventInfo".
class Cy_AccelerationEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_AccelerationEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_AccelerationEventInfo() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    int32_t xpos = 0;
    int32_t ypos = 0;
    int32_t zpos = 0;
    Cy_DateTime timestamp;
    int32_t accuracy = 0;
};

// "AccelerationErrorEventInfo".
class Cy_AccelerationErrorEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_AccelerationErrorEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_AccelerationErrorEventInfo() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    int32_t statuscode = 0;
    Cy_XString errormsg;
};
