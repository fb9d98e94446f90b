// The reset of every window service's per-process state.
#include "platform/window/HeadlessScript.h"

#include "window/ServiceState_p.h"

void plat::headless::ResetServices()
{
    services::ResetClipboard();
    services::ResetFileDialogs();
    services::ResetIme();
    services::ResetMenus();
    services::ResetPopupMenus();
    services::ResetMessageBoxes();
    services::ResetTouch();
}
