// How the components keep their own style values (a button's image, a
// check box's square border, a date picker's day colours): each style
// holder keeps one value object, made on first use by the class, which a
// script reads as an object and writes by text or value.
#pragma once

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

// A script's write into a style holder: null drops the value held;
// anything else goes into the value object `held` gives (made on first
// use), when there is one.
template <class Held>
void CyWriteStyleValue(Cy_StyleProperty& holder, const Cy_Variant& value, Held&& held)
{
    if (value.IsNull()) {
        holder.Destroy();
        return;
    }
    if (held())
        (void)holder.SetValue(value);
}
