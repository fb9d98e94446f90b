// The event infos of the Geolocation family.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

// "GeolocationEventInfo".
class Cy_GeolocationEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_GeolocationEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_GeolocationEventInfo() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    Cy_ObjectPtr coords;
    Cy_Variant timestamp;
    int32_t sourcetype = 0;
};

// "GeolocationErrorEventInfo".
class Cy_GeolocationErrorEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_GeolocationErrorEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_GeolocationErrorEventInfo() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    int32_t statuscode = 0;
    Cy_XString errormsg;
};
