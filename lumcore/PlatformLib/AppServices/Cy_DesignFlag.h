// The design flag a host or a test sets for the visual objects alone,
// beside the process-wide design mode (Cy_DesignMode): a component counts
// as in design when either is on. It lives here rather than with the
// visual objects so that style values, animations and windows can read it
// without the component area.
#pragma once

// Whether the flag is on. Off unless the application sets it.
int IsDesign();
void CySetDesignMode(int design);
