// The event infos of the LiteDB family.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

// "LiteDBEventInfo".
class Cy_AsyncLiteDBEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_AsyncLiteDBEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_AsyncLiteDBEventInfo() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    int32_t reason = 0;
    Cy_Variant returnvalue;
};

// "LiteDBErrorEventInfo".
class Cy_AsyncLiteDBErrorEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_AsyncLiteDBErrorEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_AsyncLiteDBErrorEventInfo() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    int32_t statuscode = 0;
    Cy_XString errormsg;
    int32_t ldberrorcode = 0;
    Cy_XString ldberrormsg;
};
