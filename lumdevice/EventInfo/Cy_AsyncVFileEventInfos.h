// The event infos of the AsyncVFile family.
#pragma once

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

// "AsyncVFileEventInfo".
class Cy_AsyncVFileEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_AsyncVFileEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_AsyncVFileEventInfo() = default;
    // An info for the outcome of request kind, named after its operation.
    Cy_AsyncVFileEventInfo(int32_t kind, const char* operation) : requestkind(kind), requesttext(operation) {}
    const char* GetTypeName() const override { return _TypeName(); }

    // eventid: the operation's name when the info has one, else the name
    // of the event the firing gave it.
    int32_t get_eventid(Cy_Variant& out) const;
    int32_t set_eventid(const Cy_Variant& value);

    int32_t reason = 0;
    Cy_XString textdata;
    Cy_Buffer binarydata;
    Cy_ObjectPtr fileattributelist;
    int32_t filesize = 0;
    int32_t fileisexist = 0;
    int32_t requestkind = 0;
    Cy_XString requesttext;
};

// "AsyncVFileErrorEventInfo".
class Cy_AsyncVFileErrorEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_AsyncVFileErrorEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_AsyncVFileErrorEventInfo() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    int32_t statuscode = 0;
    Cy_XString errormsg;
};
