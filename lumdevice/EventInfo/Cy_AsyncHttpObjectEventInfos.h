// The event infos of the AsyncHttpObject family.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

// "AsyncHttpObjectEventInfo".
class Cy_AsyncHttpObjectEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_AsyncHttpObjectEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_AsyncHttpObjectEventInfo() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    int32_t reason = 0;
};

// "AsyncHttpObjectErrorEventInfo".
class Cy_AsyncHttpObjectErrorEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_AsyncHttpObjectErrorEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_AsyncHttpObjectErrorEventInfo() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    int32_t statuscode = 0;
    Cy_XString errormsg;
};
