// How every chart part reads and writes its style-valued properties.
//
// 1. Writing NULL drops the held value, so the property falls back to what
//    the theme and the style sheets give. Anything else goes into the held
//    value, made on first use (make), which parses a text or copies a value
//    object.
// 2. Reading makes the value on first use, except for a query of the
//    current style object (a result variant tagged 66): that one never
//    creates a value, and reads null for a property never set.
// 3. A read answers the value's own form, or the value object itself for
//    the keyword styles whose scripts change the value in place.
#pragma once

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

#include <cstdint>

class Cy_VisualObject;

// The tag the style lookup sets on its result variant to ask without
// creating.
constexpr uint8_t kChartStyleQueryTag = 66;

// Makes a fresh value object of the property's class for owner.
using CyChartStyleMaker = Cy_PropertyValue_Interface* (*)(Cy_VisualObject* owner);

enum class CyChartStyleRead { Value, Object };

int32_t CyChartGetStyle(Cy_VisualObject* owner, Cy_StyleProperty& holder, CyChartStyleMaker make, Cy_Variant& out,
                        CyChartStyleRead form = CyChartStyleRead::Value);
// 0 whatever the value; the caller reacts to the change.
int32_t CyChartSetStyle(Cy_VisualObject* owner, Cy_StyleProperty& holder, CyChartStyleMaker make,
                        const Cy_Variant& value);

// The maker of a value class constructed with its owner alone.
template <class Value>
Cy_PropertyValue_Interface* CyChartMake(Cy_VisualObject* owner)
{
    return new Value(owner);
}
