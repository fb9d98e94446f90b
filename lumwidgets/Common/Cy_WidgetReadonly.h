// "readonly" as the components store it: a boolean that reads as false
// while unset (empty). A change moves the component's readonly pair
// (CY_STATUS_READONLY, or 131 for not read-only) and runs its hook, which
// picks the pseudo state; what else a change does is the component's.
#pragma once

#include "lumbase/value/Cy_Variant.h"

class Cy_Component;

// The flag a stored "readonly" holds.
inline int CyReadonlyFlag(const Cy_Variant& held)
{
    return !held.IsEmpty() && held.ToBoolean() == 1 ? 1 : 0;
}

// Stores value's flag in held; 1 when that changed it, with the pair moved
// and its hook run, 0 when it stayed.
int CyWriteReadonly(Cy_Component& component, Cy_Variant& held, const Cy_Variant& value);
