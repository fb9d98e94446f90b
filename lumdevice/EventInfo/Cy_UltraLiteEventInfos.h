// The event infos of the UltraLite family.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

// "AsyncUltraLiteEventInfo".
class Cy_AsyncUltraLiteEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_AsyncUltraLiteEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_AsyncUltraLiteEventInfo() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    int32_t reason = 0;
    Cy_Variant returnvalue;
};

// "AsyncUltraLiteSyncEventInfo".
class Cy_AsyncUltraLiteSyncEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_AsyncUltraLiteSyncEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_AsyncUltraLiteSyncEventInfo() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    int32_t reason = 0;
    Cy_XString transfertype;
    int32_t sentbytes = 0;
    int32_t receivedbytes = 0;
    int32_t ignoredrows = 0;
    int32_t sentrows = 0;
    int32_t receivedrows = 0;
    Cy_XString tablename;
    int32_t totaltables = 0;
    int32_t synctables = 0;
};

// "AsyncUltraLiteErrorEventInfo".
class Cy_AsyncUltraLiteErrorEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_AsyncUltraLiteErrorEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_AsyncUltraLiteErrorEventInfo() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    int32_t statuscode = 0;
    Cy_XString errormsg;
    int32_t errorcode2 = 0;
    Cy_XString errormsg2;
};
