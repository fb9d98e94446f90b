// The event infos of the Map family.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_DragEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"

#include <cstdint>

// "MapEventInfo".
class Cy_MapEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_MapEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_MapEventInfo() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    Cy_ObjectPtr centerlocation;
    int32_t viewmode = 0;
    int32_t zoomlevel = 0;
};

// "MapChangeEventInfo".
class Cy_MapChangeEventInfo : public Cy_MapEventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_MapChangeEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_MapChangeEventInfo() = default;
    const char* GetTypeName() const override { return _TypeName(); }
};

// "MapErrorEventInfo".
class Cy_MapErrorEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_MapErrorEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_MapErrorEventInfo() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    int32_t statuscode = 0;
    Cy_XString errormsg;
};

// "MapClickEventInfo".
class Cy_MapClickEventInfo : public Cy_ClickEventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_MapClickEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_MapClickEventInfo() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    Cy_ObjectPtr location;
};

// "MapDragEventInfo".
class Cy_MapDragEventInfo : public Cy_DragEventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_MapDragEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_MapDragEventInfo() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    Cy_ObjectPtr location;
};
