// What the display controls check before they paint their client area:
// the component created and shown on a canvas, a painter to draw with and
// a client area with room in it.
#pragma once

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"

namespace cy_display_paint {

// The painter object as a painter, with the client rectangle in client,
// or null when nothing is to be painted.
inline Cy_Painter* ClientPainter(Cy_Component& component, Cy_Object* object, Cy_Rect& client)
{
    auto* painter = dynamic_cast<Cy_Painter*>(object);
    if (component.IsInit() || !component.canvas || !painter)
        return nullptr;
    component.GetClientCoord(client, CY_COORD_CLIENT);
    return client.Width() > 0 && client.Height() > 0 ? painter : nullptr;
}

}  // namespace cy_display_paint
