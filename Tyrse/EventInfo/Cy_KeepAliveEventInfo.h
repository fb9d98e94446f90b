// Cy_KeepAliveEventInfo: the script class "PushKeepAliveEventInfo", the info
// of a push client's "onkeepalive": its type, read-only.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"

#include <cstdint>

class Cy_KeepAliveEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_KeepAliveEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_KeepAliveEventInfo() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    int32_t get_type(Cy_Variant& out) const;

    int32_t type = 0;
};
