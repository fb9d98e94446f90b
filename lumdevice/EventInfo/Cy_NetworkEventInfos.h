// The event infos of the Network family.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

// "NetworkEventInfo".
class Cy_NetworkEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_NetworkEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_NetworkEventInfo() = default;
    const char* GetTypeName() const override { return _TypeName(); }
};

// "NetworkErrorEventInfo".
class Cy_NetworkErrorEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_NetworkErrorEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_NetworkErrorEventInfo() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    int32_t statuscode = 0;
    Cy_XString errormsg;
};
