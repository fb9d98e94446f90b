// The animation editor joined to the main frame: the effect editor opened
// by the property pane's button of an effect row, over the frame's
// component list, "Objects" bar, image lists and boxes, and the trigger
// question of an animation dropped onto a component.
#pragma once

#include "lumbase/text/Cy_XString.h"

class CTiPropGridItem;
class Cy_Object;

namespace lumide {

// The effect editor for the row, modal over the frame; false when it
// could not run.
bool RunFrameEffectEditor(CTiPropGridItem* row);
// The animation pane's factory (3917).
void InstallAnimationPane();
// The trigger question over the frame: true on OK with a choice.
bool AskFrameAnimationTrigger(Cy_Object* component, Cy_Object* animation, Cy_XString& trigger);

}  // namespace lumide
