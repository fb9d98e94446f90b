// How the text models read a style of the component they draw for: the
// component's own holders of "align", "padding", "font" and "color" take
// part in its style lookup; any other style the owner holds itself (an
// edit's "selectbackground", a label's "linespace", ...) wins over the
// style sheets, which answer for a style nobody holds.
#pragma once

#include "lumbase/object/Cy_Object.h"

#include <cstdint>

class Cy_Component;
class Cy_StyleProperty;

// The style `name` of `component` when it is of the class `typeCode`, else
// null. `ownHolder` is the owner's holder of that name beyond the four the
// component has (or null); `pseudo` a pseudo-class to look up, -1 for none.
Cy_ObjectPtr CyReadOwnerStyle(Cy_Component& component, const char* name, uintptr_t typeCode,
                              Cy_StyleProperty* ownHolder, int pseudo = -1);
