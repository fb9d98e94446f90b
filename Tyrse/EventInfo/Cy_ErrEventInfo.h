// Cy_ErrEventInfo: the script class "PushErrorEventInfo", the info of a push
// client's "onerror": url, errorcode and errormsg, read-only.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>

class Cy_ErrEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_ErrEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_ErrEventInfo() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    int32_t get_url(Cy_Variant& out) const;
    int32_t get_errorcode(Cy_Variant& out) const;
    int32_t get_errormsg(Cy_Variant& out) const;

    Cy_XString url;
    int32_t errorcode = 0;
    Cy_XString errormsg;
};
