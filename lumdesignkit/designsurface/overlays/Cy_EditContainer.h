// The container an edit mode works in and its listed children, shared by
// the resize and tab-order overlays: from the selected component up to the
// first container form (a Tab at once) that has children to list, else the
// surface itself; and the children a user can pick in it.
#pragma once

#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"

#include <vector>

class Cy_Object;
class Cy_Canvas;
class Cy_ContainerCanvas;
class Cy_PIDFormBase;

namespace editcontainer {

// The child components of the container canvas, first to last: present,
// not the container's own object, not hidden, not non-client, not created
// with style bit 12 and not a part of another component; each once.
std::vector<Cy_Object*> CollectChildComponents(Cy_Canvas* container);
// The container canvas for an edit started on start (null: the surface),
// or null when even the surface has no container canvas.
Cy_ContainerCanvas* FindEditContainer(Cy_PIDFormBase* surface, Cy_Object* start);
// Left and top inclusive, right and bottom exclusive.
bool Contains(const Cy_Rect& rect, const Cy_Point& point);
// A base rectangle in window pixels.
Cy_Rect ToWindow(Cy_PIDFormBase* surface, Cy_Rect rect);
// Selects the container alone (the form by SelectForm) and tells the host.
void SelectAlone(Cy_PIDFormBase* surface, Cy_Object* container);

}  // namespace editcontainer
