// The control's part of reloading an applet after "code", "codebase" or
// "archive" changed: the old applet goes first (stopped, its frame
// disposed, unloaded with its registry record and loader), so that no
// applet keeps running in a frame nobody holds and no global reference is
// overwritten; then the runtime steps run again up to the machine. The
// component stores its new texts in the control before, and opens and
// starts the new applet after.
#pragma once

class Cy_AppletCtrl;

// setter: "set_code", "set_codebase" or "set_archive", for the trace line
// of a failed step. 1 when the machine is ready for the new applet, 0
// when a step failed (one trace line says which).
int CyAppletPrepareReload(Cy_AppletCtrl& control, const char* setter);

// Stops, disposes and unloads the applet the control holds; nothing
// without one. Always 1.
int CyAppletDropApplet(Cy_AppletCtrl& control);
