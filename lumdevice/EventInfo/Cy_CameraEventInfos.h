// The event infos of the Camera family.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

// "CameraEventInfo".
class Cy_CameraEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_CameraEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_CameraEventInfo() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    int32_t reason = 0;
    Cy_XString url;
    Cy_Variant imagedata;
    int32_t imagewidth = 0;
    int32_t imageheight = 0;
};

// "CameraErrorEventInfo".
class Cy_CameraErrorEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_CameraErrorEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_CameraErrorEventInfo() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    int32_t statuscode = 0;
    Cy_XString errormsg;
};

// "CameraCaptureEventInfo".
class Cy_CameraCaptureEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_CameraCaptureEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_CameraCaptureEventInfo() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    Cy_ObjectPtr capturedata;
};
