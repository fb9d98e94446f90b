// The form that opens the context menu of a text control. The text
// controls lie below the form family, so they ask for the menu through
// this interface, which every Form implements (Form/Cy_FormContextMenu.cpp).
#pragma once

#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"

#include <cstdint>

class Cy_Component;
class Cy_Object;

class Cy_ContextMenuHost {
public:
    // Lists the commands of component (a component, else nothing happens)
    // in the host's popup menu opened at the screen point. 0.
    virtual int32_t OpenContextMenu(Cy_Object* component, Cy_Point point) = 0;

protected:
    ~Cy_ContextMenuHost() = default;
};

// Opens component's context menu at a screen point through the form that
// hosts it: the main form of the frame around the component's base form,
// or, without such a frame, the base form itself; nothing when that form
// hosts no menus. The form is held while it opens the menu.
void CyOpenContextMenu(Cy_Component& component, Cy_Point point);
