// The event infos of the Audio family.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

// "AudioEventInfo".
class Cy_AudioEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_AudioEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_AudioEventInfo() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    int32_t reason = 0;
    Cy_XString url;
    int32_t currentpos = 0;
};

// "AudioErrorEventInfo".
class Cy_AudioErrorEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_AudioErrorEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_AudioErrorEventInfo() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    Cy_XString url;
    int32_t currentpos = 0;
    int32_t statuscode = 0;
    Cy_XString errormsg;
};
