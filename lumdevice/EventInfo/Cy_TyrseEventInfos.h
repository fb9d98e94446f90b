// The event infos of the Tyrse family. Each carries a command control of
// its own, made with the info, for the command a completion would answer;
// the shell fires neither, so the control keeps its defaults.
#pragma once

#include "lumdevice/EventInfo/Cy_AsyncTyrseCommandControl.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

// "TyrseEventInfo".
class Cy_AsyncTyrseEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_AsyncTyrseEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_AsyncTyrseEventInfo() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    int32_t reason = 0;
    Cy_XString serverip;
    int32_t serverport = 0;
    // Part of the info and never handed out counted: it ends with the info.
    Cy_AsyncTyrseCommandControl commandcontrol;
};

// "TyrseErrorEventInfo".
class Cy_AsyncTyrseErrorEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_AsyncTyrseErrorEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_AsyncTyrseErrorEventInfo() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    int32_t statuscode = 0;
    Cy_XString errormsg;
    Cy_XString serverip;
    int32_t serverport = 0;
    // Part of the info and never handed out counted: it ends with the info.
    Cy_AsyncTyrseCommandControl commandcontrol;
};
