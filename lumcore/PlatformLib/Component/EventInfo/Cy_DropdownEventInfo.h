// The two event infos of the popup component: Cy_DropdownEventInfo, the
// argument of "ondropdown" when a popup opens, and Cy_CloseupEventInfo, the
// argument of "oncloseup" when it closes. Neither adds script properties:
// handlers see what every event info shows, and the owners in the component
// libraries read and write the fields below directly. Only the drop-down
// info is known to scripts by name; the close-up info has no class object.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/value/Cy_Variant.h"

class Cy_DropdownEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_DropdownEventInfo)
public:
    Cy_DropdownEventInfo() = default;
    ~Cy_DropdownEventInfo() override;

    const char* GetTypeName() const override;

    // The item the opening is about, set by the owner; counted.
    Cy_ObjectPtr dropdownItem;
};

class Cy_CloseupEventInfo : public Cy_EventInfo {
    CY_DECLARE_TYPE()
public:
    Cy_CloseupEventInfo() = default;
    ~Cy_CloseupEventInfo() override;

    const char* GetTypeName() const override;

    // The value the popup closed with; empty until the first close, null
    // after every close.
    Cy_Variant closeupValue;
    // The item picked, set by the owner; not counted (the owner keeps it).
    Cy_Object* closeupItem = nullptr;
};
