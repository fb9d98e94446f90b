// Process-wide settings the window's input handlers read: the platform
// global fills them as it starts (the tooltip delay every hover timer
// takes, whether an IDE window started the runtime).
#pragma once

#include <cstdint>

#include "lumengine/LumEngineExport.h"
#include "lumv8base/text/Cy_XString.h"

namespace lumrt {

struct Cy_WindowInputSettings {
    // Milliseconds before "onmousehover"; copied into a window's tooltip
    // delay on every hover.
    int32_t tooltipDelay = 500;
    // Non-zero when an IDE window is set: Ctrl+F5 and Ctrl+F7 also fire
    // "onreload" and "onviewsource".
    int32_t ideWindow = 0;
    // The registered message a second start of the application sends the
    // main window (0: none).
    uint32_t duplicateExecutionMessage = 0;
    // What the platform global adds to that message: re-reads the global
    // values and answers their text (owner is the platform global).
    void (*reloadGlobalValue)(void* owner, Cy_XString& text) = nullptr;
    void* globalValueOwner = nullptr;
    // Set while a platform global lives (the edit menu needs one), and its
    // quick-view mode (the -VQ option), which shows the quick-view menu.
    int32_t platformGlobal = 0;
    int32_t quickViewMode = 0;
};

LUMRT_API Cy_WindowInputSettings& CyWindowInputSettings();

}  // namespace lumrt
