// Cy_OrientationChangeEventInfo: the argument that forms and frames declare
// for "onorientationchange". The engine never fills or fires it; its one
// property enumerates but reads as no value.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"

#include <cstdint>

class Cy_OrientationChangeEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_OrientationChangeEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_OrientationChangeEventInfo() = default;
    ~Cy_OrientationChangeEventInfo() override;

    const char* GetTypeName() const override;

    int32_t get_orientation(Cy_Variant& out) const;
};
