// The event infos of the Sound family.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

// "SoundEventInfo".
class Cy_SoundEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_SoundEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_SoundEventInfo() = default;
    const char* GetTypeName() const override { return _TypeName(); }
};

// "SoundErrorEventInfo".
class Cy_SoundErrorEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_SoundErrorEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_SoundErrorEventInfo() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    int32_t statuscode = 0;
    Cy_XString errormsg;
};
