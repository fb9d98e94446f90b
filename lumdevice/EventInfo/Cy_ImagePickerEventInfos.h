// The event infos of the ImagePicker family.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

// "ImagePickerEventInfo".
class Cy_ImagePickerEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_ImagePickerEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_ImagePickerEventInfo() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    Cy_XString imageurl;
    Cy_Variant imagedata;
    Cy_Variant imagefile;
};

// "ImagePickerErrorEventInfo".
class Cy_ImagePickerErrorEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_ImagePickerErrorEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_ImagePickerErrorEventInfo() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    int32_t statuscode = 0;
    Cy_XString errormsg;
};
