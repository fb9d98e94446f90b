// The canvas most components stand on: a container canvas inside the
// parent's container, at the component's rectangle, that takes the focus.
// A component made for another object (the scroll bar's arrows, a dialog's
// buttons, a combo's parts) is that object's inner control; where the
// component asks for it, its canvas says so, which keeps the focus and the
// pressed look with the owner.
#pragma once

class Cy_Canvas;
class Cy_Component;
class Cy_Object;

// How a canvas made for another object shows it.
enum class Cy_InnerControlCanvas { Marked, Plain };

// The component's canvas, made as CreateComponentCanvas asks; null when it
// could not be made.
Cy_Canvas* CyCreateFocusCanvas(Cy_Component& component, Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form,
                               Cy_InnerControlCanvas inner);
// The component's container canvas at its rectangle inside the parent's
// container, created with flags as they are (for a canvas that takes no
// focus or keeps only some of the component's flags); null when none was
// made.
Cy_Canvas* CyCreateOwnCanvas(Cy_Component& component, Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form,
                             int flags);
