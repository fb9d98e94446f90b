// Cy_ZoomEventInfo: the argument declared for "onzoom" of components and
// forms. The engine neither fills nor fires it; a script can make one
// through its class object, and its zoom never has a value.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"

class Cy_ZoomEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_ZoomEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_ZoomEventInfo() = default;
    ~Cy_ZoomEventInfo() override;

    const char* GetTypeName() const override;
};
