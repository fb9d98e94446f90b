// The scene's side of two engine codes, through the installed hooks.
#include "lumengine/window/Cy_WindowNodeNotify.h"

#include "lumengine/window/Cy_Window.h"
#include "lummem/CyMem.h"

namespace lumrt {

// Passes node notifications and hover requests to the function pointers of one process-wide table;
// while a pointer is null, the notification is dropped and the hover falls back to the window's
// own ReevaluateHover.
Cy_WindowSceneHooks& CyWindowSceneHooks()
{
    static Cy_WindowSceneHooks hooks;
    return hooks;
}

void CyWindowNotifyNode(Cy_Window* window, intptr_t elementHandle, intptr_t block)
{
    auto* words = reinterpret_cast<intptr_t*>(block);
    if (words && elementHandle && CyWindowSceneHooks().notifyNode)
        CyWindowSceneHooks().notifyNode(window, elementHandle, words[0], words[1]);
    // Reached also without a hook or with a zero handle, so callers give up the block in every
    // case.
    CyMemFree(words);
}

void CyWindowHoverAt(Cy_Window* window, int x, int y)
{
    if (CyWindowSceneHooks().hoverAt)
        CyWindowSceneHooks().hoverAt(window, x, y);
    else if (window)
        window->ReevaluateHover(x, y);
}

}  // namespace lumrt
