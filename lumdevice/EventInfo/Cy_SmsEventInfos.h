// The event infos of the Sms family.
#pragma once

#include "lumdevice/EventInfo/Cy_InfoArrays.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

// "SmsEventInfo".
class Cy_SmsEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_SmsEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_SmsEventInfo() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    Cy_XString phonenumber;
    Cy_XString message;
    int32_t smsid = -1;
};

// "SmsErrorEventInfo".
class Cy_SmsErrorEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_SmsErrorEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_SmsErrorEventInfo() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    int32_t statuscode = 0;
    Cy_XString errormsg;
    Cy_XString phonenumber;
    Cy_XString message;
    int32_t smsid = 0;
};

// "SmsMessageListEventInfo".
class Cy_SmsMessageListEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_SmsMessageListEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_SmsMessageListEventInfo();
    const char* GetTypeName() const override { return _TypeName(); }

    Cy_ObjectPtrT<Cy_SmsMessageArrayObject> smsmessages;
};
