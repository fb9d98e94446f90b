// What the generator asks the design-mode engine about component classes:
// the property map of a class, how a project attribute stands to it (a
// plain property, a flagged one, an object-valued one, or none), which
// attributes are geometry, and the list of visible component classes the
// style map is built from. Without an engine global every query gives its
// not-found answer.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_ArrayObject.h"

class Cy_PlatformGlobal;
class Cy_Variant;

namespace lumemit {

// The flag bit a flagged property carries.
constexpr uint32_t kFlaggedPropertyBit = 0x1000;

// The property map of a temporary instance of the class, or null.
Cy_ObjectMapPtr GetClassPropertyMap(Cy_PlatformGlobal* global, const Cy_XString& className);
// The property map of a new component instance created (no parent) with
// the context value; the instance goes to the caller. Null, with instance
// untouched, when there is no class; null, with the instance released,
// when the class makes no component.
Cy_ObjectMapPtr CreateComponentForMap(Cy_PlatformGlobal* global, const Cy_XString& className,
                                      const Cy_Variant* context, Cy_ObjectPtr& instance);

// "id" is always a property. Otherwise the first row of the name (any
// case): -1 when none or its value-kind word is zero, else 0 for a flagged
// row and 1 for a plain one.
int PropertyState(const Cy_ObjectMapPtr& map, const Cy_XString& name);
// The same search: "id" 0, flagged 1, plain 0, none -1.
int FlaggedPropertyState(const Cy_ObjectMapPtr& map, const Cy_XString& name);
// 1 for "style" and for rows holding an object value (type codes 7, 10,
// 11, 112, 118); -1 for a row of type code 0 or no row; "id" 0.
int ObjectValuedPropertyState(const Cy_ObjectMapPtr& map, const Cy_XString& name);

// left, top, width, height, right, bottom (and position when asked), exact.
int IsGeometryAttribute(const Cy_XString& name, int withPosition);
// Their index 0-5, or -1.
int GeometryAttributeIndex(const Cy_XString& name);

// Every registered class object whose status is exactly 1 (a visible
// component class with no further bits), in registry order; null when
// none qualifies or there is no global.
Cy_ObjectArray ListVisibleComponentClasses(Cy_PlatformGlobal* global);
// The hook through which a class could be refused; every name passes.
int AcceptComponentClass(const Cy_XString& className);

}  // namespace lumemit
