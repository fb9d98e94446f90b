// The play of a form animation on the form's design surface. A move
// animation has no motion of its own (it says how a component moves when
// its position changes), so it is played by moving the component; any
// other animation is started through its script method "run".
#pragma once

class Cy_Object;
class Cy_PIDFormBase;

namespace lumide::animation {

// With a target of its own (or, for a composite, an item's), the animation
// runs on it; otherwise once on each component selected on the surface, in
// selection order. The number of runs started.
int RunInForm(Cy_Object* animation, Cy_PIDFormBase* surface);

// Moves the component (the animation's own target when null) by 100 on
// each of left, top, right and bottom: a component through MovePosition,
// any other object by a new "position1" text. 1 when something moved.
int TriggerMove(Cy_Object* animation, Cy_Object* component);

}  // namespace lumide::animation
