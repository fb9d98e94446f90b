// The last layout pass this thread ran (Cy_Component::RecalcLayout), and
// whether it still stands: the same component was laid out last, and
// nothing a pass reads has changed since (the canvases' bounds, states and
// margins, the styles, the component's own status). A pass over the same
// state again changes nothing but walks all of the component's contents
// once more: a caller about to repeat the pass on the component may leave
// it.
#pragma once

class Cy_Component;

// Called by the pass as it ends.
void CyNoteLayoutDone(const Cy_Component& component);
bool CyLayoutStands(const Cy_Component& component);
