// The event infos of the ExternalAPI family.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

// "ExternalAPIEventInfo".
class Cy_ExternalAPIEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_ExternalAPIEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_ExternalAPIEventInfo() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    int32_t reason = 0;
    Cy_XString recvid;
    Cy_XString recvdata;
};

// "ExternalAPIErrorEventInfo".
class Cy_ExternalAPIErrorEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_ExternalAPIErrorEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_ExternalAPIErrorEventInfo() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    int32_t statuscode = 0;
    Cy_XString errormsg;
};
