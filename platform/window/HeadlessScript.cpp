// The reset of every window service's per-process state.
#include "platform/window/HeadlessScript.h"

#include "window/ServiceState_p.h"

// Returns the window services to their starting state by calling their resets in turn, holding no
// lock across them, so a concurrent user could see some reset and others not.
void plat::headless::ResetServices()
{
    services::ResetBeeps();
    services::ResetClipboard();
    services::ResetColorDialogs();
    services::ResetFileDialogs();
    services::ResetIme();
    services::ResetMenus();
    services::ResetPopupMenus();
    services::ResetPrintJobs();
    services::ResetScrollBars();
    services::ResetMessageBoxes();
    services::ResetTouch();
}
