// The event infos of the ContactSet family.
#pragma once

#include "lumdevice/EventInfo/Cy_InfoArrays.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

// "ContactSetEventInfo".
class Cy_ContactSetEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_ContactSetEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_ContactSetEventInfo();
    const char* GetTypeName() const override { return _TypeName(); }

    int32_t reason = 0;
    Cy_ObjectPtrT<Cy_ContactArrayObject> contacts;
};

// "ContactSetErrorEventInfo".
class Cy_ContactSetErrorEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_ContactSetErrorEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_ContactSetErrorEventInfo() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    int32_t statuscode = 0;
    Cy_XString errormsg;
};
