// The event infos of the Vibration family.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

// "VibratorEventInfo".
class Cy_VibrationEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_VibrationEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_VibrationEventInfo() = default;
    const char* GetTypeName() const override { return _TypeName(); }
};

// "VibratorErrorEventInfo".
class Cy_VibrationErrorEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_VibrationErrorEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_VibrationErrorEventInfo() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    int32_t statuscode = 0;
    Cy_XString errormsg;
};
